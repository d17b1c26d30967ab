// The loop of two scenes: the receiver's scope (2_9), whose tap leads to the
// four arrow keys (2_10), where the trace's order is pressed, a piece of the
// message coming through with each right press; a wrong key goes back to the
// scope. The uranus loop plays on between the two.
#include <array>
#include <memory>
#include <string>

#include "chapter2.hpp"
#include "hud/shell.hpp"
#include "levels/chapter1/picture_level.hpp"

namespace qv::levels {
namespace {

constexpr const char* kScope = "section2_9";
constexpr const char* kKeys = "section2_10";
constexpr float kPictureWidth = 384, kPictureHeight = 576, kOverlayScale = 1.1f, kPulseMs = 4000;
constexpr float kKeySide = 44, kKeyPressedSide = 42;

float removedAfterFrom(const char* loopPartner, const std::string& cameFrom) {
  return cameFrom == loopPartner ? 100 : 500;
}

// Fades to 0.1 when above 0.9, else to 1, and again at the end of each fade, for as long as it exists.
void pulse(const Ref<Node>& node) {
  if (!node) return;
  node->tween({.alpha = node->alpha > 0.9f ? 0.1f : 1.f, .time = kPulseMs, .onComplete = [node] { pulse(node); }});
}

void receiverScope(Level& l) {
  core::Game& game = l.game();
  auto& g = game.geometry;
  if (l.scene().cameFrom() == kKeys)
    if (hud::Shell* shell = hud::shellOf(game)) shell->setBarText("[input]");
  l.background("images/2_9/bg.jpg");
  noiseOverlay(l, {.image = "images/1_1/blue_bkg_lines.png", .blend = BlendMode::Multiply, .alpha = 0.25f});

  ButtonImage scope{"images/2_9/important_graphic.png", kPictureWidth, kPictureHeight};
  auto picture = l.puzzle().add<PushButton>(scope, scope);
  picture->name = "scope";
  picture->x = g.middleX;
  picture->y = g.middleY;
  picture->onRelease = [&game] { game.navigation.correctAnswer(); };

  const std::array<const char*, 4> overlays{"images/2_9/correct_arrows.png", "images/2_9/incorrect_arrow_01.png",
                                            "images/2_9/incorrect_arrow_02.png", "images/2_9/incorrect_arrow_03.png"};
  for (const char* path : overlays) {
    // Each overlay stands in a group of its own: the true arrows' group dims out and back once
    // as the scope comes up, over the pulse that all four share.
    auto holder = l.puzzle().group();
    auto arrows = holder->image(path, kPictureWidth, kPictureHeight, g.middleX, g.middleY);
    arrows->setScale(kOverlayScale);
    pulse(arrows);
    if (path == overlays.front()) {
      holder->tween({.alpha = 0, .time = kPulseMs / 2, .easing = Easing::InOutQuad});
      holder->tween({.alpha = 1, .time = kPulseMs / 2, .delay = kPulseMs / 2, .easing = Easing::InOutQuad});
    }
  }
}

// The ten steps of the order and the piece of the message each right press brings.
struct Trace {
  std::vector<std::string> steps, pieces;
  size_t next = 0;  // the step the next press must match
  bool complete() const { return next >= steps.size(); }
};

void arrowKeys(Level& l) {
  core::Game& game = l.game();
  auto& g = game.geometry;
  hud::Shell* shell = hud::shellOf(game);
  if (shell) shell->hideTitle();
  l.background("images/2_10/bg.jpg");

  const content::Clue& clue = l.content().clue;
  auto trace = std::make_shared<Trace>(Trace{clue.sequence, clue.labels});
  struct Key {
    const char* name;
    const char* what;
    float dx;
  };
  const std::array<Key, 4> keys{{{"left", "l", -105}, {"right", "r", -35}, {"up", "u", 35}, {"down", "d", 105}}};
  auto buttons = std::make_shared<std::vector<Ref<PushButton>>>();
  Group& puzzle = l.puzzle();
  LevelScene& scene = l.scene();
  for (const Key& key : keys) {
    const std::string path = std::string("images/2_10/") + key.name + ".png";
    auto button = puzzle.add<PushButton>(ButtonImage{path, kKeySide, kKeySide},
                                         ButtonImage{path, kKeyPressedSide, kKeyPressedSide});
    button->name = key.name;
    button->x = g.middleX;
    button->y = g.middleY;
    button->tween({.x = g.middleX + key.dx, .time = 500, .easing = Easing::OutBack});
    button->onRelease = [&game, &g, &puzzle, &scene, trace, buttons, what = std::string(key.what)] {
      if (trace->complete()) return;  // the keys are folding away: no step is left to press
      if (what != trace->steps[trace->next]) {
        game.playEffect("effect_button_void");
        scene.scenes().go(kScope, Transition::crossFade(1000));
        return;
      }
      game.playEffect("effect_button_drone_1");
      if (hud::Shell* s = hud::shellOf(game); s && trace->next < trace->pieces.size())
        s->setBarText(trace->pieces[trace->next]);
      if (++trace->next < trace->steps.size()) return;
      for (const Ref<PushButton>& b : *buttons) {
        if (!b) continue;
        b->enabled = false;
        b->tween({.x = g.middleX, .alpha = 0, .time = 500, .easing = Easing::InBack});
      }
      ButtonImage mark{"images/2_10/exclaim.png", kKeySide, kKeySide};
      auto exclaim = puzzle.add<PushButton>(mark, ButtonImage{mark.path, kKeyPressedSide, kKeyPressedSide});
      exclaim->name = "exclaim";
      exclaim->x = g.middleX;
      exclaim->y = g.middleY;
      exclaim->setScale(0.01f);
      exclaim->tween(TweenSpec{.time = 500, .delay = 500, .easing = Easing::OutBack}.scale(1));
      exclaim->onRelease = [&game] { game.navigation.correctAnswer(); };
    };
    buttons->emplace_back(button);
  }
}

// Both hooks sound the drone and cross-fade to the scene after.
std::function<void(LevelScene&)> droneTo(std::string scene) {
  return [scene = std::move(scene)](LevelScene& s) {
    s.game().playEffect("effect_button_drone_2");
    s.scenes().go(scene, Transition::crossFade(1000));
  };
}

}  // namespace

void defineArrowLoop(const std::shared_ptr<Kit>& kit) {
  defineLevelScene(kit, [] {
    LevelDef d;
    d.section = 2;
    d.sub = 9;
    d.hud = HudSet::Full;
    d.music = {.loop = "uranus", .playsOnOnlyFrom = kKeys};
    d.removesPreviousAfter = [](const std::string& from) { return removedAfterFrom(kKeys, from); };
    d.next = droneTo(kKeys);
    d.build = receiverScope;
    return std::vector<LevelDef>{d};
  });
  defineLevelScene(kit, [] {
    LevelDef d;
    d.section = 2;
    d.sub = 10;
    d.hud = HudSet::InputTools;
    d.music = {.loop = "uranus"};
    d.removesPreviousAfter = [](const std::string&) { return 100.f; };
    d.next = droneTo("section2_11");
    d.build = arrowKeys;
    return std::vector<LevelDef>{d};
  });
}

}  // namespace qv::levels
