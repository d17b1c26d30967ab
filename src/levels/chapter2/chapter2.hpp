#pragma once
// The scenes of chapter 2, the instruments, each group defined beside its levels.
#include <memory>

#include "levels/level.hpp"

namespace qv::levels {

// Defines the chapter's scenes and enters its levels in the game's table.
void defineChapter2(const std::shared_ptr<Kit>& kit);

// The opening host "section2_1": the held circles, the press and release, the
// colour squares and the marker field (2_1 to 2_4).
void defineOpeningHost(const std::shared_ptr<Kit>& kit);
// The zoomable pictures on the wood (2_5, 2_8, 2_11, 2_25).
void defineZoomables2(const std::shared_ptr<Kit>& kit);
// The host "section2_6" of the flickering and the fixed letters (2_6, 2_7).
void defineLetterHost(const std::shared_ptr<Kit>& kit);
// The tap-through picture and the arrow sequence that loop into each other (2_9, 2_10).
void defineArrowLoop(const std::shared_ptr<Kit>& kit);
// The rotating tiles (2_12).
void defineTileLevels(const std::shared_ptr<Kit>& kit);
// The code-screen pictures and the sharpening earth (2_13 to 2_18).
void defineEarthLevels(const std::shared_ptr<Kit>& kit);
// The tall scanned picture and the layered screens (2_19 to 2_22).
void defineScanLevels(const std::shared_ptr<Kit>& kit);
// The host "section2_23" of the wrap strips and the still picture (2_23, 2_24).
void defineStripHost(const std::shared_ptr<Kit>& kit);
// The chapter's end, 2_26.
void defineChapterEnd2(const std::shared_ptr<Kit>& kit);

}  // namespace qv::levels
