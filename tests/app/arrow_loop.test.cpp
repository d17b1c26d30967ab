// The loop of the receiver's scope (2_9) and the arrow keys (2_10): the way
// into the keys and back, the message in the bar, the music that plays on, and
// how soon each scene lets the one it came from go.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "hud/shell.hpp"

namespace qv {
namespace {

const std::vector<std::string> kOrder{"u", "r", "r", "u", "l", "u", "r", "r", "d", "r"};
const std::vector<std::string> kPieces{"th", "es", "ig", "na", "li", "si", "nt", "he", "sk", "y"};
const std::map<std::string, float> kKeyDx{{"l", -105}, {"r", -35}, {"u", 35}, {"d", 105}};

struct ArrowLoop : DrivenGame {
  core::Game* game = nullptr;
  int solved = 0;
  void SetUp() override {
    start();
    game = &drive->game();
    run("wait 300");
  }
  std::string scene() { return drive->engine().scenes().current(); }
  bool exists(const std::string& name) { return drive->engine().scenes().find(name) != nullptr; }
  std::string bar() { return hud::shellOf(*game)->text->text(); }
  std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (auto& e : drive->engine().mixer().takeStartedEffects()) out.push_back(e.substr(e.find("effect_")));
    return out;
  }
  void tapAt(float dx, float dy, int waitMs) {
    auto& g = game->geometry;
    run("tap " + std::to_string(g.middleX + dx) + " " + std::to_string(g.middleY + dy));
    run("wait " + std::to_string(waitMs));
  }
  void press(const std::string& way, int waitMs = 100) { tapAt(kKeyDx.at(way), 0, waitMs); }
  // From the scope, a tap leads to the keys, which have slid to their places.
  void toKeys() {
    tapAt(0, 0, 1150);
    ASSERT_EQ(scene(), "section2_10");
    run("wait 500");
    effects();
  }
};

TEST_F(ArrowLoop, ATapAnywhereOnTheScopeAlsoOnAnArrowLeadsToTheKeys) {
  for (float dx : {0.f, 90.f}) {  // the middle, and an arrow's place on the trace or beside it
    run("goto 2 9");
    run("wait 1600");
    effects();
    tapAt(dx, 60, 50);
    EXPECT_EQ(effects(), std::vector<std::string>{"effect_button_drone_2.mp3"});
    run("wait 1100");
    EXPECT_EQ(scene(), "section2_10");
  }
}

TEST_F(ArrowLoop, EachRightPressShowsOnePieceAndAWrongOneGoesBackToTheScope) {
  run("goto 2 9");
  run("wait 1600");
  const std::string barBefore = bar();
  toKeys();
  EXPECT_EQ(bar(), barBefore);
  for (size_t i = 0; i < 9; ++i) {
    press(kOrder[i]);
    EXPECT_EQ(bar(), kPieces[i]);
  }
  EXPECT_EQ(effects(), std::vector<std::string>(9, "effect_button_drone_1.mp3"));
  EXPECT_EQ(file("lastSub"), "10");
  press(kOrder[9] == "l" ? "r" : "l", 50);  // wrong after nine right
  EXPECT_EQ(effects(), std::vector<std::string>{"effect_button_void.mp3"});
  run("wait 1100");
  EXPECT_EQ(scene(), "section2_9");
  EXPECT_EQ(bar(), "[input]");
  EXPECT_EQ(file("lastSub"), "9");

  toKeys();  // the order starts again at its first step
  press(kOrder[1] == kOrder[0] ? "d" : kOrder[1], 50);
  EXPECT_EQ(effects(), std::vector<std::string>{"effect_button_void.mp3"});
}

TEST_F(ArrowLoop, TheLoopPlaysOnAndEachSceneLetsTheOtherGoAfter100Ms) {
  run("goto 2 9");
  run("wait 1600");
  const ClipRef loop = game->music.loop;
  ASSERT_TRUE(loop);
  tapAt(0, 0, 1000);  // the cross-fade ends as the tap's 1050 ms are over
  run("wait 50");
  EXPECT_TRUE(exists("section2_9"));
  run("wait 100");
  EXPECT_FALSE(exists("section2_9"));
  run("wait 400");
  press("d", 1000);
  run("wait 50");
  EXPECT_TRUE(exists("section2_10"));
  run("wait 100");
  EXPECT_FALSE(exists("section2_10"));
  EXPECT_EQ(game->music.loop.get(), loop.get());  // one stream all along
  EXPECT_EQ(drive->engine().mixer().playingFile(1), "sounds/loop_uranus.mp3");
}

TEST_F(ArrowLoop, FromElsewhereTheScopeKeepsTheBarAndLetsTheSceneGoAfter500Ms) {
  run("goto 2 12");
  run("wait 1600");
  hud::shellOf(*game)->setBarText("kept");
  run("enter 2 9 1000");
  run("wait 1100");
  EXPECT_EQ(scene(), "section2_9");
  EXPECT_EQ(bar(), "kept");
  run("wait 300");
  EXPECT_TRUE(exists("section2_12"));
  run("wait 300");
  EXPECT_FALSE(exists("section2_12"));
}

TEST_F(ArrowLoop, AfterTheTenthTheKeysTakeNoPressAndTheMarkLeadsOn) {
  run("goto 2 9");
  run("wait 1600");
  toKeys();
  game->navigation.correctAnswer = [this, next = game->navigation.correctAnswer] {
    ++solved;
    next();
  };
  for (const std::string& way : kOrder) press(way, 60);
  EXPECT_EQ(bar(), kPieces.back());
  effects();
  press("l", 50);  // while the keys fold away: no miss, no way back
  press("u", 400);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(scene(), "section2_10");
  EXPECT_EQ(bar(), kPieces.back());
  tapAt(0, 0, 100);  // the mark has grown
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(effects(), std::vector<std::string>{"effect_button_drone_2.mp3"});
}

}  // namespace
}  // namespace qv
