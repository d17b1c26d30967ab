#pragma once
// The game's window and its OpenGL ES 3 context, on SDL2, and the input that
// arrives through it. Headless, it draws into SDL's offscreen driver (EGL on
// a software rasteriser), which needs no display.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/events.hpp"

struct SDL_Window;
union SDL_Event;

namespace qv::platform {

class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Opens the window and makes its GL context current. Returns a message
  // fit for the player when that cannot be done (no display, no GLES 3).
  std::optional<std::string> open(const std::string& title, int widthPx, int heightPx, bool headless);

  // Hands every pending event, translated, to `handle`.
  void poll(const std::function<void(const InputEvent&)>& handle);
  // Sleeps until an event arrives or `until` comes, then hands over every
  // pending event as poll does. What a loop does when it has nothing to draw.
  void waitFor(std::chrono::steady_clock::time_point until, const std::function<void(const InputEvent&)>& handle);

  void setFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  // The size in pixels GL draws at, which is larger than the window's on HiDPI screens.
  Vec2 drawableSize() const;
  // Shows the frame. Waits for the display's refresh or, where the swap does
  // not (no vsync, nothing shown), for the rest of a 1/60 s frame.
  void swap();
  // Whether the window can be given a part of the frame: its front buffer
  // keeps what it shows, and rectangles of the back buffer are copied into it.
  bool presentsParts() const { return copySubBuffer_ != nullptr; }
  // Shows `areas` of the back buffer (pixels, rows from the top) where the
  // window presents parts, or else the whole frame; paced as swap() is.
  void present(const std::optional<std::vector<Rect>>& areas);

 private:
  void translate(const SDL_Event& event, const std::function<void(const InputEvent&)>& handle);
  void translateWindowEvent(const SDL_Event& event, const std::function<void(const InputEvent&)>& handle);
  Vec2 mouseToPixels(int x, int y) const;
  // With Ctrl held at the press, the mouse is two fingers: the pointer and its
  // mirror image across the middle of the window.
  void mouseFingers(TouchPhase phase, Vec2 pixel, const std::function<void(const InputEvent&)>& handle);
  void limitFrameRate();
  void findCopySubBuffer();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
  bool headless_ = false;
  bool vsync_ = false;
  bool fullscreen_ = false;
  bool suspended_ = false;
  bool mouseDown_ = false;
  bool mousePair_ = false;  // the press came with Ctrl: a second, mirrored finger
  int reportedWidth_ = 0, reportedHeight_ = 0;
  std::map<long long, long> fingerIds_;  // SDL finger id -> the id the engine sees
  long nextFingerId_ = 1;                // 0 is the mouse, -1 its mirrored twin
  std::chrono::steady_clock::time_point lastSwap_{};
  // The context's copy of a rectangle from the back buffer to the front, where it has one.
  // (glXCopySubBufferMESA, the X display and the window's drawable).
  void* copySubBuffer_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace qv::platform
