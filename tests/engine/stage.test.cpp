// Touch routing: the topmost visible object that takes touches gets them; a
// handler that returns true consumes them; a bound touch goes to its object.
#include <gtest/gtest.h>

#include "engine/stage.hpp"

namespace qv {
namespace {

// Collects calls into one string, such as "front:began back:began ", so a single comparison checks
// who was called, for which phase and in what order. The handlers keep a pointer to this Log, so
// it must exist whenever one is called.
struct Log {
  std::string text;
  std::function<bool(const TouchEvent&)> handler(std::string name, bool consume) {
    return [this, name, consume](const TouchEvent& e) {
      // Indexed by the phase's number, so the order has to match TouchPhase.
      const char* p[] = {"began", "moved", "ended", "cancelled"};
      text += name + ":" + p[static_cast<int>(e.phase)] + " ";
      return consume;
    };
  }
};

TEST(Stage, TopmostTakerConsumesAndFallsThroughWhenItDeclines) {
  Stage stage;
  Log log;
  auto back = stage.rect(50, 50, 100, 100, {});
  auto front = stage.rect(50, 50, 20, 20, {});
  back->onTouch = log.handler("back", true);
  front->onTouch = log.handler("front", false);
  stage.touch(1, TouchPhase::Began, {50, 50}, 0);
  EXPECT_EQ(log.text, "front:began back:began ");
  front->onTouch = log.handler("front", true);
  log.text.clear();
  // Touch 1 was never bound, so its end is routed by position like its start: front, on top, gets
  // it although back took the start.
  stage.touch(1, TouchPhase::Ended, {50, 50}, 10);
  EXPECT_EQ(log.text, "front:ended ");
}

TEST(Stage, HiddenAndTransparentObjectsTakeNoTouchesButAlmostTransparentOnesDo) {
  Stage stage;
  Log log;
  auto hidden = stage.rect(50, 50, 100, 100, {});
  hidden->onTouch = log.handler("hidden", true);
  hidden->alpha = 0;
  auto faint = stage.rect(50, 50, 100, 100, {});
  faint->onTouch = log.handler("faint", true);
  // Two things keep a touch out, each tried on its own: alpha 0 on one object and visible false on
  // the other. Once visible, alpha 0.01 is enough.
  faint->alpha = 0.01f;
  faint->visible = false;
  stage.touch(1, TouchPhase::Began, {50, 50}, 0);
  EXPECT_EQ(log.text, "");
  faint->visible = true;
  stage.touch(2, TouchPhase::Began, {50, 50}, 0);
  EXPECT_EQ(log.text, "faint:began ");
}

TEST(Stage, ATouchOnlyAreaTakesTouchesButDrawsNothing) {
  Stage stage;
  Log log;
  auto group = stage.group();
  auto area = group->circle(50, 50, 40, Color{1, 1, 1, 1});
  area->onTouch = log.handler("area", true);
  area->touchOnly = true;
  auto picture = group->image("images/a.png", 10, 10, 50, 50);
  std::vector<DrawItem> drawn;
  // Both objects are in the same group, yet one item is collected: the area is left out of drawing
  // but keeps its place in touch routing.
  stage.collect(drawn, {}, 1);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].shape, Shape::Image);
  stage.touch(1, TouchPhase::Began, {80, 50}, 0);  // inside the disc, outside the picture
  EXPECT_EQ(log.text, "area:began ");
}

TEST(Stage, BoundTouchesFollowTheirObjectsWhereverTheFingersGo) {
  Stage stage;
  Log log;
  auto left = stage.rect(50, 50, 40, 40, {});
  auto right = stage.rect(200, 50, 40, 40, {});
  left->onTouch = [&](const TouchEvent& e) {
    // Binding goes by touch id, so the two fingers are tied to their objects separately. Position
    // alone would deliver the later moves to nobody.
    if (e.phase == TouchPhase::Began) stage.setFocus(left.get(), e.id);
    return log.handler("left", true)(e);
  };
  right->onTouch = [&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) stage.setFocus(right.get(), e.id);
    return log.handler("right", true)(e);
  };
  stage.touch(1, TouchPhase::Began, {50, 50}, 0);
  stage.touch(2, TouchPhase::Began, {200, 50}, 0);
  stage.touch(1, TouchPhase::Moved, {300, 300}, 10);  // far from both
  stage.touch(2, TouchPhase::Moved, {0, 300}, 10);
  stage.touch(1, TouchPhase::Ended, {300, 300}, 20);
  EXPECT_EQ(log.text, "left:began right:began left:moved right:moved left:ended ");
}

