/*
 * Checks that namedColor matches names by exact case and gives opaque black for the rest, the
 * empty name included.
 */
#include "hud/named_color.hpp"

#include <gtest/gtest.h>

namespace qv::hud {
namespace {

TEST(NamedColor, KnownNamesGiveTheirColourAndEveryOtherNameOpaqueBlack) {
  struct Case {
    const char* name;
    Color colour;
  };
  // "transparent" differs from the fallback in its alpha of 0 alone.
  for (Case c : {Case{"charcoal", Color::rgb(20, 20, 20)}, Case{"offwhite", Color::rgb(236, 238, 225)},
                 Case{"transparent", Color::rgb(0, 0, 0, 0)}, Case{"black", Color::rgb(0, 0, 0)},
                 Case{"Charcoal", Color::rgb(0, 0, 0)}, Case{"", Color::rgb(0, 0, 0)}})
    EXPECT_EQ(namedColor(c.name), c.colour) << '"' << c.name << '"';
}

}  // namespace
}  // namespace qv::hud
