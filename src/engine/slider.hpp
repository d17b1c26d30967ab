#pragma once
// A horizontal slider cut from one sprite sheet. Its frames, in order:
//   1 the bar's left end, 2 its middle (stretched), 3 its right end,
//   4 the fill (stretched from the left end to the handle), 5 the handle.
// The fill always meets the left end, so that end is painted as filled.
// The slider is a Group centred on its origin; the handle travels along the
// middle of the bar, from value 0 at the left end to 100 at the right end.
#include <functional>
#include <memory>
#include <optional>

#include "node.hpp"
#include "sprite.hpp"

namespace qv {

enum class SlidePhase { Moved, Ended };

class Slider : public Group {
 public:
  // `barWidth` spans the whole bar, ends included. Throws std::invalid_argument
  // for a sheet without the five frames.
  Slider(std::shared_ptr<const SpriteSheet> sheet, float barWidth, float value = 50);

  float value() const { return value_; }
  // Moves the handle without telling the listener.
  void setValue(float value);

  // While a touch drags the handle (it jumps to where the bar is touched), and
  // once when the touch lifts or is cancelled.
  std::function<void(float value, SlidePhase phase)> onChange;

  // The bar's whole length, and at least a finger's height.
  bool hit(Vec2 canvasPoint) const override;

 private:
  bool handle(const TouchEvent& e);
  void place();
  float trackLeft() const;
  float trackRight() const;

  float width_;
  float value_ = 0;
  Ref<Sprite> left_, middle_, right_, fill_, handle_;
  std::optional<long> touch_;
};

}  // namespace qv
