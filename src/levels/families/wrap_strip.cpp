#include "wrap_strip.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace qv::levels {
namespace {

// What one strip keeps between the phases of a touch: its copies, which one
// holds the finger, and where the finger took hold of each.
struct StripState {
  StripAxis axis = StripAxis::x;
  std::array<Ref<ImageNode>, 3> copies;
  std::array<Vec2, 3> grips;
  int holding = -1;
  std::vector<Ref<Node>> front;
};

float along(StripAxis axis, Vec2 p) { return axis == StripAxis::x ? p.x : p.y; }
float& along(StripAxis axis, Node& n) { return axis == StripAxis::x ? n.x : n.y; }

// A canvas point in the coordinates of the strip's group.
Vec2 inGroup(const Node& copy, Vec2 canvas) {
  return copy.parent() ? copy.parent()->stageTransform().inverse().apply(canvas) : canvas;
}

// The screen's edges on the axis, in the group's points.
ScreenSpan screenOf(const Node& copy, const ScreenGeometry& g, StripAxis axis) {
  Vec2 near = inGroup(copy, {g.left, g.top}), far = inGroup(copy, {g.right, g.bottom});
  return {along(axis, near), along(axis, far)};
}

void bringFront(StripState& s) {
  for (const Ref<Node>& n : s.front)
    if (n) n->toFront();
}

// The other two copies of copy `i`, in making order.
std::pair<int, int> othersOf(int i) {
  if (i == 0) return {1, 2};
  if (i == 1) return {0, 2};
  return {0, 1};
}

bool touchStrip(StripState& s, int i, Stage& stage, const ScreenGeometry& g, const TouchEvent& e) {
  ImageNode* self = s.copies[static_cast<size_t>(i)].get();
  if (!self) return true;
  const Vec2 at = inGroup(*self, e.pos);
  switch (e.phase) {
    case TouchPhase::Began:
      self->toFront();
      stage.setFocus(self, e.id);
      s.holding = i;
      for (size_t k = 0; k < s.copies.size(); ++k)
        if (const auto& c = s.copies[k]) s.grips[k] = {at.x - c->x, at.y - c->y};
      bringFront(s);
      break;
    case TouchPhase::Moved: {
      if (s.holding != i) break;
      for (size_t k = 0; k < s.copies.size(); ++k)
        if (const auto& c = s.copies[k]) along(s.axis, *c) = along(s.axis, at) - along(s.axis, s.grips[k]);
      const auto [first, second] = othersOf(i);
      ImageNode* a = s.copies[static_cast<size_t>(first)].get();
      ImageNode* b = s.copies[static_cast<size_t>(second)].get();
      if (a && b) {
        const float length = s.axis == StripAxis::x ? self->width : self->height;
        wrapOthers(along(s.axis, *a), along(s.axis, *b), along(s.axis, *self), length, screenOf(*self, g, s.axis));
      }
      bringFront(s);
      break;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      if (s.holding != i) break;
      stage.setFocus(nullptr, e.id);
      s.holding = -1;
      bringFront(s);
      break;
  }
  return true;
}

}  // namespace

void wrapOthers(float& first, float& second, float held, float length, ScreenSpan screen) {
  const float lowest = screen.near - screen.length(), highest = screen.far + screen.length();
  // Past the farther of the other two, the held copy among them: past the other free copy alone,
  // a copy could come to lie on the held one when that is the farthest, and leave a gap beyond.
  auto wrap = [&](float& copy, float other) {
    if (copy < lowest) copy = std::max(other, held) + length;
    else if (copy > highest) copy = std::min(other, held) - length;
  };
  wrap(first, second);
  wrap(second, first);
}

std::vector<WrapStrip> wrapStrips(Level& level, Group& group, StripAxis axis, const std::vector<WrapStripSpec>& strips,
                                  const std::vector<Ref<Node>>& front) {
  Stage& stage = level.game().engine.stage();
  const ScreenGeometry& g = level.game().geometry;
  std::vector<WrapStrip> made;
  for (const WrapStripSpec& spec : strips) {
    auto state = std::make_shared<StripState>();
    state->axis = axis;
    state->front = front;
    const float length = axis == StripAxis::x ? spec.size.x : spec.size.y;
    const Vec2 step = axis == StripAxis::x ? Vec2{length, 0} : Vec2{0, length};
    const std::array<Vec2, 3> places{spec.start, spec.start - step, spec.start + step};
    WrapStrip strip;
    for (size_t k = 0; k < places.size(); ++k) {
      Ref<ImageNode> copy = group.image(spec.image, spec.size.x, spec.size.y, places[k].x, places[k].y);
      copy->name = "strip";
      strip.copies[k] = copy;
      state->copies[k] = copy;
      if (!spec.draggable) continue;
      const int index = static_cast<int>(k);
      copy->onTouch = [state, index, &stage, &g](const TouchEvent& e) {
        return touchStrip(*state, index, stage, g, e);
      };
    }
    made.push_back(strip);
  }
  for (const Ref<Node>& n : front)
    if (n) n->toFront();
  return made;
}

}  // namespace qv::levels
