// Which key types a character, and how long each target may grow.
#include "hud/keyboard_layout.hpp"

#include <gtest/gtest.h>

namespace qv::hud {
namespace {

TEST(KeyboardLayout, EachCharacterHasOneKeyAndTheShownLayoutComesFirst) {
  struct Case {
    char c;
    bool upperShowing;
    std::optional<KeyPlace> place;
  };
  auto at = [](bool upper, int row, int column) { return std::optional(KeyPlace{upper, row, column}); };
  for (const Case& k : std::vector<Case>{{'q', false, at(false, 1, 0)},
                                         {'q', true, at(false, 1, 0)},  // needs a shift back to lower case
                                         {'Q', false, at(true, 1, 0)},
                                         {'3', false, at(true, 0, 2)},  // digits only in the upper layout
                                         {'-', true, at(false, 0, 8)},  // row 1's symbols only in the lower one
                                         {':', true, at(true, 2, 9)},   // in both: no shift needed
                                         {':', false, at(false, 2, 9)},
                                         {'?', false, at(false, 3, 9)},
                                         {'/', false, std::nullopt},
                                         {'=', true, std::nullopt},
                                         {'+', false, std::nullopt},
                                         {'\xC3', false, std::nullopt}}) {
    auto found = findKey(k.c, k.upperShowing);
    ASSERT_EQ(found.has_value(), k.place.has_value()) << k.c;
    if (found) {
      EXPECT_TRUE(found->upper == k.place->upper && found->row == k.place->row && found->column == k.place->column)
          << k.c;
    }
  }
}

}  // namespace
}  // namespace qv::hud
