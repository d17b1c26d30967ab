// What of each item later opaque items leave showing.
#include "platform/gl_culling.hpp"

#include <gtest/gtest.h>

namespace qv::platform {
namespace {

TEST(VisibleParts, CoversHideWholeItemsAndTrimBandsOffTheirSides) {
  const Target screen{100, 100, false};
  const Rect item{10, 10, 80, 80};
  const struct {
    const char* name;
    Rect cover;
    std::optional<Rect> shows;
  } cases[] = {
      {"all of it", {0, 0, 100, 100}, Rect{10, 10, 0, 0}},
      {"its left", {0, 0, 50, 100}, Rect{50, 10, 40, 80}},
      {"its right", {60, 5, 40, 90}, Rect{10, 10, 50, 80}},
      {"its top", {0, 0, 100, 30}, Rect{10, 30, 80, 60}},
      {"its bottom", {10, 70, 80, 30}, Rect{10, 10, 80, 60}},
      {"a corner", {0, 0, 50, 50}, std::nullopt},      // leaves an L: all of it is drawn
      {"its middle", {30, 0, 40, 100}, std::nullopt},  // leaves two bands
      {"beside it", {92, 0, 8, 100}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parts = visibleParts({item, Rect{0, 0, 100, 100}}, {std::nullopt, c.cover}, screen);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], c.shows);
    EXPECT_EQ(parts[1], std::nullopt);  // nothing lies over the cover
  }
}

TEST(VisibleParts, TwoCoversTrimInTurnAndAHiddenItemCoversNothing) {
  const Target screen{100, 100, false};
  // The top and the left cut off: the lower right quarter shows.
  auto parts = visibleParts({Rect{0, 0, 100, 100}, Rect{0, 0, 100, 50}, Rect{0, 0, 50, 100}},
                            {std::nullopt, Rect{0, 0, 100, 50}, Rect{0, 0, 50, 100}}, screen);
  EXPECT_EQ(parts[0], (Rect{50, 50, 50, 50}));
  // An opaque item that is itself hidden hides nothing beneath it; one off the screen shows nothing.
  parts = visibleParts({Rect{0, 0, 100, 100}, Rect{10, 10, 20, 20}, Rect{0, 0, 100, 100}, Rect{200, 0, 10, 10}},
                       {std::nullopt, Rect{10, 10, 20, 20}, std::nullopt, std::nullopt}, screen);
  EXPECT_EQ(parts[0], std::nullopt);
  ASSERT_TRUE(parts[3]);
  EXPECT_TRUE(parts[3]->empty());
}

}  // namespace
}  // namespace qv::platform
