// 1_24: the operator's sky board, strewn with the markers she pinned to it.
// Read by typing: the answer check moves it on.
#include "chapter1.hpp"
#include "levels/families/marker_field.hpp"

namespace qv::levels {

std::vector<LevelDef> markerLevels() {
  LevelDef d;
  d.section = 1;
  d.sub = 24;
  d.music = {.loop = "uranus"};
  d.build = [](Level& l) {
    l.bleedingBackground("images/1_24/bg.png");
    if (const auto& layout = l.content().layout.field) markerField(l, markerFieldOf(*layout));
  };
  return {d};
}

}  // namespace qv::levels
