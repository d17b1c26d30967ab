/*
 * Opens an SDL2 window with an OpenGL ES 3 context, turns SDL's events into the engine's input
 * events and paces the frames it shows. open comes first; without a window, swap and present
 * return at once. poll and waitFor pass each SDL event to translate, which calls the handler
 * directly, with mouse and fingers both arriving as TouchInput. swap and present share
 * limitFrameRate, which also reads the suspended state that translate keeps.
 */
#include "window.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace qv::platform {
namespace {

// One frame at 60 Hz; limitFrameRate halves it to 8333 microseconds for 120 Hz.
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr const char* kNoDisplay = "no display to open a window on (start the game from a desktop, or under Xvfb)";

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Whether `list`, names separated by spaces, holds `name`.
bool listed(const char* list, const char* name) {
  const size_t n = std::strlen(name);
  // A match counts only as a whole name, with a space or an end of the list on both sides, so a
  // longer name that merely contains this one is passed over. A null list holds nothing.
  for (const char* at = list; at && (at = std::strstr(at, name)); at += n)
    if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
  return false;
}

}  // namespace

// The context goes before the window it was made for, and the video subsystem last. Each step has
// its own test because open can stop halfway and leaves what it had already made to be released
// here.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<std::string> Window::open(const std::string& title, int widthPx, int heightPx, bool headless) {
  headless_ = headless;
  // Hints must be set before the video subsystem starts, since that is when SDL picks its driver.
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // A touch must arrive once, as a touch, and never again as a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return sdlError(headless ? "cannot start the offscreen video driver" : kNoDisplay);
  videoStarted_ = true;
  // With no display SDL settles for a driver that shows nothing; a player
  // would see a game that runs without a window.
  std::string driver = SDL_GetCurrentVideoDriver();
  if (!headless && (driver == "offscreen" || driver == "dummy")) return kNoDisplay;

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!headless) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx, heightPx, flags);
  if (!window_) return sdlError("cannot open the window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return sdlError("this device offers no OpenGL ES 3.0");

  // The swap interval applies to the current context, which SDL_GL_CreateContext has just set.
  // vsync_ records only that SDL accepted the request; limitFrameRate still measures the time
  // itself.
  vsync_ = !headless && SDL_GL_SetSwapInterval(1) == 0;
  if (!headless) findCopySubBuffer();
  // The opening size counts as already reported, so a resize event that merely repeats it is not
  // passed on.
  Vec2 size = drawableSize();
  reportedWidth_ = int(size.x);
  reportedHeight_ = int(size.y);
  lastSwap_ = std::chrono::steady_clock::now();
  return std::nullopt;
}

Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return {float(w), float(h)};
}

void Window::setFullscreen(bool fullscreen) {
  if (!window_ || fullscreen == fullscreen_) return;
  // The flag follows only a successful change, so after a failure the same request can be tried
  // again.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
  else std::fprintf(stderr, "window: %s\n", sdlError("cannot change to full screen").c_str());
}

// On X with a GLX context, a context that offers GLX_MESA_copy_sub_buffer
// copies rectangles of the back buffer to the window: a frame that changed
// in a corner is shown by copying that corner, not the whole frame.
void Window::findCopySubBuffer() {
  SDL_SysWMinfo info;
  // SDL wants the caller's version in the struct before it fills in the rest.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
  using CurrentContext = void* (*)();
  using Extensions = const char* (*)(Display*, int);
  auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!current || !current() || !extensions) return;  // not GLX (EGL, say)
  Display* display = info.info.x11.display;
  // The extension list decides, not the lookup below: GLX may return a function pointer even for a
  // call the display does not support.
  if (!listed(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
  copySubBuffer_ = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  display_ = display;
  drawable_ = info.info.x11.window;
}

void Window::swap() {
  if (!window_) return;
  SDL_GL_SwapWindow(window_);
  if (!headless_) limitFrameRate();
}

void Window::present(const std::optional<std::vector<Rect>>& areas) {
  if (!window_) return;
  // No value means the whole frame changed. An empty list is different: nothing is copied, but the
  // call still waits out the frame.
  if (!areas || !copySubBuffer_) {
    swap();
    return;
  }
  using CopySubBuffer = void (*)(Display*, XID, int, int, int, int);
  auto copy = reinterpret_cast<CopySubBuffer>(copySubBuffer_);
  auto* display = static_cast<Display*>(display_);
  const int height = int(drawableSize().y);
  for (const Rect& a : *areas) {
    // Edges round outwards so that partly covered pixels are copied too, and y is flipped because
    // GL counts rows from the bottom. With a height of 720, y 10.5 and h 20 give rows 10 to 31,
    // copied from 689 with a height of 21.
    const int x0 = int(std::floor(a.x)), y0 = int(std::floor(a.y));
    const int x1 = int(std::ceil(a.x + a.w)), y1 = int(std::ceil(a.y + a.h));
    if (x1 > x0 && y1 > y0) copy(display, XID(drawable_), x0, height - y1, x1 - x0, y1 - y0);  // rows from the bottom
  }
  limitFrameRate();
}

// A swap that waited for the display comes back a refresh after the last
// one. One that did not (no vsync, a hidden window, a driver that ignores the
// interval) is held back to 60 frames a second, so the loop never spins. With
// vsync a refresh up to 120 Hz passes.
void Window::limitFrameRate() {
  auto now = std::chrono::steady_clock::now();
  // While suspended, the swap can't be relied on to wait, so the full 60 Hz frame applies even
  // with vsync.
  auto shortest = vsync_ && !suspended_ ? kFrame / 2 : kFrame;
  if (now < lastSwap_ + shortest) std::this_thread::sleep_until(lastSwap_ + shortest);
  // An early frame is dated to when it was due, not to when the sleep ended, so oversleeping does
  // not add up: last 100 ms and now 105 ms give 116.667 ms. A late one, at 130 ms, is dated 130
  // ms, so no burst of frames follows to catch up.
  lastSwap_ = std::max(now, lastSwap_ + shortest);
}

void Window::poll(const std::function<void(const InputEvent&)>& handle) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) translate(event, handle);
}

