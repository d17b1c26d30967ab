// 1_22: a reading card over the operator's typed report. Where it catches,
// its nine holes spell the answer, which the answer check takes.
#include "chapter1.hpp"
#include "levels/families/grille.hpp"

namespace qv::levels {

// The card's size and where it catches, from the screen's middle; the asset
// builder punches its holes over the report's letters at this very place.
constexpr Vec2 kGrilleSize{148, 172}, kGrilleSnap{-29, 0};

std::vector<LevelDef> grilleLevels() {
  LevelDef d;
  d.section = 1;
  d.sub = 22;
  d.music = {.loop = "uranus"};
  d.build = [](Level& l) {
    auto& g = l.game().geometry;
    const Vec2 middle{g.middleX, g.middleY};
    grille(l, {.image = "images/1_22/grille.png",
               .size = kGrilleSize,
               .start = middle,
               .snap = {middle.x + kGrilleSnap.x, middle.y + kGrilleSnap.y}});
    l.background("images/1_22/bg.png");
  };
  return {d};
}

}  // namespace qv::levels
