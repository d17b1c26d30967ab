// The tutorial, levels 1 to 5, played through the driver as a new player
// would: the HUD coming in step by step, the terminal's question settling,
// the marked circle, the sequence the bar uncovers, the four letters and the
// ring card, and what changes once the tutorial has been solved.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"
#include "hud/shell.hpp"
#include "levels/families/scramble_reveal.hpp"
#include "levels/families/sequence_lock.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using levels::SequenceLock;
using nlohmann::json;

// Places on the 320 x 480 canvas of a 640 x 1136 screen.
constexpr const char* kArm = "tap 160 280";  // row y: the arm button, then the yes button under it
constexpr const char* kNo = "tap 160 360";
constexpr const char* kUpper = "tap 160 200";
// The same point as kArm; which button it meets depends on the level on show.
constexpr const char* kLower = "tap 160 280";
// At 320 points wide this screen is 568 tall, so y = 502 is below the canvas and still on the
// screen.
constexpr const char* kBar = "tap 160 502";
const char* const kRings[4] = {"tap 179 101", "tap 265 193", "tap 218 238", "tap 141 330"};

struct Tutorial : ::testing::Test {
  fs::path data = [] {
    // mkdtemp writes the real name over the X's, so the pattern has to be a string it can change.
    std::string pattern = (fs::temp_directory_path() / "tutorial-test-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  std::unique_ptr<drive::Harness> drive;

  void SetUp() override { launch(); }
  void TearDown() override {
    drive.reset();
    fs::remove_all(data);
  }
  void launch() {
    drive = std::make_unique<drive::Harness>(drive::Options{.data = data});
    run("wait 1500");
  }
  json run(const std::string& line) { return runChecked(*drive, line); }
  // Reading the state also empties its list of effects, so a call made just to look at "sub" drops
  // the sounds played so far.
  json state() { return run("state"); }
  std::vector<std::string> effects() { return state()["effects"].get<std::vector<std::string>>(); }
  bool played(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), "sounds/" + name + ".mp3") != list.end();
  }
  std::string stored(const std::string& key) {
    std::ifstream in(data / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  hud::Shell& shell() { return *hud::shellOf(drive->game()); }
  bool toolButtonShown() { return shell().tool_arrow_button.button->visible; }
  // The question can't be looked up by its words while it is noise. Its length of 20 and its
  // height on the canvas hold throughout, and "" means that no such line is on show.
  std::string question() {
    json shown = run("objects");
    for (auto& o : shown["objects"])
      if (o.contains("text") && o["text"].get<std::string>().size() == 20 && o["y"].get<double>() > 200 &&
          o["y"].get<double>() < 230)
        return o["text"];
    return "";
  }
  // Levels 1 to 3 as a player solves them, leaving level 4 on show.
  void throughTheFirstThree() {
    run("goto 1 1");
    run("wait 1600");
    run(kArm);
    run("wait 600");
    run(kArm);  // the arm button has faded: this is yes
    run("wait 2400");
    run(kUpper);
    // The circle pressed in level 2 lingers over this spot and would swallow the first presses of
    // the sequence.
    run("wait 900");
    for (const char* press : {kUpper, kLower, kLower, kUpper, kLower, kUpper}) run(press);
    run("wait 600");
  }
};

TEST(ScrambleLineRule, SettlesOneCharacterEveryFourTicksAndStopsOnTheWholeText) {
  std::mt19937 random(7);
  // The noise letters A and B don't occur in the target, so a settled character can't be there by
  // chance.
  levels::ScrambleLine reveal("OPEN?", "AB");
  std::vector<int> shownAfter;
  std::string line;
  for (int tick = 1; !reveal.done(); ++tick) {
    line = reveal.tick(random);
    ASSERT_EQ(line.size(), 5u);
    // Tick t must show at least 1 + (t - 1) / 4 settled characters: one at ticks 1 to 4, two from
    // tick 5, all five from tick 17. The limit of 20 below stops the loop if the reveal doesn't
    // end.
    ASSERT_EQ(line.substr(0, static_cast<size_t>((tick - 1) / 4 + 1)),
              std::string("OPEN?").substr(0, static_cast<size_t>((tick - 1) / 4 + 1)));
    ASSERT_LE(tick, 20);
  }
  EXPECT_EQ(line, "OPEN?");
  reveal.restart();
  EXPECT_EQ(reveal.tick(random).substr(0, 1), "O");
  EXPECT_EQ(reveal.shown(), 1);
}

TEST(SequenceLockRule, AWrongPressStartsOverAndIsNotTheFirstPressOfANewTry) {
  struct Case {
    std::vector<std::string> presses;
    SequenceLock::Outcome last;
    size_t progress;
  };
  const std::vector<Case> cases = {
      {{"u", "l"}, SequenceLock::Outcome::Right, 2},
      {{"u", "u"}, SequenceLock::Outcome::Wrong, 0},
      {{"u", "u", "l"}, SequenceLock::Outcome::Wrong, 0},  // l is not the first symbol: still empty
      {{"u", "l", "u", "u", "l"}, SequenceLock::Outcome::Right, 2},
      {{"u", "l", "l"}, SequenceLock::Outcome::Opened, 3},
      {{"u", "l", "l", "u"}, SequenceLock::Outcome::AlreadyOpen, 3},
  };
  for (const Case& c : cases) {
    // A fresh lock for every case, and just the last outcome is compared. In the third case the
    // second u empties the progress; had it also counted as a new first press, the l would be
    // Right with progress 2.
    SequenceLock lock({"u", "l", "l"});
    SequenceLock::Outcome last = SequenceLock::Outcome::AlreadyOpen;
    for (const auto& p : c.presses) last = lock.press(p);
    EXPECT_EQ(last, c.last) << c.presses.size() << " presses";
    EXPECT_EQ(lock.progress(), c.progress) << c.presses.size() << " presses";
  }
}

TEST_F(Tutorial, ANewPlayerMeetsTheBarOnlyAtTheFourLettersAndTappingItClearsThePlaceholder) {
  EXPECT_EQ(stored("unlocked_1_5"), "false");
  run("goto 1 1");
  run("wait 1600");
  EXPECT_EQ(state()["music"][0], "sounds/loop_binaural_1.mp3");
  EXPECT_FALSE(shell().basic_input->visible);
  EXPECT_FALSE(toolButtonShown());
  // Level 4 is reached by playing, not by goto, so the bar has to come in the way a new player
  // gets it.
  throughTheFirstThree();
  json s = state();
  EXPECT_EQ(s["sub"], 4);
  EXPECT_EQ(s["bar"], "- - - -");
  EXPECT_TRUE(shell().basic_input->visible);
  EXPECT_FLOAT_EQ(shell().basic_input->alpha, 0.8f);
  EXPECT_FALSE(toolButtonShown());
  EXPECT_EQ(stored("unlocked_1_4"), "true");
  run(kBar);
  run("wait 600");
  EXPECT_EQ(state()["bar"], "");
  run("type vane");
  run("submit");
  run("wait 1100");
  EXPECT_EQ(state()["scene"], "section1_5");
  EXPECT_FALSE(toolButtonShown());  // closing the keyboard kept the tool button away
}

TEST_F(Tutorial, OnceTheTutorialIsDoneEveryLevelShowsTheBarAndTheToolButtonAndLevelFourKeepsTheText) {
  run("goto 1 1");
  run("wait 100");
  drive->game().fileHandler.setValue("unlocked_1_5", "true");
  // The level is entered a second time because the expectations are about what entering does once
  // the flag is set.
  run("goto 1 1");
  run("wait 1600");
  EXPECT_TRUE(shell().basic_input->visible);
  EXPECT_TRUE(toolButtonShown());
  // A new player finds "- - - -" here on entering level 4; with the tutorial done, the player's
  // own text must survive.
  shell().text->setText("kept");
  run("goto 1 4");
  run("wait 1600");
  EXPECT_EQ(state()["bar"], "kept");
  EXPECT_TRUE(toolButtonShown());
  run("goto 1 5");
  run("wait 1600");
  EXPECT_TRUE(toolButtonShown());
}

TEST_F(Tutorial, TheTerminalsQuestionSettlesWhenArmedAndNoSendsItBackToNoise) {
  run("goto 1 1");
  run("wait 1600");
  const std::string full = "OPEN THE NIGHT LOGS?";
  EXPECT_NE(question(), full);
  run(kArm);
  run("wait 1200");  // some forty ticks: about half the question
  std::string half = question();
  EXPECT_EQ(half.substr(0, 5), full.substr(0, 5));
  EXPECT_NE(half, full);
  run(kNo);
  EXPECT_TRUE(played(effects(), "effect_button_aura_B"));
  run("wait 3000");
  EXPECT_NE(question().substr(0, 5), full.substr(0, 5)) << "the scramble runs on and nothing settles";
  run(kArm);
  // At about 30 ms a tick, 200 ms settle two characters, so the first five can't be right yet. A
  // reveal that went on from where it stopped would show some ten at once.
  run("wait 200");
  EXPECT_NE(question().substr(0, 5), full.substr(0, 5)) << "a second arm starts from the first character";
  // The twentieth character settles on tick 77, about 2.3 seconds after arming.
  run("wait 2500");
  EXPECT_EQ(question(), full);
  run(kArm);  // the yes button, now the arm button has gone
  EXPECT_TRUE(played(effects(), "effect_button_aura_D"));
  EXPECT_EQ(state()["sub"], 2);
  run("wait 1500");
  run(kNo);  // where the no button was: level 2's lower circle, never the terminal
  // Read once and kept, since a second read would find the list empty.
  std::vector<std::string> after = effects();
  EXPECT_FALSE(played(after, "effect_button_aura_B"));
  EXPECT_TRUE(played(after, "effect_button_void"));
}

TEST_F(Tutorial, TheTerminalsRuleHoldsItsHeaderAndStatusLinesOnEveryScreen) {
  for (auto [w, h] : {std::pair{640, 960}, {1080, 2340}, {1536, 2048}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // Reset first: a plain assignment would build the new harness while the old one still had the
    // same data folder.
    drive.reset();
    drive = std::make_unique<drive::Harness>(drive::Options{.width = w, .height = h, .data = data});
    run("wait 1500");
    run("goto 1 1");
    run("wait 1600");
    const json screen = run("state")["screen"];
    std::optional<json> rule;
    std::vector<json> texts;
    const json shown = run("objects");
    for (const json& o : shown["objects"]) {
      if (o.value("name", "") == "terminalRule") rule = o;
      if (o.contains("text") && o["layer"] == "level") texts.push_back(o);
    }
    ASSERT_TRUE(rule);
    // x and y are centres, so half the width or height leads to an edge.
    const double rx = (*rule)["x"], ry = (*rule)["y"], rw = (*rule)["w"], rh = (*rule)["h"];
    EXPECT_GT(rx - rw / 2, screen["left"].get<double>()) << "inside the screen";
    EXPECT_LT(ry + rh / 2, screen["bottom"].get<double>());
    // Without enough texts the loop below would prove nothing.
    EXPECT_GE(texts.size(), 4u);
    for (const json& t : texts) {
      const double x = t["x"], y = t["y"], tw = t["w"], th = t["h"];
      EXPECT_GT(y - th / 2, ry - rh / 2) << t["text"];
      EXPECT_LT(y + th / 2, ry + rh / 2) << t["text"];
      EXPECT_GT(x - tw / 2, rx - rw / 2) << t["text"];
      EXPECT_LT(x + tw / 2, rx + rw / 2) << t["text"];
    }
  }
}

TEST_F(Tutorial, OnlyTheMarkedCircleMovesOnAndTheSequenceStartsOverAfterAWrongPress) {
  run("goto 1 2");
  run("wait 1600");
  // Presses on the unmarked circles must not add up to anything, however often they are repeated.
  for (int i = 0; i < 3; ++i) run(kLower), run("tap 160 360");
  EXPECT_EQ(state()["sub"], 2);
  run(kUpper);
  EXPECT_TRUE(played(effects(), "effect_button_slide_1"));
  EXPECT_EQ(state()["sub"], 3);
  EXPECT_EQ(stored("unlocked_1_3"), "true");
  run(kLower);  // the lingering circle of level 2 keeps this one
  EXPECT_TRUE(effects().empty());
  run("wait 500");
  run(kUpper);
  run(kUpper);  // wrong: the second press is the lower circle
  EXPECT_TRUE(played(effects(), "effect_button_beep_B"));
  // After the wrong press the whole sequence is due again: these five are right and leave level 3
  // on show, and the sixth opens it.
  for (const char* press : {kUpper, kLower, kLower, kUpper, kLower}) run(press);
  EXPECT_EQ(state()["sub"], 3);
  run(kUpper);
  EXPECT_EQ(state()["sub"], 4);
}

TEST_F(Tutorial, TheRingCardTurnsRingsToNoughtAndOneAndIsDoneOnlyWhenItsWinHasPlayed) {
  run("goto 1 5");
  run("wait 1600");
  EXPECT_EQ(stored("lastSub"), "5");
  // unlocked_1_3 is set on reaching level 3, but this flag stays false on reaching level 5 and
  // turns true when the ring card is done.
  EXPECT_EQ(stored("unlocked_1_5"), "false");
  // Finds the digit by its size and the height of its ring. Just rings 0 and 1 can be asked for,
  // as anything but 0 looks at the height of ring 1.
  auto digit = [this](int ring) {
    std::string shownImage;
    json shown = run("objects");
    for (auto& o : shown["objects"])
      if (o.contains("image") && o["w"] == 18 && o["h"] == 17 &&
          std::abs(o["y"].get<double>() - (ring == 0 ? 100.8 : 192.5)) < 2)
        shownImage = o["image"];
    return shownImage;
  };
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    run(kRings[0]);
    run("wait 450");
    seen.push_back(digit(0));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"images/1_5/0.png", "images/1_5/1.png", "images/1_5/0.png"}));
  run(kRings[1]);
  run(kRings[1]);  // inside the 400 ms lock: ignored
  run("wait 450");
  // Had the second press counted, the ring would show 1.
  EXPECT_EQ(digit(1), "images/1_5/0.png");
  run(kRings[0]);  // ring 1 to its goal, 1
  run("wait 450");
  // A ring shows 0 after one press and 1 after two, so rings 2 and 3 end on 1 and 0, and the card
  // reads 1 0 1 0.
  for (const char* tap : {kRings[2], "wait 450", kRings[2], "wait 450", kRings[3]}) run(tap);
  run("wait 1300");
  EXPECT_FALSE(played(effects(), "effect_transition_2"));
  run("wait 200");
  EXPECT_TRUE(played(effects(), "effect_transition_2"));
  // Counted from the last ring press, the sound falls between 1300 and 1500 ms and the flag
  // between 5300 and 5600 ms.
  run("wait 3800");
  EXPECT_EQ(stored("unlocked_1_5"), "false");
  run("wait 300");
  EXPECT_EQ(stored("unlocked_1_5"), "true");
}

TEST_F(Tutorial, LeavingTheRingCardDuringItsWinCancelsTheHookAndATypedAnswerRunsItAtOnce) {
  run("goto 1 5");
  run("wait 1600");
  // The same 1 0 1 0 from a fresh card. The last wait stops after the win's sound and well before
  // the flag is due.
  for (const char* tap : {kRings[0], "wait 450", kRings[0], "wait 450", kRings[1], "wait 450", kRings[2], "wait 450",
                          kRings[2], "wait 450", kRings[3], "wait 2000"})
    run(tap);
  run("goto 1 2");  // through the level list, mid-win
  // Long enough for the rest of the win to have run, had leaving not cancelled it.
  run("wait 6000");
  EXPECT_EQ(stored("unlocked_1_5"), "false");
  EXPECT_EQ(state()["sub"], 2);

  run("goto 1 5");
  run("wait 1600");
  run(kBar);
  run("wait 600");
  run("type 1010");
  run("submit");
  // Checked with no wait after the submit, since a typed answer doesn't go through the win's
  // delay.
  EXPECT_EQ(stored("unlocked_1_5"), "true");
}

}  // namespace
}  // namespace qv
