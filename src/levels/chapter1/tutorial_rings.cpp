// Level 5 of the tutorial: a card of four sums, each ending in a ring. A tap
// sets a ring's digit, nought or one; when every sum has its result the card
// is inked in and the tutorial is done. The four digits can be typed too.
#include <array>

#include "engine/button.hpp"
#include "picture_level.hpp"
#include "places.hpp"
#include "tutorial.hpp"

namespace qv::levels::tutorial {
namespace {

constexpr Color kNightColor = Color::rgb(0, 26, 41), kGold = Color::rgb(135, 112, 78);
// Times in milliseconds. The solving tap leads to the win after 1400, and the answer counts 4000
// later, so 5400 after the tap.
constexpr float kLockMs = 400, kWinDelayMs = 1400, kWinMs = 4000;

// How each ring looks, in sum order; the content's layout places them on the card.
struct RingLook {
  Color tint;  // of its digit
  // Counted from the start of the win: the first ring is gone at 815 + 445 = 1260 ms, the second
  // at 425 + 625 = 1050.
  float fadeDelay, fadeTime;
};
const std::array<RingLook, 4> kRings{{
    {kGold, 815, 445},
    {kNightColor, 425, 625},  // inside the card's edge
    {kNightColor, 645, 540},
    {kGold, 300, 785},
}};

struct RingCard {
  struct Ring {
    Ref<PushButton> button;
    Ref<ImageNode> digit;
    // -1 equals neither digit, so a ring that was never tapped keeps the card unsolved even where
    // the goal has a 0.
    int value = -1;  // none yet
  };
  std::array<Ring, 4> rings;
  std::string goal;
  // One flag for the whole card: a tap on one ring holds off the other three as well.
  bool locked = false;
  Ref<ImageNode> inked;

  // Compares by position, '1' - '0' giving 1. A goal shorter than four characters can never be
  // met; characters past the fourth are ignored.
  bool solved() const {
    for (size_t i = 0; i < rings.size(); ++i)
      if (i >= goal.size() || rings[i].value != goal[i] - '0') return false;
    return true;
  }
};

void burst(Group& layer, Vec2 at) {
  // Makes the completion callback that takes a burst picture away once its tween ends; without it
  // each tap would leave two invisible images in the layer.
  auto remove = [](const Ref<Node>& n) {
    return [n] {
      if (n) n->removeSelf();
    };
  };
  auto small = layer.image("images/1_5/ringGold.png", 44, 44, at.x, at.y);
  small->setScale(0.01f);
  small->tween(TweenSpec{.alpha = 0, .onComplete = remove(small)}.scale(0.5f));
  auto wide = layer.image("images/1_5/ringGold.png", 44, 44, at.x, at.y);
  wide->alpha = 0.5f;
  wide->tween(TweenSpec{.alpha = 0, .time = 300, .onComplete = remove(wide)}.scale(1.2f));
}

void win(const std::shared_ptr<RingCard>& card, core::Game& game, Owner whileShown) {
  game.playEffect("effect_transition_2");
  card->inked->tween({.alpha = 1, .time = 1000, .delay = 1000, .easing = Easing::InQuad});
  // Every button is used unchecked. That holds because this runs only after solved(), which needs
  // a value in all four rings, and only a tap on an existing button sets one.
  for (size_t i = 0; i < kRings.size(); ++i) {
    auto& ring = card->rings[i];
    ring.button->tween(
        TweenSpec{.alpha = 0, .time = kRings[i].fadeTime, .delay = kRings[i].fadeDelay, .easing = Easing::OutQuad}
            .scale(1.3f));
    if (ring.digit) ring.digit->tween({.alpha = 0, .time = 1000, .delay = 1000, .easing = Easing::OutQuad});
  }
  game.engine.timers().after(kWinMs, std::move(whileShown), [&game] { game.navigation.correctAnswer(); });
}

}  // namespace

void ringCard(Level& level) {
  core::Game& game = level.game();
  auto& g = game.geometry;
  auto layer = level.view().group();
  layer->rect(g.middleX, g.middleY, 1200, 800, kNightColor);
  const Vec2 centre{g.middleX, g.middleY - 25};
  const content::Layout::Card layout = level.content().layout.card.value_or(content::Layout::Card{});
  const Vec2 size = vec(layout.size);
  layer->image("images/1_5/numbers.png", size.x, size.y, centre.x, centre.y);
  auto card = std::make_shared<RingCard>();
  card->goal = level.content().answer.value_or("");
  card->inked = layer->image("images/1_5/numbers2.png", size.x, size.y, centre.x, centre.y);
  card->inked->alpha = 0;

  LevelScene* scene = &level.scene();
  // A layout with fewer than four places leaves the remaining rings without a button and at -1, so
  // the card then cannot be solved.
  for (size_t i = 0; i < kRings.size() && i < layout.rings.size(); ++i) {
    Vec2 at = centre + vec(layout.rings[i]);
    auto ring = button(*layer, "images/1_5/ring.png", {38, 38}, at);
    spin(ring, 20000);
    card->rings[i].button = ring;
    ring->onRelease = [card, i, at, layer, scene, &game] {
      if (card->locked || !layer) return;
      card->locked = true;
      game.playEffect("effect_button_drone_1");
      auto& r = card->rings[i];
      // The first tap turns -1 into 0, the next gives 1, then 0 again.
      r.value = r.value == 0 ? 1 : 0;
      if (r.digit) r.digit->removeSelf();
      r.digit = layer->image("images/1_5/" + std::to_string(r.value) + ".png", 18, 17, at.x + 0.29f, at.y - 0.45f);
      r.digit->tint = kRings[i].tint;
      r.digit->alpha = 0.01f;
      r.digit->tween({.alpha = 1, .time = 200, .easing = Easing::OutQuad});
      burst(*layer, at);
      // On a solved card the lock is never released, so no tap can change a digit during the delay
      // or the fade.
      if (card->solved()) {
        game.engine.timers().after(kWinDelayMs, scene->whileShown(),
                                   [card, &game, scene] { win(card, game, scene->whileShown()); });
      } else {
        // At 400 ms the lock outlasts the new digit's 200 ms fade-in.
        game.engine.timers().after(kLockMs, scene->whileShown(), [card] { card->locked = false; });
      }
    };
  }
}

}  // namespace qv::levels::tutorial
