/*
 * Drives buttons, scroll views, sliders and row lists through a Stage without a window. Touches
 * are fed in by hand, time moves in fixed steps, and results are read from callbacks, control
 * values and the collected draw items. The base fixture holds the stage and the clock, and the
 * fixtures derived from it add one control apiece. A touch is delivered at once but takes no time,
 * so a drag has speed only because steps run between its moves. Draw items come in painting order,
 * which is why the lookups by point keep the last match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/scroll_view.hpp"
#include "engine/slider.hpp"
#include "engine/stage.hpp"
#include "engine/table_view.hpp"

namespace qv {
namespace {

// Milliseconds in one step, rounded up a little, so that 30 steps make 500.001 and 12 make
// 200.0004: an animation of 500 or 200 ms has its full time by then.
constexpr float kStep = 16.6667f;
using P = TouchPhase;

// The derived fixtures build their control in a member initialiser that uses `stage`. That works
// because base members are constructed first.
class Controls : public ::testing::Test {
 protected:
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(nullptr);
  double now = 0;

  void touch(long id, P phase, Vec2 pos) { stage->touch(id, phase, pos, now); }
  void step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // The stage moves on before the clock does, so a touch sent after step() carries the time at
      // the end of that step.
      stage->update(kStep);
      now += kStep;
    }
  }
  // One finger from `from` to `to` in even moves, one per step; it stays down.
  void drag(long id, Vec2 from, Vec2 to, int moves) {
    touch(id, P::Began, from);
    step();
    for (int i = 1; i <= moves; ++i) {
      // With 6 moves from y 250 to 130 the finger goes 20 points at a time. The last factor is
      // exactly 1, so the drag ends on `to`.
      touch(id, P::Moved, from + (to - from) * (float(i) / moves));
      step();
    }
  }
  std::vector<DrawItem> drawn() const {
    std::vector<DrawItem> items;
    stage->collect(items, Affine{}, 1);
    return items;
  }
  // The image drawn last (topmost) at a canvas point, or "" for none.
  std::string imageAt(Vec2 p) const {
    std::string found;
    for (auto& d : drawn())
      if (auto* img = std::get_if<ImageFill>(&d.fill); img && d.shape == Shape::Image && covers(d, p))
        found = img->path;
    return found;
  }
  // The colour of the topmost plain rectangle drawn at a canvas point.
  Color colourAt(Vec2 p) const {
    // Alpha 0 stands for "nothing drawn here", which the clipping test relies on.
    Color found{0, 0, 0, 0};
    for (auto& d : drawn())
      if (auto* solid = std::get_if<SolidFill>(&d.fill); solid && d.shape == Shape::Rect && covers(d, p))
        found = solid->color;
    return found;
  }
  // The clip is compared with the canvas point itself, while the item's area is checked in its own
  // space, reached through the inverse transform. Edges count as inside, so on a shared border
  // both neighbours match and the later one wins.
  static bool covers(const DrawItem& d, Vec2 p) {
    if (d.clip && !d.clip->contains(p)) return false;
    Vec2 local = d.transform.inverse().apply(p);
    return local.x >= 0 && local.y >= 0 && local.x <= d.w && local.y <= d.h;
  }
};

// ---- PushButton -----------------------------------------------------------

class Buttons : public Controls {
 protected:
  // Centred on (160, 240), the button covers x 120 to 200 and y 220 to 260. The pressed picture
  // reaches 2 points further on each side, which must not enlarge the area that reacts.
  Ref<PushButton> button =
      stage->add<PushButton>(ButtonImage{"ui/key.png", 80, 40}, ButtonImage{"ui/key_down.png", 84, 44});
  int presses = 0, releases = 0;
  void SetUp() override {
    button->x = 160;
    button->y = 240;
    button->onPress = [this] { ++presses; };
    button->onRelease = [this] { ++releases; };
  }
};

TEST_F(Buttons, ReleasesOnlyWhenTheTouchEndsInside) {
  struct Case {
    const char* name;
    std::vector<Vec2> moves;
    P last;
    Vec2 lastAt;
    int releases;
  };
  const Case cases[] = {
      {"lifted inside", {{170, 245}}, P::Ended, {170, 245}, 1},
      {"lifted outside", {{260, 240}}, P::Ended, {260, 240}, 0},
      {"out and back in", {{260, 240}, {150, 235}}, P::Ended, {150, 235}, 1},
      {"cancelled inside", {}, P::Cancelled, {160, 240}, 0},
  };
  for (const Case& c : cases) {
    // All cases use the same button, so the counts start again for each.
    presses = releases = 0;
    touch(1, P::Began, {160, 240});
    for (Vec2 m : c.moves) touch(1, P::Moved, m);
    touch(1, c.last, c.lastAt);
    // Leaving and coming back in does not press a second time.
    EXPECT_EQ(presses, 1) << c.name;
    EXPECT_EQ(releases, c.releases) << c.name;
    EXPECT_EQ(imageAt({160, 240}), "ui/key.png") << c.name;
  }
}

TEST_F(Buttons, ShowsThePressedImageOnlyWhileTheTouchIsInside) {
  EXPECT_EQ(imageAt({160, 240}), "ui/key.png");
  touch(1, P::Began, {190, 250});
  EXPECT_EQ(imageAt({160, 240}), "ui/key_down.png");
  touch(1, P::Moved, {160, 300});
  EXPECT_EQ(imageAt({160, 240}), "ui/key.png");
  touch(1, P::Moved, {130, 230});
  EXPECT_EQ(imageAt({160, 240}), "ui/key_down.png");
  touch(1, P::Moved, {201, 240});  // on the pressed picture's wider rim, off the button
  EXPECT_EQ(imageAt({160, 240}), "ui/key.png");
}

TEST_F(Buttons, ConsumesItsTouchesUnlessDisabled) {
  int below = 0;
  // Fills the canvas behind the button and takes whatever the button lets through.
  auto floor = stage->rect(160, 240, 320, 480, {});
  floor->toBack();
  floor->onTouch = [&](const TouchEvent&) { return ++below, true; };

  touch(1, P::Began, {160, 240});
  touch(1, P::Ended, {160, 240});
  EXPECT_EQ(below, 0);

  button->enabled = false;
  touch(2, P::Began, {160, 240});
  touch(2, P::Ended, {160, 240});
  // Both the start and the end of the second touch fell through to the floor, while the counts
  // below still show only the first touch.
  EXPECT_EQ(below, 2);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
}

TEST_F(Buttons, ScaleActsOnTheWholeButton) {
  button->setScale(2);  // now 160 x 80 around (160, 240)
  // Scaled, the button spans x 80 to 240 and y 200 to 280. This point lies outside the unscaled
  // area, and 245 in the next touch is just outside the scaled one.
  touch(1, P::Began, {235, 275});
  touch(1, P::Ended, {235, 275});
  EXPECT_EQ(releases, 1);
  touch(2, P::Began, {245, 240});
  EXPECT_EQ(presses, 1);
}

// ---- ScrollView -----------------------------------------------------------

// A 200 x 200 window at (60, 100) over a column 200 x 1000.
class Scrolling : public Controls {
 protected:
  Ref<ScrollView> view = makeView(Scroll::Vertical, {200, 1000});
  Ref<ScrollView> makeView(Scroll axes, Vec2 content) {
    auto v = stage->add<ScrollView>(200, 200, axes);
    v->x = 60;
    v->y = 100;
    // rect() takes a centre, so half the size puts the top left corner at the content's origin.
    // This rectangle sets how far the view scrolls: 1000 high in a window of 200 gives positions
    // from 0 down to -800.
    v->content().rect(content.x / 2, content.y / 2, content.x, content.y, {0.1f, 0.3f, 0.4f, 1});
    return v;
  }
  float y() const { return view->contentPosition().y; }
};

TEST_F(Scrolling, ContentFollowsTheFingerAndStopsWhenHeldStill) {
  drag(1, {160, 250}, {160, 130}, 6);
  // The view had the touch from its start, so all 120 points count and none are lost to the slop.
  EXPECT_FLOAT_EQ(y(), -120);
  step(20);  // held still: the fling speed dies away
  touch(1, P::Ended, {160, 130});
  step(30);
  EXPECT_NEAR(y(), -120, 0.5f);
  EXPECT_FALSE(view->moving());
}

TEST_F(Scrolling, AFlingGlidesOnAndComesToRest) {
  drag(1, {160, 280}, {160, 130}, 5);  // 30 points a step
  touch(1, P::Ended, {160, 130});
  float released = y();
  step(10);
  float gliding = y();
  // The release came at 30 points a step. Ten steps at that speed would give 300, so 100 leaves
  // room for friction.
  EXPECT_LT(gliding, released - 100);
  step(200);
  EXPECT_FALSE(view->moving());
  EXPECT_LT(y(), gliding);
  EXPECT_GT(y(), -780);  // friction stopped it short of the end
}

TEST_F(Scrolling, SpringsBackWhenPulledPastEitherEnd) {
  struct Case {
    const char* end;
    float startY, pull, rest;
  };
  for (Case c : {Case{"top", 0, 150, 0}, Case{"bottom", -800, -150, -800}}) {
    view->scrollTo(0, c.startY, 0);
    drag(1, {160, 200}, {160, 200 + c.pull}, 10);
    // How far the content is shown past its end. For a pull of 150 it must be more than 10 but
    // less than 75.
    float shown = y() - c.rest;
    EXPECT_GT(std::abs(shown), 10) << c.end;
    EXPECT_LT(std::abs(shown), std::abs(c.pull) / 2) << c.end;  // it resists
    touch(1, P::Ended, {160, 200 + c.pull});
    step(60);
    EXPECT_FLOAT_EQ(y(), c.rest) << c.end;
  }
}

// A view that does not bounce stops at its ends, whether pulled there or flung against them.
TEST_F(Scrolling, WithoutBounceTheContentStopsAtEitherEnd) {
  view->bounces = false;
  for (float pull : {150.f, -150.f}) {
    const float end = pull > 0 ? 0 : -800;
    view->scrollTo(0, end, 0);
    drag(1, {160, 200}, {160, 200 + pull}, 10);
    EXPECT_FLOAT_EQ(y(), end) << pull;
    touch(1, P::Ended, {160, 200 + pull});
    step(30);
    EXPECT_FLOAT_EQ(y(), end) << pull;
  }
  // Only 100 points are left and the drag covers 150 in moves of 30, so the end is met on the
  // fourth move and the fling starts there. It must not carry the content further.
  view->scrollTo(0, -700, 0);
  drag(1, {160, 300}, {160, 150}, 5);  // flung towards the bottom from near it
  touch(1, P::Ended, {160, 150});
  step(5);
  EXPECT_FLOAT_EQ(y(), -800);
  step(100);
  EXPECT_FLOAT_EQ(y(), -800);
  EXPECT_FALSE(view->moving());
}

TEST_F(Scrolling, ReportsTheEdgeEachPullIsAgainst) {
  struct Case {
    Scroll axes;
    Vec2 content, start, pull;
    Edge edge;
  };
  const Case cases[] = {
      {Scroll::Vertical, {200, 1000}, {0, 0}, {0, 80}, Edge::Top},
      {Scroll::Vertical, {200, 1000}, {0, -800}, {0, -80}, Edge::Bottom},
      {Scroll::Horizontal, {1000, 200}, {0, 0}, {80, 0}, Edge::Left},
      {Scroll::Horizontal, {1000, 200}, {-800, 0}, {-80, 0}, Edge::Right},
  };
  for (const Case& c : cases) {
    // The old view has to go first, or two views would lie in the same place and compete for the
    // touch.
    view->removeSelf();
    view = makeView(c.axes, c.content);
    std::vector<Edge> edges;
    view->onEdge = [&](Edge e) { edges.push_back(e); };
    view->scrollTo(c.start.x, c.start.y, 0);
    drag(1, {160, 200}, Vec2{160, 200} + c.pull, 8);
    touch(1, P::Ended, Vec2{160, 200} + c.pull);
    // Exactly one report for a pull, although eight moves went against the edge.
    EXPECT_EQ(edges, std::vector<Edge>{c.edge}) << int(c.edge);
  }
}

TEST_F(Scrolling, TakesOverATouchOnceItTravelsAndCancelsTheChild) {
  std::vector<P> child;
  int ended = 0;
  view->onTouchEnded = [&](const TouchEvent&) { ++ended; };
  auto card = view->content().rect(100, 100, 160, 80, {});
  card->onTouch = [&, c = card.get()](const TouchEvent& e) {
    // Recorded before takeFocus is called, so that a Cancelled brought on by that call comes after
    // the Moved that caused it.
    child.push_back(e.phase);
    if (e.phase == P::Began) stage->setFocus(c, e.id);
    // Offered on each move. The view declines while the finger is within the slop, as after 5
    // points, and accepts after 30.
    if (e.phase == P::Moved) view->takeFocus(e);
    return true;
  };
  drag(1, {160, 200}, {160, 195}, 1);  // within the slop: still the card's
  EXPECT_EQ(child, (std::vector<P>{P::Began, P::Moved}));
  EXPECT_FLOAT_EQ(y(), 0);

  touch(1, P::Moved, {160, 170});
  EXPECT_EQ(child, (std::vector<P>{P::Began, P::Moved, P::Moved, P::Cancelled}));
  touch(1, P::Moved, {160, 120});
  touch(1, P::Ended, {160, 120});
  // The takeover was at y 170 and the lift at 120, so the 30 points before it are not made up for.
  EXPECT_FLOAT_EQ(y(), -50);  // scrolls from where it took over
  EXPECT_EQ(child.size(), 4u);
  EXPECT_EQ(ended, 1);
}

TEST_F(Scrolling, ScrollToArrivesInTheGivenTime) {
  view->scrollTo(0, -300, 500);
  // 15 steps are 250 ms, half the time, and -150 is half the way.
  step(15);
  EXPECT_LT(y(), -150);  // eased: well past half way at half time
  EXPECT_GT(y(), -300);
  step(15);
  EXPECT_FLOAT_EQ(y(), -300);
  step(10);
  EXPECT_FLOAT_EQ(y(), -300);

  view->scrollToBottom(200);
  step(12);
  EXPECT_FLOAT_EQ(y(), -800);
  // A positive position would lie above the top, so 400 becomes 0.
  view->scrollTo(0, 400, 0);  // kept within the ends
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(Scrolling, ContentOutsideTheWindowNeitherDrawsNorTakesTouches) {
  int touched = 0;
  // It spans 240 to 280 in the content, which is 340 to 380 on the canvas, below the window's end
  // at 300. Scrolled by 100 it moves to 240 to 280, and the second touch at 260 hits it.
  auto below = view->content().rect(100, 260, 200, 40, {1, 0, 0, 1});  // just under the window
  below->onTouch = [&](const TouchEvent&) { return ++touched, true; };
  touch(1, P::Began, {160, 360});
  EXPECT_EQ(touched, 0);
  EXPECT_EQ(colourAt({160, 360}).a, 0);
  view->scrollTo(0, -100, 0);
  touch(2, P::Began, {160, 260});
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(colourAt({160, 260}), (Color{1, 0, 0, 1}));
}

// ---- Slider ---------------------------------------------------------------

class Sliding : public Controls {
 protected:
  // Ends 10 wide, so the handle travels 180 points around x = 160.
  static std::shared_ptr<SpriteSheet> sheet(size_t frames) {
    auto s = std::make_shared<SpriteSheet>();
    s->image = "ui/slider.png";
    const SheetFrame all[] = {{0, 0, 10, 12}, {10, 0, 4, 12}, {14, 0, 10, 12}, {24, 0, 4, 12}, {28, 0, 24, 24}};
    // Copies the first `frames` entries, so the count must not exceed the five in the table.
    s->frames.assign(all, all + frames);
    s->contentWidth = 52;
    s->contentHeight = 24;
    return s;
  }
  // The slider spans x 60 to 260 and the handle's centre 70 to 250. The value is (x - 70) / 180 *
  // 100, so x 80 gives 5.6 and 160 gives 50.
  Ref<Slider> slider = stage->add<Slider>(sheet(5), 200, 20);
  std::vector<std::pair<float, SlidePhase>> changes;
  void SetUp() override {
    slider->x = 160;
    slider->y = 300;
    slider->onChange = [this](float v, SlidePhase p) { changes.emplace_back(v, p); };
  }
};

TEST_F(Sliding, DraggingToTheMiddleGivesHalfAndLettingGoEnds) {
  // The finger drifts to 30 points below the slider's middle: once held, the handle follows x
  // alone.
  drag(1, {80, 302}, {160, 330}, 4);
  touch(1, P::Ended, {160, 330});
  ASSERT_GE(changes.size(), 2u);
  EXPECT_NEAR(changes.front().first, 5.6f, 0.1f);  // jumped to where the bar was touched
  EXPECT_EQ(changes.front().second, SlidePhase::Moved);
  EXPECT_NEAR(changes.back().first, 50, 0.1f);
  EXPECT_EQ(changes.back().second, SlidePhase::Ended);
  EXPECT_NEAR(slider->value(), 50, 0.1f);
}

TEST_F(Sliding, HandleAndFillFollowTheValue) {
  touch(1, P::Began, {205, 300});  // three quarters along the track
  touch(1, P::Ended, {205, 300});
  EXPECT_NEAR(slider->value(), 75, 0.1f);
  auto items = drawn();
  ASSERT_EQ(items.size(), 5u);
  const DrawItem &fill = items[1], &handle = items[4];  // the fill lies under the ends
  // At 75 the handle's centre is 70 + 135 = 205. The fill starts at 69, one point under the left
  // end, and so is 136 wide.
  EXPECT_NEAR(fill.transform.tx, 69, 0.01f);
  // The fill is stretched by its transform, so its width on the canvas is the x scale times its
  // own width.
  EXPECT_NEAR(fill.transform.a * fill.w, 136, 0.01f);
  EXPECT_NEAR(handle.transform.tx + handle.w / 2, 205, 0.01f);

  slider->setValue(140);
  EXPECT_EQ(slider->value(), 100);
  EXPECT_EQ(changes.size(), 2u);  // only touches are reported
}

TEST(Slider, RefusesASheetWithoutItsFiveFrames) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->frames.resize(3);
  EXPECT_THROW(Slider(sheet, 200), std::invalid_argument);
  EXPECT_THROW(Slider(nullptr, 200), std::invalid_argument);
}

// ---- TableView ------------------------------------------------------------

// A 320 x 200 list at the top of the canvas, of 100 rows 40 high; row 0 is a heading.
class Tables : public Controls {
 protected:
  static constexpr Color kRow{1, 1, 1, 1}, kPressed{0.2f, 0.5f, 0.9f, 1}, kHeading{0.3f, 0.3f, 0.3f, 1};
  Ref<TableView> table = stage->add<TableView>(320, 200, TableColors{kRow, kPressed, kHeading});
  std::vector<size_t> rendered;
  std::vector<std::pair<size_t, RowTouch>> touches;
  // Rows are made during an update, so the callbacks are set first and one step then makes the
  // first rows.
  void SetUp() override {
    table->onRowRender = [this](Group&, size_t i) { rendered.push_back(i); };
    table->onRowTouch = [this](size_t i, RowTouch t) { touches.emplace_back(i, t); };
    table->insertRow({40, true});
    for (int i = 1; i < 100; ++i) table->insertRow({40});
    step();
  }
};

TEST_F(Tables, MakesOnlyTheRowsThatComeIntoView) {
  // Five rows of 40 fill the 200 points exactly. Row 5 would begin on the lower edge and is not
  // made.
  EXPECT_EQ(rendered, (std::vector<size_t>{0, 1, 2, 3, 4}));
  rendered.clear();
  table->scrollToIndex(50, 0);
  step();
  EXPECT_EQ(rendered, (std::vector<size_t>{50, 51, 52, 53, 54}));
  EXPECT_EQ(table->content().size(), 5u);  // the first rows were dropped
  table->deleteAllRows();
  step();
  EXPECT_EQ(table->content().size(), 0u);
}

TEST_F(Tables, ARestingTouchPressesARowAndReleasesItOnlyIfLiftedThere) {
  struct Case {
    const char* name;
    Vec2 lift;
    RowTouch last;
  };
  const Case cases[] = {
      {"lifted on the row", {163, 112}, RowTouch::Release},
      {"slid onto the next row", {160, 124}, RowTouch::Cancelled},  // within the slop: no scroll
  };
  for (const Case& c : cases) {
    touches.clear();
    // Row 2 covers y 80 to 120. The colour checks look at its middle, 100, and at the middle of
    // row 3, 140.
    touch(1, P::Began, {160, 115});
    EXPECT_EQ(colourAt({160, 100}), kPressed) << c.name;
    EXPECT_EQ(colourAt({160, 140}), kRow) << c.name;
    touch(1, P::Moved, c.lift);
    step();
    touch(1, P::Ended, c.lift);
    EXPECT_EQ(colourAt({160, 100}), kRow) << c.name;
    EXPECT_FLOAT_EQ(table->contentPosition().y, 0) << c.name;
    EXPECT_EQ(touches, (std::vector<std::pair<size_t, RowTouch>>{{2, RowTouch::Press}, {2, c.last}})) << c.name;
  }
}

TEST_F(Tables, ATouchThatScrolledReleasesNothing) {
  drag(1, {160, 180}, {160, 100}, 4);
  // Checked with the finger still down: the press ends when scrolling begins, not at the lift.
  EXPECT_EQ(colourAt({160, 100}), kRow);
  touch(1, P::Ended, {160, 100});
  EXPECT_LT(table->contentPosition().y, -50);
  EXPECT_EQ(touches, (std::vector<std::pair<size_t, RowTouch>>{{4, RowTouch::Press}, {4, RowTouch::Cancelled}}));
}

TEST_F(Tables, HeadingsTakeNoPressButStillScroll) {
  drag(1, {160, 35}, {160, 5}, 3);
  // Scrolled by 30, the heading covers y -30 to 10, so it is still what shows at 5.
  EXPECT_EQ(colourAt({160, 5}), kHeading);
  touch(1, P::Ended, {160, 5});
  // No row took the touch, so the whole drag of 30 points scrolls.
  EXPECT_FLOAT_EQ(table->contentPosition().y, -30);
  EXPECT_TRUE(touches.empty());
}

}  // namespace
}  // namespace qv
