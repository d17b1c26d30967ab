// Chapter 1's zoomable pictures: the punched tape of the wind recorder (1_6),
// a page of the night log in the operator's own marks (1_12) and the valley
// map with its three pencil bearings (1_20). Each is its settings and its
// picture; the answer check moves it on.
#include <algorithm>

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

// The night log's page, and what the level lays with it: the log's next leaf
// under it, which the tallest phones show below the page, and her pencilled
// arrow's head and the run of its hand-drawn shaft, which reach down from the
// end of the arrow on the page to the bar's title button on every screen. All
// three move and scale with the page: the leaf as the sheet beneath it, the
// arrow as if drawn on it.
void nightLog(Level& l) {
  static constexpr Vec2 kPage{384, 576};
  // Where the leaf lies under the page, from the page's centre.
  static constexpr Vec2 kLeafOffset{3, 62};
  auto page = zoomablePicture(l, {"images/1_12/bg.png", kPage});
  core::Game& game = l.game();
  const ScreenGeometry& g = game.geometry;
  auto leaf = l.image("images/1_12/leaf.png", kPage, kLeafOffset);
  leaf->name = "logLeaf";
  page->toFront();

  // In the page's own points: where the arrow on it ends, and where its head
  // points, a few points clear of the bar's top, and never past the page's foot.
  static constexpr Vec2 kCurveEnd{50.5f, 476.2f};
  static constexpr float kClearOfBar = 7;
  static constexpr float kShaftWidth = 10;
  float barTop = g.bottom - 42;
  if (hud::Shell* shell = hud::shellOf(game); shell && shell->basic_input)
    barTop = shell->basic_input->y - shell->basic_input->height / 2;
  float tipY = std::clamp(barTop - kClearOfBar - (g.middleY - kPage.y / 2), kCurveEnd.y, kPage.y - 4);
  // A shaft shorter than a stroke of the pencil would be a smudge: the head
  // then ends the curve itself, the higher for it.
  static constexpr float kShortestShaft = 8;
  if (tipY - kCurveEnd.y < kShortestShaft) tipY = kCurveEnd.y;
  const float run = tipY - kCurveEnd.y;
  auto shaft = l.puzzle().image("images/1_12/arrow_shaft.png", kShaftWidth, run + 2, 0, 0);
  shaft->visible = run > 1;
  auto head = l.puzzle().image("images/1_12/arrow_head.png", 16, 12, 0, 0);
  head->name = "logArrowHead";
  for (auto* n : {static_cast<Node*>(shaft.get()), static_cast<Node*>(head.get())}) n->blend = BlendMode::Multiply;
  auto follow = [page, leaf, shaft, head, tipY, run] {
    if (!page || !leaf || !shaft || !head) return;
    const float s = page->xScale;
    leaf->x = page->x + kLeafOffset.x * s;
    leaf->y = page->y + kLeafOffset.y * s;
    leaf->setScale(s);
    auto at = [&](Vec2 p) { return Vec2{page->x + (p.x - kPage.x / 2) * s, page->y + (p.y - kPage.y / 2) * s}; };
    const Vec2 mid = at({kCurveEnd.x, kCurveEnd.y + run / 2}), point = at({kCurveEnd.x, tipY});
    shaft->x = mid.x;
    shaft->y = mid.y;
    shaft->setScale(s);
    // The head's point lies 1.2 points above its picture's foot.
    head->x = point.x;
    head->y = point.y - (6 - 1.2f) * s;
    head->setScale(s);
  };
  follow();
  game.engine.onFrame(head.owner(), follow);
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
  log.build = nightLog;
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
