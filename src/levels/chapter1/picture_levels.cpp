// Chapter 1's picture levels: each is its settings and the pictures it shows;
// the answer check moves it on.
#include "chapter1.hpp"
#include "picture_level.hpp"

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

// The sixteen bays and three cable pieces of the site plan, from the screen's middle.
const std::vector<Vec2> kBays = {{-15, -72}, {43, 120},  {43, 46},    {43, 7},    {-15, 7},   {-45, 45},
                                 {-45, 6},   {-45, -33}, {-15, -111}, {31, -137}, {31, -176}, {15, -111},
                                 {-45, -72}, {15, -72},  {-74, -113}, {-75, -33}};
const std::vector<Vec2> kCables = {{-45, -202}, {-45, 78}, {43, -25}};

}  // namespace

std::vector<LevelDef> pictureLevels() {
  return {
      picture(7, HudSet::InputTools, {.loop = "saturn"}, [](Level& l) { l.background("images/1_7/bg.jpg"); }),
      picture(14, HudSet::Full, {.loop = "karma"}, [](Level& l) { l.background("images/1_14/bg.jpg"); }),
      picture(15, HudSet::Full, {.loop = "karma"}, [](Level& l) { l.background("images/1_15/bg.jpg"); }),
      picture(16, HudSet::Full, {.loop = "karma"}, [](Level& l) { l.background("images/1_16/bg.jpg"); }),
      // The first code screen, on show from the start: the slip stands aside, so a strip of green shows at the right.
      shownAtOnce(picture(18, HudSet::Full, {.loop = "glitch_1", .loop2 = "binaural_1", .restart = true},
                          [](Level& l) {
                            l.background("images/1_18/bg.jpg", -50);
                            noiseOverlay(l, {.dx = -50});
                          })),
      picture(19, HudSet::Full, {.loop = "glitch_1", .loop2 = "binaural_1"},
              [](Level& l) {
                l.background("images/1_19/bg.jpg");
                noiseOverlay(l, {});
              }),
      // The site plan's buildings fall into place.
      picture(21, HudSet::Full, {.loop2 = "binaural_1"},
              [](Level& l) {
                dropIn(l, {"images/1_21/cube.png", {31, 39}, kBays});
                dropIn(l, {"images/1_21/line.png", {1, 14}, kCables});
                l.background("images/1_21/bg.png");
              }),
      // A stamp's type under its turning roller.
      picture(23, HudSet::Full, {.loop = "uranus"},
              [](Level& l) {
                l.image("images/1_23/type.png", {200, 200});
                spin(l.image("images/1_23/ring.png", {200, 200}), 20000);
                l.background("images/1_9/blue_bkg.png");
              }),
  };
}

}  // namespace qv::levels
