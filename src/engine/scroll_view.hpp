#pragma once
// A window onto a larger content group that the player drags, flings and
// pulls past its ends like a phone's list. The view's origin is the window's
// top-left corner; the content's origin starts there too and moves by the
// scroll, so content placed at (0, 0) sits at the window's top-left when the
// view rests at the top.
#include <functional>
#include <optional>

#include "node.hpp"

namespace qv {

enum class Scroll { Horizontal = 1, Vertical = 2, Both = 3 };

// The end of the content a drag has pulled against.
enum class Edge { Top, Bottom, Left, Right };

class ScrollView : public Group {
 public:
  ScrollView(float windowWidth, float windowHeight, Scroll axes = Scroll::Vertical);

  // Where children go; it is clipped to the window.
  Group& content() { return *content_; }

  // The content's extent from its origin. Until set, it follows the content's bounds.
  void setContentSize(float w, float h);
  Vec2 contentSize() const;
  Vec2 windowSize() const { return window_; }

  // The content's offset in the window: (0, 0) at the top-left end, negative
  // once scrolled down or right.
  Vec2 contentPosition() const { return {content_->x, content_->y}; }
  // Glides the content to a position over `ms` (at once for 0), kept within its ends.
  void scrollTo(float toX, float toY, float ms);
  void scrollToTop(float ms);
  void scrollToBottom(float ms);
  // Whether the content is still gliding, springing back or being scrolled to.
  bool moving() const;

  // Lets the view take over a touch that a content object holds, once it has
  // travelled far enough along a scrolling axis. Call it from that object's
  // handler with its moved event: on true, the object has already received a
  // cancelled phase and the view scrolls with the touch from here on.
  bool takeFocus(const TouchEvent& e);
  // The same without the view's own travel test, for a holder that has
  // decided by a rule of its own that the touch is a scroll.
  bool claim(const TouchEvent& e);

  // Whether the content can be pulled past its ends and springs back; without,
  // it stops at them.
  bool bounces = true;

  // A touch the view was scrolling with has ended (or was cancelled).
  std::function<void(const TouchEvent&)> onTouchEnded;
  // A drag has just pulled the content past one of its ends.
  std::function<void(Edge)> onEdge;

  bool hit(Vec2 canvasPoint) const override;
  void update(float dtMs) override;

 private:
  bool handle(const TouchEvent& e);
  void grab(const TouchEvent& e);
  void drag(Vec2 finger);
  void release();
  Vec2 lowest() const;           // the most negative content position; the highest is (0, 0)
  bool scrolls(int axis) const;  // 0: across, 1: down

  Vec2 window_;
  Scroll axes_;
  Ref<Group> content_;
  std::optional<Vec2> contentSize_;
  TweenHandle scrollTween_;

  struct Drag {
    long touch;
    Vec2 grabFinger, grabContent;            // where the finger and the content were when it took hold
    Vec2 lastSample;                         // content position at the previous step, for the velocity
    bool pastLow[2] = {}, pastHigh[2] = {};  // per axis, for reporting each edge once per pull
  };
  std::optional<Drag> drag_;
  Vec2 velocity_;  // points per ms
};

}  // namespace qv
