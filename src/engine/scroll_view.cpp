#include "scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage.hpp"

namespace qv {
namespace {
constexpr float kTakeOverSlop = 10;       // points a held touch travels before the view claims it
constexpr float kFrictionPerMs = 0.997f;  // a fling loses 0.3 % of its speed each millisecond
constexpr float kSpringRate = 0.018f;     // per ms: a critically damped pull back settles in under half a second
constexpr float kRubber = 0.55f;          // how stiffly the content resists being pulled past an end
constexpr float kStopSpeed = 0.01f;       // points per ms below which a glide ends
constexpr float kSettle = 0.25f;          // points from an end at which the spring lets go
constexpr float kMaxFling = 5;            // points per ms
constexpr float kSampleWeight = 0.6f;     // how much the newest step counts in the fling speed

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far the content shows when pulled `pull` points past an end: it gives
// way less and less, and never a whole window.
float rubberBand(float pull, float window) { return (1 - 1 / (pull * kRubber / window + 1)) * window; }
float unRubberBand(float shown, float window) { return window / kRubber * shown / (window - shown); }

// Where content that the finger has pulled to `pulled` shows, between the ends `low` and 0.
float shownFor(float pulled, float low, float window) {
  if (pulled > 0) return rubberBand(pulled, window);
  if (pulled < low) return low - rubberBand(low - pulled, window);
  return pulled;
}

// The inverse, for catching content that is springing back.
float pulledFor(float shown, float low, float window) {
  float most = window * 0.99f;
  if (shown > 0) return unRubberBand(std::min(shown, most), window);
  if (shown < low) return low - unRubberBand(std::min(low - shown, most), window);
  return shown;
}

// Momentum within the ends, a critically damped spring beyond them.
void glide(float& pos, float& vel, float lo, float hi, float dt) {
  if (pos > hi || pos < lo) {
    float end = pos > hi ? hi : lo;
    float off = pos - end;
    vel += (-kSpringRate * kSpringRate * off - 2 * kSpringRate * vel) * dt;
    pos += vel * dt;
    bool crossed = (pos - end) * off <= 0;
    if (crossed || (std::abs(pos - end) < kSettle && std::abs(vel) < kStopSpeed)) {
      pos = end;
      vel = 0;
    }
    return;
  }
  vel *= std::pow(kFrictionPerMs, dt);
  pos += vel * dt;
  if (std::abs(vel) < kStopSpeed) vel = 0;
}
}  // namespace

ScrollView::ScrollView(float windowWidth, float windowHeight, Scroll axes)
    : window_{windowWidth, windowHeight}, axes_(axes) {
  clip = Rect{0, 0, windowWidth, windowHeight};
  content_ = group();
  onTouch = [this](const TouchEvent& e) { return handle(e); };
}

void ScrollView::setContentSize(float w, float h) { contentSize_ = Vec2{w, h}; }

Vec2 ScrollView::contentSize() const {
  if (contentSize_) return *contentSize_;
  if (content_->children().empty()) return {};
  Rect b = content_->contentBounds();  // canvas points
  Vec2 far = content_->stageTransform().inverse().apply({b.x + b.w, b.y + b.h});
  return {std::max(0.f, far.x), std::max(0.f, far.y)};
}

Vec2 ScrollView::lowest() const {
  Vec2 size = contentSize();
  return {std::min(0.f, window_.x - size.x), std::min(0.f, window_.y - size.y)};
}

bool ScrollView::scrolls(int axis) const {
  Scroll flag = axis == 0 ? Scroll::Horizontal : Scroll::Vertical;
  return (static_cast<int>(axes_) & static_cast<int>(flag)) != 0;
}

void ScrollView::scrollTo(float toX, float toY, float ms) {
  scrollTween_.cancel();
  velocity_ = {};
  Vec2 lo = lowest();
  float tx = scrolls(0) ? std::clamp(toX, lo.x, 0.f) : 0;
  float ty = scrolls(1) ? std::clamp(toY, lo.y, 0.f) : 0;
  if (ms <= 0) {
    content_->x = tx;
    content_->y = ty;
    return;
  }
  TweenSpec spec;
  spec.x = tx;
  spec.y = ty;
  spec.time = ms;
  spec.easing = Easing::OutQuad;
  scrollTween_ = content_->tween(std::move(spec));
}

void ScrollView::scrollToTop(float ms) { scrollTo(content_->x, 0, ms); }
void ScrollView::scrollToBottom(float ms) { scrollTo(content_->x, lowest().y, ms); }

bool ScrollView::moving() const {
  if (drag_) return false;
  if (scrollTween_.running() || velocity_.x != 0 || velocity_.y != 0) return true;
  Vec2 lo = lowest(), pos = contentPosition();
  return pos.x > 0 || pos.y > 0 || pos.x < lo.x || pos.y < lo.y;
}

bool ScrollView::hit(Vec2 canvasPoint) const {
  Vec2 local = stageTransform().inverse().apply(canvasPoint);
  return Rect{0, 0, window_.x, window_.y}.contains(local);
}

bool ScrollView::takeFocus(const TouchEvent& e) {
  Vec2 moved = e.pos - e.start;
  float along = std::max(scrolls(0) ? std::abs(moved.x) : 0.f, scrolls(1) ? std::abs(moved.y) : 0.f);
  return along >= kTakeOverSlop && claim(e);
}

bool ScrollView::claim(const TouchEvent& e) {
  Stage* s = stage();
  if (!s || drag_) return false;
  if (Node* holder = s->focus(e.id); holder && holder != this && holder->onTouch) {
    TouchEvent cancelled = e;
    cancelled.phase = TouchPhase::Cancelled;
    auto handler = holder->onTouch;
    handler(cancelled);
  }
  s->setFocus(this, e.id);  // after the holder's handler, which may drop its own binding
  grab(e);
  return true;
}

bool ScrollView::handle(const TouchEvent& e) {
  if (e.phase == TouchPhase::Began) {
    if (drag_) return true;  // one finger scrolls; others rest
    if (Stage* s = stage()) s->setFocus(this, e.id);
    grab(e);
    return true;
  }
  if (!drag_ || drag_->touch != e.id) return false;
  if (e.phase == TouchPhase::Moved) {
    drag(e.pos);
    return true;
  }
  release();
  if (auto ended = onTouchEnded) ended(e);
  return true;
}

void ScrollView::grab(const TouchEvent& e) {
  scrollTween_.cancel();
  velocity_ = {};
  Vec2 pos = contentPosition(), lo = lowest();
  Drag d{e.id, e.pos, pos, pos};
  for (int axis = 0; axis < 2; ++axis) {
    float shown = at(pos, axis), low = at(lo, axis);
    at(d.grabContent, axis) = pulledFor(shown, low, at(window_, axis));
    d.pastHigh[axis] = shown > 0;
    d.pastLow[axis] = shown < low;
  }
  drag_ = d;
}

void ScrollView::drag(Vec2 finger) {
  static constexpr Edge kHighEdge[2] = {Edge::Left, Edge::Top}, kLowEdge[2] = {Edge::Right, Edge::Bottom};
  Vec2 lo = lowest(), shown;
  std::vector<Edge> reached;
  for (int axis = 0; axis < 2; ++axis) {
    if (!scrolls(axis)) continue;
    float pulled = at(drag_->grabContent, axis) + at(finger, axis) - at(drag_->grabFinger, axis);
    float low = at(lo, axis);
    at(shown, axis) = bounces ? shownFor(pulled, low, at(window_, axis)) : std::clamp(pulled, low, 0.f);
    bool pastHigh = pulled > 0, pastLow = pulled < low;
    if (pastHigh && !drag_->pastHigh[axis]) reached.push_back(kHighEdge[axis]);
    if (pastLow && !drag_->pastLow[axis]) reached.push_back(kLowEdge[axis]);
    drag_->pastHigh[axis] = pastHigh;
    drag_->pastLow[axis] = pastLow;
  }
  content_->x = shown.x;
  content_->y = shown.y;
  for (Edge edge : reached)
    if (auto listener = onEdge) listener(edge);
}

void ScrollView::release() {
  drag_.reset();
  velocity_.x = scrolls(0) ? std::clamp(velocity_.x, -kMaxFling, kMaxFling) : 0;
  velocity_.y = scrolls(1) ? std::clamp(velocity_.y, -kMaxFling, kMaxFling) : 0;
}

void ScrollView::update(float dtMs) {
  Group::update(dtMs);
  if (dtMs <= 0 || (!parent() && !inStage())) return;
  Vec2 pos = contentPosition();
  if (drag_) {
    Vec2 step = (pos - drag_->lastSample) * (1 / dtMs);
    velocity_ = step * kSampleWeight + velocity_ * (1 - kSampleWeight);
    drag_->lastSample = pos;
    return;
  }
  if (scrollTween_.running()) return;
  Vec2 lo = lowest();
  for (int axis = 0; axis < 2; ++axis) {
    glide(at(pos, axis), at(velocity_, axis), at(lo, axis), 0, dtMs);
    if (!bounces && (at(pos, axis) <= at(lo, axis) || at(pos, axis) >= 0)) {
      at(pos, axis) = std::clamp(at(pos, axis), at(lo, axis), 0.f);
      at(velocity_, axis) = 0;
    }
  }
  content_->x = pos.x;
  content_->y = pos.y;
}

}  // namespace qv
