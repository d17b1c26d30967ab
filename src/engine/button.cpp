/*
 * Turns touches into press and release callbacks for one finger at a time: touch_ keeps that
 * finger's id from Began until it ends, is cancelled or a touch finds the button disabled.
 */
#include "button.hpp"

#include "stage.hpp"

namespace qv {

PushButton::PushButton(const ButtonImage& normal, const ButtonImage& pressed) {
  normalImage_ = image(normal.path, normal.width, normal.height);
  pressedImage_ = image(pressed.path, pressed.width, pressed.height);
  show(false);
  onTouch = [this](const TouchEvent& e) { return handle(e); };
}

Ref<TextNode> PushButton::setLabel(const std::string& caption, std::string font, float size, Color color) {
  if (label_) label_->removeSelf();
  TextStyle style;
  style.font = std::move(font);
  style.size = size;
  style.align = Align::Center;
  label_ = text(caption, 0, 0, style, color);
  return label_;
}

bool PushButton::hit(Vec2 canvasPoint) const { return normalImage_->hit(canvasPoint); }

void PushButton::show(bool pressed) {
  normalImage_->visible = !pressed;
  pressedImage_->visible = pressed;
}

bool PushButton::handle(const TouchEvent& e) {
  if (!enabled) {
    touch_.reset();
    show(false);
    return false;
  }
  if (e.phase == TouchPhase::Began) {
    if (touch_) return true;  // a second finger on a held button changes nothing
    touch_ = e.id;
    if (Stage* s = stage()) s->setFocus(this, e.id);
    show(true);
    // The handler is copied before the call, so one that replaces onPress does not destroy the
    // function still running.
    if (auto press = onPress) press();
    return true;
  }
  // With no finger held, touch_ is empty and equals no id, so phases of a touch that began
  // elsewhere are refused here.
  if (touch_ != e.id) return false;
  bool inside = hit(e.pos);
  if (e.phase == TouchPhase::Moved) {
    show(inside);
    return true;
  }
  touch_.reset();
  show(false);
  if (e.phase == TouchPhase::Ended && inside)
    if (auto release = onRelease) release();  // may remove this button
  return true;
}

}  // namespace qv