TEST(Stage, TouchesBoundWithinALeftSceneAreCancelledAndTheirFingersGoNowhereUntilLifted) {
  Stage stage;
  Log log;
  auto scene = stage.group();
  auto held = scene->rect(50, 50, 40, 40, {});
  auto other = stage.rect(200, 50, 40, 40, {});
  auto under = stage.rect(160, 240, 320, 480, {});
  // Covers x 0 to 320 and y 0 to 480 below the others, so it would show any touch that falls
  // through.
  under->toBack();
  under->onTouch = log.handler("under", true);
  // The handlers copy node and name because the loop's pair is gone when a touch arrives.
  for (auto [node, name] : {std::pair{held.get(), "held"}, std::pair{other.get(), "other"}})
    node->onTouch = [&stage, &log, node, name](const TouchEvent& e) {
      if (e.phase == TouchPhase::Began) stage.setFocus(node, e.id);
      return log.handler(name, true)(e);
    };
  stage.touch(1, TouchPhase::Began, {50, 50}, 0);
  stage.touch(2, TouchPhase::Began, {200, 50}, 0);
  // Touch 1, bound inside the scene, gets its cancel here. Its move and lift at (100, 300) lie
  // over the under object but must not reach it; the next Began does. Touch 2, bound outside the
  // scene, ends as usual.
  stage.cancelWithin(*scene);
  stage.touch(1, TouchPhase::Moved, {100, 300}, 10);
  stage.touch(1, TouchPhase::Ended, {100, 300}, 20);
  stage.touch(2, TouchPhase::Ended, {200, 50}, 20);
  stage.touch(1, TouchPhase::Began, {100, 300}, 30);  // the same finger, put down again
  EXPECT_EQ(log.text, "held:began other:began held:cancelled other:ended under:began ");
}

TEST(Stage, AHandlerMayRemoveItsObjectAndTheFocusGoesWithIt) {
  Stage stage;
  int calls = 0;
  auto box = stage.rect(50, 50, 40, 40, {});
  box->onTouch = [&](const TouchEvent& e) {
    ++calls;
    stage.setFocus(box.get(), e.id);
    // The object goes while its own handler runs. The later events at (60, 60) lie within the
    // box's old square of 30 to 70, so calls would pass 1 if the object or its focus lingered.
    box->removeSelf();
    return true;
  };
  stage.touch(1, TouchPhase::Began, {50, 50}, 0);
  stage.touch(1, TouchPhase::Moved, {60, 60}, 10);
  stage.touch(1, TouchPhase::Ended, {60, 60}, 20);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(box.alive());
}

TEST(Stage, TapsReportDoubleTapsOnlyWhenCloseInTimeAndPlace) {
  Stage stage;
  std::vector<int> taps;
  auto box = stage.rect(100, 100, 200, 200, {});
  box->onTap = [&](const TapEvent& e) {
    taps.push_back(e.numTaps);
    return true;
  };
  auto tap = [&](Vec2 p, double at) {
    stage.touch(1, TouchPhase::Began, p, at);
    stage.touch(1, TouchPhase::Ended, p, at + 50);
  };
  tap({100, 100}, 0);
  tap({102, 100}, 200);   // double
  tap({100, 100}, 1000);  // too late for a double
  tap({180, 180}, 1200);  // too far
  // The second tap is 2 points and 200 ms from the first. The third starts 800 ms after the
  // second; the fourth starts 200 ms after the third but about 113 points away, so both count as
  // 1.
  EXPECT_EQ(taps, (std::vector<int>{1, 2, 1, 1}));
  stage.touch(1, TouchPhase::Began, {100, 100}, 2000);
  stage.touch(1, TouchPhase::Moved, {150, 100}, 2020);
  stage.touch(1, TouchPhase::Ended, {150, 100}, 2040);  // a drag is no tap
  EXPECT_EQ(taps.size(), 4u);
}

