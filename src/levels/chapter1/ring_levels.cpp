// Chapter 1's ring of bands: the vane card cut into five rings, whole again
// when all five stand at the same turn.
#include "chapter1.hpp"
#include "levels/families/ring_of_bands.hpp"
#include "places.hpp"

namespace qv::levels {

std::vector<LevelDef> ringLevels() {
  LevelDef card;
  card.section = 1;
  card.sub = 13;
  card.hud = HudSet::Full;
  card.music = {.loop = "karma"};
  card.build = [](Level& l) {
    l.bleedingBackground("images/1_13/bg.jpg");
    core::Game& game = l.game();
    // The bands, their sizes and start turns as the content lays them out; band n is images/1_13/n.png.
    const content::Layout::Rings layout = l.content().layout.rings.value_or(content::Layout::Rings{});
    RingOfBands ring{.centre = vec(layout.centre), .outerSide = static_cast<float>(layout.side)};
    ring.onAligned = [&game] { game.navigation.correctAnswer(); };
    for (size_t i = 0; i < layout.bands.size(); ++i)
      ring.bands.push_back({"images/1_13/" + std::to_string(i + 1) + ".png", static_cast<float>(layout.bands[i].size),
                            layout.bands[i].start});
    ringOfBands(l, ring);
  };
  return {card};
}

}  // namespace qv::levels
