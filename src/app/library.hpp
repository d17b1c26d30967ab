#pragma once
// The content the game reads at start: one file a chapter in the asset tree.
#include <map>
#include <memory>

#include "content/chapter.hpp"
#include "core/game.hpp"

namespace qv::app {

struct Library {
  std::map<int, content::Chapter> chapters;
  const content::Level* level(int section, int sub) const;
};

// Reads content/chapter1.toml .. chapter4.toml where they exist; a damaged
// file is reported on the console line by line and its chapter left out.
std::shared_ptr<const Library> loadLibrary(core::Game& game);

}  // namespace qv::app
