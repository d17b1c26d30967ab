// Chapter 1's ring of bands: the vane card cut into five rings, whole again
// when all five stand at the same turn.
#include "chapter1.hpp"
#include "levels/families/ring_of_bands.hpp"

namespace qv::levels {

std::vector<LevelDef> ringLevels() {
  LevelDef card;
  card.section = 1;
  card.sub = 13;
  card.hud = HudSet::Full;
  card.music = {.loop = "karma"};
  card.build = [](Level& l) {
    l.background("images/1_13/bg.jpg");
    core::Game& game = l.game();
    // Start turns of 90, 315, 180, 45 and 270 degrees, in eighths.
    ringOfBands(l, {.bands = {{"images/1_13/1.png", 192, 2},
                              {"images/1_13/2.png", 404, 7},
                              {"images/1_13/3.png", 614, 4},
                              {"images/1_13/4.png", 826, 1},
                              {"images/1_13/5.png", 1034, 6}},
                    .centre = {0, -25},
                    .onAligned = [&game] { game.navigation.correctAnswer(); }});
  };
  return {card};
}

}  // namespace qv::levels
