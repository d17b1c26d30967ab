// Chapter 1's zoomable pictures: the punched tape of the wind recorder (1_6),
// a page of the night log in the operator's own marks (1_12) and the valley
// map with its three pencil bearings (1_20). Each is its settings and its
// picture; the answer check moves it on.
#include "chapter1.hpp"
#include "hud/shell.hpp"
#include "levels/families/zoomable_picture.hpp"

namespace qv::levels {
namespace {

LevelDef zoomable(int sub, HudSet hud, Music music, const ZoomablePicture& picture) {
  LevelDef d;
  d.section = 1;
  d.sub = sub;
  d.hud = hud;
  d.music = std::move(music);
  d.build = [picture](Level& l) { zoomablePicture(l, picture); };
  return d;
}

hud::BarButton* titleButton(core::Game& game) {
  hud::Shell* shell = hud::shellOf(game);
  return shell ? &shell->basic_arrow_button : nullptr;
}

}  // namespace

std::vector<LevelDef> zoomableLevels() {
  // The first decoder: reaching it marks the whole tutorial as reached.
  // The tape's walnut runs on past its picture's ends, grain and lamp, to the tallest screen's edges.
  LevelDef tape = zoomable(6, HudSet::InputTools, {.loop = "saturn", .restart = true},
                           {.image = "images/1_6/bg.jpg", .size = {384, 576}, .backdrop = "images/1_6/desk.jpg"});
  tape.alsoUnlocks = {1, 2, 3, 4, 5};
  tape.traits.drawerOpensOnTools = true;  // it brings the first tool

  // The first level whose heading must be read: the title button pulses, with
  // the new tool's sound, until the heading is opened or the level is left.
  LevelDef log = zoomable(12, HudSet::Full, {.loop = "karma", .restart = true}, {"images/1_12/bg.png", {384, 576}});
  log.onEnter = [](LevelScene& scene) {
    if (hud::Shell* shell = hud::shellOf(scene.game())) shell->pulseTitle(scene.whileActive(), true);
  };
  log.onExit = [](LevelScene& scene) {
    if (hud::BarButton* b = titleButton(scene.game())) b->stopPulse();
  };

  LevelDef map = zoomable(20, HudSet::Full, {.loop2 = "binaural_1"}, {"images/1_20/bg.jpg", {384, 568}});
  return {tape, log, map};
}

}  // namespace qv::levels
