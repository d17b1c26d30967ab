// The screen and the canvas through the driver: the screen's bounds that
// `state` gives, and where a shot's pixels stand on the canvas, on every
// screen shape the game is made for.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"
#include "platform/image_io.hpp"

namespace qv {
namespace {
using nlohmann::json;

// The canvas is centred: the screen's right is 320 - left, its bottom 480 - top.
struct ScreenShape {
  int width, height;  // pixels
  double pixelsPerPoint, left, top;
};
constexpr ScreenShape kShapes[] = {
    {640, 960, 2, 0, 0},
    {640, 1136, 2, 0, -44},
    {1080, 1920, 3.375, 0, -44.444},
    {1080, 2340, 3.375, 0, -106.667},
    {1536, 2048, 4.266667, -20, 0},
};

struct Screen : DrivenGame {
  // A mark two points square at `centre` on a black ground, over everything.
  void mark(Vec2 centre) {
    Stage& stage = drive->engine().stage();
    stage.rect(centre.x, centre.y, 12, 12, Color{0, 0, 0, 1});
    stage.rect(centre.x, centre.y, 2, 2, kMark);
  }
  static constexpr Color kMark{1, 0, 1, 1};
};

TEST_F(Screen, StateGivesTheScreensBoundsAndAShotsPixelsStandOnTheCanvasWhereTheySay) {
  for (const ScreenShape& shape : kShapes) {
    const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    start({.width = shape.width, .height = shape.height});
    run("wait 100");
    const json screen = run("state")["screen"];
    const double right = 320 - shape.left, bottom = 480 - shape.top;
    EXPECT_NEAR(screen["left"].get<double>(), shape.left, 1e-9) << name;
    EXPECT_NEAR(screen["top"].get<double>(), shape.top, 1e-9) << name;
    EXPECT_NEAR(screen["right"].get<double>(), right, 1e-9) << name;
    EXPECT_NEAR(screen["bottom"].get<double>(), bottom, 1e-9) << name;
    EXPECT_NEAR(screen["pixelsPerPoint"].get<double>(), shape.pixelsPerPoint, 1e-9) << name;

    const std::vector<Vec2> marks = {
        {float(shape.left) + 1, float(shape.top) + 1}, {float(right) - 1, float(bottom) - 1}, {100, 300}, {290, 20}};
    for (Vec2 m : marks) mark(m);
    const auto file = data / "screen.png";
    run("shot " + file.string());
    const auto shot = platform::loadImage(file);
    ASSERT_TRUE(shot) << name;
    ASSERT_EQ(shot->width, shape.width) << name;
    ASSERT_EQ(shot->height, shape.height) << name;
    // Pixel column c is canvas x c / pixelsPerPoint + left, row r canvas y r / pixelsPerPoint + top.
    auto marked = [&](double px, double py) {
      const size_t at = (size_t(py) * size_t(shot->width) + size_t(px)) * 4;
      const uint8_t* p = &shot->pixels[at];
      return p[0] > 200 && p[1] < 60 && p[2] > 200;
    };
    auto markedAt = [&](Vec2 canvas) {
      return marked((canvas.x - shape.left) * shape.pixelsPerPoint, (canvas.y - shape.top) * shape.pixelsPerPoint);
    };
    auto onScreen = [&](Vec2 c) { return c.x >= shape.left && c.x < right && c.y >= shape.top && c.y < bottom; };
    EXPECT_TRUE(marked(0, 0)) << name;  // the corners of the shot are the screen's
    EXPECT_TRUE(marked(shape.width - 1, shape.height - 1)) << name;
    for (Vec2 m : marks)
      for (Vec2 d : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        // Half a point inside each edge of the mark, and half a point outside it.
        EXPECT_TRUE(markedAt(m + d * 0.5f)) << name << " at " << m.x << "," << m.y << " inside " << d.x << "," << d.y;
        if (Vec2 out = m + d * 1.5f; onScreen(out)) {
          EXPECT_FALSE(markedAt(out)) << name << " at " << m.x << "," << m.y << " outside " << d.x << "," << d.y;
        }
      }
  }
}

}  // namespace
}  // namespace qv
