#pragma once
// The content the game reads at start: one file a chapter in the asset tree.
#include <memory>

#include "content/chapter.hpp"
#include "core/game.hpp"

namespace qv::app {

// Reads content/chapter1.toml .. chapter4.toml where they exist; a damaged
// file is reported on the console line by line and its chapter left out. The
// files of chapters 1 to `required` must be there: a missing one throws
// std::runtime_error, and the game does not start.
std::shared_ptr<const content::Library> loadLibrary(core::Game& game, int required);

}  // namespace qv::app
