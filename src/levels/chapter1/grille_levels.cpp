// 1_22: a reading card over the operator's typed report. Where it catches,
// its nine holes spell the answer, which the answer check takes.
#include "chapter1.hpp"
#include "levels/families/grille.hpp"
#include "places.hpp"

namespace qv::levels {

std::vector<LevelDef> grilleLevels() {
  LevelDef d;
  d.section = 1;
  d.sub = 22;
  d.music = {.loop = "uranus"};
  d.build = [](Level& l) {
    auto& g = l.game().geometry;
    const Vec2 middle{g.middleX, g.middleY};
    // The card's size and where it catches, as the content lays them out; the asset builder
    // punches its holes over the report's letters at this very place.
    if (const auto& layout = l.content().layout.grille)
      grille(l, {.image = "images/1_22/grille.png",
                 .size = vec(layout->size),
                 .start = middle,
                 .snap = middle + vec(layout->snap)});
    l.bleedingBackground("images/1_22/bg.png");
  };
  return {d};
}

}  // namespace qv::levels
