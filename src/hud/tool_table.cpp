/*
 * Answers unlock questions from toolTable, and checks at compile time that an entry's index equals
 * its Tool value.
 */
#include "tool_table.hpp"

#include <algorithm>

namespace qv::hud {

static_assert(std::ranges::all_of(toolTable,
                                  [](const ToolEntry& entry) {
                                    return &toolTable[static_cast<size_t>(entry.tool)] == &entry;
                                  }),
              "toolTable lists the tools in the order of the Tool enum");

bool reachedAt(const ToolEntry& entry, int chapter, int level) {
  // For numbers (2, 19), level 2_18 is too early, while 2_19 and 3_1 both count.
  return chapter > entry.chapter || (chapter == entry.chapter && level >= entry.level);
}

bool isNewToolLevel(int chapter, int level) {
  return std::ranges::any_of(toolTable,
                             [&](const ToolEntry& entry) { return entry.chapter == chapter && entry.level == level; });
}

}  // namespace qv::hud
