// The end of chapter 1 through the driver: what reaching it stores, hides and
// plays, where its start button leads, that one press acts once, and that
// the letter scrolls clear of the shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"
#include "hud/shell.hpp"
#include "levels/families/chapter_end.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// The next chapter's first scene as chapter 2 will make it: it records being made.
struct NextChapter : Scene {
  std::vector<std::string>& made;
  explicit NextChapter(std::vector<std::string>& m) : made(m) {}
  void create() override { made.push_back(name()); }
};

constexpr float kStartY = 52;  // the start button's centre above the screen's bottom

struct ChapterEnd : DrivenGame {
  std::vector<std::string> made;

  void launch(bool chapter2 = true, int height = 1136) {
    made.clear();
    start({.height = height});
    if (chapter2) drive->engine().scenes().define("section2_1", [this] { return std::make_unique<NextChapter>(made); });
    run("wait 1500");
  }
  void pressStart() {
    const auto& g = drive->game().geometry;
    run("tap " + std::to_string(g.middleX) + " " + std::to_string(g.bottom - kStartY));
  }
  long missingLines(const std::string& scene) {
    const auto& console = drive->console();
    return std::count_if(console.begin(), console.end(),
                         [&](const std::string& l) { return l.find("\"" + scene + "\"") != std::string::npos; });
  }
};

TEST_F(ChapterEnd, ArrivingStoresTheChapterAsDoneHidesTheHudAndPlaysItsOwnLoopAlone) {
  launch();
  // From a level that plays both channels and blinks its letter title.
  run("goto 1 19");
  run("wait 1600");
  drive->engine().scenes().go("section1_26", Transition::crossFade(1000));
  run("wait 3100");  // past the fade, where the old blink would be mid-swing
  json state = run("state");
  EXPECT_EQ(state["scene"], "section1_26");
  EXPECT_EQ(state["music"], json::array({"sounds/loop_ambient_1.mp3", nullptr, nullptr}));
  EXPECT_EQ(file("lastSection"), "1");
  EXPECT_EQ(file("lastSub"), "26");
  EXPECT_EQ(file("unlocked_1_26"), "true");

  hud::Shell& shell = *hud::shellOf(drive->game());
  EXPECT_EQ(shell.page_title->text(), "- - - -");
  EXPECT_EQ(shell.page_title->alpha, 1);  // the letter's blink was cancelled
  for (const Ref<Node>& n : {Ref<Node>(shell.basic_input), Ref<Node>(shell.text), Ref<Node>(shell.page_title),
                             Ref<Node>(shell.basic_arrow_button.button), Ref<Node>(shell.basic_arrow_button.arrow),
                             Ref<Node>(shell.tool_arrow_button.button), Ref<Node>(shell.tool_arrow_button.arrow)})
    EXPECT_FALSE(n->visible);
}

TEST_F(ChapterEnd, TheStartButtonLeadsToThePromptUntilItHasBeenSettledForGood) {
  struct Case {
    std::optional<const char*> stored;
    const char* next;
  };
  for (Case c : {Case{std::nullopt, "ask_review"}, Case{"2", "ask_review"}, Case{"someday", "ask_review"},
                 Case{"-1", "section2_1"}}) {
    SCOPED_TRACE(c.stored.value_or("(none)"));
    fs::remove(data / "ask_review.txt");
    if (c.stored) store("ask_review", *c.stored);
    launch();
    run("goto 1 26");
    run("wait 600");
    run("state");  // forget the sounds of the way here
    pressStart();
    run("wait 1100");
    json state = run("state");
    EXPECT_EQ(state["scene"], c.next);
    EXPECT_TRUE(state["effects"].empty());  // the press makes no sound
    // Chapter 1 leaves its resume point at its end until chapter 2 stores its own.
    EXPECT_EQ(file("lastSection"), "1");
    EXPECT_EQ(file("lastSub"), "26");
    EXPECT_EQ(file("ask_review"), c.stored.value_or("0"));
    const auto& nav = drive->game().navigation;
    EXPECT_EQ(nav.section, std::string(c.next) == "ask_review" ? 1 : 2);  // the prompt picks the chapter from it
    EXPECT_EQ(nav.sub, std::string(c.next) == "ask_review" ? 26 : 1);
    EXPECT_EQ(made.size(), std::string(c.next) == "ask_review" ? 0u : 1u);
  }
}

