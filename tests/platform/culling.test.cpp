// What of each item later opaque items leave showing.
#include "platform/gl_culling.hpp"

#include <gtest/gtest.h>

#include <random>

namespace qv::platform {
namespace {

using Rects = std::vector<Rect>;

TEST(VisibleParts, CoversLeaveWhatShowsAsRectangles) {
  const Target screen{100, 100, false};
  const Rect item{10, 10, 80, 80};
  const struct {
    const char* name;
    std::vector<Rect> covers;  // back to front, over the item
    Parts shows;
  } cases[] = {
      {"all of it", {{0, 0, 100, 100}}, Rects{}},
      {"its left", {{0, 0, 50, 100}}, Rects{{50, 10, 40, 80}}},
      {"its right", {{60, 5, 40, 90}}, Rects{{10, 10, 50, 80}}},
      {"its top", {{0, 0, 100, 30}}, Rects{{10, 30, 80, 60}}},
      {"its bottom", {{10, 70, 80, 30}}, Rects{{10, 10, 80, 60}}},
      {"beside it", {{92, 0, 8, 100}}, std::nullopt},
      {"a corner: an L", {{0, 0, 50, 50}}, Rects{{50, 10, 40, 40}, {10, 50, 80, 40}}},
      {"its middle: two bands", {{30, 0, 40, 100}}, Rects{{10, 10, 20, 80}, {70, 10, 20, 80}}},
      {"a hole: a frame",
       {{20, 20, 60, 60}},
       Rects{{10, 10, 80, 10}, {10, 20, 10, 60}, {80, 20, 10, 60}, {10, 80, 80, 10}}},
      // A sheet over the lower left and a column of tabs beside it, a gap between two of them.
      {"a sheet and tabs",
       {{0, 40, 70, 60}, {70, 40, 30, 20}, {70, 61, 30, 39}},
       Rects{{10, 10, 80, 30}, {70, 60, 20, 1}}},
      // Two covers side by side hide what neither hides alone.
      {"two halves", {{0, 0, 50, 100}, {50, 0, 50, 100}}, Rects{}},
      {"a top band and a corner", {{0, 0, 100, 30}, {60, 60, 40, 40}}, Rects{{10, 30, 80, 30}, {10, 60, 50, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::optional<Rect>> bounds{item}, covers{std::nullopt};
    for (const Rect& cover : c.covers) bounds.push_back(cover), covers.push_back(cover);
    auto parts = visibleParts(bounds, covers, screen);
    ASSERT_EQ(parts.size(), bounds.size());
    EXPECT_EQ(parts[0], c.shows);
    EXPECT_EQ(parts.back(), std::nullopt);  // nothing lies over the last cover
  }
}

TEST(VisibleParts, TwoCoversTrimInTurnAndAnItemOfNoCoverHidesNothing) {
  const Target screen{100, 100, false};
  // The top and the left cut off: the lower right quarter shows.
  auto parts = visibleParts({Rect{0, 0, 100, 100}, Rect{0, 0, 100, 50}, Rect{0, 0, 50, 100}},
                            {std::nullopt, Rect{0, 0, 100, 50}, Rect{0, 0, 50, 100}}, screen);
  EXPECT_EQ(parts[0], (Rects{{50, 50, 50, 50}}));
  // An item of no cover over an opaque one hides nothing: the opaque one still
  // cuts a hole in what lies under both. One off the screen shows nothing.
  parts = visibleParts({Rect{0, 0, 100, 100}, Rect{10, 10, 20, 20}, Rect{0, 0, 100, 100}, Rect{200, 0, 10, 10}},
                       {std::nullopt, Rect{10, 10, 20, 20}, std::nullopt, std::nullopt}, screen);
  EXPECT_EQ(parts[0], (Rects{{0, 0, 100, 10}, {0, 10, 10, 20}, {30, 10, 70, 20}, {0, 30, 100, 70}}));
  EXPECT_EQ(parts[2], std::nullopt);
  ASSERT_TRUE(parts[3]);
  EXPECT_TRUE(parts[3]->empty());
}

// Drawing an item once in each of its parts must paint every pixel of it that
// no later cover hides, and no pixel twice (a translucent item would show the
// seam); it may paint hidden pixels. Checked pixel by pixel on random scenes,
// many covers among them, so that parts get merged as well.
TEST(VisibleParts, PartsPaintEveryShowingPixelOnce) {
  constexpr int kSide = 24;
  const Target screen{kSide, kSide, false};
  std::mt19937 random(7);
  auto coord = [&](int lo, int hi) { return float(std::uniform_int_distribution<int>(lo, hi)(random)); };
  for (int scene = 0; scene < 400; ++scene) {
    const int n = 2 + scene % 30;
    std::vector<std::optional<Rect>> bounds, covers;
    for (int i = 0; i < n; ++i) {
      const int most = scene % 2 ? kSide : 6;  // small covers split what is under them many ways
      const Rect r =
          i == 0 ? Rect{0, 0, kSide, kSide} : Rect{coord(-4, kSide), coord(-4, kSide), coord(1, most), coord(1, most)};
      bounds.push_back(r);
      covers.push_back(random() % 3 ? std::optional(r) : std::nullopt);
    }
    const auto parts = visibleParts(bounds, covers, screen);
    // Which item shows at each pixel, drawn front to back: the first opaque one stops it.
    for (int i = 0; i < n; ++i) {
      for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
          const Vec2 p{x + .5f, y + .5f};
          auto in = [&](const Rect& r) { return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h; };
          if (!in(*bounds[i])) continue;
          bool shows = true;
          for (int j = i + 1; j < n && shows; ++j) {
            const bool drawn = !parts[j] || std::any_of(parts[j]->begin(), parts[j]->end(), in);
            shows = !(covers[j] && drawn && in(*covers[j]));
          }
          const int painted = parts[i] ? int(std::count_if(parts[i]->begin(), parts[i]->end(), in)) : 1;
          ASSERT_EQ(painted, shows ? 1 : std::min(painted, 1))
              << "scene " << scene << " item " << i << " at " << x << "," << y;
        }
      }
      if (parts[i]) {
        EXPECT_LE(parts[i]->size(), kMaxParts);
      }
    }
  }
}

// The areas a live frame draws again: each changed pixel in exactly one.
TEST(DisjointAreas, ChangesThatOverlapJoinAndThoseApartStayApart) {
  const struct {
    const char* name;
    Rects changes;
    size_t most;
    Rects areas;
  } cases[] = {
      {"apart", {{0, 0, 10, 10}, {50, 80, 10, 10}}, 6, {{0, 0, 10, 10}, {50, 80, 10, 10}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 6, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 6, {{0, 0, 15, 15}}},
      // The bounds of two overlapping changes take in a third that neither meets.
      {"a chain", {{14, 1, 3, 3}, {0, 0, 10, 10}, {8, 8, 10, 10}}, 6, {{0, 0, 18, 18}}},
      {"an empty change", {{0, 0, 0, 10}, {5, 5, 2, 2}}, 6, {{5, 5, 2, 2}}},
      {"past the most: the nearest pair joins",
       {{0, 0, 10, 10}, {12, 0, 10, 10}, {80, 80, 10, 10}},
       2,
       {{80, 80, 10, 10}, {0, 0, 22, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(disjointAreas(c.changes, c.most), c.areas);
  }
}

}  // namespace
}  // namespace qv::platform
