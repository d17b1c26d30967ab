// The host of 2_6 and 2_7, the receiver's dials: their flicker, the step in
// place to the held letters, and the placeholder and title handling of
// chapter 2's pictures on the wood.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "driven_game.hpp"
#include "hud/shell.hpp"

namespace qv {
namespace {

// Drives a whole game by text commands, then reads the scene tree to see what the player would
// see. The helpers look nodes up in the puzzle and code layers at the moment of the call, so the
// same question can be asked before and after a level changes. Game time moves with the commands,
// which is why waits stand between an input and what is expected of it. The node pointers handed
// back belong to the tree and must not be used once their layer is gone.
struct LetterHost : DrivenGame {
  void SetUp() override { start(); }
  core::Game& game() { return drive->game(); }
  // Every node under `root` that `test` picks, depth first.
  static void collect(Group& root, const std::function<bool(Node&)>& test, std::vector<Node*>& out) {
    for (auto& child : root.children()) {
      if (test(*child)) out.push_back(child.get());
      if (auto* group = dynamic_cast<Group*>(child.get())) collect(*group, test, out);
    }
  }
  // Gives the first match in depth-first order, or null when the puzzle layer has no node of that
  // name; the check that the first level's picture is gone relies on that null.
  Node* named(const std::string& name) {
    std::vector<Node*> found;
    collect(
        *game().puzzleGroup, [&](Node& n) { return n.name == name; }, found);
    return found.empty() ? nullptr : found.front();
  }
  // A missing dial, or a node of that name that is no text, reads as "(none)". Three letters and
  // one missing dial then make 3 + 6 = 9 characters, which the length check of 4 catches.
  std::string dial(int i) {
    auto* t = dynamic_cast<TextNode*>(named("dial" + std::to_string(i)));
    return t ? t->text() : "(none)";
  }
  std::string dials() { return dial(1) + dial(2) + dial(3) + dial(4); }
  bool codeScreenShows(const std::string& part) {
    std::vector<Node*> found;
    collect(
        *game().codeGroup,
        [&](Node& n) {
          auto* t = dynamic_cast<TextNode*>(&n);
          return t && t->text().find(part) != std::string::npos;
        },
        found);
    return !found.empty();
  }
  // The tap raises the keyboard and the pause lets it arrive before the word is typed. There is no
  // wait after the submit, so a caller can look at the change while it is under way.
  void answer(const std::string& word) {
    run("tap 160 503");
    run("wait 600");
    run("type " + word);
    run("submit");
  }
};

TEST_F(LetterHost, TheDialsDrawAFreshSymbolEachTenthOfASecondUntilTheAnswerHoldsThem) {
  run("goto 2 6");
  run("wait 1600");
  run("expect scene section2_6");
  run("expect sub 6");
  EXPECT_TRUE(codeScreenShows("COMMAND STATEMENT"));  // the chapter's code screens share the first chapter's title
  EXPECT_TRUE(codeScreenShows("reply := s?????"));
  const std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ?";
  // 120 steps of four dials give 480 symbols, about 18 for each of the 27 if the draw is even, so
  // one that never turns up points to a wrong range.
  std::set<char> seen;
  int changed = 0, repeats = 0;
  std::string before = dials();
  for (int step = 0; step < 120; ++step) {
    run("wait 100");
    const std::string now = dials();
    ASSERT_EQ(now.size(), 4u) << now;
    for (char c : now) {
      EXPECT_NE(symbols.find(c), std::string::npos) << now;
      seen.insert(c);
    }
    changed += now != before;
    repeats += std::set<char>(now.begin(), now.end()).size() < 4;
    before = now;
  }
  EXPECT_GE(changed, 110);  // a dial keeps its symbol only when the draw repeats it
  EXPECT_EQ(seen.size(), symbols.size());
  EXPECT_GT(repeats, 0);  // each dial draws alone, so two may agree

  answer("static");
  // After 100 ms the scene is still section2_6 though the sub is 7: the step happens inside the
  // host, and the new picture is caught partway through its fade.
  run("wait 100");
  run("expect scene section2_6");
  run("expect sub 7");
  run("expect store.lastSub 7");
  run("expect store.unlocked_2_7 true");
  EXPECT_EQ(named("images/2_6/bg.png"), nullptr);  // the first level's objects went at once
  Node* picture = named("images/2_7/bg.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->alpha, 0);
  EXPECT_LT(picture->alpha, 0.5f);
  EXPECT_EQ(dials(), "JFRV");
  EXPECT_TRUE(codeScreenShows("sign 1  + 3"));
  EXPECT_FALSE(codeScreenShows("reply := s?????"));
  run("wait 800");
  EXPECT_EQ(picture->alpha, 1);
  EXPECT_EQ(dials(), "JFRV");

  answer("mast");
  run("wait 1600");
  run("expect store.lastSub 8");
  run("expect scene section2_8");
}

TEST_F(LetterHost, SevenEnteredDirectlyFadesInOverTheDarkGlassAndTheLevelListStopsTheFlicker) {
  run("goto 2 7");
  run("wait 300");
  run("expect sub 7");
  Node* picture = named("images/2_7/bg.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->alpha, 0.2f);
  EXPECT_LT(picture->alpha, 0.6f);
  EXPECT_EQ(dials(), "JFRV");

  run("goto 2 6");
  run("wait 1000");
  auto* first = dynamic_cast<TextNode*>(named("dial1"));
  ASSERT_NE(first, nullptr);
  // Taken before the jump, because a new level brings its own puzzle layer and named() would
  // search that one.
  Ref<Group> left = game().puzzleGroup;
  run("goto 1 6");
  const std::string held = dials();
  // Three looks 100 ms apart span three flicker periods. A layer already emptied passes too, since
  // no letters are left to change.
  for (int i = 0; i < 3; ++i) {
    run("wait 100");
    if (left) {
      std::vector<Node*> letters;
      collect(
          *left, [](Node& n) { return n.name.rfind("dial", 0) == 0; }, letters);
      std::string now;
      for (Node* n : letters) now += dynamic_cast<TextNode*>(n)->text();
      EXPECT_TRUE(now.empty() || now == held) << now;
    }
  }
}

TEST_F(LetterHost, ThePlaceholderShowsUntilTheFirstKeyboardAndComesBackIfNothingIsTyped) {
  run("goto 2 11");
  run("wait 1600");
  run("expect bar xxxxx");
  run("tap 160 503");
  run("wait 600");
  run("expect hud keyboard");
  run("expect bar \"\"");
  run("tap 299 293");  // the drawer toggle, raised with the keyboard
  run("wait 600");
  run("expect hud rest");
  run("expect bar xxxxx");
  answer("relay");
  run("wait 600");
  run("expect hud rest");  // a wrong answer keeps the keyboard up
}

TEST_F(LetterHost, UntitledPicturesPutTheBarTextBackAtOnce) {
  run("goto 2 25");
  run("wait 1600");
  run("expect title D");
  hud::Shell* shell = hud::shellOf(game());
  ASSERT_NE(shell, nullptr);
  shell->toggleTitle();
  run("wait 600");
  // Without the title swapped in first, the checks after the jump would pass with nothing having
  // been put back.
  ASSERT_TRUE(shell->titleSwappedIn());
  run("goto 2 5");
  run("wait 20");
  EXPECT_FALSE(shell->titleSwappedIn());
  EXPECT_FALSE(shell->page_title->visible);
  EXPECT_FALSE(shell->basic_arrow_button.button->visible);
  EXPECT_TRUE(shell->text->visible);
}

}  // namespace
}  // namespace qv