TEST_F(ChapterEnd, ASecondPressDuringTheCrossFadeChangesNothing) {
  for (const char* stored : {"0", "-1"}) {
    SCOPED_TRACE(stored);
    store("ask_review", stored);
    launch();
    run("goto 1 26");
    run("wait 600");
    pressStart();
    run("wait 200");
    pressStart();
    run("wait 100");
    EXPECT_TRUE(drive->engine().scenes().changing());  // the fade runs its full second
    run("wait 800");
    EXPECT_EQ(run("state")["scene"], std::string(stored) == "0" ? "ask_review" : "section2_1");
    EXPECT_EQ(made.size(), std::string(stored) == "0" ? 0u : 1u);
  }
}

TEST_F(ChapterEnd, WithoutTheNextChapterInTheBuildTheWayOnLeadsBackToTheTitleAndSaysSo) {
  store("ask_review", "-1");
  launch(false);
  run("goto 2 26");  // chapter 3 is not in the build yet
  run("wait 600");
  for (int press = 0; press < 3; ++press) {
    pressStart();
    run("wait 400");
  }
  run("wait 400");
  EXPECT_EQ(run("state")["scene"], "selectLevel");
  EXPECT_EQ(file("lastSection"), "2");
  EXPECT_EQ(file("lastSub"), "1");
  const auto& console = drive->console();
  EXPECT_EQ(
      std::count_if(console.begin(), console.end(),
                    [](const std::string& l) { return l.find("chapter 3 is not in this build") != std::string::npos; }),
      1);
}

TEST_F(ChapterEnd, TheLetterScrollsUntilItsLastLineStandsAboveTheShadowWithTheButtonInFront) {
  launch(true, 960);  // the shortest screen: the letter is longer than it
  run("goto 1 26");
  run("wait 600");
  const auto& g = drive->game().geometry;
  const float shadowTop = g.bottom - 140;
  // Where the letter's last written line ends on screen, from its text object.
  auto lastLineBottom = [&] {
    json shown = run("objects")["objects"];
    auto letter = std::find_if(shown.begin(), shown.end(), [](const json& o) {
      return o.value("text", "").find("the night desk") != std::string::npos;
    });
    EXPECT_NE(letter, shown.end());
    if (letter == shown.end()) return 0.f;
    std::string written = letter->value("text", "");
    written.erase(written.find_last_not_of('\n') + 1);
    const TextStyle style{.font = drive->game().fonts.Range, .size = 10, .width = g.width - 83};
    const float top = (*letter)["y"].get<float>() - (*letter)["h"].get<float>() / 2;
    return top + drive->engine().text()->measure(written, style).height;
  };
  EXPECT_GT(lastLineBottom(), shadowTop);
  for (int pull = 0; pull < 4; ++pull) run("drag 180 360 180 60 300");
  run("wait 1500");
  EXPECT_LT(lastLineBottom(), shadowTop);

  // Back to front: the letter lies under the shadow, the button and its label above both.
  json shown = run("objects")["objects"];
  auto at = [&](const std::string& what) {
    auto it = std::find_if(shown.begin(), shown.end(), [&](const json& o) {
      return o.value("image", "") == what || o.value("text", "").find(what) != std::string::npos;
    });
    return it - shown.begin();
  };
  EXPECT_LT(at("the night desk"), at("images/1_26/shadow.png"));
  EXPECT_LT(at("images/1_26/shadow.png"), at("images/1_26/start_button.png"));
  EXPECT_LT(at("images/1_26/start_button.png"), at("images/1_26/button_label.png"));
  EXPECT_LT(at("images/1_26/button_label.png"), static_cast<long>(shown.size()));
}

// The later chapters' ends follow the same rules, but leave a resume point at
// the next chapter's first level and go there without touching navigation.
TEST_F(ChapterEnd, ALaterChaptersEndStoresItsResumePointOnTheWayOut) {
  for (const char* stored : {"1", "-1"}) {
    SCOPED_TRACE(stored);
    store("ask_review", stored);
    launch();
    levels::Kit kit(drive->game());
    auto& scenes = drive->engine().scenes();
    scenes.define("section2_26", [&kit] {
      return std::make_unique<levels::LevelScene>(kit, std::vector<levels::LevelDef>{levels::chapterEndScreen(2)});
    });
    scenes.define("section3_1", [this] { return std::make_unique<NextChapter>(made); });
    scenes.go("section2_26", Transition::crossFade(1000));
    run("wait 1100");
    EXPECT_EQ(file("unlocked_2_26"), "true");
    pressStart();
    run("wait 1100");
    EXPECT_EQ(run("state")["scene"], std::string(stored) == "1" ? "ask_review" : "section3_1");
    EXPECT_EQ(file("lastSection"), "2");
    EXPECT_EQ(file("lastSub"), "1");
    EXPECT_EQ(drive->game().navigation.section, 2);
    EXPECT_EQ(drive->game().navigation.sub, 26);
    drive.reset();  // the scenes go before the kit they were made with
  }
}

}  // namespace
}  // namespace qv
