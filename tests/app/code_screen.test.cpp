// The code screen behind a picture: how far a drag must pull, the tap back,
// when the screen shows, and the tug that gives the picture away as loose.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "hud/code_interface.hpp"
#include "hud/shell.hpp"

namespace qv {
namespace {

struct CodeScreen : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  nlohmann::json run(const std::string& line) { return runChecked(drive, line); }
  core::Game& game = drive.game();
  Engine& engine = drive.engine();
  hud::CodeInterface code{game};
  Ref<Group> codeLayer, puzzle;
  Ref<ImageNode> picture;

  void SetUp() override {
    run("wait 200");
    codeLayer = engine.stage().group();
    puzzle = engine.stage().group();
    game.puzzleGroup = puzzle;
    game.origX = 0;
    picture = puzzle->image("images/code_screen/glass.jpg", 384, 658, 160, 240);
  }
  void build(bool first, const std::string& text = "System on standby.") {
    code.build(*codeLayer, picture, "\xC3\x87 STATION COMMAND STATEMENT ---------", text, {.atOnce = first});
  }
  void pull(float dx) {  // a drag to the left by dx points
    engine.touchCanvas(1, TouchPhase::Began, {200, 240});
    engine.step();
    engine.touchCanvas(1, TouchPhase::Moved, {200 - dx, 240});
    engine.touchCanvas(1, TouchPhase::Ended, {200 - dx, 240});
    engine.advance(600);
  }
};

TEST_F(CodeScreen, APullOfMoreThan25PointsUncoversItAndLessSpringsBack) {
  build(true);
  pull(25);
  EXPECT_FLOAT_EQ(puzzle->x, 0);
  EXPECT_FALSE(code.uncovered());
  pull(26);
  EXPECT_FLOAT_EQ(puzzle->x, -game.geometry.width - 50);
  EXPECT_TRUE(code.uncovered());
}

TEST_F(CodeScreen, ThePictureFollowsTheFingerLeftOnly) {
  build(true);
  engine.touchCanvas(1, TouchPhase::Began, {100, 240});
  engine.touchCanvas(1, TouchPhase::Moved, {180, 240});
  EXPECT_FLOAT_EQ(puzzle->x, 0);
  engine.touchCanvas(1, TouchPhase::Moved, {60, 240});
  EXPECT_FLOAT_EQ(puzzle->x, -40);
  engine.touchCanvas(1, TouchPhase::Moved, {150, 240});  // back past the start: held at rest
  EXPECT_FLOAT_EQ(puzzle->x, 0);
  engine.touchCanvas(1, TouchPhase::Ended, {150, 240});
}

TEST_F(CodeScreen, ATapOnTheScreenBringsThePictureBackEvenWhileItSlidesAway) {
  build(true);
  engine.touchCanvas(1, TouchPhase::Began, {200, 240});
  engine.touchCanvas(1, TouchPhase::Moved, {100, 240});
  engine.touchCanvas(1, TouchPhase::Ended, {100, 240});
  engine.advance(200);  // still sliding away; the glass lies under the picture's old place
  run("tap 300 240");
  engine.advance(700);
  EXPECT_FLOAT_EQ(puzzle->x, 0);
}

TEST_F(CodeScreen, OnlyTheFirstScreenShowsAtOnceTheOthersFadeInAfterASecond) {
  auto visible = [&] {
    int n = 0;
    for (auto& o : code.objs()) n += o->alpha > 0;
    return n;
  };
  build(true);
  EXPECT_EQ(code.objs().size(), 15u);
  EXPECT_GT(visible(), 10);
  build(false);
  engine.advance(890);
  EXPECT_EQ(visible(), 0);
  engine.advance(260);
  EXPECT_GT(visible(), 10);
}

TEST_F(CodeScreen, TheBodyWrapsAtTheTitlesWidth) {
  build(true, std::string(80, 'x'));
  auto& title = static_cast<TextNode&>(*code.objs()[3]);
  auto& body = static_cast<TextNode&>(*code.objs()[11]);
  EXPECT_FLOAT_EQ(body.width, title.width);
  EXPECT_GE(body.height, 2.5f * title.height);
}

TEST_F(CodeScreen, ATugShowsAStripOfTheScreenBesideThePictureAndComesBackButNotWhileItIsAway) {
  build(true);
  // The picture reaches 32 points past the screen's right edge at rest, or stands 18 points short of it.
  for (const auto& [aside, deepest] : {std::pair{0.f, -46.f}, std::pair{-50.f, -14.f}}) {
    SCOPED_TRACE(aside);
    picture->x = 160 + aside;
    code.nudge();
    float least = 0;
    for (int frame = 0; frame < 60; ++frame) {
      engine.step();
      least = std::min(least, puzzle->x);
    }
    EXPECT_NEAR(least, deepest, 0.5f);
    EXPECT_FLOAT_EQ(puzzle->x, 0);
    EXPECT_FALSE(code.nudging());
  }
  pull(26);
  code.nudge();
  engine.advance(150);
  EXPECT_FLOAT_EQ(puzzle->x, -game.geometry.width - 50);
}

TEST_F(CodeScreen, AFingerMidTugTakesThePictureFromWhereItIsAndStopNudgeSetsItBackAtOnce) {
  build(true);
  code.nudge();
  engine.advance(150);
  const float held = puzzle->x;
  engine.touchCanvas(1, TouchPhase::Began, {200, 240});
  engine.touchCanvas(1, TouchPhase::Moved, {150, 240});
  engine.advance(400);  // the tug's way back would have run by now
  EXPECT_FLOAT_EQ(puzzle->x, held - 50);
  engine.touchCanvas(1, TouchPhase::Ended, {150, 240});
  engine.advance(600);
  EXPECT_TRUE(code.uncovered());
  run("tap 300 240");
  engine.advance(600);
  code.nudge();
  engine.advance(100);
  code.stopNudge();
  EXPECT_FLOAT_EQ(puzzle->x, 0);
  EXPECT_FALSE(code.nudging());
}

// The first code screen's level: its desk gives a little to the left after five
// quiet seconds, again after five more, never while the HUD is raised, and no
// more once the player has pulled it aside.
TEST(TuggedLevel, TheDeskTugsWhileLeftAloneUntilItIsFirstPulledAside) {
  drive::Harness drive{drive::Options{}};
  auto run = [&](const std::string& line) { return runChecked(drive, line); };
  core::Game& game = drive.game();
  run("wait 1500");
  run("goto 1 18");
  run("wait 1200");
  ASSERT_EQ(run("state")["scene"], "section1_18");
  // The times (simulated ms) at which the layer leaves its rest, watched frame by frame over `ms`.
  auto tugsOver = [&](double ms) {
    std::vector<double> starts;
    bool away = false;
    for (const double end = drive.engine().nowMs() + ms; drive.engine().nowMs() < end;) {
      drive.engine().step();
      const bool now = game.puzzleGroup->x < game.origX;
      if (now && !away) starts.push_back(drive.engine().nowMs());
      away = now;
    }
    return starts;
  };
  const std::vector<double> first = tugsOver(11000);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NEAR(first[1] - first[0], 5000, 20);
  hud::Shell& shell = *hud::shellOf(game);
  auto tap = [&](const Node& n) { run("tap " + std::to_string(n.x) + " " + std::to_string(n.y)); };
  tap(*shell.basic_input);  // the keyboard comes up: no tug while it shows
  EXPECT_TRUE(tugsOver(7000).empty());
  tap(*shell.tool_arrow_button.button);  // down again
  run("wait 600");
  ASSERT_EQ(shell.mode(), hud::HudMode::Rest);
  run("drag 200 240 100 240 300");
  run("wait 700");
  run("tap 300 240");  // and back again
  run("wait 700");
  EXPECT_FLOAT_EQ(game.puzzleGroup->x, game.origX);
  EXPECT_TRUE(tugsOver(12000).empty());
}

}  // namespace
}  // namespace qv
