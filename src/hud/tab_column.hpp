#pragma once
// The drawer's tab column: the tabs down the drawer's right edge that choose
// its panel, each with an overlay that marks the panel on show.
#include <string_view>

#include "shell.hpp"

namespace qv::hud {

// Makes the column into `shell.tools`, under the bar and out of sight, with
// the level tab marked. Made once, when the HUD loads.
void makeTabColumn(Shell& shell);

// What every panel does first: brings the tabs to the front, shows the
// overlay of `tab` alone, and shows the filler and the about tab for every
// panel but the tools, whose own column of icons takes their place.
void markTab(Shell& shell, Tab tab);

// A member of the column by name ("level_button", "level_button_overlay",
// "bg", ...), or an empty handle.
Ref<Node> tabMember(const Shell& shell, std::string_view name);

}  // namespace qv::hud
