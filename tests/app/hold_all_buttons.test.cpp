// The hold-all family through level 2_1, its two circles: a circle is held
// only while a finger that went down on it stays on it, releasing one fades
// that circle's ring alone, both held at once win, and in the development
// simulator one pointer can press them one after another.
#include <gtest/gtest.h>

#include <algorithm>

#include "driven_game.hpp"
#include "levels/families/hold_all_buttons.hpp"

namespace qv {
namespace {
using nlohmann::json;

constexpr const char* kRing = "images/1_3/circle.png";
constexpr const char* kBeep = "sounds/effect_button_beep_A.mp3";
constexpr const char* kAura = "sounds/effect_button_aura_A.mp3";
const char* const kTop = "160 125";
const char* const kBottom = "160 315";

struct HeldCircles : DrivenGame {
  void open(bool mouse = false) {
    start({.mouse = mouse});
    run("wait 1500");
    run("goto 2 1");
    run("wait 1100");
    run("state");  // forget the sounds of the way here
  }
  // The two circles' rings, top first: their alphas.
  std::vector<float> rings() {
    std::vector<float> out;
    std::vector<const Node*> found;
    for (const auto& n : drive->game().puzzleGroup->children())
      if (auto* i = dynamic_cast<ImageNode*>(n.get()); i && i->path == kRing) found.push_back(i);
    std::ranges::sort(found, {}, [](const Node* n) { return n->y; });
    for (const Node* n : found) out.push_back(n->alpha);
    return out;
  }
  int sub() { return drive->game().navigation.sub.value_or(0); }
  static int count(const json& list, const std::string& what) {
    return static_cast<int>(std::count(list.begin(), list.end(), what));
  }
};

TEST_F(HeldCircles, OneCirclePressedAloneBeepsLightsItsRingWhileHeldAndChangesNothingElse) {
  open();
  for (const char* circle : {kTop, kBottom}) {
    SCOPED_TRACE(circle);
    run(std::string("down 1 ") + circle);
    const bool top = circle == kTop;
    EXPECT_EQ(rings(), (std::vector<float>{top ? 1.f : 0.f, top ? 0.f : 1.f}));
    run(std::string("up 1 ") + circle);
    run("wait 300");
    EXPECT_EQ(rings(), (std::vector<float>{0, 0}));
    json state = run("state");
    EXPECT_EQ(count(state["effects"], kBeep), 1);
    EXPECT_EQ(count(state["effects"], kAura), 0);
    EXPECT_EQ(sub(), 1);
  }
}

TEST_F(HeldCircles, BothHeldAtOnceChimeFadeBothRingsAndMoveOnInPlace) {
  open();
  run(std::string("down 1 ") + kTop);
  run(std::string("down 2 ") + kBottom);
  json state = run("state");
  EXPECT_EQ(count(state["effects"], kBeep), 1);  // the first finger's press
  EXPECT_EQ(count(state["effects"], kAura), 1);
  run("wait 100");
  EXPECT_EQ(sub(), 1);  // the win follows 150 ms later
  EXPECT_LT(rings()[0], 1);
  run("wait 100");
  EXPECT_EQ(run("state")["scene"], "section2_1");
  EXPECT_EQ(sub(), 2);
  EXPECT_EQ(file("lastSub"), "2");
  EXPECT_EQ(file("unlocked_2_2"), "true");
  run(std::string("up 1 ") + kTop);
  run(std::string("up 2 ") + kBottom);
  EXPECT_EQ(sub(), 2);
}

// A finger that comes onto a circle from elsewhere and lifts there neither
// presses it nor lets go of the circle still held.
TEST_F(HeldCircles, AFingerThatLiftsOnACircleItDidNotPressChangesNothing) {
  open();
  run(std::string("down 1 ") + kTop);
  for (const char* step : {"down 2 160 220", "move 2 160 315", "up 2 160 315"}) run(step);
  run("wait 300");
  EXPECT_EQ(rings(), (std::vector<float>{1, 0}));
  EXPECT_EQ(sub(), 1);
  run(std::string("down 3 ") + kBottom);
  run("wait 200");
  EXPECT_EQ(sub(), 2);
}

// Three buttons, as chapter 3 has them: letting one go fades its ring alone,
// and a button held by two fingers stays held until the last one lifts.
TEST_F(HeldCircles, LettingOneOfThreeGoFadesOnlyItsRingAndTwoFingersHoldUntilBothLift) {
  start();
  run("wait 1500");
  levels::Kit kit(drive->game());
  int wins = 0;
  levels::LevelDef d;
  d.section = 3;
  d.sub = 1;
  d.build = [&wins](levels::Level& l) {
    levels::holdAllButtons(l, {.image = "images/2_1/faded.png",
                               .overlay = kRing,
                               .size = {44, 44},
                               .buttons = {{{60, 240}}, {{160, 240}}, {{260, 240}}},
                               .overlayAlpha = 0.5f,
                               .overlayBlend = BlendMode::Screen,
                               .win = [&wins] { ++wins; }});
  };
  drive->engine().scenes().define("holding",
                                  [&kit, d] { return std::make_unique<levels::LevelScene>(kit, std::vector{d}); });
  drive->engine().scenes().go("holding", Transition::crossFade(0));
  run("wait 600");
  auto alphas = [&] {
    std::vector<float> out;
    for (const auto& n : drive->game().puzzleGroup->children())
      if (auto* i = dynamic_cast<ImageNode*>(n.get()); i && i->path == kRing) {
        out.push_back(i->alpha);
        EXPECT_EQ(i->blend, i->alpha > 0 ? BlendMode::Screen : i->blend);
      }
    std::ranges::sort(out);
    return out;
  };
  for (const char* step : {"down 1 60 240", "down 2 160 240", "down 4 160 240", "up 2 160 240", "wait 300"}) run(step);
  EXPECT_EQ(alphas(), (std::vector<float>{0, 0.5f, 0.5f}));  // the middle one still has a finger on it
  for (const char* step : {"up 4 160 240", "wait 300"}) run(step);
  EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0.5f}));  // the first one alone stays lit
  for (const char* step : {"down 5 160 240", "down 6 260 240", "wait 200"}) run(step);
  EXPECT_EQ(wins, 1);
  drive.reset();  // the scenes go before the kit they were made with
}

// A finger that slides off a circle lets it go, wherever it lifts: one finger
// going from circle to circle never holds both.
TEST_F(HeldCircles, AFingerSlidingOffACircleLetsItGo) {
  struct Case {
    const char* name;
    std::vector<std::string> gesture;
  };
  const Case cases[] = {
      {"off and lifted beside it", {"down 1 160 125", "move 1 160 60", "up 1 160 60", "tap 160 315"}},
      {"off, back on and lifted", {"down 1 160 125", "move 1 60 125", "move 1 160 125", "up 1 160 125", "tap 160 315"}},
      {"across onto the other", {"down 1 160 125", "move 1 160 220", "move 1 160 315", "up 1 160 315"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    for (const std::string& step : c.gesture) run(step);
    run("wait 300");
    EXPECT_EQ(sub(), 1);
    EXPECT_EQ(rings(), (std::vector<float>{0, 0}));
    EXPECT_EQ(count(run("state")["effects"], kAura), 0);
  }
}

TEST_F(HeldCircles, InTheSimulatorAReleasedCircleStaysHeldUntilTheOtherIsPressed) {
  open(true);
  run(std::string("tap ") + kTop);
  run("wait 500");
  EXPECT_EQ(sub(), 1);
  run(std::string("tap ") + kBottom);
  run("wait 200");
  EXPECT_EQ(sub(), 2);
}

}  // namespace
}  // namespace qv
