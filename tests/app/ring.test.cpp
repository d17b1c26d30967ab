// The ring of bands (1_13): which band a tap turns, a turn at a time, and the
// way on once all five agree.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "levels/families/ring_of_bands.hpp"

namespace qv {
namespace {

TEST(BandRing, EightStepsMakeATurnAndTheBandsAgreeOnlyAtOneStep) {
  levels::BandRing ring({2, 7, 4}, 8);
  for (int i = 0; i < 8; ++i) ring.turn(1);
  EXPECT_EQ(ring.step(1), 7);
  ring.turn(1);
  EXPECT_EQ(ring.step(1), 0);
  EXPECT_FLOAT_EQ(ring.degrees(0), 90);
  EXPECT_FALSE(ring.aligned());
  for (int i = 0; i < 2; ++i) ring.turn(1);
  for (int i = 0; i < 6; ++i) ring.turn(2);
  EXPECT_TRUE(ring.aligned());
}

struct RingLevel : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  nlohmann::json run(const std::string& line) { return runChecked(drive, line); }
  core::Game& game = drive.game();
  int solved = 0;

  void SetUp() override {
    run("wait 300");
    run("goto 1 13");
    run("wait 1600");
    ASSERT_EQ(drive.engine().scenes().current(), "section1_13");
    auto next = game.navigation.correctAnswer;
    game.navigation.correctAnswer = [this, next] {
      ++solved;
      next();
    };
  }
  Vec2 pivot() const { return {game.geometry.middleX, game.geometry.middleY - 25}; }
  // A tap `radius` points right of the pivot, and the time for its turn.
  void tapAt(float radius, float waitMs = 250) {
    Vec2 p = pivot();
    run("tap " + std::to_string(p.x + radius) + " " + std::to_string(p.y));
    run("wait " + std::to_string(static_cast<int>(waitMs)));
  }
  std::vector<float> rotations() {
    std::vector<float> out(5);
    for (const auto& n : game.puzzleGroup->children())
      if (auto* image = dynamic_cast<ImageNode*>(n.get()))
        for (int i = 1; i <= 5; ++i)
          if (image->path == "images/1_13/" + std::to_string(i) + ".png") out[i - 1] = image->rotation;
    return out;
  }
};

// Radii in the middle of each band: the centre, and between the discs' edges.
constexpr float kBand[] = {10, 45, 78, 110, 142};

TEST_F(RingLevel, ATapTurnsTheBandUnderItByAnEighthAndATapDuringATurnIsDropped) {
  EXPECT_EQ(rotations(), (std::vector<float>{90, 315, 180, 45, 270}));
  tapAt(kBand[0]);
  tapAt(kBand[3]);
  EXPECT_EQ(rotations(), (std::vector<float>{135, 315, 180, 90, 270}));
  EXPECT_EQ(drive.engine().mixer().takeStartedEffects().back(), "sounds/effect_button_swipe_1.mp3");
  tapAt(kBand[2], 0);    // the turn runs for 200 ms ...
  tapAt(kBand[2], 250);  // ... and this tap lands within it
  EXPECT_EQ(rotations()[2], 225);
}

TEST_F(RingLevel, EightTapsBringABandBackAndItsTurnNeverPasses315) {
  for (int i = 0; i < 8; ++i) {
    tapAt(kBand[1]);
    EXPECT_LE(rotations()[1], 315);
  }
  EXPECT_EQ(rotations()[1], 315);
}

// 14 taps that bring every band to 90 degrees: ring 2 three times, 3 six, 4 once, 5 four.
void alignAllBut(RingLevel& t, int lastRing) {
  const int taps[] = {0, 3, 6, 1, 4};
  for (int ring = 0; ring < 5; ++ring)
    for (int i = 0; i < taps[ring] - (ring == lastRing ? 1 : 0); ++i) t.tapAt(kBand[ring]);
}

TEST_F(RingLevel, TheTapThatAlignsAllFiveLeadsOnHalfASecondAfterItsTurnAndLaterTapsDoNothing) {
  alignAllBut(*this, 4);
  tapAt(kBand[4], 200);  // the last turn ends
  EXPECT_EQ(rotations(), (std::vector<float>{90, 90, 90, 90, 90}));
  tapAt(kBand[0], 400);  // solved: no more turns; 450 ms since the turn ended
  EXPECT_EQ(rotations()[0], 90);
  EXPECT_EQ(solved, 0);
  run("wait 100");
  EXPECT_EQ(solved, 1);
  run("wait 1500");
  EXPECT_EQ(drive.engine().scenes().current(), "section1_14");
}

TEST_F(RingLevel, LeavingThroughTheLevelListBeforeTheDelayEndsKeepsTheWinFromRunning) {
  alignAllBut(*this, 4);
  tapAt(kBand[4], 300);
  run("goto 1 7");
  run("wait 2000");
  EXPECT_EQ(solved, 0);
  EXPECT_EQ(drive.engine().scenes().current(), "section1_7");
}

}  // namespace
}  // namespace qv
