#pragma once
// The fourteen stars that the chart of level 1_8 marks, in the order they
// are marked, with where each one's label stands. Plain data with no
// dependencies: the picture builder draws its stars where these marks fall.
#include <array>

namespace qv::levels {

enum class LabelPlace { None, Standard, RightAligned, Lowered };

struct StarMark {
  float dx, dy;  // the mark stands at (middle x - dx, middle y - dy)
  LabelPlace label;
};

inline constexpr std::array<StarMark, 14> kStarMarks = {{
    {72.6f, 210.8f, LabelPlace::Standard},
    {-94, 43, LabelPlace::RightAligned},
    {-28, 89, LabelPlace::None},
    {-76.8f, -15, LabelPlace::Lowered},
    {23, 57, LabelPlace::None},
    {83.2f, -135.7f, LabelPlace::Standard},
    {2, 166.7f, LabelPlace::Standard},
    {-80, 103, LabelPlace::Standard},
    {0, 101, LabelPlace::None},
    {39.2f, 170, LabelPlace::None},
    {-138.5f, 28, LabelPlace::None},
    {24, 160, LabelPlace::None},
    {85, -78.5f, LabelPlace::Standard},
    {34.2f, 86, LabelPlace::RightAligned},
}};

// The star picture: its size in points and how far above the middle it is centred.
inline constexpr float kStarChartWidth = 303.2142857142857f, kStarChartHeight = 477.14285714285717f;
inline constexpr float kStarChartRaise = 30;

}  // namespace qv::levels
