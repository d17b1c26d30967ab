/*
 * Checks the tool table through two questions: whether a level announces a new tool, and whether a
 * tool is already reached at a level.
 */
#include "hud/tool_table.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qv::hud {
namespace {

TEST(ToolTable, NewToolLevelsAreExactlyTheEightAnnouncingLevels) {
  std::vector<std::pair<int, int>> found;
  // The scan runs in chapter and level order, so the result compares directly with the sorted
  // list, and an extra level fails like a missing one.
  for (int chapter = 1; chapter <= 4; ++chapter)
    for (int level = 1; level <= 30; ++level)
      if (isNewToolLevel(chapter, level)) found.emplace_back(chapter, level);
  const std::vector<std::pair<int, int>> announcing{{1, 6},  {1, 14}, {1, 16}, {1, 19},
                                                    {2, 19}, {2, 24}, {4, 7},  {4, 18}};
  EXPECT_EQ(found, announcing);
}

TEST(ToolTable, ToolIsReachedFromItsLevelOnIncludingLaterChapters) {
  const ToolEntry& morse = toolTable[static_cast<size_t>(Tool::morse)];  // unlocks at 1-19
  struct Stand {
    int chapter, level;
    bool reached;
  };
  // Chapter counts before level: 2-1 is past 1-19 though 1 is below 19.
  for (const Stand& stand :
       std::vector<Stand>{{1, 18, false}, {1, 19, true}, {1, 26, true}, {2, 1, true}, {4, 30, true}})
    EXPECT_EQ(reachedAt(morse, stand.chapter, stand.level), stand.reached) << stand.chapter << "-" << stand.level;

  const ToolEntry& hex = toolTable[static_cast<size_t>(Tool::hex)];  // unlocks at 4-18
  // The other way round, 30 is above 18 but chapter 3 comes before 4.
  EXPECT_FALSE(reachedAt(hex, 3, 30));
  EXPECT_FALSE(reachedAt(hex, 4, 17));
  EXPECT_TRUE(reachedAt(hex, 4, 18));
}

}  // namespace
}  // namespace qv::hud
