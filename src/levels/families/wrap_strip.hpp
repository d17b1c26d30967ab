#pragma once
// The wrap-strip family: a strip is three copies of one picture laid end to
// end along an axis, dragged along it by a finger on any copy. However far it
// goes it never runs out: a copy that falls more than a screen's length off
// one edge jumps to the far end of the other two, and back again if the
// finger returns. Some strips of a level may stand still; objects that must
// stay over the strips (masks, overlays) come to the front at every phase of
// a drag.
#include <array>
#include <string>
#include <vector>

#include "levels/level.hpp"

namespace qv::levels {

// The way a strip runs: across the screen or up and down it.
enum class StripAxis { x, y };

// The screen on a strip's axis: its near and far edges, in its group's points.
struct ScreenSpan {
  float near = 0, far = 0;
  float length() const { return far - near; }
};

// The wrap after a move, for the two copies that the finger does not hold,
// in their order: a copy beyond one screen length past the near edge goes one
// copy `length` past the farther of the other two (the held copy, at `held`,
// among them) on the far side, and the other way round; the second copy is
// judged as the first stands after its wrap. The held copy never moves.
void wrapOthers(float& first, float& second, float held, float length, ScreenSpan screen);

struct WrapStripSpec {
  std::string image;
  Vec2 size;   // one copy
  Vec2 start;  // the middle copy's centre, in the group's points
  bool draggable = true;
};

// A strip's copies in the order they were made: the middle one, the one
// nearer the screen's near edge and the one beyond it.
struct WrapStrip {
  std::array<Ref<ImageNode>, 3> copies;
};

// Lays the strips into `group` in order, each over the ones before, and makes
// the draggable ones follow a finger along `axis`. `front` are brought to the
// front whenever a strip is touched, moved or let go.
std::vector<WrapStrip> wrapStrips(Level& level, Group& group, StripAxis axis, const std::vector<WrapStripSpec>& strips,
                                  const std::vector<Ref<Node>>& front);

}  // namespace qv::levels
