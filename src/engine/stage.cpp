/*
 * Routes finger phases to nodes and recognises taps. touch() records where a finger began, then
 * sends the phase to the node bound in focus_, or else offers it front to back to the nodes under
 * the finger until one consumes it. A finger that lifts without wandering goes on to tap(), which
 * does its own search for tap handlers. Handlers may change the tree or the bindings while they
 * run, so nodes are held and callbacks copied before each call.
 */
#include "stage.hpp"

namespace qv {
namespace {
constexpr float kTapSlop = 12;  // points a finger may wander and still tap
constexpr double kDoubleTapMs = 350;
constexpr float kDoubleTapSlop = 30;

void collectUnder(const Node& n, Vec2 pos, bool taps, std::vector<Ref<Node>>& out) {
  if (!n.visible || n.alpha <= 0) return;
  if (n.isGroup()) {
    const auto& g = static_cast<const Group&>(n);
    // A point outside the clip rules out the whole group, children included.
    if (g.clip && !g.clip->contains(g.stageTransform().inverse().apply(pos))) return;
    const auto& kids = g.children();
    // Children are drawn first to last, so the reverse walk meets the topmost first; the group
    // itself comes after them.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectUnder(**it, pos, taps, out);
  }
  bool takes = taps ? static_cast<bool>(n.onTap) : static_cast<bool>(n.onTouch);
  if (takes && n.hit(pos)) out.push_back(const_cast<Node&>(n).ref());
}
}  // namespace

// The stage's own attach() does nothing, so the base version is named here to make the stage its
// own root.
Stage::Stage(TextEngine* text) : text_(text) { Group::attach(this); }

void Stage::setFocus(Node* node, long id) {
  if (node) focus_[id] = node->weak_from_this();
  else focus_.erase(id);
}

Node* Stage::focus(long id) const {
  auto it = focus_.find(id);
  if (it == focus_.end()) return nullptr;
  auto n = it->second.lock();
  return n && n->inStage() ? n.get() : nullptr;
}

std::vector<Ref<Node>> Stage::under(Vec2 pos, bool taps) const {
  std::vector<Ref<Node>> out;
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectUnder(**it, pos, taps, out);
  return out;
}

bool Stage::deliver(const std::vector<Ref<Node>>& to, const TouchEvent& e) {
  for (auto& r : to) {
    auto keep = r.weak().lock();  // a handler may remove its own object
    if (!keep || !keep->inStage() || !keep->onTouch) continue;
    auto handler = keep->onTouch;
    if (handler(e)) return true;
  }
  return false;
}

void Stage::touch(long id, TouchPhase phase, Vec2 pos, double nowMs) {
  if (phase == TouchPhase::Began) fingers_[id] = {pos, nowMs, false};
  auto finger = fingers_.find(id);
  Vec2 start = finger != fingers_.end() ? finger->second.start : pos;
  // cancelWithin() has already ended this touch for its node, so the rest is swallowed until the
  // finger lifts.
  if (finger != fingers_.end() && finger->second.spent) {
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) fingers_.erase(finger);
    return;
  }
  // Once set, the flag stays: a finger that wanders off and comes back is no tap.
  if (finger != fingers_.end() && (pos - start).length() > kTapSlop) finger->second.moved = true;

  TouchEvent e{id, phase, pos, start};
  if (Node* f = focus(id)) {
    auto keep = f->shared_from_this();
    if (auto handler = f->onTouch) handler(e);
  } else {
    if (focus_.count(id)) focus_.erase(id);  // its object is gone
    deliver(under(pos, false), e);
  }

  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    bool tapped = phase == TouchPhase::Ended && finger != fingers_.end() && !finger->second.moved;
    // Both records go before tap() runs, so a tap handler finds the finger already finished.
    fingers_.erase(id);
    focus_.erase(id);
    if (tapped) tap(pos, nowMs);
  }
}

void Stage::tap(Vec2 pos, double nowMs) {
  int taps = (nowMs - lastTapMs_ <= kDoubleTapMs && (pos - lastTapPos_).length() <= kDoubleTapSlop) ? 2 : 1;
  // After a double tap the time is reset, so taps at 1000, 1200 and 1400 ms on one spot count 1,
  // 2, 1.
  lastTapMs_ = taps == 2 ? -1e9 : nowMs;
  lastTapPos_ = pos;
  TapEvent e{taps, pos};
  for (auto& r : under(pos, true)) {
    auto keep = r.weak().lock();
    if (!keep || !keep->inStage() || !keep->onTap) continue;
    auto handler = keep->onTap;
    if (handler(e)) break;
  }
}

void Stage::cancelAll(double nowMs) {
  // Walks a copy, because touch() erases from fingers_.
  auto fingers = fingers_;
  for (auto& [id, f] : fingers) touch(id, TouchPhase::Cancelled, f.start, nowMs);
}

void Stage::cancelWithin(const Node& root) {
  auto inside = [&root](const Node* n) {
    for (; n; n = n->parent())
      if (n == &root) return true;
    return false;
  };
  for (auto it = focus_.begin(); it != focus_.end();) {
    auto node = it->second.lock();
    if (!node || !inside(node.get())) {
      ++it;
      continue;
    }
    const long id = it->first;
    // The binding is dropped and the finger marked spent before the handler runs, so the node gets
    // a single cancel even if the handler comes back here.
    it = focus_.erase(it);
    auto finger = fingers_.find(id);
    if (finger == fingers_.end()) continue;
    finger->second.spent = true;
    if (auto handler = node->onTouch)
      handler(TouchEvent{id, TouchPhase::Cancelled, finger->second.start, finger->second.start});
    // The key stays usable where an iterator might not; every id up to this one has been dealt
    // with.
    it = focus_.upper_bound(id);  // the handler may have changed the bindings
  }
}

void Stage::forget(Node* node) {
  for (auto it = focus_.begin(); it != focus_.end();) {
    auto n = it->second.lock();
    if (!n || n.get() == node) it = focus_.erase(it);
    else ++it;
  }
}

}  // namespace qv
