// The tutorial, levels 1 to 5 of chapter 1. Levels 1 to 4 share the host
// scene "section1_1" and follow one another in place; level 5 has a scene of
// its own. Until the tutorial has been solved the HUD comes in step by step:
// nothing for the first three, then the answer bar alone.
#include "chapter1.hpp"
#include "engine/button.hpp"
#include "tutorial.hpp"

namespace qv::levels {
namespace tutorial {

float rowY(const core::Game& game) { return game.geometry.middleY + 40; }

Ref<PushButton> button(Group& into, const std::string& image, Vec2 size, Vec2 at, Vec2 pressedSize) {
  if (pressedSize.x <= 0) pressedSize = size;
  auto b = into.add<PushButton>(ButtonImage{image, size.x, size.y}, ButtonImage{image, pressedSize.x, pressedSize.y});
  b->x = at.x;
  b->y = at.y;
  return b;
}

void turnForEver(const Ref<Node>& node) {
  if (!node) return;
  node->rotation = 0;
  node->tween({.rotation = 360, .time = 20000, .onComplete = [node] { turnForEver(node); }});
}

}  // namespace tutorial

namespace {

LevelDef tutorialLevel(int sub, HudSet firstPlay, std::function<void(Level&)> build) {
  LevelDef d;
  d.section = 1;
  d.sub = sub;
  d.hud = firstPlay;
  d.hudOnceTutorialDone = HudSet::InputTools;
  d.music = {.loop = "binaural_1", .fadeInMs = sub < 5 ? 2000 : 250, .onEnter = true};
  d.traits.toolsOnceReached = core::LevelId{1, 5};
  d.build = std::move(build);
  return d;
}

}  // namespace

std::vector<LevelDef> tutorialLevels() {
  std::vector<LevelDef> levels = {
      tutorialLevel(1, HudSet::None, tutorial::terminal),   tutorialLevel(2, HudSet::None, tutorial::markedCircle),
      tutorialLevel(3, HudSet::None, tutorial::twoCircles), tutorialLevel(4, HudSet::Input, tutorial::fourLetters),
      tutorialLevel(5, HudSet::Input, tutorial::ringCard),
  };
  // The first three are won in their scene only and move on in place.
  for (int i = 0; i < 3; ++i) levels[static_cast<size_t>(i)].installsHook = false;
  // The last stores the tutorial as done only when it is solved.
  LevelDef& last = levels.back();
  last.storesUnlock = false;
  last.next = [](LevelScene& scene) {
    scene.game().progress.markReached({1, 5});
    scene.goToNext(1500);
  };
  return levels;
}

}  // namespace qv::levels
