#pragma once
// What the platform tells the engine: small structs in one variant.
#include <variant>

#include "geometry.hpp"

namespace qv {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One phase of one finger, at a position in screen pixels; the engine maps
// it onto the canvas through the current viewport.
struct TouchInput {
  long id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 pixel;
};
struct BackKeyInput {};
struct ResizeInput {
  int pixelWidth = 0, pixelHeight = 0;
};
struct FullscreenToggleInput {};
struct QuitInput {};
struct ExposeInput {};  // the window must be drawn again (uncovered, restored)
struct SuspendInput {
  bool suspended = false;
};  // minimised or hidden

using InputEvent =
    std::variant<TouchInput, BackKeyInput, ResizeInput, FullscreenToggleInput, QuitInput, ExposeInput, SuspendInput>;

}  // namespace qv
