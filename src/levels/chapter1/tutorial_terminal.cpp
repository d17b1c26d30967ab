// Level 1 of the tutorial: the night desk's terminal. It sleeps behind a
// scramble of letters until it is armed; armed, its question settles out of
// the noise, and the yes button answers it. No disarms it again.
#include "engine/button.hpp"
#include "levels/families/scramble_reveal.hpp"
#include "tutorial.hpp"

namespace qv::levels::tutorial {
namespace {

constexpr Color kCyan = Color::rgb(41, 255, 242), kNight = Color::rgb(1, 26, 41), kRed = Color::rgb(255, 37, 8);
constexpr float kTickMs = 30;
const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ,?";
// The display's rule: its inset from the screen's edges, and its corners.
constexpr Vec2 kRuleInset{12, 15};
constexpr float kRuleCorner = 14;

// The glitch backdrop's flicker, with the terminal's own values: it swells and
// ebbs once every 13 s.
void flicker(const Ref<ImageNode>& layer, bool rising) {
  if (!layer) return;
  layer->tween(
      {.alpha = rising ? 0.2f : 0.01f, .time = 6500, .onComplete = [layer, rising] { flicker(layer, !rising); }});
}

struct Terminal {
  explicit Terminal(std::string text) : reveal(std::move(text), kAlphabet) {}
  ScrambleLine reveal;
  enum class Chain { None, Scramble, Reveal } chain = Chain::None;
  TimerHandle ticks, armedPulseStart;
  TweenHandle standbyPulse, armedPulse;
  Ref<TextNode> header, question, yesLabel, noLabel, armed, standby, frame, caption;
  Ref<PushButton> arm, yes, no;
  bool answered = false;
};

void runChain(Level& level, const std::shared_ptr<Terminal>& t, Terminal::Chain chain) {
  if (t->chain == chain) return;  // asking for the chain that runs leaves it running
  t->ticks.cancel();
  t->chain = chain;
  if (chain == Terminal::Chain::None || !t->question) return;
  Engine& engine = level.game().engine;
  std::weak_ptr<Terminal> weak = t;
  t->ticks = engine.timers().after(
      kTickMs, t->question.owner(),
      [&engine, weak](int) {
        auto s = weak.lock();
        if (!s || !s->question) return;
        if (s->chain == Terminal::Chain::Scramble) {
          s->question->setText(s->reveal.scramble(engine.random()));
          return;
        }
        s->question->setText(s->reveal.tick(engine.random()));
        if (s->reveal.done()) {
          s->ticks.cancel();
          s->chain = Terminal::Chain::None;
        }
      },
      0);
}

void pulseStandby(Terminal& t) {
  if (t.standby) t.standbyPulse = t.standby->blink(1500);
}

void armTerminal(Level& level, const std::shared_ptr<Terminal>& t) {
  level.game().playEffect("effect_button_aura_A");
  runChain(level, t, Terminal::Chain::Reveal);
  t->arm->tween({.alpha = 0, .easing = Easing::InQuad});
  t->standbyPulse.cancel();
  t->standby->tween({.alpha = 0, .easing = Easing::InQuad});
  t->yes->tween({.alpha = 1, .easing = Easing::InQuad});
  t->armedPulseStart.cancel();
  std::weak_ptr<Terminal> weak = t;
  t->armedPulseStart = level.game().engine.timers().after(800, t->armed.owner(), [weak] {
    if (auto s = weak.lock(); s && s->armed) s->armedPulse = s->armed->blink(500);
  });
  t->no->tween(TweenSpec{.alpha = 1, .delay = 300, .easing = Easing::OutBack}.scale(1));
  for (auto& label : {t->yesLabel, t->noLabel}) label->tween({.alpha = 1, .easing = Easing::InQuad});
}

void disarmTerminal(Level& level, const std::shared_ptr<Terminal>& t) {
  t->reveal.restart();
  level.game().playEffect("effect_button_aura_B");
  runChain(level, t, Terminal::Chain::Scramble);
  t->arm->tween({.alpha = 1, .easing = Easing::OutQuad});
  pulseStandby(*t);
  t->yes->tween({.alpha = 0, .easing = Easing::OutQuad});
  t->armedPulseStart.cancel();
  t->armedPulse.cancel();
  t->armed->tween({.alpha = 0});
  t->no->tween(TweenSpec{.alpha = 0, .delay = 300, .easing = Easing::OutBack}.scale(0.5f));
  for (auto& label : {t->yesLabel, t->noLabel}) label->tween({.alpha = 0, .easing = Easing::OutQuad});
}

void answerYes(Level& level, const std::shared_ptr<Terminal>& t) {
  if (t->answered) return;
  t->answered = true;
  level.game().playEffect("effect_button_aura_D");
  runChain(level, t, Terminal::Chain::None);
  t->header->removeSelf();
  t->question->removeSelf();
  for (auto& b : {t->arm, t->yes, t->no}) b->enabled = false;  // nothing of the terminal takes a touch now
  auto fadeAway = [](const Ref<Node>& n, TweenSpec spec) {
    spec.onComplete = [n] {
      if (n) n->removeSelf();
    };
    n->tween(spec);
  };
  fadeAway(t->yes, TweenSpec{.easing = Easing::InQuad}.scale(1.1f));
  t->armedPulse.cancel();
  fadeAway(t->armed, {.alpha = 0, .easing = Easing::InQuad});
  fadeAway(t->caption, {.alpha = 0, .easing = Easing::OutQuad});
  // Level 2 fades in over what is left, which goes once it is covered.
  Ref<Group> puzzle = level.puzzle().ref<Group>();
  LevelScene& scene = level.scene();
  scene.setupLevel(2, false);
  level.game().engine.timers().after(1000, puzzle.owner(), [puzzle] {
    if (puzzle) puzzle->clear();
  });
}

}  // namespace

void terminal(Level& level) {
  core::Game& game = level.game();
  auto& g = game.geometry;
  Group& p = level.puzzle();
  const float row = rowY(game);
  std::map<std::string, std::string> texts = level.content().clue.texts;
  auto t = std::make_shared<Terminal>(texts["question"]);

  // The glass is opaque and covers the screen, so nothing is drawn under it;
  // its steady red wash is part of the picture.
  auto glass = level.image("images/1_1/blue_bkg_lines.png", kBleedingPicture);
  auto flickerLayer = level.image("images/1_1/flicker.jpg", kBleedingPicture);
  flickerLayer->blend = BlendMode::Add;
  flickerLayer->alpha = 0.2f;
  flicker(flickerLayer, false);
  // The faint rule round the display's usable area follows the screen, so that
  // the header and the status lines, which keep to its top and foot, stand
  // inside it on every shape; it lies under the flicker, like the glass.
  auto rule = p.roundedRect(g.middleX, g.middleY, g.width - 2 * kRuleInset.x, g.height - 2 * kRuleInset.y, kRuleCorner,
                            Color::rgb(0, 0, 0, 0));
  rule->stroke = Color::rgb(41, 255, 242, 0.08f);
  rule->strokeWidth = 1;
  rule->name = "terminalRule";
  p.moveToBack(rule.get());
  p.moveToBack(glass.get());

  auto retro = [&game](float size) { return TextStyle{.font = game.fonts.PrintChar21, .size = size}; };
  t->header = p.text(texts["header"], g.middleX, g.top + 40, retro(9), kCyan);
  // The question line stays where the question starts when centred, so the
  // letters settle in place from the left.
  t->question = p.text(texts["question"], g.middleX, g.middleY - 30, retro(12), kCyan);
  t->question->anchorX = 0;
  t->question->x = g.middleX - t->question->width / 2;
  t->question->setText(t->reveal.scramble(game.engine.random()));
  t->question->name = "question";

  t->yes = button(p, "images/1_1/outer_circle.png", {80, 80}, {g.middleX, row});
  t->yes->alpha = 0;
  turnForEver(t->yes);
  t->yesLabel = p.text("Y", g.middleX + 1, row - 1, retro(10), kNight);
  t->yesLabel->alpha = 0;

  t->no = button(p, "images/1_1/faded.png", {40, 40}, {g.middleX, row + 80});
  t->no->alpha = 0;
  t->no->tween(TweenSpec{.delay = 100, .easing = Easing::OutBack}.scale(0.5f));
  t->noLabel = p.text("N", g.middleX + 1, row + 79, retro(7), kNight);
  t->noLabel->alpha = 0;

  t->armed = p.text("   ARMED   ", g.middleX, g.bottom - 60, retro(10), kRed);
  t->armed->alpha = 0;
  t->arm = button(p, "images/1_1/faded.png", {80, 80}, {g.middleX, row});
  t->standby = p.text("  STANDBY  ", g.middleX, g.bottom - 60, retro(10), kCyan);
  pulseStandby(*t);
  t->frame = p.text("[         ]", g.middleX, g.bottom - 60, retro(10), kCyan);
  t->caption = p.text(texts["caption"], g.middleX, g.bottom - 80, retro(9), kCyan);

  // The buttons keep the terminal's state for as long as they exist.
  auto on = [scene = &level.scene(), puzzle = &p, t](void (*act)(Level&, const std::shared_ptr<Terminal>&)) {
    return [scene, puzzle, t, act] {
      if (t->answered) return;
      Level here(*scene, *puzzle);
      act(here, t);
    };
  };
  t->arm->onRelease = on(armTerminal);
  t->no->onRelease = on(disarmTerminal);
  t->yes->onRelease = on(answerYes);
  runChain(level, t, Terminal::Chain::Scramble);
}

}  // namespace qv::levels::tutorial
