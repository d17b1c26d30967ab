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
// The chapter column: on the squarest screens the top edge, the four plates
// (68.8 points across their bezels) and the back button's ring (its top at
// 325) stand about ten points apart.
inline constexpr float kChapterY[4] = {44.5f, 123, 201.5f, 280};
inline constexpr float kGateMarkY = 90, kGateTextY = 200, kGateAnywayY = 300;

}  // namespace qv::app::layout
