// The zoomable picture: the gesture's rule on its own, then the picture, its
// touch dots on a device and in the simulator, and what levels 1_6 and 1_12
// set up around it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "driven_game.hpp"
#include "hud/shell.hpp"
#include "levels/families/zoomable_picture.hpp"

namespace qv {
namespace {
using levels::Pinch;
using levels::Pose;

// A box far larger than any step below, so that only the bounds test meets it.
const Rect kWide{-1000, -1000, 2000, 2000};

void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(PinchRule, OneFingerDragsThePictureWithoutScalingIt) {
  Pinch pinch(kWide);
  pinch.put({100, 100});
  Pose pose = pinch.move(0, {130, 90}, {{160, 240}, 1});
  expectNear(pose.at, {190, 230});
  EXPECT_EQ(pose.scale, 1);
}

// Two fingers 100 apart around (150, 200); the picture's centre at (160, 240).
struct Step {
  const char* what;
  float startScale;
  Vec2 second;  // where the second finger moves
  Vec2 at;
  float scale;
};
TEST(PinchRule, TwoFingersScaleWithinOneToTwoAndSwingThePositionAroundTheirCentre) {
  const Step steps[] = {
      // distances 50/50 and 100/50: f = 1.5; the position moves by the centre's shift, then by f about it
      {"spread", 1, {250, 200}, {190, 260}, 1.5f},
      // the same spread from 1.5 would give 2.25: the scale stays, the position still moves by f
      {"spread past 2", 1.5f, {250, 200}, {190, 260}, 1.5f},
      // f = 0.75 would shrink below 1: the scale stays, the position is drawn in
      {"pinch below 1", 1, {175, 200}, {145, 230}, 1},
      // the second finger swings a quarter turn round the old centre: mean turn 45 degrees, f = 1
      {"swing", 1, {150, 250}, {125 + 10 * 0.70711f - 40 * 0.70711f, 225 + 10 * 0.70711f + 40 * 0.70711f}, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Pinch pinch(kWide);
    pinch.put({100, 200});
    pinch.put({200, 200});
    Pose pose = pinch.move(1, s.second, {{160, 240}, s.startScale});
    expectNear(pose.at, s.at);
    EXPECT_NEAR(pose.scale, s.scale, 1e-5f);
  }
}

TEST(PinchRule, TwoFingersOnOnePointMoveNothingAndTheCentreStillAdvances) {
  Pinch pinch(kWide);
  pinch.put({150, 200});
  pinch.put({150, 200});
  Pose pose = pinch.move(1, {170, 200}, {{160, 240}, 1.05f});
  EXPECT_EQ(pose.at, (Vec2{160, 240}));
  EXPECT_EQ(pose.scale, 1.05f);
  expectNear(pinch.prevCentre(), {160, 200});
  // Once both fingers stand off the centre they measure from, the steps are ordinary again.
  pose = pinch.move(1, {190, 200}, pose);
  pose = pinch.move(1, {200, 200}, pose);
  EXPECT_TRUE(std::isfinite(pose.at.x) && std::isfinite(pose.at.y));
  EXPECT_NEAR(pose.scale, 1.05f * 1.5f, 1e-5f);  // 20/10 and 30/30
}

TEST(PinchRule, AMoveOutOfBoundsIsRefusedAndTheNextGoesOnFromWhereTheFingerIs) {
  Pinch pinch({0, 0, 200, 300});  // the centre must stay strictly inside
  pinch.put({100, 100});
  Pose pose = pinch.move(0, {160, 100}, {{150, 150}, 1});  // x would reach 210
  EXPECT_EQ(pose.at, (Vec2{150, 150}));
  pose = pinch.move(0, {150, 110}, pose);  // no catching up on the refused 60
  expectNear(pose.at, {140, 160});
}

TEST(PinchRule, LiftingOneOfTwoLeavesTheOtherMeasuredFromItselfAndDragging) {
  Pinch pinch(kWide);
  pinch.put({100, 200});
  pinch.put({200, 200});
  pinch.lift(0);
  ASSERT_EQ(pinch.spots().size(), 1u);
  EXPECT_EQ(pinch.spots()[0].distance, 0);
  EXPECT_EQ(pinch.spots()[0].angle, 0);
  expectNear(pinch.prevCentre(), {200, 200});
  Pose pose = pinch.move(0, {210, 190}, {{160, 240}, 1.4f});
  expectNear(pose.at, {170, 230});
  EXPECT_EQ(pose.scale, 1.4f);
}

// ---- on the screen, in level 1_6 -------------------------------------------

struct ZoomLevel : ::testing::Test {
  std::unique_ptr<drive::Harness> drive;

  void open(bool mouse, const std::string& level = "6") {
    drive::Options o;
    o.mouse = mouse;
    drive = std::make_unique<drive::Harness>(o);
    run("goto 1 " + level);
    run("wait 1600");
  }
  nlohmann::json run(const std::string& line) { return runChecked(*drive, line); }
  Node* named(const std::string& name) const {
    for (auto& n : drive->game().puzzleGroup->children())
      if (n->name == name) return n.get();
    return nullptr;
  }
  Node& picture() const { return *named("images/1_6/bg.jpg"); }
  int dots() const {
    int n = 0;
    for (auto& c : drive->game().puzzleGroup->children()) n += c->name == "touchDot";
    return n;
  }
  std::string stored(const std::string& key) {
    std::ifstream in(drive->dataDir() / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(ZoomLevel, TwoFingersEnlargeThePictureThatStaysUprightAndLiftedFingersTakeTheirDots) {
  open(false);
  ASSERT_NE(named("images/1_6/bg.jpg"), nullptr);
  EXPECT_EQ(picture().x, drive->game().geometry.middleX);
  run("down 1 110 240");
  run("down 2 210 240");
  EXPECT_EQ(dots(), 2);
  run("move 2 230 220");  // spread and turn
  EXPECT_GT(picture().xScale, 1);
  EXPECT_EQ(picture().xScale, picture().yScale);
  EXPECT_EQ(picture().rotation, 0);
  run("up 1 110 240");
  EXPECT_EQ(dots(), 1);
  float x = picture().x, scale = picture().xScale;
  run("move 2 250 220");  // the finger left drags on
  EXPECT_FLOAT_EQ(picture().x, x + 20);
  EXPECT_EQ(picture().xScale, scale);
  run("up 2 250 220");
  EXPECT_EQ(dots(), 0);
}

TEST_F(ZoomLevel, TwoFingersCloserThanADotStillPinchAboutTheirMiddle) {
  open(false);
  const float middle = picture().x;
  run("down 1 140 240");
  run("down 2 180 240");  // on the first finger's dot
  EXPECT_EQ(dots(), 2);
  for (int step = 1; step <= 10; ++step) {
    run("move 1 " + std::to_string(140 - step) + " 240");
    run("move 2 " + std::to_string(180 + step) + " 240");
  }
  EXPECT_NEAR(picture().xScale, 1.5f, 0.05f);  // the fingers went from 40 to 60 points apart
  EXPECT_NEAR(picture().x, middle, 0.5f);      // spread evenly about the picture's middle
}

TEST_F(ZoomLevel, InTheSimulatorDotsStayUntilADoubleTapAndAFingerOnADotMakesNoNewOne) {
  open(true);
  run("down 1 110 240");
  run("up 1 110 240");
  run("wait 500");  // a single tap, not the first of a double
  EXPECT_EQ(dots(), 1);
  run("down 1 200 240");
  run("up 1 200 240");
  EXPECT_EQ(dots(), 2);
  run("wait 500");
  run("down 1 112 238");  // taken again: no third dot, and it follows this finger
  run("move 1 90 238");
  run("up 1 90 238");
  EXPECT_EQ(dots(), 2);
  EXPECT_GT(picture().xScale, 1);  // the two dots spread apart
  run("wait 500");
  run("tap 200 240");
  run("wait 100");
  run("tap 200 240");
  EXPECT_EQ(dots(), 1);
}

TEST_F(ZoomLevel, TheFirstToolLevelMarksTheTutorialReachedAndPulsesTheToolButton) {
  open(false);
  for (const char* key :
       {"unlocked_1_1", "unlocked_1_2", "unlocked_1_3", "unlocked_1_4", "unlocked_1_5", "unlocked_1_6"})
    EXPECT_EQ(stored(key), "true") << key;
  hud::Shell* shell = hud::shellOf(drive->game());
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(shell->tool_arrow_button.transition);
  EXPECT_FALSE(shell->page_title->visible);
}

TEST_F(ZoomLevel, TheLogPagePulsesTheTitleButtonUntilTheHeadingIsOpenedAndClearsItWhenLeft) {
  drive::Options o;
  drive = std::make_unique<drive::Harness>(o);
  run("wait 1500");
  run("goto 1 7");
  run("wait 1600");
  hud::Shell* shell = hud::shellOf(drive->game());
  ASSERT_NE(shell, nullptr);
  auto& bar = shell->basic_arrow_button;
  bar.red->visible = true;  // a pulse of the star chart's, still running
  bar.transition = bar.red->blink(1000);
  run("state");  // forgets the sounds so far
  run("goto 1 12");
  run("wait 1600");
  EXPECT_TRUE(bar.transition.running()) << "the log page's own pulse, the star chart's gone";
  EXPECT_TRUE(bar.red->visible);
  run("expect effects sounds/effect_new_tool.mp3");
  run("wait 2000");
  EXPECT_TRUE(bar.transition.running()) << "it goes on until the heading is opened";
  run("tap " + std::to_string(bar.button->x) + " " + std::to_string(bar.button->y));
  run("wait 600");
  EXPECT_TRUE(shell->titleSwappedIn());
  EXPECT_FALSE(bar.transition);
  EXPECT_FALSE(bar.red->visible);

  run("goto 1 14");  // a new visit pulses anew; leaving mid-pulse leaves no red arrow behind
  run("wait 1600");
  run("goto 1 12");
  run("wait 1600");
  EXPECT_TRUE(bar.transition.running());
  run("goto 1 14");
  run("wait 100");
  EXPECT_FALSE(bar.transition);
  EXPECT_FALSE(bar.red->visible);
  EXPECT_EQ(bar.red->alpha, 0);
}

TEST_F(ZoomLevel, TheLogsArrowPointsAtTheTitleButtonOnEveryScreenAndItAndTheLeafMoveWithThePage) {
  // The head's point lies 4.8 points below its centre; it stops a few points
  // clear of the bar, or at the page's foot where the bar lies lower than that.
  // The blank leaf under the page is carried with it, as the arrow is.
  const std::pair<int, int> shapes[] = {{640, 960}, {640, 1136}, {1080, 1920}, {1080, 2340}, {1536, 2048}};
  for (auto [w, h] : shapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    drive = std::make_unique<drive::Harness>(drive::Options{.width = w, .height = h});
    run("goto 1 12");
    run("wait 1600");
    Node* head = named("logArrowHead");
    ASSERT_NE(head, nullptr);
    Node& page = *named("images/1_12/bg.png");
    hud::Shell& shell = *hud::shellOf(drive->game());
    auto& button = *shell.basic_arrow_button.button;
    const float point = head->y + 4.8f, barTop = shell.basic_input->y - shell.basic_input->height / 2;
    const float pageFoot = page.y + page.height / 2;
    EXPECT_LE(point, pageFoot);
    EXPECT_LE(point, barTop - 5) << "clear of the bar, not touching it";
    EXPECT_GE(point, std::min(barTop, pageFoot) - 12);
    EXPECT_LT(std::abs(head->x - button.x), 21) << "over the 42-point button, not beside it";

    Node* leaf = named("logLeaf");
    ASSERT_NE(leaf, nullptr);
    const Vec2 offset{head->x - page.x, head->y - page.y}, leafOffset{leaf->x - page.x, leaf->y - page.y};
    run("drag 160 240 200 200 500");
    run("wait 100");
    EXPECT_NE(page.x, drive->game().geometry.middleX);
    EXPECT_NEAR(head->x - page.x, offset.x, 0.01);
    EXPECT_NEAR(head->y - page.y, offset.y, 0.01);
    EXPECT_NEAR(leaf->x - page.x, leafOffset.x, 0.01);
    EXPECT_NEAR(leaf->y - page.y, leafOffset.y, 0.01);
  }
}

}  // namespace
}  // namespace qv