TEST(Stage, AFingerThatWandersMoreThanTwelvePointsFromWhereItWentDownIsNoTap) {
  struct Case {
    const char* name;
    Vec2 wander, lift;  // from a finger put down at (100, 100)
    bool taps;
  };
  // The limit is on straight-line distance: 9 and 9 across is 12.7 and fails though each axis is
  // under 12. The last case lifts where it started, so the farthest point counts.
  const Case cases[] = {
      {"lifted 11.5 along", {111.5f, 100}, {111.5f, 100}, true},
      {"lifted 12.5 along", {112.5f, 100}, {112.5f, 100}, false},
      {"lifted 8 and 8 across: 11.3", {108, 108}, {108, 108}, true},
      {"lifted 9 and 9 across: 12.7", {109, 109}, {109, 109}, false},
      {"out 12.5 and back", {100, 112.5f}, {100, 100}, false},
  };
  Stage stage;
  int taps = 0;
  auto box = stage.rect(100, 100, 200, 200, {});
  box->onTap = [&](const TapEvent&) { return ++taps, true; };
  double at = 0;
  for (const Case& c : cases) {
    taps = 0;
    at += 1000;  // no double taps
    stage.touch(1, TouchPhase::Began, {100, 100}, at);
    stage.touch(1, TouchPhase::Moved, c.wander, at + 20);
    stage.touch(1, TouchPhase::Ended, c.lift, at + 40);
    EXPECT_EQ(taps, c.taps ? 1 : 0) << c.name;
  }
}

TEST(Stage, AClippedGroupTakesNoTouchesOutsideItsWindow) {
  Stage stage;
  auto window = stage.group();
  window->clip = Rect{0, 0, 100, 100};
  auto straddling = window->rect(100, 50, 100, 40, {});  // x 50 to 150: half outside the window
  int calls = 0;
  straddling->onTouch = [&](const TouchEvent&) {
    ++calls;
    return true;
  };
  // x 130 hits the rectangle but lies past the window's edge at 100, so the clip turns it away; x
  // 80 is inside both.
  stage.touch(1, TouchPhase::Began, {130, 50}, 0);
  EXPECT_EQ(calls, 0);
  stage.touch(2, TouchPhase::Began, {80, 50}, 0);
  EXPECT_EQ(calls, 1);
}

TEST(Stage, AGroupThatFadesAsOneMarksItsItemsWithItsAlphaOnlyWhileItFades) {
  Stage stage;
  auto outer = stage.group();
  outer->alpha = 0.5f;
  auto scene = outer->group();
  scene->fadesAsOne = true;
  scene->alpha = 0.6f;
  scene->rect(10, 10, 20, 20, {})->alpha = 0.8f;
  auto inner = scene->group();
  inner->alpha = 0.5f;
  inner->rect(10, 10, 20, 20, {});
  auto beside = stage.group();
  beside->fadesAsOne = true;
  beside->rect(50, 50, 20, 20, {})->alpha = 0.8f;
  std::vector<DrawItem> drawn;
  stage.collect(drawn, {}, 1);
  ASSERT_EQ(drawn.size(), 3u);
  // Inside the fading group items keep their own alphas; the group's, with
  // what lies above it, goes to the layer.
  EXPECT_FLOAT_EQ(drawn[0].alpha, 0.8f);
  EXPECT_FLOAT_EQ(drawn[1].alpha, 0.5f);
  EXPECT_NE(drawn[0].fade.layer, 0u);
  EXPECT_EQ(drawn[1].fade.layer, drawn[0].fade.layer);
  // The outer 0.5 times the scene's 0.6 gives 0.3. The items' own alphas leave that out: 0.8 for
  // the first, and the inner group's 0.5 for the second, which shares the layer.
  EXPECT_FLOAT_EQ(drawn[0].fade.alpha, 0.3f);
  // At alpha 1 nothing fades.
  EXPECT_EQ(drawn[2].fade.layer, 0u);
  EXPECT_FLOAT_EQ(drawn[2].alpha, 0.8f);
}

}  // namespace
}  // namespace qv
