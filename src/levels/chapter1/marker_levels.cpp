// 1_24: the operator's sky board, strewn with the markers she pinned to it.
// Read by typing: the answer check moves it on.
#include "chapter1.hpp"
#include "levels/families/marker_field.hpp"

namespace qv::levels {
namespace {

// The board's markers as the content lays them out: nine stars, two drifting
// lights, four bearings and two huts. The asset builder chalks a letter beside
// each, at these very places.
MarkerField skyBoard(const content::Layout::Field& layout) {
  using Kind = content::Layout::MarkerKind;
  MarkerField field{.ringTravel = static_cast<float>(layout.ringTravel)};
  for (const content::Layout::Marker& m : layout.markers) {
    const MarkerKind kind = m.kind == Kind::ring       ? MarkerKind::Ring
                            : m.kind == Kind::arrow    ? MarkerKind::Arrow
                            : m.kind == Kind::triangle ? MarkerKind::Triangle
                                                       : MarkerKind::Dot;
    // A row stands at the middle less (dx, dy).
    field.rows.push_back({kind, static_cast<float>(-m.at.x), static_cast<float>(-m.at.y), static_cast<float>(m.turn)});
  }
  return field;
}

}  // namespace

std::vector<LevelDef> markerLevels() {
  LevelDef d;
  d.section = 1;
  d.sub = 24;
  d.music = {.loop = "uranus"};
  d.build = [](Level& l) {
    l.background("images/1_24/bg.png");
    if (const auto& layout = l.content().layout.field) markerField(l, skyBoard(*layout));
  };
  return {d};
}

}  // namespace qv::levels
