// The sequence lock and its press flash: the rule on its own, then the
// instrument wall (1_17) and the night round (1_25) as a player presses them.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "levels/families/sequence_lock.hpp"

namespace qv {
namespace {
using levels::SequenceLock;
using Outcome = SequenceLock::Outcome;

// Each case feeds its presses to a fresh lock and compares the whole list of outcomes at once, so
// a rule that goes wrong midway shows in the answers after it too.
TEST(SequenceLockRule, PressesAgainstTheExpectedOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> expected;
    // Handed to the lock as its second argument. When true, the same letter twice running counts
    // only if the object number differs from that of the press before.
    bool fromAnotherObject;
    std::vector<std::pair<std::string, int>> presses;
    std::vector<Outcome> outcomes;
  };
  // Traced for the first case: "1" is right, the second "1" comes where "2" is due and clears the
  // progress, so the "2" after it is held against "1" and is wrong as well. In the last case the
  // wrong press also clears the remembered object, which is why object 1 is right again on the
  // third press.
  const Case cases[] = {
      {"a repeated first symbol is wrong and empties the progress",
       {"1", "2"},
       false,
       {{"1", 0}, {"1", 0}, {"2", 0}},
       {Outcome::Right, Outcome::Wrong, Outcome::Wrong}},
      {"the wrong press is not the first of a new attempt",
       {"a", "b", "a"},
       false,
       {{"a", 0}, {"a", 0}, {"b", 0}},
       {Outcome::Right, Outcome::Wrong, Outcome::Wrong}},
      {"an open lock stays open",
       {"a", "b"},
       false,
       {{"a", 0}, {"b", 0}, {"x", 0}},
       {Outcome::Right, Outcome::Opened, Outcome::AlreadyOpen}},
      {"a repeated letter must come from another object",
       {"o", "o"},
       true,
       {{"o", 1}, {"o", 1}, {"o", 1}, {"o", 2}},
       {Outcome::Right, Outcome::Wrong, Outcome::Right, Outcome::Opened}},
  };
  for (const Case& c : cases) {
    SequenceLock lock(c.expected, c.fromAnotherObject);
    std::vector<Outcome> got;
    for (auto& [symbol, object] : c.presses) got.push_back(lock.press(symbol, object));
    EXPECT_EQ(got, c.outcomes) << c.what;
  }
}

struct LockLevel : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  nlohmann::json run(const std::string& line) { return runChecked(drive, line); }
  core::Game& game = drive.game();
  // Counts calls of the wrapped correctAnswer, over the whole test.
  int solved = 0;

  void SetUp() override { run("wait 300"); }  // the splash loads the sounds
  void enter(int sub) {
    run("goto 1 " + std::to_string(sub));
    run("wait 1600");
    ASSERT_EQ(drive.engine().scenes().current(), "section1_" + std::to_string(sub));
    // The handler is copied before it is replaced, so the wrapper calls the earlier one and not
    // itself.
    auto next = game.navigation.correctAnswer;
    game.navigation.correctAnswer = [this, next] {
      ++solved;
      next();
    };
    // Drops the sounds started on the way in, so that the first beeps() holds the test's own
    // presses alone.
    drive.engine().mixer().takeStartedEffects();
  }
  // The offset is in points from the middle of the screen. A wait of 0 lets a test look at a flash
  // before it fades.
  void tap(Vec2 offset, int waitMs = 100) {
    Vec2 p{game.geometry.middleX + offset.x, game.geometry.middleY + offset.y};
    run("tap " + std::to_string(p.x) + " " + std::to_string(p.y));
    run("wait " + std::to_string(waitMs));
  }
  // Takes the sounds away as it reads them, so each call tells only of presses since the last. A
  // sound that is neither beep keeps its path and so fails the comparison by name.
  std::vector<std::string> beeps() {
    std::vector<std::string> out;
    for (auto& e : drive.engine().mixer().takeStartedEffects())
      out.push_back(e == "sounds/effect_button_beep_A.mp3"   ? "right"
                    : e == "sounds/effect_button_beep_B.mp3" ? "wrong"
                                                             : e);
    return out;
  }
  // The flash circles on top of the stage.
  std::vector<ImageNode*> flashes() {
    // The pointers are borrowed from the stage: ask again after a wait, since a faded flash is
    // gone.
    std::vector<ImageNode*> out;
    for (auto& n : drive.engine().stage().children())
      if (auto* image = dynamic_cast<ImageNode*>(n.get()); image && image->path.starts_with("images/1_17/circle_"))
        out.push_back(image);
    return out;
  }
};

// Listed in the order the lock expects, so walking the array opens it.
const Vec2 kZones[] = {{83, -162}, {83, 108}, {-60, 175}, {-60, -38}, {83, -38}};

