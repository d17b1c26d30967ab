// Level 1_22's reading card: where it catches, that it follows the finger
// anywhere else, and that it rides with the picture when the code screen is
// uncovered.
#include <gtest/gtest.h>

#include <cmath>

#include "driven_game.hpp"

namespace qv {
namespace {

constexpr Vec2 kStart{160, 240}, kSnap{131, 240};

struct GrilleLevel : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  nlohmann::json run(const std::string& line) { return runChecked(drive, line); }
  Engine& engine = drive.engine();

  void SetUp() override {
    run("wait 1500");
    run("goto 1 22");
    run("wait 1600");
  }
  Node& card() {
    for (const auto& n : drive.game().puzzleGroup->children())
      if (n->name == "grille") return *n;
    throw std::runtime_error("no grille in the puzzle layer");
  }
  Vec2 at() { return {card().x, card().y}; }
  // A finger that takes the card at its centre and moves it to each of `to` in turn.
  void drag(std::initializer_list<Vec2> to, bool release = true) {
    Vec2 grip = at();
    engine.touchCanvas(1, TouchPhase::Began, grip);
    for (Vec2 p : to) engine.touchCanvas(1, TouchPhase::Moved, p);
    if (release) engine.touchCanvas(1, TouchPhase::Ended, *std::rbegin(to));
    engine.step();
  }
};

TEST_F(GrilleLevel, TheCardCatchesOnlyWithinFivePointsOfItsPlace) {
  ASSERT_FLOAT_EQ(at().x, kStart.x);
  struct Case {
    Vec2 wouldBe;
    bool caught;
  };
  const Case cases[] = {
      {{kSnap.x + 5, kSnap.y}, false},  // exactly five away
      {{kSnap.x + 4.9f, kSnap.y}, true},
      {{kSnap.x - 3, kSnap.y + 3.9f}, true},      // 4.92 away, at a slant
      {{kSnap.x - 3.6f, kSnap.y - 3.6f}, false},  // 5.09 away
  };
  for (const Case& c : cases) {
    drag({c.wouldBe});
    Vec2 expected = c.caught ? kSnap : c.wouldBe;
    EXPECT_FLOAT_EQ(at().x, expected.x) << c.wouldBe.x << "," << c.wouldBe.y;
    EXPECT_FLOAT_EQ(at().y, expected.y) << c.wouldBe.x << "," << c.wouldBe.y;
    drag({kStart});
  }
}

TEST_F(GrilleLevel, ACardDraggedPastItsPlaceStaysUnderTheFingerAnywhere) {
  // Taken off-centre, over its place and on to the screen's far corner.
  engine.touchCanvas(1, TouchPhase::Began, {kStart.x + 40, kStart.y + 50});
  engine.touchCanvas(1, TouchPhase::Moved, {kSnap.x + 40, kSnap.y + 50});
  EXPECT_FLOAT_EQ(at().x, kSnap.x);
  engine.touchCanvas(1, TouchPhase::Moved, {310, 470});
  engine.touchCanvas(1, TouchPhase::Ended, {310, 470});
  EXPECT_FLOAT_EQ(at().x, 270);
  EXPECT_FLOAT_EQ(at().y, 420);
  // A touch that begins and ends near the place, without a move there, does not catch it.
  drag({{kSnap.x + 2, kSnap.y}}, false);
  EXPECT_FLOAT_EQ(at().x, kSnap.x);
  engine.touchCanvas(1, TouchPhase::Moved, {kSnap.x + 30, kSnap.y});
  engine.touchCanvas(1, TouchPhase::Ended, {kSnap.x + 30, kSnap.y});
  EXPECT_FLOAT_EQ(at().x, kSnap.x + 30);
}

TEST_F(GrilleLevel, TheCardKeepsItsTouchesFromThePictureAndRidesWithIt) {
  drag({{kSnap.x - 60, kSnap.y}});  // a leftward drag of the card is no swipe of the picture
  drag({kSnap});
  Group& puzzle = *drive.game().puzzleGroup;
  EXPECT_FLOAT_EQ(puzzle.x, 0);
  ASSERT_FLOAT_EQ(at().x, kSnap.x);

  run("drag 280 440 200 440 200");  // the picture, below the card
  run("wait 600");
  EXPECT_LT(puzzle.x, -300);
  EXPECT_LT(card().contentBounds().x + card().contentBounds().w, 0);  // gone aside with it
  run("tap 160 240");                                                 // the code screen sends the picture back
  run("wait 600");
  EXPECT_FLOAT_EQ(puzzle.x, 0);
  Rect b = card().contentBounds();
  EXPECT_FLOAT_EQ(b.x + b.w / 2, kSnap.x);
  EXPECT_FLOAT_EQ(at().x, kSnap.x);

  // Caught again while the picture stood aside partway: the card still catches at its place on the picture.
  engine.touchCanvas(2, TouchPhase::Began, {280, 440});
  engine.touchCanvas(2, TouchPhase::Moved, {270, 440});
  ASSERT_FLOAT_EQ(puzzle.x, -10);
  engine.touchCanvas(1, TouchPhase::Began, {kSnap.x - 10, kSnap.y});  // the card's centre on the screen
  engine.touchCanvas(1, TouchPhase::Moved, {kSnap.x - 30, kSnap.y});
  engine.touchCanvas(1, TouchPhase::Moved, {kSnap.x - 10 + 3, kSnap.y});
  engine.touchCanvas(1, TouchPhase::Ended, {kSnap.x - 10 + 3, kSnap.y});
  EXPECT_FLOAT_EQ(at().x, kSnap.x);
  engine.touchCanvas(2, TouchPhase::Ended, {270, 440});
}

TEST_F(GrilleLevel, ComingFrom121TheUranusLoopTakesOverAndTheLetterBlinks) {
  run("goto 1 21");
  run("wait 1600");
  ASSERT_EQ(drive.engine().mixer().playingFile(2).value_or(""), "sounds/loop_binaural_1.mp3");
  drive.game().navigation.correctAnswer();
  run("wait 1600");
  EXPECT_EQ(drive.engine().scenes().current(), "section1_22");
  EXPECT_EQ(drive.engine().mixer().playingFile(1).value_or(""), "sounds/loop_uranus.mp3");
  EXPECT_FALSE(drive.engine().mixer().playingFile(2));
  EXPECT_EQ(run("state")["title"], "O");
}

}  // namespace
}  // namespace qv
