#pragma once
// A scanning bar that sweeps over a level from the screen's left edge to its
// right, pass after pass, each pass taking its own time, while it fades out
// again and again on a rhythm of its own.
#include "levels/level.hpp"

namespace qv::levels {

struct ScanLine {
  float width = 20;  // points; the bar is as tall as the screen
  float alpha = 0.5f;
  BlendMode blend = BlendMode::Screen;
};

inline constexpr const char* kScanLineImage = "images/2_19/scan_line1.png";
// A pass lasts from the first to the second, in whole milliseconds, drawn anew for each.
inline constexpr int kScanPassShortestMs = 2000, kScanPassLongestMs = 3000;
// The bar shows at its alpha this long, then fades to nothing in the second, and again.
inline constexpr float kScanHoldMs = 1500, kScanFadeMs = 500;

// Puts the bar over everything the level's puzzle layer holds so far. It takes
// no touches, and both its motions last as long as the puzzle layer.
Ref<ImageNode> scanLineSweep(Level& level, const ScanLine& spec);

}  // namespace qv::levels