TEST_F(LockLevel, TheWallTakesItsZonesInOrderAndAWrongPressStartsOver) {
  enter(17);
  tap(kZones[0]);
  tap(kZones[0]);
  tap(kZones[1]);  // the round starts again at zone 1
  EXPECT_EQ(beeps(), (std::vector<std::string>{"right", "wrong", "wrong"}));
  for (int z : {0, 1, 2, 3}) tap(kZones[z]);
  tap(kZones[2]);
  EXPECT_EQ(beeps(), (std::vector<std::string>{"right", "right", "right", "right", "wrong"}));
  tap({-140, -200});  // bare wall
  EXPECT_TRUE(beeps().empty());
}

TEST_F(LockLevel, TheWholeRoundLeadsOnAtOnceAndOnlyOnce) {
  enter(17);
  for (const Vec2& z : kZones) tap(z, 60);
  EXPECT_EQ(solved, 1);
  tap(kZones[4], 100);  // during the cross-fade
  EXPECT_EQ(solved, 1);
  run("wait 1200");
  EXPECT_EQ(drive.engine().scenes().current(), "section1_18");
}

TEST_F(LockLevel, APressDipsItsMarkerAndFlashesTheZonesColourAtTheMarkersSize) {
  enter(17);
  struct Expect {
    int zone;
    const char* image;
    float size;
  };
  // Zones 2 and 5 are both out of turn here, so this also holds that a wrong press flashes.
  for (Expect e : {Expect{1, "images/1_17/circle_blue.png", 64}, Expect{4, "images/1_17/circle_orange.png", 16}}) {
    tap(kZones[e.zone], 0);
    auto now = flashes();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->path, e.image);
    EXPECT_EQ(now[0]->width, e.size);
    EXPECT_NEAR(now[0]->x, game.geometry.middleX + kZones[e.zone].x, 0.5);
    run("wait 450");
    EXPECT_TRUE(flashes().empty());  // faded and gone
  }
  Node* marker = nullptr;
  for (auto& n : game.puzzleGroup->children())
    if (n->width == 80) marker = n.get();
  ASSERT_NE(marker, nullptr);
  tap(kZones[0], 0);
  EXPECT_LT(marker->alpha, 0.6);  // zone 1's marker has dipped
  run("wait 450");
  EXPECT_FLOAT_EQ(marker->alpha, 1);
  EXPECT_FLOAT_EQ(marker->xScale, 1);
}

// Each button stands 65 points from (0, -15): north is -15 - 65 = -80, south -15 + 65 = 50.
const std::map<std::string, Vec2> kCompass = {{"e", {65, -15}}, {"s", {0, 50}}, {"w", {-65, -15}}, {"n", {0, -80}}};

TEST_F(LockLevel, TheRoundCanBeWalkedWhileTheButtonsGrowAndFlashesGoldAtTheirFullSize) {
  // enter() is not used, as its 1600 ms would let the buttons finish growing.
  run("goto 1 25");
  run("wait 1010");  // the cross-fade ends; the buttons are still growing
  auto next = game.navigation.correctAnswer;
  game.navigation.correctAnswer = [this, next] {
    ++solved;
    next();
  };
  drive.engine().mixer().takeStartedEffects();
  tap(kCompass.at("n"), 0);
  EXPECT_EQ(beeps(), (std::vector<std::string>{"right"}));
  ASSERT_EQ(flashes().size(), 1u);
  EXPECT_EQ(flashes()[0]->path, "images/1_17/circle_gold.png");
  EXPECT_EQ(flashes()[0]->width, 90);
  // With the north pressed above, the round is n, e, n, w, n, e.
  for (const char* step : {"e", "n", "w", "n", "e"}) tap(kCompass.at(step));
  EXPECT_EQ(solved, 1);
}

TEST_F(LockLevel, TheButtonsGoWithThePictureToTheCodeScreenAndBack) {
  enter(25);
  auto& g = game.geometry;
  run("drag " + std::to_string(g.middleX + 120) + " " + std::to_string(g.middleY + 150) + " " +
      std::to_string(g.middleX + 40) + " " + std::to_string(g.middleY + 150) + " 200");
  run("wait 600");
  EXPECT_LT(game.puzzleGroup->x, -g.width / 2);
  tap(kCompass.at("n"));  // the code screen lies there now
  EXPECT_TRUE(beeps().empty());
  tap({0, 0}, 600);  // a tap on the code screen brings the picture back
  EXPECT_FLOAT_EQ(game.puzzleGroup->x, game.origX);
  // North is the first leg, so a right beep also shows that the tap on the code screen did not
  // count; otherwise east would be due.
  tap(kCompass.at("n"));
  EXPECT_EQ(beeps(), (std::vector<std::string>{"right"}));
}

TEST_F(LockLevel, ARevisitStartsTheRoundAfresh) {
  enter(25);
  tap(kCompass.at("n"));
  run("goto 1 23");
  run("wait 600");
  enter(25);
  tap(kCompass.at("e"));  // the second leg would be right had the first been kept
  EXPECT_EQ(beeps(), (std::vector<std::string>{"wrong"}));
}

}  // namespace
}  // namespace qv
