// What the window makes of SDL's events, pushed into its queue by hand.
#include "platform/window.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace qv::platform {
namespace {

// SDL gives finger positions as fractions of the window, from 0 to 1, while mouse positions are in
// window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// With `which` set to SDL_TOUCH_MOUSEID the event stands for a click that SDL made out of a touch;
// 0 stands for a real mouse here.
SDL_Event mouseButton(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event key(SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// GoogleTest builds a new fixture for each test, so no finger or button held in one carries over
// through window_. The expected positions below are worked out from the 200 x 100 size.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (auto error = window_.open("window test", 200, 100, true)) FAIL() << *error;
    poll();  // what opening the window said
  }
  // Queues the events in order, drains them through the window in one go and returns what its
  // callback was given. Called with no events, it just empties the queue.
  std::vector<InputEvent> poll(std::initializer_list<SDL_Event> events = {}) {
    // SDL_PushEvent copies the event into the queue, so the loop's own copy may go out of scope.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    std::vector<InputEvent> seen;
    window_.poll([&](const InputEvent& e) { seen.push_back(e); });
    return seen;
  }
  Window window_;
};

TEST_F(WindowTest, FingersKeepTheirIdsAndTouchesDoNotArriveTwice) {
  auto seen =
      poll({finger(SDL_FINGERDOWN, 70, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 50),
            finger(SDL_FINGERDOWN, 71, 0.25f, 0.f), finger(SDL_FINGERMOTION, 70, 1.f, 1.f),
            finger(SDL_FINGERUP, 70, 1.f, 1.f), finger(SDL_FINGERMOTION, 70, 0.f, 0.f)});
  ASSERT_EQ(seen.size(), 4u);  // the synthesised click and the stray motion are dropped
  auto touch = [&](size_t i) { return std::get<TouchInput>(seen[i]); };
  EXPECT_EQ(touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(touch(0).pixel, (Vec2{100, 50}));  // normalised, times the drawable size
  // Ids are compared with each other and not with 70 and 71, so the window may number fingers as
  // it likes, short of 0.
  EXPECT_NE(touch(1).id, touch(0).id);
  EXPECT_NE(touch(1).id, 0);  // the mouse's
  EXPECT_EQ(touch(2).id, touch(0).id);
  EXPECT_EQ(touch(2).phase, TouchPhase::Moved);
  EXPECT_EQ(touch(3).phase, TouchPhase::Ended);
}

// Of the three identical moves only the one between press and release is reported; hovering gives
// nothing.
TEST_F(WindowTest, MouseIsFingerZeroWhileTheButtonIsDown) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 20;
  move.motion.y = 30;
  auto seen =
      poll({move, mouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 20), move, mouseButton(SDL_MOUSEBUTTONUP, 0, 20, 30), move});
  ASSERT_EQ(seen.size(), 3u);
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(std::get<TouchInput>(seen[i]).id, 0);
    EXPECT_EQ(std::get<TouchInput>(seen[i]).phase, phases[i]);
  }
}

// The window is 200 x 100 pixels: the twin stands opposite the pointer across (100, 50).
TEST_F(WindowTest, CtrlAtThePressMakesTheMouseTwoMirroredFingersUntilRelease) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 150;
  move.motion.y = 70;
  // A mouse button event carries no modifiers, so Ctrl has to be set in SDL's global state before
  // the poll that handles the press. It is cleared before the first assertion, so a failure can't
  // leave it set for later tests.
  SDL_SetModState(KMOD_LCTRL);
  auto pair = poll({mouseButton(SDL_MOUSEBUTTONDOWN, 0, 120, 60)});
  SDL_SetModState(KMOD_NONE);  // letting go of Ctrl mid-drag keeps the pair
  auto rest = poll({move, mouseButton(SDL_MOUSEBUTTONUP, 0, 150, 70), mouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10)});
  pair.insert(pair.end(), rest.begin(), rest.end());
  ASSERT_EQ(pair.size(), 7u);
  struct Want {
    long id;
    TouchPhase phase;
    Vec2 pixel;
  };
  // The pointer's event comes before its twin's in each phase. The twin is at (200 - x, 100 - y):
  // a press at (120, 60) puts it at (80, 40).
  const Want want[] = {{0, TouchPhase::Began, {120, 60}}, {-1, TouchPhase::Began, {80, 40}},
                       {0, TouchPhase::Moved, {150, 70}}, {-1, TouchPhase::Moved, {50, 30}},
                       {0, TouchPhase::Ended, {150, 70}}, {-1, TouchPhase::Ended, {50, 30}},
                       {0, TouchPhase::Began, {10, 10}}};  // a plain press is one finger again
  for (size_t i = 0; i < 7; ++i) {
    auto t = std::get<TouchInput>(pair[i]);
    EXPECT_EQ(t.id, want[i].id) << i;
    EXPECT_EQ(t.phase, want[i].phase) << i;
    EXPECT_EQ(t.pixel, want[i].pixel) << i;
  }
}

TEST_F(WindowTest, KeysAndWindowChangesBecomeInputs) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  auto seen = poll({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_AC_BACK), key(SDLK_F11), key(SDLK_a),
                    windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN),
                    windowEvent(SDL_WINDOWEVENT_RESTORED), quit});
  // Nine events make six inputs: the repeated Escape and the letter key give nothing, and
  // minimized followed by hidden counts as one suspension.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_TRUE(std::holds_alternative<BackKeyInput>(seen[0]));
  EXPECT_TRUE(std::holds_alternative<BackKeyInput>(seen[1]));
  EXPECT_TRUE(std::holds_alternative<FullscreenToggleInput>(seen[2]));
  EXPECT_TRUE(std::get<SuspendInput>(seen[3]).suspended);
  EXPECT_FALSE(std::get<SuspendInput>(seen[4]).suspended);
  EXPECT_TRUE(std::holds_alternative<QuitInput>(seen[5]));
}

}  // namespace
}  // namespace qv::platform
