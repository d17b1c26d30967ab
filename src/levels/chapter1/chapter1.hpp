#pragma once
// The scenes of chapter 1, in a plain table.
#include <memory>

#include "levels/level.hpp"

namespace qv::levels {

// Defines the chapter's scenes and enters its levels in the game's table.
void defineChapter1(const std::shared_ptr<Kit>& kit);

// The levels of the picture family (1_7, 1_14, 1_15, 1_16, 1_18, 1_19, 1_21, 1_23).
std::vector<LevelDef> pictureLevels();
// The ring of bands (1_13).
std::vector<LevelDef> ringLevels();
// The sequence locks (1_17, 1_25).
std::vector<LevelDef> sequenceLevels();
// The levels of the zoomable picture family (1_6, 1_12, 1_20).
std::vector<LevelDef> zoomableLevels();
// The grille level 1_22 and the marker board 1_24.
std::vector<LevelDef> grilleLevels();
std::vector<LevelDef> markerLevels();

// The chapter's end, 1_26.
std::vector<LevelDef> chapterEndLevels();

// The tutorial, levels 1 to 5: the first four share the host "section1_1".
std::vector<LevelDef> tutorialLevels();

// The star chart 1_8; each call gives a level with fresh state.
LevelDef starChartLevel();

// The scroll-page levels 9 to 11 of the host scene "section1_9", with fresh
// state shared by the three; the host shows the fallback for any other level.
std::vector<LevelDef> scrollPageLevels();
int scrollPageFallback();

}  // namespace qv::levels
