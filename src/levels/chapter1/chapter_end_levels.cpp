// Chapter 1's end, level 1_26: the night desk's first letter, and the way on
// to the instruments of chapter 2.
#include "chapter1.hpp"
#include "levels/families/chapter_end.hpp"

namespace qv::levels {

std::vector<LevelDef> chapterEndLevels() { return {chapterEndScreen(1)}; }

}  // namespace qv::levels
