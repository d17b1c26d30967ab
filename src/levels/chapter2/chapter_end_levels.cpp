// Chapter 2's end, level 2_26: the night desk's second letter, and the way on
// to the computer of chapter 3.
#include "chapter2.hpp"
#include "levels/families/chapter_end.hpp"

namespace qv::levels {

void defineChapterEnd2(const std::shared_ptr<Kit>& kit) {
  defineLevelScene(kit, [] { return std::vector<LevelDef>{chapterEndScreen(2)}; });
}

}  // namespace qv::levels
