#pragma once
// The hold-all family: a few buttons that must all be held down at once, one
// finger on each. A button is held only while a finger that went down on it
// stays on it: lifting that finger, or sliding it off, lets the button go and
// fades its highlight. Once every button is held they all light off together
// and, a moment later, the level moves on. In the development simulator,
// where one pointer is all there is, a released button stays held, so the
// buttons can be pressed one after another.
#include <functional>
#include <string>
#include <vector>

#include "levels/level.hpp"

namespace qv::levels {

struct HoldButton {
  Vec2 at;  // centre, in canvas points
};

struct HoldAllButtons {
  std::string image;    // the button
  std::string overlay;  // its highlight while held, of the button's size
  Vec2 size;
  std::vector<HoldButton> buttons;
  float overlayAlpha = 1;
  BlendMode overlayBlend = BlendMode::Normal;
  // Runs this long after the last button is held.
  float winDelayMs = 150;
  std::function<void()> win;
};

// What one button keeps: the fingers now on it, whether it counts as held,
// and whether the level is already won.
struct HeldButton {
  Ref<ImageNode> button, overlay;
  std::vector<long> fingers;
  bool beingTouched = false;
  bool done = false;
};

// Makes the buttons, each followed by its overlay, into the puzzle layer in
// the order given, and returns them in that order.
std::vector<std::shared_ptr<HeldButton>> holdAllButtons(Level& level, const HoldAllButtons& spec);

}  // namespace qv::levels
