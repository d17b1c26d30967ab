// Chapter 1's picture levels: each is its settings and the pictures it shows;
// the answer check moves it on.
#include "chapter1.hpp"
#include "picture_level.hpp"
#include "places.hpp"

namespace qv::levels {
namespace {

LevelDef picture(int sub, HudSet hud, Music music, std::function<void(Level&)> build) {
  LevelDef d;
  d.section = 1;
  d.sub = sub;
  d.hud = hud;
  d.music = std::move(music);
  d.build = std::move(build);
  return d;
}

LevelDef shownAtOnce(LevelDef d) {
  d.codeScreenAtOnce = true;
  return d;
}

// A level whose clue lies on the code screen: left untouched for `idleMs`, its picture
// gives a little to the left, until the player has once pulled it aside.
LevelDef tugged(LevelDef d, float idleMs) {
  d.tugsWhenIdleMs = idleMs;
  return d;
}

// The first code screen tugs soon; the next one with a clue of its own, whose plan carries
// the same finger pull, after a longer look.
constexpr float kFirstTugMs = 5000, kLaterTugMs = 8000;

}  // namespace

std::vector<LevelDef> pictureLevels() {
  return {
      picture(7, HudSet::InputTools, {.loop = "saturn"}, [](Level& l) { l.bleedingBackground("images/1_7/bg.jpg"); }),
      picture(14, HudSet::Full, {.loop = "karma"}, [](Level& l) { l.bleedingBackground("images/1_14/bg.jpg"); }),
      picture(15, HudSet::Full, {.loop = "karma"}, [](Level& l) { l.bleedingBackground("images/1_15/bg.jpg"); }),
      picture(16, HudSet::Full, {.loop = "karma"}, [](Level& l) { l.bleedingBackground("images/1_16/bg.jpg"); }),
      // The first code screen, on show from the start: the slip stands aside, so a strip of green shows at the right.
      tugged(shownAtOnce(picture(18, HudSet::Full, {.loop = "glitch_1", .loop2 = "binaural_1", .restart = true},
                                 [](Level& l) {
                                   const float aside = static_cast<float>(l.content().layout.aside.value_or(0));
                                   l.bleedingBackground("images/1_18/bg.jpg", aside);
                                   noiseOverlay(l, {.dx = aside, .height = kBleedingPicture.y});
                                 })),
             kFirstTugMs),
      picture(19, HudSet::Full, {.loop = "glitch_1", .loop2 = "binaural_1"},
              [](Level& l) {
                l.bleedingBackground("images/1_19/bg.jpg");
                noiseOverlay(l, {.height = kBleedingPicture.y});
              }),
      // The site plan's buildings fall into place.
      tugged(picture(21, HudSet::Full, {.loop2 = "binaural_1"},
                     [](Level& l) {
                       if (const auto& plan = l.content().layout.plan) {
                         dropIn(l, {"images/1_21/cube.png", vec(plan->bay), vecs(plan->bays)});
                         dropIn(l, {"images/1_21/line.png", vec(plan->cable), vecs(plan->cables)});
                       }
                       l.bleedingBackground("images/1_21/bg.png");
                     }),
             kLaterTugMs),
      // A stamp's type under its turning roller.
      picture(23, HudSet::Full, {.loop = "uranus"},
              [](Level& l) {
                l.clue(l.image("images/1_23/type.png", {200, 200}));
                spin(l.image("images/1_23/ring.png", {200, 200}), 20000);
                // The ink pad on the desk, drawn taller than the canvas to reach the tallest screen's edges.
                l.bleedingBackground("images/1_9/blue_bkg.png");
              }),
  };
}

}  // namespace qv::levels
