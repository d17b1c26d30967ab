#pragma once
// The root of the display tree, and touch routing: a touch goes to the
// topmost visible object under it that takes touches; a handler returning true
// consumes it. A touch bound to an object (focus) goes only to that object.
#include <map>
#include <memory>

#include "node.hpp"

namespace qv {

class Stage : public Group {
 public:
  explicit Stage(TextEngine* text = nullptr);
  TextEngine* textEngine() const { return text_; }

  // Binds touch `id` to `node` (or unbinds it with nullptr).
  void setFocus(Node* node, long id);
  Node* focus(long id) const;

  // One phase of one finger at a canvas position; `nowMs` is the engine's clock.
  void touch(long id, TouchPhase phase, Vec2 pos, double nowMs);
  // Cancels every touch in progress (a scene change, the app suspended).
  void cancelAll(double nowMs);
  // Cancels the touches bound to objects inside `root` (a scene that is left):
  // each gets its cancel phase now, and the finger's later phases go nowhere
  // until it is lifted, so that nothing of what is left acts on them.
  void cancelWithin(const Node& root);

  // Front-to-back list of the objects under `pos` that could take a touch (or a tap).
  std::vector<Ref<Node>> under(Vec2 pos, bool taps) const;

  // Called when a node leaves the tree.
  void forget(Node* node);

 protected:
  void attach(Stage*) override {}

 private:
  struct Finger {
    Vec2 start;
    double startMs = 0;
    bool moved = false, spent = false;
  };
  bool deliver(const std::vector<Ref<Node>>& to, const TouchEvent& e);
  void tap(Vec2 pos, double nowMs);

  TextEngine* text_;
  std::map<long, std::weak_ptr<Node>> focus_;
  std::map<long, Finger> fingers_;
  double lastTapMs_ = -1e9;
  Vec2 lastTapPos_;
};

}  // namespace qv
