#pragma once
// Where the title screen's elements stand on the 320 x 480 canvas.
namespace qv::app::layout {

inline constexpr float kCenterX = 160;
inline constexpr float kLogoY = 240;  // the full logo frame, centred like the background
inline constexpr float kTheY = 108;   // the small word above the lettering
inline constexpr float kStartY = 250;
inline constexpr float kSettingsY = 355;  // every back button stands here too
inline constexpr float kPromoY = 410;
inline constexpr float kLoadingY = 455;
// The chapter column stands clear of the top edge on the squarest screens and
// clear of the back button under it.
inline constexpr float kChapterY[4] = {56, 128, 200, 272};
inline constexpr float kGateMarkY = 90, kGateTextY = 200, kGateAnywayY = 300;

}  // namespace qv::app::layout
