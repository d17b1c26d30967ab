// The scroll-page levels 9 to 11 in their host scene: the burning c, the
// flicker and the settled letters, the answers that move the host on in
// place, and the page that stays where it was scrolled.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"
#include "engine/scroll_view.hpp"
#include "hud/shell.hpp"
#include "levels/families/scroll_page.hpp"

namespace qv {
namespace {
using nlohmann::json;

void collect(Node& root, const std::string& name, std::vector<Node*>& out) {
  if (root.name == name && root.visible) out.push_back(&root);
  if (auto* g = dynamic_cast<Group*>(&root))
    for (auto& c : g->children()) collect(*c, name, out);
}

struct ScrollPages : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  core::Game& game = drive.game();
  Engine& engine = drive.engine();

  json run(const std::string& line) { return runChecked(drive, line); }
  std::vector<Node*> named(const std::string& name) {
    std::vector<Node*> out;
    collect(*game.puzzleGroup, name, out);
    return out;
  }
  ScrollView& page() { return *static_cast<ScrollView*>(named("scrollPage").front()); }
  // The red letters of the page from the top down.
  std::string redLetters() {
    std::vector<std::pair<float, std::string>> found;
    for (Node* n : named("hiddenLetter")) found.emplace_back(n->y, static_cast<TextNode*>(n)->text().substr(1));
    std::sort(found.begin(), found.end());
    std::string out;
    for (auto& [y, letter] : found) out += letter;
    return out;
  }
  // The texts of the page standing on the row at content y, left to right, joined.
  std::string rowAt(float y) {
    std::vector<std::pair<float, std::string>> pieces;
    for (auto& n : page().content().children())
      if (auto* t = dynamic_cast<TextNode*>(n.get()); t && t->y == y)
        pieces.emplace_back(t->contentBounds().x, t->text());
    std::sort(pieces.begin(), pieces.end());
    std::string out;
    for (auto& [x, s] : pieces) out += s;
    return out;
  }
  void answer(const std::string& text) {
    run("tap 160 " + std::to_string(hud::shellOf(game)->basic_input->y));
    run("wait 600");
    run("type " + text);
    run("submit");
  }
  // A slow drag with a rest before the lift, so that the page stops where it was pulled.
  void scrollBy(float dy) {
    run("down 1 160 420");
    run("move 1 160 " + std::to_string(420 - dy / 2));
    run("move 1 160 " + std::to_string(420 - dy));
    run("wait 300");
    run("up 1 160 " + std::to_string(420 - dy));
    run("wait 300");
  }
};

TEST_F(ScrollPages, TouchingTheBurningCOpensTheNextPageAndTypingNeverDoes) {
  run("goto 1 8");
  run("wait 100");
  game.navigation.correctAnswer();  // level 8 goes on with `sub` still 8
  run("wait 1600");
  run("expect sub 9");
  run("expect store.lastSub 9");
  answer("c");
  run("wait 1200");
  run("expect sub 9");
  hud::shellOf(game)->showTools();  // the drawer toggle lowers the keyboard
  run("wait 700");
  ASSERT_EQ(named("burningC").size(), 1u);
  Node* area = named("burningC").front();
  scrollBy(300);
  const Rect where = area->contentBounds();
  run("tap 160 " + std::to_string(where.y + where.h / 2));
  run("wait 100");
  run("expect scene section1_9");
  run("expect sub 10");
  run("expect store.unlocked_1_10 true");
  run("expect music [\"sounds/loop_saturn.mp3\", \"sounds/loop_beeps.mp3\", null]");
}

TEST_F(ScrollPages, PageTenSettlesWithTheAnswersLettersInRowOrderAtFixedEntries) {
  run("goto 1 8");  // from a level, with the HUD loaded
  game.navigation.sub = 10;
  engine.scenes().go("section1_9", Transition::crossFade(1000));
  run("wait 900");  // inside the fade, inactive: the rows show c still
  const float row4 = 14 * 3 + 50;
  EXPECT_EQ(rowAt(row4), "c c c c c c c c c c c c c c c");
  run("wait 1500");
  EXPECT_EQ(redLetters(), "AGAIN");
  // Every hidden-letter row keeps fifteen entries, its letter at its fixed entry.
  const std::vector<std::pair<int, int>> rows = {{4, 7}, {18, 11}, {35, 4}, {70, 11}, {99, 5}};
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto [row, entry] = rows[k];
    const std::string text = rowAt(14.f * float(row - 1) + 50);
    ASSERT_EQ(text.size(), 29u) << "row " << row << ": " << text;
    for (size_t i = 1; i < text.size(); i += 2) EXPECT_EQ(text[i], ' ') << "row " << row << ": " << text;
    EXPECT_EQ(text[size_t(2 * (entry - 1))], "AGAIN"[k]) << "row " << row << ": " << text;
  }
  run("wait 3000");
  EXPECT_EQ(redLetters(), "AGAIN") << "the settled page stands still";
}

TEST_F(ScrollPages, AnEarlyAnswerStartsElevenOnACleanPageWhereTheFlickeredPageWasLeft) {
  run("goto 1 10");
  run("wait 1100");
  scrollBy(300);
  const float scrolled = page().contentPosition().y;
  ASSERT_LT(scrolled, -200);
  answer("again");  // before level 10's rows settle at 2340 ms
  run("wait 100");
  run("expect sub 11");
  EXPECT_FLOAT_EQ(page().contentPosition().y, scrolled) << "level 11 leaves the page where level 10 had it";
  run("wait 2600");
  EXPECT_EQ(redLetters(), "DNIWEHTYBTON") << "read from the bottom up: not by the wind";
  EXPECT_EQ(rowAt(14 * 4 + 50), "- - - - - - - - - - - - - - -") << "nothing of level 10 is left on the page";
  answer("not by the wind");
  run("wait 1200");
  EXPECT_EQ(run("state")["scene"], "section1_12") << "the last page goes on to level 12";
  EXPECT_EQ(game.navigation.sub, 12);
}

TEST_F(ScrollPages, LevelTenReturnsThePageToItsTop) {
  run("goto 1 9");
  run("wait 1600");
  scrollBy(300);
  Node* area = named("burningC").front();
  const Rect where = area->contentBounds();
  run("tap 160 " + std::to_string(where.y + where.h / 2));
  run("wait 450");
  run("expect sub 10");
  EXPECT_FLOAT_EQ(page().contentPosition().y, 0);
}

// Each letter belongs to its row: a row that never settles takes no other row's letter.
TEST_F(ScrollPages, LettersStayWithTheirRowsWhicheverRowsSettle) {
  run("wait 200");
  auto layer = engine.stage().group();
  levels::ScrollPage page(game, *layer);
  page.fillRows("c c c c c c c c c c c c c c c");
  const std::vector<int> rows = {4, 20, 30};
  const auto byRow = levels::lettersByRow(rows, "dni");
  auto dash = [] { return std::string("-"); };
  // Row 4 is skipped; rows 30 and 20 settle out of order.
  for (int row : {30, 20}) {
    const levels::HiddenLetter hidden{.before = 5, .letter = byRow.at(row)};
    page.replaceRow(row, dash, &hidden);
  }
  std::map<float, std::string> shown;
  for (auto& n : page.view().content().children())
    if (n->name == "hiddenLetter") shown[n->y] = static_cast<TextNode*>(n.get())->text();
  EXPECT_EQ(shown, (std::map<float, std::string>{{page.rowY(20), " N"}, {page.rowY(30), " I"}}));
  EXPECT_EQ(page.row(4)->text(), "c c c c c c c c c c c c c c c");
}

}  // namespace
}  // namespace qv
