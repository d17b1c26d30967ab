/*
 * Turns a table of markers into nodes on the level's puzzle layer and sets them moving.
 * markerFieldOf converts a content layout into such a table; markerField makes a node for each
 * row, places it against the screen's middle and, for a ring, sets a timer. That timer leads to
 * ringLeg, which keeps the ring going by calling itself from each tween's completion. The rest
 * place is passed along that chain, since the node's own position changes with the legs.
 */
#include "marker_field.hpp"

#include "hud/sheet_data.hpp"

namespace qv::levels {
namespace {

constexpr float kDotBlinkMs = 4000, kSlideMs = 750;
constexpr float kMarkerSize = 5, kArrowScale = 0.5f, kTriangleScale = 0.6f;

Ref<Node> animatedSprite(Group& layer, const core::SheetModule& sheet, const SpriteSequence& seq, float scale) {
  Ref<Sprite> s = layer.sprite(sheet.getSheet());
  s->addSequence(seq);
  s->setSequence(seq.name);
  s->setScale(scale);
  s->play();
  return s;
}

Ref<Node> makeMarker(Group& layer, MarkerKind kind) {
  switch (kind) {
    case MarkerKind::Dot: {
      Ref<Node> dot = layer.image("images/markers/circle_solid.png", kMarkerSize, kMarkerSize);
      dot->blink(kDotBlinkMs);
      return dot;
    }
    case MarkerKind::Ring:
      return layer.image("images/markers/circle_open.png", kMarkerSize, kMarkerSize);
    case MarkerKind::Arrow:
      return animatedSprite(layer, hud::arrowSheet(), {.name = "arrow", .start = 1, .count = 4, .time = 1400},
                            kArrowScale);
    case MarkerKind::Triangle:
      return animatedSprite(layer, hud::smtriangleSheet(), {.name = "triangle", .start = 1, .count = 5, .time = 1200},
                            kTriangleScale);
  }
  return {};
}

// One leg of a ring, and the next when it ends, for as long as `active` lasts.
void ringLeg(const Ref<Node>& ring, Vec2 rest, float travel, const Owner& active) {
  // Tested before each leg, so that a completion arriving after `active` has expired starts no
  // further one.
  if (!ring || active.expired()) return;
  Vec2 to = ringLegEnd({ring->x, ring->y}, rest, ring->rotation, travel);
  ring->tween(
      {.x = to.x, .y = to.y, .time = kRingLegMs, .easing = Easing::OutQuad, .onComplete = [ring, rest, travel, active] {
         ringLeg(ring, rest, travel, active);
       }});
}

}  // namespace

MarkerField markerFieldOf(const content::Layout::Field& layout) {
  using Kind = content::Layout::MarkerKind;
  MarkerField field{.ringTravel = static_cast<float>(layout.ringTravel)};
  for (const content::Layout::Marker& m : layout.markers) {
    const MarkerKind kind = m.kind == Kind::ring       ? MarkerKind::Ring
                            : m.kind == Kind::arrow    ? MarkerKind::Arrow
                            : m.kind == Kind::triangle ? MarkerKind::Triangle
                                                       : MarkerKind::Dot;
    // A row stands at the middle less (dx, dy).
    const content::Point at = layout.placeOf(m);
    // The signs flip because markerField subtracts: an `at` of (-40, 12) gives dx 40 and dy -12,
    // which puts the marker 40 left of the middle and 12 below it.
    field.rows.push_back({kind, static_cast<float>(-at.x), static_cast<float>(-at.y), static_cast<float>(m.turn)});
  }
  return field;
}

// The direction follows from the present place alone, so no flag is kept: with rest x 100 and
// travel 27, a ring at 100 goes to 127, and one at 127 goes back to 100.
Vec2 ringLegEnd(Vec2 at, Vec2 rest, float rotation, float travel) {
  if (rotation == 0) return {at.x > rest.x ? at.x - travel : at.x + travel, at.y};
  return {at.x, at.y > rest.y ? at.y - travel : at.y + travel};
}

std::vector<Ref<Node>> markerField(Level& level, const MarkerField& field) {
  auto& g = level.game().geometry;
  Timers& timers = level.game().engine.timers();
  std::vector<Ref<Node>> markers;
  for (const MarkerRow& row : field.rows) {
    Ref<Node> m = makeMarker(level.puzzle(), row.kind);
    const Vec2 place{g.middleX - row.dx, g.middleY - row.dy};
    m->x = place.x;
    m->y = place.y;
    m->rotation = row.rotation;
    if (field.slideIn) {
      // The slide and a ring's first wait both last 750 ms. A longer slide would run into the
      // first leg, which starts from wherever the ring then is.
      m->x -= g.width;
      m->tween({.x = place.x, .time = kSlideMs, .easing = Easing::OutBack});
    }
    if (row.kind == MarkerKind::Ring) {
      // A scene that fades in for longer than the wait is not active yet when
      // the first leg falls due: the rings then set off as it becomes active.
      timers.after(kRingFirstLegMs, m.owner(), [&scene = level.scene(), m, place, travel = field.ringTravel] {
        scene.whenActive([m, place, travel](const Owner& active) { ringLeg(m, place, travel, active); });
      });
    }
    markers.push_back(m);
  }
  return markers;
}

}  // namespace qv::levels
