#pragma once
// The marker-field family: a picture strewn with small animated markers laid
// out from a placement table. Dots blink, rings bounce to and fro, arrows
// sweep and triangles rise, each from its own place on the picture.
#include <vector>

#include "levels/level.hpp"

namespace qv::levels {

enum class MarkerKind { Dot, Ring, Arrow, Triangle };

// One row of a placement table: the marker stands at (middle x - dx,
// middle y - dy), so a positive dx lies left of the middle and a positive dy
// above it, turned clockwise by `rotation` degrees.
struct MarkerRow {
  MarkerKind kind;
  float dx, dy, rotation = 0;
};

// How far and how fast a ring travels, and when its first leg falls due.
inline constexpr float kRingTravel = 27, kRingLegMs = 2000, kRingFirstLegMs = 750;

struct MarkerField {
  std::vector<MarkerRow> rows;
  // The markers arrive from one screen width to the left with the picture
  // instead of standing at their places from the start.
  bool slideIn = false;
  float ringTravel = kRingTravel;
};

// The field a content layout gives: each marker at its place from the
// screen's middle, turned by its turn, with the layout's ring travel.
MarkerField markerFieldOf(const content::Layout::Field& layout);

// Where a ring's next leg takes it from `at`: a ring turned by exactly 0
// travels along x, any other along y, between its rest place and one
// `travel` to the right of it (or below it).
Vec2 ringLegEnd(Vec2 at, Vec2 rest, float rotation, float travel = kRingTravel);

// Lays out the markers of `field` in table order into the puzzle layer, above
// what is there, and starts their motions. A ring's first leg falls due
// kRingFirstLegMs after it is made, or when the scene becomes active if that is
// later; its legs follow one another until the scene is left.
std::vector<Ref<Node>> markerField(Level& level, const MarkerField& field);

}  // namespace qv::levels
