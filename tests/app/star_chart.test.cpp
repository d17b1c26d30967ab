// The star chart 1_8 and its reveal effect: how a label settles, the order
// and the end of the marks, the cursor, and the title button's pulse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"
#include "hud/shell.hpp"
#include "levels/families/scramble_reveal.hpp"

namespace qv {
namespace {
using nlohmann::json;

// Every node called `name` below `root`, in drawing order.
void collect(Node& root, const std::string& name, std::vector<Node*>& out) {
  if (root.name == name) out.push_back(&root);
  if (auto* g = dynamic_cast<Group*>(&root))
    for (auto& c : g->children()) collect(*c, name, out);
}
std::vector<Node*> named(Node& root, const std::string& name) {
  std::vector<Node*> out;
  collect(root, name, out);
  return out;
}

struct StarChart : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  core::Game& game = drive.game();
  Engine& engine = drive.engine();

  json run(const std::string& line) { return runChecked(drive, line); }
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (Node* n : named(engine.sceneLayer(), "starLabel")) out.push_back(static_cast<TextNode*>(n)->text());
    return out;
  }
  hud::BarButton& titleButton() { return hud::shellOf(game)->basic_arrow_button; }
};

TEST_F(StarChart, ARevealSettlesFromTheLeftOneCharacterEveryFourTicks) {
  run("wait 200");
  auto text = engine.stage().text("", 160, 240, TextStyle{game.fonts.PrintChar21, 9});
  const double start = engine.nowMs();
  levels::scrambleReveal(engine, text,
                         {.target = "(Q)=17", .alphabet = {"#"}, .tickMs = 30, .delayMs = 50, .bound = 20});
  EXPECT_EQ(text->text(), "######");
  // Ticks fall at 50, 80, 110 ... ms; tick t shows 1 + (t - 1) / 4 characters; the whole label from tick 21, at 650 ms.
  const std::vector<std::pair<double, std::string>> table = {{40, "######"},  {120, "(#####"}, {215, "(Q####"},
                                                             {600, "(Q)=1#"}, {670, "(Q)=17"}, {3000, "(Q)=17"}};
  for (const auto& [at, shown] : table) {
    engine.advance(start + at - engine.nowMs());
    EXPECT_EQ(text->text(), shown) << "at " << at << " ms";
  }
  // A text that goes mid-reveal takes its timer with it.
  auto gone = engine.stage().text("", 160, 240, TextStyle{game.fonts.PrintChar21, 9});
  const size_t before = engine.timers().count();
  levels::scrambleReveal(engine, gone, {.target = "(D)=04", .alphabet = {"#"}});
  engine.advance(100);
  gone->removeSelf();
  engine.advance(100);
  EXPECT_EQ(engine.timers().count(), before);
}

TEST_F(StarChart, MarksComeOneAtATimeAndTheLabelsSettleOnTheContentsLabels) {
  run("goto 1 8");
  run("wait 1400");
  EXPECT_EQ(named(*game.puzzleGroup, "starMark").size(), 1u) << "the first mark comes 600 ms after create";
  run("wait 14000");
  ASSERT_EQ(named(*game.puzzleGroup, "starCursor").size(), 1u) << "the cursor shows at 14600 ms, mark 14 or not";
  run("wait 4000");
  EXPECT_EQ(named(*game.puzzleGroup, "starMark").size(), 1u);
  EXPECT_EQ(labels(),
            (std::vector<std::string>{"(Q)=17", "(D)=04", "(K)=11", "(S)=19", "(B)=02", "(M)=13", "(W)=23", "( )=22"}));
  // The last mark stays on show where row 14 puts it, the cursor's blank beside it.
  auto* mark = named(*game.puzzleGroup, "starMark").front();
  EXPECT_FLOAT_EQ(mark->x, game.geometry.middleX - 34.2f);
  EXPECT_FLOAT_EQ(mark->y, game.geometry.middleY - 86);
  EXPECT_EQ(run("expect scene section1_8").size(), 0u);
}

TEST_F(StarChart, LeavingEndsTheMarksAndTheCursorButStartedLabelsFinish) {
  run("goto 1 8");
  run("wait 1000");  // the first label appeared at 600 ms and is still scrambling
  // Keep the chart's layers and the first label alive past the scene's end to watch them.
  auto puzzle = game.puzzleGroup->shared_from_this();
  auto labelNodes = named(engine.sceneLayer(), "starLabel");
  ASSERT_EQ(labelNodes.size(), 1u);
  auto label = std::static_pointer_cast<TextNode>(labelNodes.front()->shared_from_this());
  EXPECT_NE(label->text(), "(Q)=17");
  Node* markOnShow = named(*puzzle, "starMark").front();
  run("goto 1 7");
  run("wait 16000");
  EXPECT_EQ(label->text(), "(Q)=17");
  auto marks = named(*std::static_pointer_cast<Group>(puzzle), "starMark");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks.front(), markOnShow);
  EXPECT_TRUE(named(*std::static_pointer_cast<Group>(puzzle), "starCursor").empty());
}

TEST_F(StarChart, TheTitleButtonPulsesUntilTheAnswerLeadsToTheFirstPage) {
  run("goto 1 8");
  run("wait 1100");  // entered: the first leg fades the red arrow in over 800 ms
  ASSERT_TRUE(titleButton().red->visible);
  EXPECT_TRUE(titleButton().transition.running());
  run("wait 800");
  const float a = titleButton().red->alpha;
  run("wait 400");
  EXPECT_NE(titleButton().red->alpha, a) << "the pulse goes on leg after leg";
  run("tap 160 " + std::to_string(hud::shellOf(game)->basic_input->y));
  run("wait 600");
  run("type v");
  run("submit");
  run("wait 200");
  // The answer goes to the host with `sub` still 8: it shows the first page, which stops the pulse.
  EXPECT_FALSE(titleButton().red->visible);
  EXPECT_FALSE(titleButton().transition.running());
  run("wait 1500");
  run("expect scene section1_9");
  run("expect sub 9");
  run("expect store.lastSub 9");
  run("expect music [\"sounds/loop_saturn.mp3\", \"sounds/loop_beeps.mp3\", null]");
}

}  // namespace
}  // namespace qv
