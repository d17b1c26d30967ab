#pragma once
// A push button of two pictures: one at rest, one held down. It is a Group
// whose parts are centred on its origin, so its x, y, scale and alpha move,
// size and fade the whole button.
#include <functional>
#include <optional>
#include <string>

#include "node.hpp"

namespace qv {

// A picture from the asset tree and the size it is drawn at, in points.
struct ButtonImage {
  std::string path;
  float width = 0, height = 0;
};

class PushButton : public Group {
 public:
  PushButton(const ButtonImage& normal, const ButtonImage& pressed);

  // A line of text centred over both pictures; calling it again replaces it.
  Ref<TextNode> setLabel(const std::string& caption, std::string font, float size, Color color);

  // A touch that began on the button fires onPress at once, and onRelease
  // when it ends inside the button. Ending outside, or being cancelled, fires nothing.
  std::function<void()> onPress;
  std::function<void()> onRelease;
  // A disabled button lets every touch pass through it.
  bool enabled = true;

  bool pressed() const { return pressedImage_->visible; }
  // Inside the resting picture, whichever picture shows.
  bool hit(Vec2 canvasPoint) const override;

 private:
  bool handle(const TouchEvent& e);
  void show(bool pressed);

  Ref<ImageNode> normalImage_, pressedImage_;
  Ref<TextNode> label_;
  std::optional<long> touch_;  // the finger holding the button down
};

}  // namespace qv
