// The engine's lifetime rules: nothing runs on a removed object or in a scene
// that has gone, and removing things from inside their own callbacks is safe.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene.hpp"
#include "engine/stage.hpp"
#include "engine/timers.hpp"

namespace qv {
namespace {

// One frame in milliseconds. Six of them make 100 ms, the measure behind the step counts below.
constexpr float kStep = 1000.f / 60.f;

// Timers are given the absolute time and the stage the length of the step. Timers go first, so
// what they start or remove is in effect for the same step's update. `now` belongs to the caller
// and runs on from one call to the next.
void steps(Stage& stage, Timers& timers, double& now, int n) {
  for (int i = 0; i < n; ++i) {
    now += kStep;
    timers.advance(now);
    stage.update(kStep);
  }
}

TEST(Tween, ReadsStartValuesWhenItsDelayEnds) {
  Stage stage;
  auto box = stage.rect(0, 0, 10, 10, {});
  box->tween({.x = 100, .time = 100, .delay = 100});
  box->x = 50;                                      // moved before the tween starts: the tween starts from here
  for (int i = 0; i < 6; ++i) stage.update(kStep);  // 100 ms: delay over
  box->x = 50;
  for (int i = 0; i < 3; ++i) stage.update(kStep);  // half-way
  // Half of the way from 50 to 100. Had the tween kept the 0 from its creation, this would be near
  // 50.
  EXPECT_NEAR(box->x, 75, 2);
  for (int i = 0; i < 4; ++i) stage.update(kStep);
  EXPECT_FLOAT_EQ(box->x, 100);
}

// What happens to the property while the delay runs is where the tween starts:
// a direct change after the first frame, or another tween's move.
TEST(Tween, StartsFromWhatThePropertyBecameDuringItsDelay) {
  struct Case {
    const char* name;
    std::function<void(ShapeNode&, int frame)> meanwhile;
  };
  const Case cases[] = {
      {"set on the third frame",
       [](ShapeNode& box, int frame) {
         if (frame == 3) box.x = 50;
       }},
      {"moved by another tween",
       [](ShapeNode& box, int frame) {
         if (frame == 1) box.tween({.x = 50, .time = 50});
       }},
  };
  for (const Case& c : cases) {
    Stage stage;
    auto box = stage.rect(0, 0, 10, 10, {});
    box->tween({.x = 100, .time = 100, .delay = 100});
    for (int frame = 1; frame <= 9; ++frame) {  // 150 ms: half-way after the delay
      stage.update(kStep);
      // Called after the update, so a change made on frame 3 comes some 50 ms into the delay. The
      // other tween, begun on frame 1 with 50 ms to run, is also over before the delay ends at
      // frame 6.
      c.meanwhile(*box, frame);
    }
    EXPECT_NEAR(box->x, 75, 2) << c.name;
    for (int i = 0; i < 4; ++i) stage.update(kStep);
    EXPECT_FLOAT_EQ(box->x, 100) << c.name;
  }
}

// Neither tween replaces the other: both write x on every update, the one created later last, so
// its -100 stands, and both completions are called.
TEST(Tween, TwoOnOnePropertyBothRunAndTheLaterWritesLast) {
  Stage stage;
  auto box = stage.rect(0, 0, 10, 10, {});
  int done = 0;
  box->tween({.x = 100, .time = 100, .onComplete = [&] { ++done; }});
  box->tween({.x = -100, .time = 100, .onComplete = [&] { ++done; }});
  for (int i = 0; i < 7; ++i) stage.update(kStep);
  EXPECT_FLOAT_EQ(box->x, -100);
  EXPECT_EQ(done, 2);
}

TEST(Tween, EndsWithItsObjectAndCancelIsHarmlessAfterwards) {
  Stage stage;
  auto box = stage.rect(0, 0, 10, 10, {});
  bool fired = false;
  TweenHandle h = box->tween({.alpha = 0, .time = 100, .onComplete = [&] { fired = true; }});
  box->removeSelf();
  for (int i = 0; i < 10; ++i) stage.update(kStep);
  // Removing the object drops the tween without completing it, though ten steps are well past its
  // 100 ms.
  EXPECT_FALSE(fired);
  EXPECT_FALSE(box.alive());
  h.cancel();  // the object is gone: nothing to do, nothing to crash
  EXPECT_FALSE(h.running());
}

TEST(Tween, CompletionMayRemoveItsOwnObjectAndItsParent) {
  Stage stage;
  auto group = stage.group();
  auto box = group->rect(0, 0, 10, 10, {});
  auto other = group->rect(0, 0, 10, 10, {});
  bool otherFired = false;
  // Removes the finished tween's object and its parent while the stage is in the middle of an
  // update. The sibling's tween, still running, has to end with them.
  box->tween({.x = 5, .time = 20, .onComplete = [&] { group->removeSelf(); }});
  other->tween({.x = 5, .time = 200, .onComplete = [&] { otherFired = true; }});
  // 20 steps are 333 ms, enough for the sibling's 200 ms tween to have completed if it had lived
  // on.
  for (int i = 0; i < 20; ++i) stage.update(kStep);
  EXPECT_FALSE(group.alive());
  EXPECT_FALSE(box.alive());
  EXPECT_FALSE(otherFired);
}

TEST(Timer, NeverFiresOnceItsOwnerIsGone) {
  Stage stage;
  Timers timers;
  double now = 0;
  auto box = stage.rect(0, 0, 1, 1, {});
  int fired = 0;
  // The owner ties the timer to the box: once the box is removed, the callback is not called, even
  // when the time comes.
  timers.after(100, box.owner(), [&] { ++fired; });
  box->removeSelf();
  steps(stage, timers, now, 20);
  EXPECT_EQ(fired, 0);
}

TEST(Timer, RepeatsWithTheNumberOfTheFiringAndCanCancelItselfInside) {
  Stage stage;
  Timers timers;
  double now = 0;
  Lifetime life;
  std::vector<int> counts;
  // Declared before the timer is made, so that the callback can capture it by reference and find
  // the handle assigned by the time it fires.
  TimerHandle h;
  h = timers.after(
      50, life.owner(),
      [&](int n) {
        counts.push_back(n);
        if (n == 3) h.cancel();
      },
      0);
  // 500 ms would hold about ten firings of 50 ms, so the list stopping at 3 is the work of the
  // cancel.
  steps(stage, timers, now, 30);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
}

TEST(Timer, FiresInOrderOfDueTimeThenOfCreation) {
  Timers timers;
  Lifetime life;
  std::string order;
  timers.after(20, life.owner(), [&] { order += "b"; });
  timers.after(10, life.owner(), [&] { order += "a"; });
  timers.after(20, life.owner(), [&] { order += "c"; });
  // One jump past all the due times, so the order cannot come from separate steps: "a" is due at
  // 10, and "b" and "c", both due at 20, keep the order they were made in.
  timers.advance(100);
  EXPECT_EQ(order, "abc");
}

// A scene that records its lifecycle and can leave itself from a callback.
struct Recorder : Scene {
  // A reference, since destroy() still writes to it: the string has to outlive the scene.
  std::string& log;
  explicit Recorder(std::string& l) : log(l) {}
  void create() override { log += name() + ".create "; }
  void enter() override { log += name() + ".enter "; }
  void exit() override { log += name() + ".exit "; }
  void destroy() override { log += name() + ".destroy "; }
};

struct SceneFixture : ::testing::Test {
  std::string log;  // first: the scenes write to it until they go
  Stage stage;
  std::shared_ptr<Group> layer = std::make_shared<Group>();
  // Built from the layer, so it must be declared after it. Members go in reverse order, so the
  // manager is gone before the layer and the log.
  SceneManager scenes{*layer};
  Timers timers;
  double now = 0;
  SceneFixture() {
    stage.insert(layer);
    // The maker runs each time a scene has to be created, so a scene that was removed comes back
    // as a new object.
    for (const char* n : {"a", "b"}) scenes.define(n, [this] { return std::make_unique<Recorder>(log); });
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      steps(stage, timers, now, 1);
      // go() and remove() called from a timer only leave a request, which is carried out here,
      // after the callbacks of the step have returned.
      scenes.apply();
    }
  }
};

TEST_F(SceneFixture, CreatesBeforeTheTransitionAndEntersAfterTheOldSceneExited) {
  scenes.go("a");
  scenes.apply();
  log.clear();
  scenes.go("b", Transition::crossFade(100));
  scenes.apply();
  EXPECT_EQ(log, "a.exit b.create ");  // entered only when the fade is over
  // 8 steps are 133 ms, past the end of the 100 ms fade.
  run(8);
  EXPECT_EQ(log, "a.exit b.create b.enter ");
  EXPECT_EQ(scenes.current(), "b");
  EXPECT_EQ(scenes.previous(), "a");
}

TEST_F(SceneFixture, ARemovedSceneIsMadeAnewAndItsTimersEnd) {
  scenes.go("a");
  scenes.apply();
  int fired = 0;
  // One timer for each kind of owner: leaving the scene ends the second, and it takes the removal
  // to end this one.
  timers.after(200, scenes.find("a")->whileAlive(), [&] { ++fired; });
  timers.after(200, scenes.find("a")->whileShown(), [&] { ++fired; });
  scenes.go("b");
  scenes.apply();
  scenes.remove("a");
  run(20);
  EXPECT_EQ(fired, 0);
  log.clear();
  scenes.go("a");
  scenes.apply();
  // The second create shows that a new scene was made. Without a transition, enter follows at
  // once.
  EXPECT_EQ(log, "b.exit a.create a.enter ");
}

TEST_F(SceneFixture, TimersWhileShownEndAtExitAndThoseWhileAliveRunOn) {
  scenes.go("a");
  scenes.apply();
  Scene* a = scenes.find("a");
  std::string fired;
  timers.after(200, a->whileShown(), [&] { fired += "shown "; });
  timers.after(200, a->whileAlive(), [&] { fired += "alive "; });
  scenes.go("b");
  scenes.apply();  // a exits, and stays
  EXPECT_FALSE(a->shown());
  run(20);
  EXPECT_EQ(fired, "alive ");
  scenes.go("a");
  scenes.apply();
  ASSERT_EQ(scenes.find("a"), a);  // the same scene, shown again
  // The owner is asked for again, because the one taken before the exit ended with it. A timer on
  // the new one fires.
  timers.after(100, a->whileShown(), [&] { fired += "again "; });
  run(10);
  EXPECT_EQ(fired, "alive again ");
}

TEST_F(SceneFixture, ASceneMayChangeSceneAndRemoveItselfFromItsOwnTimer) {
  scenes.go("a");
  scenes.apply();
  Scene* a = scenes.find("a");
  timers.after(50, a->whileShown(), [this] {
    scenes.go("b");
    scenes.remove("a");  // still current: removed only once left
  });
  run(10);
  EXPECT_EQ(scenes.current(), "b");
  // Asked again now that b is current, and carried out during the steps that follow.
  scenes.remove("a");
  run(2);
  EXPECT_EQ(scenes.find("a"), nullptr);
}

TEST_F(SceneFixture, ALaterRequestReplacesOneNotYetCarriedOut) {
  scenes.go("a");
  scenes.go("b");
  scenes.apply();
  // The request for "a" was overwritten before apply(), so that scene was not even created and has
  // nothing to exit.
  EXPECT_EQ(log, "b.create b.enter ");
}

}  // namespace
}  // namespace qv
