// The wrap strips and their host, 2_23 and 2_24: how a strip's copies leapfrog,
// that a drag moves one strip along its axis only, that the frame and its side
// masks hold on every screen shape, and how 2_24 follows in place or alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "driven_game.hpp"
#include "levels/chapter2/strip_host.hpp"
#include "levels/families/wrap_strip.hpp"

namespace qv {
namespace {

using levels::ScreenSpan;

TEST(WrapOthers, ACopyBeyondAScreenLengthJumpsPastTheOthersOneCopyOn) {
  constexpr float L = 584;
  const ScreenSpan screen{0, 320};  // copies wrap beyond -320 and 640
  struct Case {
    float first, second, held, wantFirst, wantSecond;
  };
  const Case cases[] = {
      {-424, 744, 160, 744 + L, 160 - L},              // a fresh strip on a 320-point screen, held in the middle
      {700, 100, -484, -484 - L, 100},                 // dragged right: the far copy comes round to the near side
      {100, -330, 100 + L, 100, 100 + 2 * L},          // the second copy is judged too ...
      {-400, -350, -350 - L, -350 + L, -350 + 2 * L},  // ... as the first stands after its wrap
      {-320, 640, 160, -320, 640},                     // at the edges of the reach nothing moves
      {1328, 744, 160, 160 - L, 160 - 2 * L},          // held at the far end: never laid over it
  };
  for (const Case& c : cases) {
    float a = c.first, b = c.second;
    levels::wrapOthers(a, b, c.held, L, screen);
    EXPECT_FLOAT_EQ(a, c.wantFirst) << c.first << ", " << c.second << ", held " << c.held;
    EXPECT_FLOAT_EQ(b, c.wantSecond) << c.first << ", " << c.second << ", held " << c.held;
  }
}

struct StripHost : DrivenGame {
  void SetUp() override { enter(640, 1136); }
  void enter(int width, int height, int sub = 23) {
    start({.width = width, .height = height});
    run("wait 1500");
    run("goto 2 " + std::to_string(sub));
    run("wait 1600");
  }
  Engine& engine() { return drive->engine(); }
  Group& puzzle() { return *drive->game().puzzleGroup; }
  levels::StripHostLayout layout() { return levels::stripHostLayout(drive->game().geometry); }

