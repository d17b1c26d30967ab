// A still screen draws nothing: the engine renders a frame only when the
// display tree draws otherwise than at the frame before, or when asked to.
#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace qv {
namespace {

class NoSound : public AudioDecoderFactory {
 public:
  std::unique_ptr<AudioDecoder> open(const std::string&) override { return nullptr; }
};

class CountingRenderer : public Renderer {
 public:
  int frames = 0, releases = 0;
  std::vector<std::string> prefetched;
  void render(const Viewport&, const std::vector<DrawItem>&) override { ++frames; }
  void prefetch(const std::vector<std::string>& paths, float) override {
    prefetched.insert(prefetched.end(), paths.begin(), paths.end());
  }
  void releaseUndrawn() override { ++releases; }
  RgbaImage readPixels() override { return {}; }
  RgbaImage capture(const Viewport&, const std::vector<DrawItem>&, Rect) override { return {}; }
  bool imageExists(const std::string&) override { return false; }
};

struct Frames : ::testing::Test {
  NoSound sound;
  CountingRenderer renderer;
  Engine engine{EngineDeps{.decoders = &sound, .renderer = &renderer}};

  // Steps `n` times as the windowed game does; the frames drawn meanwhile.
  int run(int n) {
    const int before = renderer.frames;
    for (int i = 0; i < n; ++i) {
      engine.step();
      engine.drawIfChanged();
    }
    return renderer.frames - before;
  }
};

TEST_F(Frames, AStillScreenDrawsOnceAndThenNothing) {
  engine.stage().rect(100, 100, 40, 40, Color::rgb(200, 40, 40));
  EXPECT_EQ(run(1), 1);
  EXPECT_EQ(run(60), 0);
}

TEST_F(Frames, AMovingObjectDrawsEveryStepUntilItStops) {
  auto box = engine.stage().rect(100, 100, 40, 40, Color::rgb(200, 40, 40));
  run(1);
  box->tween({.x = 200, .time = 500});
  EXPECT_EQ(run(30), 30);
  EXPECT_LE(run(60), 1);  // the last step of the tween may fall here
  EXPECT_EQ(run(60), 0);
}

TEST_F(Frames, AChangeOfAnyKindOrARequestDrawsAgain) {
  auto box = engine.stage().rect(100, 100, 40, 40, Color::rgb(200, 40, 40));
  run(1);
  box->alpha = 0.5f;
  EXPECT_EQ(run(5), 1);
  engine.stage().rect(10, 10, 4, 4, Color::rgb(0, 0, 0));
  EXPECT_EQ(run(5), 1);
  engine.redraw();
  EXPECT_EQ(run(5), 1);
  engine.handle(ResizeInput{1080, 1920});
  EXPECT_EQ(run(5), 1);
  engine.handle(ExposeInput{});
  EXPECT_EQ(run(5), 1);
  box->removeSelf();
  EXPECT_EQ(run(5), 1);
  EXPECT_EQ(engine.framesDrawn(), 7u);
}

class Pictured : public Scene {
 public:
  explicit Pictured(std::string picture) : picture_(std::move(picture)) {}
  void create() override {
    view().image(picture_, 10, 10, 50, 50);
    view().image(picture_ + ".later", 10, 10, 50, 50)->visible = false;
  }

 private:
  std::string picture_;
};

// A scene's pictures start decoding as it comes in, hidden ones too, and
// once the scene it replaced has left the screen, the next frame frees what
// it did not draw.
TEST_F(Frames, AComingScenesPicturesAreAskedForAndAGoneScenesAreFreed) {
  for (const char* name : {"a", "b"})
    engine.scenes().define(name, [name] { return std::make_unique<Pictured>(std::string(name) + ".png"); });
  engine.scenes().go("a");
  run(2);
  EXPECT_EQ(renderer.prefetched, (std::vector<std::string>{"a.png", "a.png.later"}));
  EXPECT_EQ(renderer.releases, 0);
  engine.scenes().go("b", Transition::crossFade(500));
  run(2);
  EXPECT_EQ(renderer.prefetched.size(), 4u);
  EXPECT_EQ(renderer.releases, 0);  // a still shows, fading out
  run(40);
  EXPECT_EQ(renderer.releases, 1);
}

}  // namespace
}  // namespace qv
