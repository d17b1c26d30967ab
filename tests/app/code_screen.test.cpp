// The code screen behind a picture: how far a drag must pull, the tap back,
// and when the screen shows.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "hud/code_interface.hpp"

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

}  // namespace
}  // namespace qv
