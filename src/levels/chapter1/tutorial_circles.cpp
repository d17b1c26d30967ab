// Levels 2 to 4 of the tutorial, on the pale sheet: the marked circle, the
// sequence the sliding bar leaves behind, and the four letters that are the
// first typed answer. They draw into the scene's own view, above the
// terminal, and each hands over to the next in place.
#include <array>
#include <cctype>
#include <utility>

#include "engine/button.hpp"
#include "hud/shell.hpp"
#include "levels/families/sequence_lock.hpp"
#include "picture_level.hpp"
#include "tutorial.hpp"

namespace qv::levels::tutorial {
namespace {

constexpr Color kMist = Color::rgb(236, 236, 236);
const char* const kCircle = "images/1_2/circle.png";
const char* const kArrow = "images/1_2/arrow.png";
const char* const kBar = "images/1_2/bar.png";
const char* const kFlash = "images/1_17/circle_blue.png";
// The numerals the bar leaves behind, as large as they are drawn.
constexpr Vec2 kNumeralSize{12, 26};

Ref<Group> sheet(Level& level, bool fadesIn) {
  auto& g = level.game().geometry;
  auto layer = level.view().group();
  auto paper = layer->rect(g.middleX, g.middleY, 1200, 800, kMist);
  if (fadesIn) {
    paper->alpha = 0;
    paper->tween({.alpha = 1, .time = 1000, .easing = Easing::InQuad});
  }
  return layer;
}

Vec2 barSize(const core::Game& game) { return {game.geometry.width, 158 * game.geometry.width / 900}; }
// Where only the bar's four leftmost points show, at the right edge.
float barAside(const core::Game& game) { return game.geometry.right + barSize(game).x / 2 - 4; }

void grow(const Ref<Node>& n, float from, float alpha, TweenSpec to) {
  n->setScale(from);
  n->alpha = alpha;
  n->tween(std::move(to));
}

}  // namespace

// Three circles; the ring and the arrow mark the upper one.
void markedCircle(Level& level) {
  core::Game& game = level.game();
  auto& g = game.geometry;
  const float row = rowY(game);
  auto layer = sheet(level, true);
  auto middle = button(*layer, kCircle, {90, 90}, {g.middleX, row});
  grow(middle, 1.1f, 0, TweenSpec{.alpha = 1, .time = 1000, .delay = 500, .easing = Easing::OutBack}.scale(1));
  auto lower = button(*layer, kCircle, {90, 90}, {g.middleX, row + 80});
  auto upper = button(*layer, kCircle, {90, 90}, {g.middleX, row - 80});
  for (auto& b : {lower, upper})
    grow(b, 0.1f, 0, TweenSpec{.alpha = 1, .time = 800, .delay = 1000, .easing = Easing::OutBack}.scale(1));

  auto ring = layer->image("images/1_2/ring.png", 84, 84, g.middleX, row - 80);
  ring->alpha = 0;
  ring->tween({.alpha = 1, .delay = 1750, .easing = Easing::OutBack});
  spin(ring, 20000);
  auto arrow = layer->image(kArrow, 20, 20, g.middleX, row - 140);
  arrow->alpha = 0;
  arrow->tween({.alpha = 1, .delay = 1750, .easing = Easing::InQuad});
  Vec2 bar = barSize(game);
  auto strip = layer->image(kBar, bar.x, bar.y, barAside(game), row - 230);
  strip->alpha = 0;
  strip->tween({.alpha = 1, .delay = 1750, .easing = Easing::InQuad});

  for (auto& b : {middle, lower}) b->onRelease = [&game] { game.playEffect("effect_button_void"); };
  LevelScene* scene = &level.scene();
  upper->onRelease = [scene, layer, &game] {
    if (!layer) return;
    for (auto& child : layer->children())
      if (auto* b = dynamic_cast<PushButton*>(child.get())) b->enabled = false;
    game.playEffect("effect_button_slide_1");
    scene->setupLevel(3, false);
    game.engine.timers().after(100, scene->whileShown(), [layer] {
      if (layer) layer->removeSelf();
    });
  };
}

namespace {

struct TwoCircles {
  explicit TwoCircles(std::vector<std::string> expected) : lock(std::move(expected)) {}
  SequenceLock lock;
  Ref<Group> layer;
  Ref<Node> bar;
  std::vector<Ref<ImageNode>> numerals;
  Lifetime watch;  // the per-frame check that lets the bar uncover the numerals
};

void endTwoCircles(TwoCircles& s, LevelScene& scene, const core::Game& game) {
  s.watch.end();
  scene.setupLevel(4, false);
  auto layer = s.layer;
  for (auto& child : std::vector<NodePtr>(layer->children())) {
    auto* b = dynamic_cast<PushButton*>(child.get());
    if (child.get() == s.bar.get()) {
      auto bar = s.bar;
      bar->tween({.x = barAside(game), .easing = Easing::InQuad, .onComplete = [bar] {
                    if (bar) bar->removeSelf();
                  }});
    } else if (b && b->name == "lower") {
      b->enabled = false;
      b->tween({.alpha = 0, .easing = Easing::InQuad});
    } else {
      child->removeSelf();
    }
  }
  // The layer goes with the last of its pieces.
  game.engine.timers().after(500, layer.owner(), [layer] {
    if (layer) layer->removeSelf();
  });
}

}  // namespace

// Two circles and a sliding bar that uncovers six numbers; a mark above or
// below each says which circle to press.
void twoCircles(Level& level) {
  core::Game& game = level.game();
  auto& g = game.geometry;
  const float row = rowY(game);
  const content::Clue& clue = level.content().clue;
  auto s = std::make_shared<TwoCircles>(clue.sequence);
  s->layer = sheet(level, false);
  Group& layer = *s->layer;

  auto lower = button(layer, "images/1_3/circle.png", {90, 90}, {g.middleX, row});
  lower->name = "lower";
  // Level 2's circle lingers over it for a moment and keeps its touches.
  auto lingering = layer.image(kCircle, 90, 90, g.middleX, row);
  lingering->onTouch = [](const TouchEvent&) { return true; };
  lingering->tween({.alpha = 0, .time = 400});
  auto upper = button(layer, kCircle, {90, 90}, {g.middleX, row - 80}, {88, 88});

  auto arrow = layer.image(kArrow, 20, 20, g.middleX, row - 140);
  arrow->tween({.rotation = 180, .easing = Easing::InQuad});
  Vec2 size = barSize(game);
  auto bar = layer.image(kBar, size.x, size.y, barAside(game), row - 230);
  bar->tween({.x = g.middleX, .time = 800, .easing = Easing::OutQuad});
  s->bar = bar;
  for (int n = 1; n <= 6; ++n) {
    auto numeral = layer.image("images/1_2/" + std::to_string(n) + ".png", kNumeralSize.x, kNumeralSize.y,
                               g.middleX + 44.f * static_cast<float>(n) - 154, row - 230);
    numeral->visible = false;
    s->numerals.push_back(numeral);
  }
  std::weak_ptr<TwoCircles> weak = s;
  LevelScene* scene = &level.scene();
  game.engine.onFrame(s->watch.owner(), [weak, bar, scene] {
    auto state = weak.lock();
    if (!state || !bar) return;
    if (!scene->shown()) return state->watch.end();
    float leftEdge = bar->x - bar->width / 2;
    for (auto& numeral : state->numerals)
      if (numeral && leftEdge < numeral->x) numeral->visible = true;
    if (state->numerals.front() && state->numerals.front()->visible) state->watch.end();
  });

  auto press = [s, scene, &game](const std::string& symbol, const Ref<Node>& circle) {
    switch (s->lock.press(symbol)) {
      case SequenceLock::Outcome::Right:
        game.playEffect("effect_button_beep_A");
        break;
      case SequenceLock::Outcome::Wrong:
        game.playEffect("effect_button_beep_B");
        break;
      case SequenceLock::Outcome::Opened:
        game.playEffect("effect_button_beep_A");
        endTwoCircles(*s, *scene, game);
        break;
      case SequenceLock::Outcome::AlreadyOpen:
        break;
    }
    pressFlash(game.engine, circle, kFlash, {circle->width, circle->height});
  };
  Ref<Node> upperNode = upper, lowerNode = lower;
  upper->onRelease = [press, upperNode] { press("upper", upperNode); };
  lower->onRelease = [press, lowerNode] { press("lower", lowerNode); };
}

// Four circles, one letter in each, and the arrow down to the answer bar.
void fourLetters(Level& level) {
  core::Game& game = level.game();
  auto& g = game.geometry;
  const float row = rowY(game);
  auto layer = sheet(level, false);

  // The arrow passes behind the circles on its way down to the bar.
  auto arrow = layer->image(kArrow, 20, 20, g.middleX, row - 140);
  arrow->rotation = 180;
  arrow->tween({.y = row + 140, .rotation = 0, .easing = Easing::InQuad});
  struct Place {
    float dy, letterDelay;
  };
  const std::array<Place, 4> places{{{-160, 375}, {-80, 500}, {0, 450}, {80, 422}}};
  std::string word = level.content().answer.value_or("");
  for (size_t i = 0; i < places.size(); ++i) {
    auto circle = layer->image(kCircle, 90, 90, g.middleX, row + places[i].dy);
    TweenSpec in{.alpha = 1, .time = 800, .easing = Easing::OutBack};
    if (i == 0 || i == 3) grow(circle, 0.1f, 0, in.scale(1));
    else if (i == 2) grow(circle, 1, 0, in);
    std::string letter(1, i < word.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(word[i]))) : ' ');
    auto text = layer->text(letter, g.middleX, row + places[i].dy,
                            TextStyle{.font = game.fonts.UnitedSansRegMedium, .size = 18}, Color{1, 1, 1, 1});
    text->alpha = 0;
    text->tween({.alpha = 1, .delay = places[i].letterDelay, .easing = Easing::InQuad});
  }

  // A new player sees the answer bar come in, with room for four letters.
  hud::Shell* shell = hud::shellOf(game);
  if (!shell || tutorialDone(game) || !shell->basic_input || !shell->text) return;
  shell->text->setText("- - - -");
  shell->basic_input->alpha = 0;
  shell->text->alpha = 0;
  shell->basic_input->tween({.alpha = 0.8f, .easing = Easing::InQuad});
  shell->text->tween({.alpha = 1, .easing = Easing::InQuad});
}

}  // namespace qv::levels::tutorial
