/*
 * Turns a colour name into its value by an exact, case-sensitive scan of a small fixed table.
 */
#include "named_color.hpp"

#include <array>
#include <utility>

namespace qv::hud {

Color namedColor(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Color>, 6> kNamed = {{
      {"purple", Color::rgb(124, 72, 158)},
      {"charcoal", Color::rgb(20, 20, 20)},
      {"darkgray", Color::rgb(38, 38, 38)},
      {"gray", Color::rgb(54, 54, 54)},
      {"transparent", Color::rgb(0, 0, 0, 0)},
      {"offwhite", Color::rgb(236, 238, 225)},
  }};
  for (const auto& [known, colour] : kNamed)
    if (known == name) return colour;
  // A miss is silent: "Transparent" with a capital lands here and gives solid black, not clear.
  return Color::rgb(0, 0, 0);
}

}  // namespace qv::hud
