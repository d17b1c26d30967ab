#pragma once
// The HUD's colours by name, for its gradient strips and list rows.
#include <string_view>

#include "engine/geometry.hpp"

namespace qv::hud {

// "purple", "charcoal", "darkgray", "gray", "transparent" and "offwhite";
// every other name, "black" among them, is opaque black.
Color namedColor(std::string_view name);

}  // namespace qv::hud