  // The strips' copies by strip, top strip first, each strip's copies from left to right.
  std::vector<std::vector<Node*>> strips() {
    std::map<int, std::vector<Node*>> byRow;
    for (const NodePtr& n : puzzle().children())
      if (n->name == "strip") byRow[static_cast<int>(std::lround(n->y))].push_back(n.get());
    std::vector<std::vector<Node*>> out;
    for (auto& [y, copies] : byRow) {
      std::ranges::sort(copies, {}, [](Node* c) { return c->x; });
      out.push_back(copies);
    }
    return out;
  }
  Node* named(const std::string& name) {
    for (const NodePtr& n : puzzle().children())
      if (n->name == name) return n.get();
    return nullptr;
  }
  size_t placeOf(const Node* node) {
    const auto& all = puzzle().children();
    return static_cast<size_t>(std::ranges::find_if(all, [&](const NodePtr& n) { return n.get() == node; }) -
                               all.begin());
  }
  // A strip's copies stand whole copy lengths from `x`, where one of them stands.
  void expectStripAt(const std::vector<Node*>& strip, float x, float y) {
    const float length = layout().copy.x;
    ASSERT_EQ(strip.size(), 3u);
    for (Node* c : strip) {
      EXPECT_FLOAT_EQ(c->y, y);
      const float steps = (c->x - x) / length;
      EXPECT_NEAR(steps, std::round(steps), 1e-4) << c->x;
    }
    EXPECT_TRUE(std::ranges::any_of(strip, [&](Node* c) { return std::abs(c->x - x) < 1e-3f; }));
  }
};

TEST_F(StripHost, ADragMovesOneStripSidewaysOnlyAndItStaysWhereItIsLeft) {
  auto before = strips();
  ASSERT_EQ(before.size(), 4u);
  const float y2 = before[1][0]->y, y3 = before[2][0]->y;
  Node* middle = before[1][1];
  ASSERT_FLOAT_EQ(middle->x, 160);

  // Down on strip 2's middle copy, left and a little down.
  engine().touchCanvas(1, TouchPhase::Began, {160, y2});
  engine().touchCanvas(1, TouchPhase::Moved, {130, y2 + 10});
  engine().touchCanvas(1, TouchPhase::Moved, {100, y2 + 30});
  engine().touchCanvas(1, TouchPhase::Ended, {100, y2 + 30});
  EXPECT_FLOAT_EQ(middle->x, 100);  // the touched copy follows the finger and never jumps
  auto after = strips();
  expectStripAt(after[1], 100, y2);
  for (int other : {0, 2, 3})
    expectStripAt(after[static_cast<size_t>(other)], 160, before[static_cast<size_t>(other)][0]->y);

  // A finger moving straight down moves nothing; the next drag goes on from where it was left.
  run("drag 100 " + std::to_string(y2) + " 100 " + std::to_string(y2 + 40) + " 300");
  expectStripAt(strips()[1], 100, y2);
  run("drag 100 " + std::to_string(y2) + " 180 " + std::to_string(y2) + " 300");
  expectStripAt(strips()[1], 180, y2);

  // Begun over the left mask, a drag moves the strip under it.
  ASSERT_LT(drive->game().geometry.left + 3, 160 - layout().frame.x / 2);
  run("drag 3 " + std::to_string(y3) + " 53 " + std::to_string(y3) + " 300");
  expectStripAt(strips()[2], 210, y3);
}

TEST_F(StripHost, FarDragsLeapfrogTheCopiesAndTheFingerReturningUndoesThem) {
  const float y = strips()[3][0]->y, length = layout().copy.x;
  const ScreenGeometry& g = drive->game().geometry;
  Node* middle = strips()[3][1];
  // Every point of the row on the screen lies on a copy.
  auto expectCovered = [&] {
    auto strip = strips()[3];
    ASSERT_EQ(strip.size(), 3u);
    for (float x = g.left; x <= g.right; x += 8)
      EXPECT_TRUE(std::ranges::any_of(strip, [&](Node* c) { return std::abs(c->x - x) <= length / 2; })) << x;
  };
  for (float turn : {-1.f, 1.f}) {  // a long pull one way, then the other, a frame at a time
    engine().touchCanvas(1, TouchPhase::Began, {160, y});
    for (float x = 160; std::abs(x - 160) <= 1200; x += 40 * turn) {
      engine().touchCanvas(1, TouchPhase::Moved, {x, y});
      expectCovered();
    }
    engine().touchCanvas(1, TouchPhase::Moved, {160, y});
    engine().touchCanvas(1, TouchPhase::Ended, {160, y});
    EXPECT_FLOAT_EQ(middle->x, 160);
    expectStripAt(strips()[3], 160, y);
  }
}

// The masks stand over the strips, from the screen's edges to the frame's, and
// the frame lies within the screen above the answer bar.
TEST_F(StripHost, TheFrameAndItsMasksHoldOnEveryScreenShape) {
  const std::pair<int, int> sizes[] = {{640, 960}, {640, 1136}, {1080, 1920}, {1080, 2340}, {1536, 2048}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    enter(w, h);
    const ScreenGeometry& g = drive->game().geometry;
    const levels::StripHostLayout l = layout();
    const float frameLeft = l.frameCentre.x - l.frame.x / 2, frameRight = frameLeft + l.frame.x;
    EXPECT_GE(frameLeft, g.left + levels::kLeastMaskWidth - 1e-3f);
    EXPECT_LE(frameRight, g.right - levels::kLeastMaskWidth + 1e-3f);
    EXPECT_GE(l.frameCentre.y - l.frame.y / 2, g.top - 1e-3f);
    EXPECT_LE(l.frameCentre.y + l.frame.y / 2, g.bottom - 42 + 1e-3f);
    EXPECT_NEAR(l.frame.x / l.frame.y, 384.f / 568.f, 1e-4);

    Node* left = named("leftMask");
    Node* right = named("rightMask");
    ASSERT_TRUE(left && right);
    const Rect lc = *static_cast<Group*>(left)->clip, rc = *static_cast<Group*>(right)->clip;
    EXPECT_FLOAT_EQ(lc.x, g.left);
    EXPECT_NEAR(lc.x + lc.w, frameLeft, 1e-3);
    EXPECT_NEAR(rc.x, frameRight, 1e-3);
    EXPECT_NEAR(rc.x + rc.w, g.right, 1e-3);
    // The rings run in the frame's window, the middle half of its height, under both masks.
    auto rows = strips();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(rows.front()[0]->y - l.unit / 2, l.frameCentre.y - 2 * l.unit, 1e-3);
    EXPECT_NEAR(rows.back()[0]->y + l.unit / 2, l.frameCentre.y + 2 * l.unit, 1e-3);
    run("drag 160 " + std::to_string(rows[0][0]->y) + " 40 " + std::to_string(rows[0][0]->y) + " 200");
    const auto dragged = strips()[0];
    for (Node* c : dragged) {
      EXPECT_LT(placeOf(c), placeOf(left));
      EXPECT_LT(placeOf(c), placeOf(right));
    }
  }
}

TEST_F(StripHost, TheTypedWordBringsThePhotographInPlaceWithTheNewDecoder) {
  run("state");
  run("tap 160 503");
  run("wait 700");
  run("type apogee");
  run("submit");
  run("wait 100");
  auto state = run("state");
  EXPECT_EQ(state["scene"], "section2_23");
  EXPECT_EQ(state["sub"], 24);
  EXPECT_EQ(state["title"], "bG9vayB1cA==");
  EXPECT_NE(std::ranges::find(state["effects"], "sounds/effect_new_tool.mp3"), state["effects"].end());
  EXPECT_TRUE(strips().empty());
  Node* photo = named("photograph");
  ASSERT_TRUE(photo);
  EXPECT_LT(photo->alpha, 0.2f);
  run("wait 1000");
  EXPECT_FLOAT_EQ(photo->alpha, 1);
  EXPECT_EQ(placeOf(photo), puzzle().size() - 1);
  EXPECT_TRUE(named("leftMask") && named("rightMask"));  // the case stays under it
  EXPECT_EQ(file("lastSub"), "24");
  EXPECT_EQ(file("unlocked_2_24"), "true");

  // A swipe on the photograph does nothing.
  run("drag 250 250 60 250 300");
  run("wait 600");
  EXPECT_FLOAT_EQ(puzzle().x, 0);
}

TEST_F(StripHost, ComeToDirectlyThePhotographLiesOnTheCaseCloth) {
  enter(640, 1136, 24);
  auto state = run("state");
  EXPECT_EQ(state["sub"], 24);
  EXPECT_EQ(state["title"], "bG9vayB1cA==");
  EXPECT_NE(std::ranges::find(state["effects"], "sounds/effect_new_tool.mp3"), state["effects"].end());
  // The cloth under it to the screen's edges, and no case or masks of the drum.
  ASSERT_EQ(puzzle().size(), 2u);
  auto* cloth = dynamic_cast<ImageNode*>(puzzle().children().front().get());
  ASSERT_NE(cloth, nullptr);
  EXPECT_EQ(cloth->path, "images/2_23/bg.jpg");
  const auto& g = drive->game().geometry;
  EXPECT_GE(cloth->width, g.width);
  EXPECT_GE(cloth->height, g.height);
  EXPECT_TRUE(named("photograph"));
  EXPECT_TRUE(strips().empty());
}

TEST_F(StripHost, ComingFrom222TheHostShowsTheDrum) {
  engine().scenes().go("selectLevel", Transition::crossFade(0));
  run("wait 600");
  drive->game().navigation.section = 2;
  drive->game().navigation.sub = 22;  // as 2_22 leaves it when it goes on
  engine().scenes().go("section2_23", Transition::crossFade(0));
  run("wait 600");
  EXPECT_EQ(drive->game().navigation.sub, 23);
  EXPECT_EQ(strips().size(), 4u);
  EXPECT_EQ(run("state")["title"], "R");
}

}  // namespace
}  // namespace qv
