/*
 * Builds a horizontal slider from five sprites and turns touches into a value from 0 to 100. The
 * constructor places the fixed parts, and place() then derives the fill and the handle from value_
 * alone, so callers and drags both go through setValue(). handle() binds the first touch to the
 * slider, maps its position back to a value and reports the result to onChange.
 */
#include "slider.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "stage.hpp"

namespace qv {
namespace {
constexpr float kFingerHeight = 44;  // points: a thin bar still takes a fingertip
constexpr float kTuck = 1;           // points the stretched parts reach under the ends, so no seam shows

enum Frame { kLeftEnd = 1, kMiddle, kRightEnd, kFill, kHandle };

// Stretches a sprite across [from, to] on the bar's axis.
void span(Sprite& s, float from, float to) {
  float frameWidth = s.width > 0 ? s.width : 1;
  s.anchorX = 0;
  s.x = from;
  // The max keeps an inverted range at zero width instead of mirroring the sprite.
  s.xScale = std::max(0.f, to - from) / frameWidth;
}
}  // namespace

Slider::Slider(std::shared_ptr<const SpriteSheet> sheet, float barWidth, float value) : width_(barWidth) {
  if (!sheet || sheet->frames.size() < 5)
    throw std::invalid_argument("a slider sheet needs five frames (left, middle, right, fill, handle), this one has " +
                                std::to_string(sheet ? sheet->frames.size() : 0));
  auto cut = [&](Frame f) {
    auto s = sprite(sheet);
    s->setFrame(f);
    return s;
  };
  // Later children lie in front, so the ends cover the tucked edges of the middle and the fill,
  // and the handle covers them all.
  middle_ = cut(kMiddle);
  fill_ = cut(kFill);
  left_ = cut(kLeftEnd);
  right_ = cut(kRightEnd);
  handle_ = cut(kHandle);
  left_->anchorX = 0;
  left_->x = -width_ / 2;
  right_->anchorX = 1;
  right_->x = width_ / 2;
  span(*middle_, trackLeft() - kTuck, trackRight() + kTuck);
  setValue(value);
  onTouch = [this](const TouchEvent& e) { return handle(e); };
}

float Slider::trackLeft() const { return -width_ / 2 + left_->width; }
float Slider::trackRight() const { return width_ / 2 - right_->width; }

void Slider::setValue(float value) {
  value_ = std::clamp(value, 0.f, 100.f);
  place();
}

void Slider::place() {
  // With a 110-point bar and 16-point ends the track runs from -39 to 39, so value 75 puts the
  // handle at 19.5.
  float at = trackLeft() + (trackRight() - trackLeft()) * value_ / 100;
  span(*fill_, trackLeft() - kTuck, at);
  handle_->x = at;
}

bool Slider::hit(Vec2 canvasPoint) const {
  Vec2 local = stageTransform().inverse().apply(canvasPoint);
  float tall = std::max({kFingerHeight, left_->height, handle_->height});
  float reach = handle_->width / 2;  // the handle may stand over either end
  return Rect{-width_ / 2 - reach, -tall / 2, width_ + 2 * reach, tall}.contains(local);
}

bool Slider::handle(const TouchEvent& e) {
  if (e.phase == TouchPhase::Began) {
    // A second finger is consumed but moves nothing while the first one drags.
    if (touch_) return true;
    touch_ = e.id;
    if (Stage* s = stage()) s->setFocus(this, e.id);
  } else if (touch_ != e.id) {
    return false;
  }
  float local = stageTransform().inverse().apply(e.pos).x;
  float travel = trackRight() - trackLeft();
  // A cancelled touch keeps the last value, and a bar with no room between its ends would
  // otherwise divide by zero.
  if (e.phase != TouchPhase::Cancelled && travel > 0) setValue((local - trackLeft()) / travel * 100);
  bool over = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled;
  if (over) touch_.reset();
  if (auto listener = onChange) listener(value_, over ? SlidePhase::Ended : SlidePhase::Moved);
  return true;
}

}  // namespace qv
