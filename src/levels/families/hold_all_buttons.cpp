#include "hold_all_buttons.hpp"

#include <algorithm>
#include <memory>

#include "engine/stage.hpp"

namespace qv::levels {
namespace {

constexpr float kFadeMs = 250;

struct Field {
  HoldAllButtons spec;
  std::vector<std::shared_ptr<HeldButton>> buttons;
  bool simulator = false;
};

void fadeOut(const Ref<ImageNode>& overlay) {
  if (overlay) overlay->tween({.alpha = 0, .time = kFadeMs, .easing = Easing::OutQuad});
}

bool allHeld(const Field& f) {
  return std::ranges::all_of(f.buttons, [](const auto& b) { return b->beingTouched; });
}

// Finger `id` leaves `b`: by lifting, by a cancel, or by sliding off it.
void letGo(Field& f, HeldButton& b, long id) {
  auto found = std::ranges::find(b.fingers, id);
  if (found == b.fingers.end()) return;
  b.fingers.erase(found);
  if (!b.fingers.empty()) return;  // another finger still holds it
  fadeOut(b.overlay);
  b.beingTouched = f.simulator;  // one pointer in the simulator: a press counts until the win
}

void press(Field& f, HeldButton& b, long id, core::Game& game, const Owner& shown) {
  b.fingers.push_back(id);
  b.beingTouched = true;
  if (b.overlay) {
    b.overlay->alpha = f.spec.overlayAlpha;
    b.overlay->blend = f.spec.overlayBlend;
    b.overlay->toFront();
  }
  if (!allHeld(f)) {
    game.playEffect("effect_button_beep_A");
    return;
  }
  for (auto& each : f.buttons) {
    each->done = true;
    fadeOut(each->overlay);
  }
  game.playEffect("effect_button_aura_A");
  if (f.spec.win) game.engine.timers().after(f.spec.winDelayMs, shown, f.spec.win);
}

}  // namespace

std::vector<std::shared_ptr<HeldButton>> holdAllButtons(Level& level, const HoldAllButtons& spec) {
  auto f = std::make_shared<Field>();
  f->spec = spec;
  f->simulator = level.game().engine.services().device().simulator;
  Group& layer = level.puzzle();
  core::Game* game = &level.game();
  LevelScene* scene = &level.scene();
  for (const HoldButton& at : spec.buttons) {
    auto b = std::make_shared<HeldButton>();
    b->button = layer.image(spec.image, spec.size.x, spec.size.y, at.at.x, at.at.y);
    b->overlay = layer.image(spec.overlay, spec.size.x, spec.size.y, at.at.x, at.at.y);
    b->overlay->alpha = 0;
    f->buttons.push_back(b);
  }
  for (auto& b : f->buttons) {
    // The buttons keep the field alive between them; it holds only weak references to them.
    std::weak_ptr<HeldButton> self = b;
    Ref<ImageNode> node = b->button;
    b->button->onTouch = [field = f, self, node, game, scene](const TouchEvent& e) {
      auto held = self.lock();
      if (!held || held->done || !node) return true;
      switch (e.phase) {
        case TouchPhase::Began:
          // The finger stays bound to the button it went down on, so that the
          // button learns when it slides off.
          if (Stage* stage = node->stage()) stage->setFocus(node.get(), e.id);
          press(*field, *held, e.id, *game, scene->whileShown());
          break;
        case TouchPhase::Moved:
          if (!node->hit(e.pos)) letGo(*field, *held, e.id);
          break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
          letGo(*field, *held, e.id);
          break;
      }
      return true;
    };
  }
  return f->buttons;
}

}  // namespace qv::levels
