#pragma once
// A short line shown over everything for a moment ("Message copied to the clipboard").
#include <string>

#include "core/game.hpp"

namespace qv::app {

void showNotice(core::Game& game, const std::string& text);

}  // namespace qv::app
