// The rate prompt between chapters, through the driver: the three answers,
// where each carries the player, and a press that acts only once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// The next chapter's first level as the chapters will make it: it records where it was made.
struct NextChapter : Scene {
  core::Game& game;
  // Refers to the fixture's vector, so entries outlive the scene: a chapter built twice leaves its
  // name twice, which the double press test relies on.
  std::vector<std::string>& made;
  NextChapter(core::Game& g, std::vector<std::string>& m) : game(g), made(m) {}
  void create() override { made.push_back(name()); }
  void enter() override {
    // The timer is tied to this scene through whileAlive(). It clears the scene that came before,
    // which is how the prompt gets removed after the way on.
    game.engine.timers().after(500, whileAlive(), [this] { scenes().remove(scenes().previous()); });
  }
};

constexpr const char* kClick = "sounds/effect_clickForward.mp3";

struct RatePrompt : DrivenGame {
  std::vector<std::string> made;

  // Starts the game afresh, so tests may call it once per case. The three scenes are defined after
  // start() because they go to the engine that drive holds then; with false the build's own set of
  // scenes is left as it is.
  void launch(bool nextChapters = true) {
    start();
    if (nextChapters)
      for (const char* s : {"section2_1", "section3_1", "section4_1"})
        drive->engine().scenes().define(s, [this] { return std::make_unique<NextChapter>(drive->game(), made); });
    run("wait 1500");
  }

  // What a chapter's end screen does when its start button is pressed.
  void endChapter(std::optional<int> section) {
    // Sets the navigation by hand instead of playing a chapter. An empty section stands for a
    // prompt reached from no chapter. The scene is entered directly, so the stored value has no
    // say in whether the prompt appears.
    auto& nav = drive->game().navigation;
    nav.section = section;
    nav.sub = 26;
    drive->engine().scenes().go("ask_review", Transition::crossFade(1000));
    run("wait 1100");
    run("state");  // forget what was played on the way here
  }
  // The left button's picture, or "" when neither of its pictures shows.
  std::string leftButton() {
    // Doubles as a check that the prompt is up: an empty result fails any comparison with a
    // picture path.
    json shown = run("objects");
    for (auto& o : shown["objects"]) {
      std::string image = o.value("image", "");
      if (image == "images/later.png" || image == "images/no_thanks.png") return image;
    }
    return "";
  }
  // Both pictures of the left button sit at the same place, so one tap serves "later" and "no
  // thanks".
  void tapLeft() { run("tap 100 338"); }
  void tapRate() { run("tap 220 338"); }
  static int count(const json& list, const std::string& what) {
    return static_cast<int>(std::count(list.begin(), list.end(), what));
  }
};

TEST_F(RatePrompt, APlayerWhoAlwaysPostponesIsAskedAfterEachChapterThenNoMore) {
  struct Step {
    int chapter;
    const char* shown;
    const char* stored;
    const char* next;
    int section, sub;  // the navigation state the next chapter is made with
  };
  // Nothing is stored beforehand. The first postponement writes 1, the second 2, and the third,
  // under the other picture, writes -1 in place of 3.
  const Step steps[] = {{1, "images/later.png", "1", "section2_1", 2, 1},
                        {2, "images/later.png", "2", "section3_1", 3, 1},
                        {3, "images/no_thanks.png", "-1", "section4_1", 4, 1}};
  launch();
  // One launch serves all three steps, so each continues from the value the one before it stored;
  // their order matters.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.chapter);
    endChapter(s.chapter);
    EXPECT_EQ(leftButton(), s.shown);
    tapLeft();
    run("wait 1100");
    json state = run("state");
    EXPECT_EQ(file("ask_review"), s.stored);
    EXPECT_EQ(state["scene"], s.next);
    EXPECT_EQ(made.back(), s.next);
    EXPECT_EQ(drive->game().navigation.section, s.section);
    EXPECT_EQ(drive->game().navigation.sub, s.sub);
    // The count covers this press alone, since endChapter() read the state once already and so
    // dropped earlier sounds.
    EXPECT_EQ(count(state["effects"], kClick), 1);
    EXPECT_TRUE(state["opened"].empty());
    // Gives the 500 ms timer in NextChapter::enter time to run out before the prompt is looked up.
    run("wait 600");
    EXPECT_EQ(drive->engine().scenes().find("ask_review"), nullptr);  // the next chapter removed it
  }
}