void Window::waitFor(std::chrono::steady_clock::time_point until,
                     const std::function<void(const InputEvent&)>& handle) {
  // Rounded up, since 0.4 ms cut to 0 would skip the wait and make the caller spin until the time
  // comes.
  auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  SDL_Event event;
  // The event that ends the wait has already left the queue, so it is translated here, ahead of
  // those poll finds. One wait lasts a second at most, so the call can return before `until` and
  // the caller must check the time itself.
  if (left.count() > 0 && SDL_WaitEventTimeout(&event, int(std::min<long>(left.count(), 1000))))
    translate(event, handle);
  poll(handle);
}

// SDL gives the mouse in window units, while touches are in drawable pixels: x 100 in a window
// 1280 wide with a 2560 pixel drawable becomes 200. The floor of 1 avoids dividing by zero.
Vec2 Window::mouseToPixels(int x, int y) const {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  Vec2 drawable = drawableSize();
  return {x * drawable.x / float(std::max(w, 1)), y * drawable.y / float(std::max(h, 1))};
}

void Window::mouseFingers(TouchPhase phase, Vec2 pixel, const std::function<void(const InputEvent&)>& handle) {
  handle(TouchInput{0, phase, pixel});
  if (!mousePair_) return;
  Vec2 size = drawableSize();
  // In a 1280 by 720 drawable, a pointer at (100, 200) has its twin at (1180, 520).
  handle(TouchInput{-1, phase, {size.x - pixel.x, size.y - pixel.y}});
}

void Window::translate(const SDL_Event& event, const std::function<void(const InputEvent&)>& handle) {
  switch (event.type) {
    case SDL_QUIT:
      handle(QuitInput{});
      break;
    case SDL_KEYDOWN:
      // A held key repeats its key-down event; only the first counts, so holding F11 toggles once.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) handle(BackKeyInput{});
      if (event.key.keysym.sym == SDLK_F11) handle(FullscreenToggleInput{});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
      // Ctrl is read at the press alone. Were it read again later, letting go of it during a drag
      // would leave finger -1 without its Ended.
      if (mouseDown_) mousePair_ = (SDL_GetModState() & KMOD_CTRL) != 0;
      mouseFingers(mouseDown_ ? TouchPhase::Began : TouchPhase::Ended, mouseToPixels(event.button.x, event.button.y),
                   handle);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      mouseFingers(TouchPhase::Moved, mouseToPixels(event.motion.x, event.motion.y), handle);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 size = drawableSize();
      // SDL gives finger positions as fractions of the window, so 0.5 across 1280 pixels is 640.
      Vec2 pixel{event.tfinger.x * size.x, event.tfinger.y * size.y};
      auto known = fingerIds_.find(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        // Ids count up and are not reused after a finger lifts, so a new touch can't be mistaken
        // for an old one. A second down for a finger still in the map keeps its id.
        long id = known != fingerIds_.end() ? known->second : nextFingerId_++;
        fingerIds_[event.tfinger.fingerId] = id;
        handle(TouchInput{id, TouchPhase::Began, pixel});
      } else if (known != fingerIds_.end()) {
        bool up = event.type == SDL_FINGERUP;
        // Moves and lifts of a finger with no recorded press are dropped, so the engine gets no
        // Moved or Ended without a Began. The entry is erased only after its id has been handed
        // over.
        handle(TouchInput{known->second, up ? TouchPhase::Ended : TouchPhase::Moved, pixel});
        if (up) fingerIds_.erase(known);
      }
      break;
    }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND: {
      bool suspend = event.type == SDL_APP_WILLENTERBACKGROUND;
      // The flag is shared with the window events below, and only a change is passed on: going to
      // the background and then being minimized suspends once. It is set before the handler runs.
      if (suspend != suspended_) handle(SuspendInput{suspended_ = suspend});
      break;
    }
    case SDL_WINDOWEVENT:
      translateWindowEvent(event, handle);
      break;
    default:
      break;
  }
}

void Window::translateWindowEvent(const SDL_Event& event, const std::function<void(const InputEvent&)>& handle) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // Both arrive for one change; the engine hears of each size once.
      Vec2 size = drawableSize();
      if (int(size.x) == reportedWidth_ && int(size.y) == reportedHeight_) break;
      reportedWidth_ = int(size.x);
      reportedHeight_ = int(size.y);
      handle(ResizeInput{reportedWidth_, reportedHeight_});
      break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
      handle(ExposeInput{});
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      if (!suspended_) handle(SuspendInput{suspended_ = true});
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // A window may be shown, restored or maximized without having been suspended, hence the
      // test.
      if (suspended_) handle(SuspendInput{suspended_ = false});
      break;
    default:
      break;
  }
}

}  // namespace qv::platform
