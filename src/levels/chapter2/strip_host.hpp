#pragma once
// How the host of 2_23 and 2_24 lies on a screen. Its unit is an eighth of the
// frame's height: the frame has the backdrop's shape and reaches from the top
// of the screen to the answer bar, unless the screen is so tall that it would
// then be wider than the screen; it is then fitted to the width, with a strip
// of the backdrop left on either side.
#include "engine/engine.hpp"

namespace qv::levels {

inline constexpr Vec2 kStripBackdrop{384, 568};
inline constexpr float kLeastMaskWidth = 10;

struct StripHostLayout {
  Vec2 frame, frameCentre;
  float unit = 0;
  Vec2 copy;      // one copy of a ring of the chart: 32/3 units long, a unit high
  Vec2 backdrop;  // the backdrop's size, covering the whole screen
  float maskWidth = 0;
};

StripHostLayout stripHostLayout(const ScreenGeometry& g);

}  // namespace qv::levels
