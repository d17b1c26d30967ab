// The rotating tiles: the rule of turns and goals on its own, then the
// instrument panel (2_12) as a player turns it.
#include <gtest/gtest.h>

#include <cmath>

#include "driven_game.hpp"
#include "levels/families/rotating_tiles.hpp"

namespace qv {
namespace {
using levels::kAnyRightAngle;
using levels::kUprightOrUpsideDown;
using levels::meetsGoal;
using levels::TileTurns;

TEST(RotatingTilesRule, GoalsReadAsTheyAreWritten) {
  struct Case {
    int rotation, goal;
    bool meets;
  };
  // A plain goal is compared as a number: -270 looks the same as 90 but does not meet it. The two
  // named goals go by multiples instead: -270 is a multiple of 90 and passes, 135 is not; -180 is
  // a multiple of 180 and passes, 90 is not.
  const Case cases[] = {{0, 0, true},
                        {-45, 0, false},
                        {90, 90, true},
                        {-270, 90, false},
                        {-270, kAnyRightAngle, true},
                        {135, kAnyRightAngle, false},
                        {180, kUprightOrUpsideDown, true},
                        {-180, kUprightOrUpsideDown, true},
                        {90, kUprightOrUpsideDown, false},
                        {315, kAnyRightAngle, false}};
  for (const Case& c : cases) EXPECT_EQ(meetsGoal(c.rotation, c.goal), c.meets) << c.rotation << " for " << c.goal;
}

TEST(RotatingTilesRule, OneTurnAtATimeAndAFullTurnFoldsToUpright) {
  // The arguments are the starting rotations, the goals and the step of one tap.
  TileTurns turns({-315, -90}, {0, 0}, -45);
  // tap() returns the unfolded target, -315 - 45 = -360, so a picture can keep turning the same
  // way. Only turnEnded() folds it to 0.
  EXPECT_EQ(turns.tap(0), -360);
  EXPECT_EQ(turns.tap(1), std::nullopt);  // tile 0 still turns
  // The result tells whether the set is solved: tile 0 is now at its goal, but tile 1 still stands
  // at -90.
  EXPECT_FALSE(turns.turnEnded());
  EXPECT_EQ(turns.rotations()[0], 0);
  EXPECT_FALSE(turns.turning());
  EXPECT_EQ(turns.tap(5), std::nullopt);  // no such tile
  EXPECT_EQ(turns.tap(1), -135);
}

TEST(RotatingTilesRule, SolvedOnlyAtTheEndOfATurnAndForGood) {
  TileTurns all({0, 45}, {kAnyRightAngle, 90}, 45);  // starts solved by the first goal, not the second
  EXPECT_FALSE(all.solved());
  all.tap(1);
  EXPECT_TRUE(all.turnEnded());
  EXPECT_TRUE(all.solved());
  EXPECT_EQ(all.tap(0), std::nullopt);
  // After the win turning() stays true although nothing moves, so it cannot be read as "an
  // animation is running".
  EXPECT_TRUE(all.turning());

  // An empty goal list does not mean that anything passes: tile 0 at 45 keeps the set unsolved.
  TileTurns upright({0, 0}, {}, 45);  // a start that passes is solved by no turn that leaves a tile askew
  upright.tap(0);
  EXPECT_FALSE(upright.turnEnded());
  EXPECT_FALSE(upright.solved());
}

struct PanelLevel : DrivenGame {
  core::Game* game = nullptr;
  int solved = 0;
  void SetUp() override {
    start();
    game = &drive->game();
    run("wait 300");
    run("goto 2 12");
    run("wait 1600");
    ASSERT_EQ(drive->engine().scenes().current(), "section2_12");
    // Empties the list of started sounds, so that swipes() counts only what the test itself
    // causes.
    drive->engine().mixer().takeStartedEffects();
    // Replaces the way on without calling the former one, so the solved level stays up and a
    // second call would show in the count.
    game->navigation.correctAnswer = [this] { ++solved; };
  }
  // Looks the tile up on every call, since a level built again has new nodes and a kept pointer
  // would not outlast the old ones.
  Node* tile(int i) {
    for (auto& n : game->puzzleGroup->children())
      if (n->name == "tile" + std::to_string(i)) return n.get();
    return nullptr;
  }
  Node* solvedPicture() {
    for (auto& n : game->puzzleGroup->children())
      if (n->name == "solved") return n.get();
    return nullptr;
  }
  // The default wait lets the turn finish; 0 leaves it running for the next command.
  void tap(int i, int waitMs = 200) {
    Node* t = tile(i);
    ASSERT_NE(t, nullptr);
    run("tap " + std::to_string(t->x) + " " + std::to_string(t->y));
    if (waitMs > 0) run("wait " + std::to_string(waitMs));
  }
  // Reading also clears: each call counts the swipes since the previous one, and a call with its
  // result ignored just resets the count.
  int swipes() {
    int n = 0;
    for (auto& e : drive->engine().mixer().takeStartedEffects()) n += e == "sounds/effect_button_swipe_1.mp3";
    return n;
  }
  // Turns every tile upright but `except`.
  void turnUpright(int except = 0) {
    // Tiles are numbered from 1, so the default exception of 0 skips none.
    for (int i = 1; i <= 15; ++i)
      for (int taps = 0; i != except && std::lround(tile(i)->rotation) != 0; ++taps) {
        // A tile at -45 needs the most taps, seven, by way of -315 to -360, which folds to 0. An
        // eighth means that taps are not taking effect, and the limit ends the loop.
        ASSERT_LT(taps, 8) << "tile " << i << " at " << tile(i)->rotation;
        tap(i);
      }
  }
};

TEST_F(PanelLevel, NoTileStartsUprightAndEachTapTurnsOneEighthBack) {
  for (int i = 1; i <= 15; ++i) {
    ASSERT_NE(tile(i), nullptr);
    const long r = std::lround(tile(i)->rotation);
    EXPECT_TRUE(r <= -45 && r >= -315 && r % 45 == 0) << "tile " << i << " at " << r;
  }
  const float before = tile(4)->rotation;
  tap(4, 0);
  tap(5, 0);  // within the first tile's turn: nothing, not even a sound
  run("wait 200");
  EXPECT_EQ(swipes(), 1);
  // The starting angle varies, so both outcomes are allowed for: -90 goes to -135, while -315
  // reaches a full turn and reads 0.
  EXPECT_FLOAT_EQ(tile(4)->rotation, before == -315 ? 0 : before - 45);
}

TEST_F(PanelLevel, TheLastTurnShowsThePanelAndLeadsOnAfterItsDelay) {
  // Brings tile 7 to one tap short of upright, so that the solving tap can be made separately with
  // its own timing.
  for (int taps = 0; std::lround(tile(7)->rotation) != -315; ++taps) {
    ASSERT_LT(taps, 8);
    tap(7);
  }
  turnUpright(7);
  EXPECT_EQ(solvedPicture(), nullptr);
  tap(7, 190);  // the solving turn has just ended
  ASSERT_NE(solvedPicture(), nullptr);
  EXPECT_LT(solvedPicture()->alpha, 0.2);
  swipes();
  tap(3);
  EXPECT_EQ(swipes(), 0);  // the solved panel takes no turns
  // The waits since the solving tap now add up to 190 + 200 + 1900 = 2290 ms without a call; the
  // next 300 ms must bring it.
  run("wait 1900");
  EXPECT_FLOAT_EQ(solvedPicture()->alpha, 1);
  EXPECT_EQ(solved, 0);
  run("wait 300");
  EXPECT_EQ(solved, 1);
  // A long wait to show that the way on is called once and does not repeat.
  run("wait 3000");
  EXPECT_EQ(solved, 1);
}

TEST_F(PanelLevel, LeavingBeforeTheDelayEndsGoesNowhereLater) {
  // With no exception this solves the panel, so the delayed way on is already pending when the
  // level is left.
  turnUpright();
  run("goto 2 9");
  run("wait 4000");
  EXPECT_EQ(solved, 0);
  EXPECT_EQ(drive->engine().scenes().current(), "section2_9");
}

TEST_F(PanelLevel, ReturningDrawsNewAnglesNoneUpright) {
  // Leaves all tiles at 0, so angles carried over from this visit would fail the check at the end.
  turnUpright();
  run("goto 2 9");
  run("wait 600");
  run("goto 2 12");
  run("wait 1600");
  for (int i = 1; i <= 15; ++i) EXPECT_NE(std::lround(tile(i)->rotation), 0) << "tile " << i;
}

}  // namespace
}  // namespace qv
