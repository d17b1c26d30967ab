#include "grille.hpp"

#include <cmath>
#include <memory>

namespace qv::levels {
namespace {

// What one drag of the card keeps: whether this card holds the touch, and
// where on the card the finger took hold.
struct DragState {
  bool holding = false;
  Vec2 grip;
};

// A canvas point in the coordinates of `node`'s group, which may stand aside
// (the code screen) or be fitted to a tall screen.
Vec2 inParent(const Node& node, Vec2 canvas) {
  return node.parent() ? node.parent()->stageTransform().inverse().apply(canvas) : canvas;
}

}  // namespace

Vec2 grilleCentre(const Grille& grille, Vec2 wouldBe) {
  float distance = std::hypot(wouldBe.x - grille.snap.x, wouldBe.y - grille.snap.y);
  return distance < grille.catchDistance ? grille.snap : wouldBe;
}

Ref<ImageNode> grille(Level& level, const Grille& spec) {
  Ref<ImageNode> card = level.puzzle().image(spec.image, spec.size.x, spec.size.y, spec.start.x, spec.start.y);
  card->name = "grille";
  card->toFront();
  Stage& stage = level.game().engine.stage();
  auto state = std::make_shared<DragState>();
  ImageNode* self = card.get();
  card->onTouch = [self, spec, state, &stage](const TouchEvent& e) {
    Vec2 at = inParent(*self, e.pos);
    switch (e.phase) {
      case TouchPhase::Began:
        self->toFront();
        stage.setFocus(self, e.id);
        state->holding = true;
        state->grip = {at.x - self->x, at.y - self->y};
        break;
      case TouchPhase::Moved:
        if (state->holding) {
          Vec2 centre = grilleCentre(spec, {at.x - state->grip.x, at.y - state->grip.y});
          self->x = centre.x;
          self->y = centre.y;
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        if (state->holding) stage.setFocus(nullptr, e.id);
        state->holding = false;
        break;
    }
    return true;
  };
  return card;
}

}  // namespace qv::levels
