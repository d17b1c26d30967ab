// The opening host "section2_1", the first four levels of the instruments,
// one after another in the same scene on the dark of the receiver's glass:
// two circles held at once (2_1), the circle that is left pressed and let go
// (2_2), the six squares that come out of it and show their colours (2_3,
// typed), and the star plate that slides in behind a sweeping line (2_4,
// typed). A thin line stands at the screen's left edge until the plate
// pushes it across to the right.
#include <memory>
#include <vector>

#include "chapter2.hpp"
#include "engine/stage.hpp"
#include "hud/shell.hpp"
#include "levels/families/hold_all_buttons.hpp"
#include "levels/families/marker_field.hpp"

namespace qv::levels {
namespace {

constexpr Color kNight = Color::rgb(0, 26, 41), kSteel = Color::rgb(14, 73, 98);
// The six colours that level 2_3 uncovers, left to right.
constexpr Color kSquareColours[] = {Color::rgb(214, 211, 205), Color::rgb(255, 85, 20),  Color::rgb(14, 73, 98),
                                    Color::rgb(141, 129, 115), Color::rgb(135, 112, 78), Color::rgb(255, 85, 20)};
const char* const kFaded = "images/2_1/faded.png";
const char* const kLit = "images/1_3/circle.png";
const char* const kWhite = "images/2_1/white.png";
constexpr float kCircle = 90, kSquare = 14;
constexpr float kTopDy = -115, kBottomDy = 75;  // the circles' places below the middle
constexpr float kFadeMs = 250, kSlideMs = 750;

// What the four levels share while the scene lasts.
struct Host {
  Ref<ImageNode> divider;  // the thin line at the left edge
  float origX = 0;         // the puzzle layer's resting x, taken when the scene was made
  bool made = false;
};

// The x of square i (0 to 5) of the row under the circles.
float squareX(const core::Game& game, int i) {
  return game.geometry.middleX + 23.f * static_cast<float>(i + 1) - 80.5f;
}

void removeAll(std::initializer_list<Ref<Node>> nodes) {
  for (const Ref<Node>& n : nodes)
    if (n) n->removeSelf();
}
void removeAll(const std::vector<Ref<ImageNode>>& nodes) {
  for (const auto& n : nodes)
    if (n) n->removeSelf();
}

// The start of every level's build: a fresh code layer, the divider made
// once, and the dark backdrop that takes the code screen's swipe.
Ref<ImageNode> startLevel(Level& l, Host& host) {
  core::Game& game = l.game();
  auto& g = game.geometry;
  if (!host.made) {
    host.made = true;
    host.origX = l.puzzle().x;
    host.divider = l.puzzle().image("images/2_1/right.png", 3, g.height, g.left + 1, g.middleY);
    host.divider->name = "divider";
  }
  if (game.codeGroup) game.codeGroup->clear();  // the previous level's code screen goes with it
  if (hud::Shell* shell = hud::shellOf(game)) shell->hideTitle();
  // Tall enough to hide the code screen on the tallest screen too.
  Ref<ImageNode> backdrop = l.background(kWhite, 0, kBleedingPicture);
  backdrop->tint = kNight;
  backdrop->name = "backdrop";
  game.origX = host.origX;  // a level reached while the layer is slid aside comes back to the same place
  if (host.divider) host.divider->toFront();
  return backdrop;
}

Ref<ImageNode> shrink(Group& layer, Vec2 at, std::function<void()> then = {}) {
  auto circle = layer.image(kFaded, kCircle, kCircle, at.x, at.y);
  circle->tween(TweenSpec{.time = 500, .easing = Easing::InBack, .onComplete = std::move(then)}.scale(0.01f));
  return circle;
}

// 2_1: two circles, held at once.
void heldCircles(Level& l, Host& host, LevelScene& scene) {
  auto& g = l.game().geometry;
  auto backdrop = startLevel(l, host);
  auto made = std::make_shared<std::vector<std::shared_ptr<HeldButton>>>();
  LevelScene* s = &scene;
  *made = holdAllButtons(l, {.image = kFaded,
                             .overlay = kLit,
                             .size = {kCircle, kCircle},
                             .buttons = {{{g.middleX, g.middleY + kTopDy}}, {{g.middleX, g.middleY + kBottomDy}}},
                             .win = [made, backdrop, s] {
                               for (const auto& b : *made) removeAll({b->button, b->overlay});
                               removeAll({backdrop});
                               s->setupLevel(2, false);
                             }});
  (*made)[0]->button->name = "top_circle";
  (*made)[1]->button->name = "bottom_circle";
}

// 2_2: the bottom circle shrinks into six squares; the top one is pressed and let go.
void pressAndRelease(Level& l, Host& host, LevelScene& scene) {
  core::Game& game = l.game();
  auto& g = game.geometry;
  Group& layer = l.puzzle();
  auto backdrop = startLevel(l, host);
  const Vec2 top{g.middleX, g.middleY + kTopDy}, bottom{g.middleX, g.middleY + kBottomDy};
  auto circle = layer.image(kFaded, kCircle, kCircle, top.x, top.y);
  circle->name = "top_circle";
  auto lit = layer.image(kLit, kCircle, kCircle, top.x, top.y);
  lit->alpha = 0;
  Ref<ImageNode> shrinking = shrink(layer, bottom);
  shrinking->tween({.time = 500, .onComplete = [shrinking] { removeAll({shrinking}); }});
  std::vector<Ref<ImageNode>> squares;
  for (int i = 0; i < 6; ++i) {
    auto square = layer.image(kWhite, kSquare, kSquare, bottom.x, bottom.y);
    square->tint = kSteel;
    square->tween({.x = squareX(game, i), .time = 500, .delay = 275, .easing = Easing::OutBack});
    squares.push_back(square);
  }

  auto done = std::make_shared<bool>(false);
  LevelScene* s = &scene;
  circle->onTouch = [self = circle, lit, done, backdrop, shrinking, squares, s, &game](const TouchEvent& e) {
    if (*done || !self) return true;
    Stage* stage = self->stage();
    if (e.phase == TouchPhase::Began) {
      self->toFront();
      if (stage) stage->setFocus(self.get(), e.id);
      if (lit) {
        lit->alpha = 1;
        lit->toFront();
      }
    } else if ((e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) && stage &&
               stage->focus(e.id) == self.get()) {
      // Bound to the circle since it went down: the release counts wherever the finger lifts.
      stage->setFocus(nullptr, e.id);
      *done = true;
      if (lit) lit->tween({.alpha = 0, .time = kFadeMs, .easing = Easing::OutQuad});
      game.engine.timers().after(100, s->whileShown(), [self, lit, backdrop, shrinking, squares, s, &game] {
        removeAll({self, lit, backdrop, shrinking});
        removeAll(squares);
        game.playEffect("effect_button_aura_D");
        s->setupLevel(3, false);
      });
    }
    return true;
  };
}

// What 2_3 leaves for its answer to take away.
struct ColourRow {
  Ref<Node> circle, backdrop, word;
  std::vector<Ref<ImageNode>> squares;
};

// 2_3: the word plate and the six squares uncovered, read by typing.
void colourSquares(Level& l, Host& host, const std::shared_ptr<ColourRow>& row) {
  core::Game& game = l.game();
  auto& g = game.geometry;
  Group& layer = l.puzzle();
  row->backdrop = startLevel(l, host);
  Ref<ImageNode> circle = shrink(layer, {g.middleX, g.middleY + kTopDy});
  row->circle = circle;
  auto word = l.image("images/2_1/type.png", {400.f / 3, 80.f / 3});
  word->name = "word";
  word->alpha = 0;
  word->tween({.alpha = 1, .time = 500});
  row->word = word;
  row->squares.clear();
  for (int i = 0; i < 6; ++i) {
    auto square = layer.image(kWhite, kSquare, kSquare, squareX(game, i), g.middleY + kBottomDy);
    square->tint = kSquareColours[i];
    square->name = "colour_" + std::to_string(i + 1);
    row->squares.push_back(square);
  }
  for (int i = 0; i < 6; ++i) {
    auto cover = layer.image(kWhite, kSquare, kSquare, squareX(game, i), g.middleY + kBottomDy);
    cover->tint = kSteel;
    cover->tween({.alpha = 0, .time = 450});
    row->squares.push_back(cover);
  }
}

// 2_4: the star plate slides in from the left with its markers, and pushes the line across.
void starPlate(Level& l, Host& host) {
  core::Game& game = l.game();
  auto& g = game.geometry;
  auto backdrop = startLevel(l, host);
  auto plate = l.background("images/2_1/bg.png", g.left - 189.5f - g.middleX, kBleedingPicture);
  plate->name = "plate";
  game.origX = host.origX;
  backdrop->toBack();
  if (host.divider) host.divider->toFront();
  if (const auto& layout = l.content().layout.field) {
    MarkerField field = markerFieldOf(*layout);
    field.slideIn = true;
    markerField(l, field);
  }
  plate->tween({.x = g.middleX, .time = kSlideMs, .easing = Easing::OutBack});
  if (host.divider) host.divider->tween({.x = g.right + 1, .time = kSlideMs, .easing = Easing::OutBack});
}

std::vector<LevelDef> openingLevels() {
  auto host = std::make_shared<Host>();
  auto row = std::make_shared<ColourRow>();
  auto level = [](int sub) {
    LevelDef d;
    d.section = 2;
    d.sub = sub;
    d.hud = HudSet::InputTools;
    d.music = {.loop = "messages"};
    d.clearsPuzzle = false;  // each level takes away its own pieces; the line stays
    return d;
  };
  LevelDef held = level(1), pressed = level(2), colours = level(3), plate = level(4);
  held.installsHook = false;  // won in the scene: a typed answer meets no hook of its own
  pressed.installsHook = false;
  held.build = [host](Level& l) { heldCircles(l, *host, l.scene()); };
  pressed.build = [host](Level& l) { pressAndRelease(l, *host, l.scene()); };
  colours.build = [host, row](Level& l) { colourSquares(l, *host, row); };
  colours.next = [row](LevelScene& scene) {
    removeAll({row->circle, row->backdrop, row->word});
    removeAll(row->squares);
    scene.setupLevel(4, false);
  };
  plate.build = [host](Level& l) { starPlate(l, *host); };
  return {held, pressed, colours, plate};
}

}  // namespace

void defineOpeningHost(const std::shared_ptr<Kit>& kit) { defineLevelScene(kit, openingLevels); }

}  // namespace qv::levels