TEST_F(RatePrompt, RatingOpensTheReviewPageSetsNeverAgainAndGoesOn) {
  struct Case {
    std::optional<int> chapter;
    const char* next;
  };
  // The last case has no chapter to go on from, so the prompt leads to the title.
  for (Case c :
       {Case{1, "section2_1"}, Case{2, "section3_1"}, Case{3, "section4_1"}, Case{std::nullopt, "selectLevel"}}) {
    SCOPED_TRACE(c.next);
    // Stored anew for each case, because the case before it ended with -1 in the file.
    store("ask_review", "1");
    launch();
    endChapter(c.chapter);
    tapRate();
    run("wait 1100");
    json state = run("state");
    const std::string& review = drive->game().links.reviewLink;
    ASSERT_FALSE(review.empty());
    EXPECT_EQ(state["opened"], json::array({review}));
    EXPECT_EQ(file("ask_review"), "-1");
    EXPECT_EQ(state["scene"], c.next);
    EXPECT_EQ(count(state["effects"], kClick), 1);
  }
}

TEST_F(RatePrompt, AStoredValueOutsideTheStepsShowsLaterAndIsLeftAsItIs) {
  // A word, a fraction and the never-again value: none is a step that can be counted up, so
  // pressing "later" must not write 0, 1 or any other number over them.
  for (const char* stored : {"soon", "1.5", "-1"}) {
    SCOPED_TRACE(stored);
    store("ask_review", stored);
    launch();
    endChapter(1);
    EXPECT_EQ(leftButton(), "images/later.png");
    tapLeft();
    run("wait 1100");
    EXPECT_EQ(file("ask_review"), stored);
    EXPECT_EQ(run("state")["scene"], "section2_1");
  }
}

TEST_F(RatePrompt, ASecondReleaseDuringTheFadeActsNoMore) {
  struct Case {
    bool rate;
    const char* stored;
    size_t opened;
  };
  for (Case c : {Case{false, "1", 0}, Case{true, "-1", 1}}) {
    SCOPED_TRACE(c.rate ? "rate" : "later");
    // Both cases begin with no stored value; otherwise the second would start from the 1 that the
    // first wrote. Removing a file that does not exist is no error here.
    fs::remove(data / "ask_review.txt");
    made.clear();
    launch();
    endChapter(1);
    // The presses are 150 ms apart, so the second falls inside the fade begun by the first, and
    // the fade is still running when changing() is read.
    for (int press = 0; press < 2; ++press) {
      c.rate ? tapRate() : tapLeft();
      run("wait 150");
    }
    EXPECT_TRUE(drive->engine().scenes().changing());  // the fade was not cut short
    run("wait 1000");
    json state = run("state");
    // A second "later" that counted would have moved the value on to 2.
    EXPECT_EQ(file("ask_review"), c.stored);
    EXPECT_EQ(state["opened"].size(), c.opened);
    EXPECT_EQ(count(state["effects"], kClick), 1);
    EXPECT_EQ(made, std::vector<std::string>{"section2_1"});
  }
}

TEST_F(RatePrompt, ANextChapterNotInTheBuildLeadsBackToTheTitleAndSaysSo) {
  launch(false);
  endChapter(2);  // chapter 3 is not in the build yet
  tapLeft();
  run("wait 1100");
  json state = run("state");
  EXPECT_EQ(state["scene"], "selectLevel");
  EXPECT_TRUE(state["section"].is_null());
  // The postponement is stored even though the chapter it leads to cannot be opened.
  EXPECT_EQ(file("ask_review"), "1");
  const auto& console = drive->console();
  EXPECT_TRUE(std::any_of(console.begin(), console.end(), [](const std::string& l) {
    return l.find("chapter 3 is not in this build") != std::string::npos;
  }));
}

}  // namespace
}  // namespace qv
