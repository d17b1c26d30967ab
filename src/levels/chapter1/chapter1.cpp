// Chapter 1's table of scenes: which levels each shows, in the chapter's
// order. A level goes on to the scene of the level after it.
#include "chapter1.hpp"

namespace qv::levels {
namespace {

// The definitions of `family` that make up one scene each.
std::vector<LevelDef> only(const std::vector<LevelDef>& family, int sub) {
  for (const LevelDef& def : family)
    if (def.sub == sub) return {def};
  return {};
}

}  // namespace

void defineChapter1(const std::shared_ptr<Kit>& kit) {
  kit->game.levels.setChapterStart(1, 6);  // past the tutorial, at the first decoder
  // The tutorial: levels 1 to 4 in place in one host, level 5 on its own.
  defineLevelScene(kit, [] {
    auto levels = tutorialLevels();
    levels.pop_back();
    return levels;
  });
  defineLevelScene(kit, [] { return std::vector<LevelDef>{tutorialLevels().back()}; });
  defineLevelScene(kit, [] { return only(zoomableLevels(), 6); });
  defineLevelScene(kit, [] { return only(pictureLevels(), 7); });
  defineLevelScene(kit, [] { return std::vector<LevelDef>{starChartLevel()}; });
  // Levels 9 to 11 share one page; the host shows its first for any other level.
  defineLevelScene(kit, scrollPageLevels, scrollPageFallback());
  defineLevelScene(kit, [] { return only(zoomableLevels(), 12); });
  defineLevelScene(kit, ringLevels);
  for (int sub : {14, 15, 16}) defineLevelScene(kit, [sub] { return only(pictureLevels(), sub); });
  defineLevelScene(kit, [] { return only(sequenceLevels(), 17); });
  for (int sub : {18, 19}) defineLevelScene(kit, [sub] { return only(pictureLevels(), sub); });
  defineLevelScene(kit, [] { return only(zoomableLevels(), 20); });
  defineLevelScene(kit, [] { return only(pictureLevels(), 21); });
  defineLevelScene(kit, grilleLevels);
  defineLevelScene(kit, [] { return only(pictureLevels(), 23); });
  defineLevelScene(kit, markerLevels);
  defineLevelScene(kit, [] { return only(sequenceLevels(), 25); });
  defineLevelScene(kit, chapterEndLevels);
}

}  // namespace qv::levels
