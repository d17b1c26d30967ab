// The marker field: level 1_24's layout, its rings' bounce whichever way the
// level is entered, rings that stop once the level is left, the sliding
// entry of the field's other member, and the two marker sheets.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "hud/sheet_data.hpp"
#include "levels/families/marker_field.hpp"

namespace qv {
namespace {
using levels::MarkerKind;

struct MarkerBoard : ::testing::Test {
  drive::Harness drive{drive::Options{}};
  nlohmann::json run(const std::string& line) { return runChecked(drive, line); }
  Engine& engine = drive.engine();
  std::unique_ptr<levels::Kit> kit;

  void SetUp() override { run("wait 1500"); }
  // The puzzle layer's markers that show `image`, in table order.
  std::vector<Node*> shown(const std::string& image) {
    std::vector<Node*> out;
    for (const auto& n : drive.game().puzzleGroup->children())
      if (auto* i = dynamic_cast<ImageNode*>(n.get()); i && i->path == image) out.push_back(i);
    return out;
  }
  std::vector<Node*> rings() { return shown("images/markers/circle_open.png"); }
  // A level scene of our own holding one marker field.
  void define(const std::string& scene, int sub, levels::MarkerField field) {
    if (!kit) kit = std::make_unique<levels::Kit>(drive.game());
    levels::LevelDef d;
    d.sub = sub;
    d.build = [field](levels::Level& l) { levels::markerField(l, field); };
    engine.scenes().define(scene, [this, d] { return std::make_unique<levels::LevelScene>(*kit, std::vector{d}); });
  }
};

TEST_F(MarkerBoard, TheBoardLaysOutItsTableAboutTheMiddle) {
  run("goto 1 24");
  run("wait 100");
  auto dots = shown("images/markers/circle_solid.png");
  ASSERT_EQ(dots.size(), 9u);
  ASSERT_EQ(rings().size(), 2u);
  EXPECT_FLOAT_EQ(dots[0]->x, 25);
  EXPECT_FLOAT_EQ(dots[0]->y, 134);
  EXPECT_FLOAT_EQ(rings()[1]->x, 264);
  EXPECT_FLOAT_EQ(rings()[1]->y, 41);
  int arrows = 0, triangles = 0;
  for (const auto& n : drive.game().puzzleGroup->children())
    if (auto* s = dynamic_cast<Sprite*>(n.get())) {
      EXPECT_TRUE(s->playing());
      (s->sheet().image == "images/markers/arrow_sheet.png" ? arrows : triangles)++;
    }
  EXPECT_EQ(arrows, 4);
  EXPECT_EQ(triangles, 2);
}

// The rings' first leg falls due 750 ms after the level is made. Whether the
// scene is active by then or only later, after a long cross-fade, they move.
TEST_F(MarkerBoard, TheRingsBounceHoweverTheLevelIsEntered) {
  struct Way {
    const char* name;
    std::function<void()> enter;
    double firstLegAt;  // ms after the level is made
  };
  const Way ways[] = {
      {"from the level list", [&] { drive.game().gotoLevel(1, 24, true); }, 750},
      {"from 1_23 by its cross-fade", [&] { drive.game().navigation.correctAnswer(); }, 1000},
  };
  for (const Way& way : ways) {
    run("goto 1 23");
    run("wait 1600");
    way.enter();
    const double made = engine.timers().now();
    auto until = [&](double ms) { engine.advance(made + ms - engine.timers().now()); };
    until(40);
    ASSERT_EQ(engine.scenes().current(), "section1_24") << way.name;
    Node* across = rings()[1];  // rotation 0: along x from 264
    Node* down = rings()[0];    // rotation 90: along y from 359
    until(way.firstLegAt - 40);
    EXPECT_FLOAT_EQ(across->x, 264) << way.name;
    until(way.firstLegAt + 2010);
    EXPECT_NEAR(across->x, 291, 1) << way.name;
    EXPECT_NEAR(down->y, 386, 1) << way.name;
    EXPECT_FLOAT_EQ(down->x, 21) << way.name;
    until(way.firstLegAt + 4010);
    EXPECT_NEAR(across->x, 264, 1) << way.name;  // and back
    EXPECT_NEAR(down->y, 359, 1) << way.name;
  }
}

// A level scene replaces the puzzle layer, markers and all; a scene that is no
// level (the title screen) leaves the old level in view while it fades in.
TEST_F(MarkerBoard, ALeftLevelsRingsFinishTheirLegAndStop) {
  define("section1_12", 12, {.rows = {{MarkerKind::Ring, 0, 0, 0}}});
  engine.scenes().define("elsewhere", [] { return std::make_unique<Scene>(); });
  drive.game().gotoLevel(1, 12, true);
  run("wait 1750");  // 1000 ms into its first leg
  Ref<Node> ring = rings().at(0)->ref();
  engine.scenes().go("elsewhere", Transition::crossFade(3000));
  run("wait 2500");
  ASSERT_TRUE(ring);
  EXPECT_FLOAT_EQ(ring->x, 187);    // the leg under way has finished
  EXPECT_FALSE(ring->hasTweens());  // and no other has begun
}

TEST_F(MarkerBoard, ASlidingFieldArrivesWithItsPictureAndItsRingsSetOffFromTheirPlaces) {
  define("section1_12", 12, {.rows = {{MarkerKind::Dot, 50, 0}, {MarkerKind::Ring, 0, 20, 0}}, .slideIn = true});
  drive.game().gotoLevel(1, 12, true);
  run("wait 20");
  Node* dot = shown("images/markers/circle_solid.png").at(0);
  Node* ring = rings().at(0);
  EXPECT_LT(dot->x, 0);  // still far to the left of its place
  run("wait 740");
  EXPECT_NEAR(dot->x, 110, 0.01);
  EXPECT_NEAR(ring->x, 160, 0.5);
  EXPECT_FLOAT_EQ(ring->y, 220);
  run("wait 2000");
  EXPECT_NEAR(ring->x, 187, 0.5);
}

TEST_F(MarkerBoard, ARingSwingsAsFarAsItsFieldSays) {
  define("section1_12", 12, {.rows = {{MarkerKind::Ring, 0, 0, 0}, {MarkerKind::Ring, 0, 0, 90}}, .ringTravel = 40});
  drive.game().gotoLevel(1, 12, true);
  drive.run("wait 2750");  // to the end of the first leg
  EXPECT_NEAR(rings().at(0)->x, 200, 1);
  EXPECT_NEAR(rings().at(1)->y, 280, 1);
}

TEST(MarkerSheets, FramesAreFoundByNameAndLineUpInOneCell) {
  const auto& arrow = hud::arrowSheet();
  EXPECT_EQ(arrow.getFrameIndex("3"), 3);
  EXPECT_EQ(hud::smtriangleSheet().getFrameIndex("6"), std::nullopt);
  const auto& frames = arrow.getSheet()->frames;
  EXPECT_EQ(std::tie(frames[1].x, frames[1].y, frames[1].width), std::tie(frames[2].x, frames[2].y, frames[2].width));
  EXPECT_NE(frames[1].offsetX(), frames[2].offsetX());

  // A playing sprite keeps one box through all its frames, trimmed ones included.
  for (const core::SheetModule* sheet : {&hud::arrowSheet(), &hud::smtriangleSheet()}) {
    auto sprite = std::make_shared<Sprite>(sheet->getSheet());
    const int count = static_cast<int>(sheet->getSheet()->frames.size());
    sprite->addSequence({.name = "all", .start = 1, .count = count, .time = 100.f * count});
    sprite->play();
    const float w = sprite->width, h = sprite->height;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(sprite->frame(), i + 1);
      EXPECT_FLOAT_EQ(sprite->width, w);
      EXPECT_FLOAT_EQ(sprite->height, h);
      sprite->update(100);
    }
  }
}

}  // namespace
}  // namespace qv
