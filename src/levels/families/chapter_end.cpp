#include "chapter_end.hpp"

#include <memory>
#include <string>

#include "engine/button.hpp"
#include "engine/scroll_view.hpp"
#include "engine/stage.hpp"

namespace qv::levels {
namespace {

constexpr float kChangeMs = 1000;  // the cross-fade on to the prompt or the next chapter
constexpr float kTurnMs = 20000;   // one turn of the start button
constexpr float kShadowHeight = 140;
constexpr float kButtonFromBottom = 52;  // the start button's centre above the screen's bottom
constexpr float kClearOfButton = 8;      // the room the letter leaves above the start button
constexpr float kStoryLeft = 75;         // the strip at the left that holds the lamps and the type
constexpr Color kStoryGrey = Color::rgb(137, 134, 132);
constexpr double kNeverAgain = -1;  // `ask_review` once the player rated or declined

// The six lamps, from the top: their places below the screen's top and their blink periods.
struct Lamp {
  float y, periodMs;
};
constexpr Lamp kLamps[] = {{34, 15000}, {50, 3500}, {76, 18000}, {92, 5500}, {118, 21000}, {134, 2700}};
constexpr float kTypeTop = 158;  // the top of the type image, below the lamps

// Turns the button once every kTurnMs from rotation 0, for as long as it exists.
void turn(const Ref<Node>& node) {
  if (!node) return;
  node->rotation = 0;
  node->tween({.rotation = 360, .time = kTurnMs, .onComplete = [node] { turn(node); }});
}

std::string folder(int chapter) { return "images/" + std::to_string(chapter) + "_26/"; }

// The letter as the scroll view shows it: blank lines before, so that it
// starts clear of the top, and eight after, so that its last lines can be
// scrolled above the shadow.
std::string framed(const std::string& story, int before) {
  return std::string(static_cast<size_t>(before), '\n') + story + "\n\n\n\n\n\n\n\n";
}

// Three blank lines before the letter, or fewer where that many would push the
// end of a letter that fits the screen under the start button at rest. A
// letter longer than the screen is scrolled, and keeps its three.
int linesBefore(Stage& stage, const std::string& story, const TextStyle& style, float room) {
  TextEngine* text = stage.textEngine();
  if (!text) return 3;
  const float line = text->measure("x\nx", style).height - text->measure("x", style).height;
  const float letter = text->measure(story, style).height;
  if (letter > room) return 3;
  int before = 3;
  while (before > 0 && letter + static_cast<float>(before) * line > room) --before;
  return before;
}

void build(Level& level, int chapter) {
  core::Game& game = level.game();
  const auto& g = game.geometry;
  Group& puzzle = level.puzzle();
  const std::string shared = folder(1), own = folder(chapter);

  level.background(shared + "bg.png");
  auto shadow = puzzle.image(shared + "shadow.png", 384, kShadowHeight, g.middleX, g.bottom - kShadowHeight / 2);
  auto start = puzzle.add<PushButton>(ButtonImage{shared + "start_button.png", 70, 70},
                                      ButtonImage{shared + "button.png", 69, 69});
  start->name = "start_button";
  start->x = g.middleX;
  start->y = g.bottom - kButtonFromBottom;
  puzzle.image(shared + "fade.png", 80, 480, g.left + 40, g.top + 240);
  for (const Lamp& lamp : kLamps)
    puzzle.image(shared + "dot.png", 63, 18, g.left + 31.5f, g.top + lamp.y)->blink(lamp.periodMs);
  puzzle.image(own + "type.png", 12, 96, g.left + 14, g.top + kTypeTop + 48);
  auto label = puzzle.image(own + "button_label.png", 70, 70, start->x, start->y);

  auto story = puzzle.add<ScrollView>(g.width - kStoryLeft, g.height - 0.6f * kShadowHeight, Scroll::Vertical);
  story->name = "story";
  story->x = g.left + kStoryLeft;
  story->y = g.top;
  const TextStyle style{.font = game.fonts.Range, .size = 10, .width = g.width - 83};
  const float room = start->y - 35 - kClearOfButton - g.top;
  const std::string& letter = level.content().story;
  auto text = story->content().text(framed(letter, linesBefore(game.engine.stage(), letter, style, room)), 0, 0, style,
                                    kStoryGrey);
  text->anchorX = 0;
  text->anchorY = 0;
  text->name = "story_text";
  for (const Ref<Node>& n : {Ref<Node>(shadow), Ref<Node>(start), Ref<Node>(label)}) n->toFront();
  turn(start);

  // One press acts once: a second one during the cross-fade would start the change again.
  auto pressed = std::make_shared<bool>(false);
  start->onRelease = [&game, chapter, pressed] {
    if (*pressed) return;
    *pressed = true;
    auto& store = game.fileHandler;
    if (core::toNumber(store.getValue("ask_review", "0"), 0) == kNeverAgain) {
      game.navigation.correctAnswer();
      return;
    }
    if (chapter > 1) game.progress.setResumePoint({chapter, 1});  // the next chapter's first level from here on
    game.engine.scenes().go("ask_review", Transition::crossFade(kChangeMs));
  };
}

}  // namespace

LevelDef chapterEndScreen(int chapter) {
  LevelDef d;
  d.section = chapter;
  d.sub = 26;
  d.hud = HudSet::None;
  d.traits.finale = chapter == core::kChapters;  // the last chapter's end is the game's
  // Whatever played in the chapter stops; the end's own loop starts afresh and runs on into the prompt.
  d.music = {.loop = "ambient_1", .restart = true};
  d.next = [chapter](LevelScene& scene) {
    core::Game& game = scene.game();
    auto& nav = game.navigation;
    if (chapter > 1) game.progress.setResumePoint({chapter, 1});
    if (!game.levelExists(chapter + 1, 1)) {
      // A build that ends with this chapter: back to the title, where every chapter it holds can be chosen.
      game.log("chapter end: chapter " + std::to_string(chapter + 1) + " is not in this build; back to the title");
      nav.section.reset();
      nav.sub.reset();
      scene.scenes().go("selectLevel", Transition::crossFade(kChangeMs));
      return;
    }
    if (chapter == 1) {
      // The host of levels 2_1 to 2_4 picks its level from `sub`.
      nav.sub = 1;
      nav.section = 2;
    }
    scene.scenes().go(game.levels.sceneOf({chapter + 1, 1}), Transition::crossFade(kChangeMs));
  };
  d.build = [chapter](Level& level) { build(level, chapter); };
  return d;
}

}  // namespace qv::levels
