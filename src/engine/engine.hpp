#pragma once
// The engine: one simulated step at a time (1/60 s), whatever the display does.
// Everything outside (glyphs, pictures, sound, the device, the wall clock) is
// injected, so the same seed and touches give the same game.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "audio.hpp"
#include "events.hpp"
#include "mixer.hpp"
#include "render.hpp"
#include "scene.hpp"
#include "services.hpp"
#include "stage.hpp"
#include "timers.hpp"

namespace qv {

constexpr float kCanvasWidth = 320, kCanvasHeight = 480;
constexpr float kFrameMs = 1000.f / 60.f;

// The visible area around the letterboxed canvas, in canvas points.
struct ScreenGeometry {
  float left = 0, top = 0, right = 320, bottom = 480;
  float middleX = 160, middleY = 240;
  float width = 320, height = 480;
};

Viewport letterbox(int pixelWidth, int pixelHeight);
ScreenGeometry geometryOf(const Viewport& v);

struct EngineDeps {
  TextEngine* text = nullptr;
  AudioDecoderFactory* decoders = nullptr;
  NativeServices* services = nullptr;
  Renderer* renderer = nullptr;       // may be null: nothing is drawn
  std::function<double()> wallClock;  // seconds since the epoch; null: simulated from 0
  uint32_t seed = 1;
  int pixelWidth = 640, pixelHeight = 960;
};

class Engine {
 public:
  explicit Engine(EngineDeps deps);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Stage& stage() { return *stage_; }
  Group& sceneLayer() { return *sceneLayer_; }
  SceneManager& scenes() { return *scenes_; }
  Timers& timers() { return timers_; }
  Mixer& mixer() { return *mixer_; }
  NativeServices& services() { return *deps_.services; }
  Renderer* renderer() { return deps_.renderer; }
  // Whether the renderer is still decoding the pictures of a scene coming in.
  bool loading() { return deps_.renderer && deps_.renderer->loading(); }
  void setRenderer(Renderer* r) { deps_.renderer = r; }
  TextEngine* text() { return deps_.text; }
  std::mt19937& random() { return random_; }
  // A whole number in [lo, hi].
  int randomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  void seed(uint32_t s) { random_.seed(s); }

  double nowMs() const { return frame_ * static_cast<double>(kFrameMs); }
  uint64_t frame() const { return frame_; }
  double wallSeconds() const;
  // Sets the wall clock; from then on it runs with simulated time.
  void setWallClock(double seconds);

  // Runs `fn` once per step while `owner` lives.
  void onFrame(Owner owner, std::function<void()> fn);

  // The key listener: returns true when it consumed the back key.
  std::function<bool()> onBackKey;
  std::function<void()> onResize;
  // Handles one platform event. Returns false for a back key nobody consumed
  // (the system's to handle: the desktop leaves the game).
  bool handle(const InputEvent& e);
  void touchCanvas(long id, TouchPhase phase, Vec2 canvasPos);
  // When the latest phase of any finger came, on the engine's clock; never before the start.
  double lastTouchMs() const { return lastTouchMs_; }

  // One step of 1/60 s: timers, tweens and animations, frame listeners,
  // scene changes, then the mixer's share of samples.
  void step();
  void advance(double ms);  // whole steps covering `ms`

  const Viewport& viewport() const { return viewport_; }
  ScreenGeometry geometry() const { return geometryOf(viewport_); }
  void resize(int pixelWidth, int pixelHeight);

  std::vector<DrawItem> drawList() const;
  void draw();  // renders through the renderer, if any, whether or not anything changed
  // Renders only when the screen would change: the display tree draws
  // otherwise than at the last frame drawn, or a redraw was asked for (a
  // resize, an exposed window, a picture forgotten). True when it drew; a
  // still screen draws nothing and presents nothing. Without a renderer it
  // only keeps count.
  bool drawIfChanged();
  void redraw() { redrawWanted_ = true; }
  // Frames drawIfChanged has drawn.
  uint64_t framesDrawn() const { return framesDrawn_; }
  // Forgets a picture the renderer may hold for `imagePath` (its file
  // changed) and draws the screen again.
  void forgetPicture(const std::string& imagePath);
  // Draws `group` alone, cropped to `area` (canvas points) or else to its
  // bounds, at the screen's pixel density, and saves it as a JPEG file.
  bool saveGroupAsJpeg(const Group& group, const std::filesystem::path& file, float quality,
                       std::optional<Rect> area = std::nullopt);
  // Asked for a renderer when a picture must be drawn and none is set: a
  // host that draws only on demand makes its renderer here.
  std::function<void()> wantRenderer;

 private:
  void prefetchIncoming();
  void releasePictures();

  EngineDeps deps_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Group> sceneLayer_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Mixer> mixer_;
  Timers timers_;
  std::mt19937 random_;
  Viewport viewport_;
  uint64_t frame_ = 0;
  double lastTouchMs_ = 0;
  std::vector<DrawItem> lastDrawn_;
  bool redrawWanted_ = true;
  uint64_t framesDrawn_ = 0;
  const Scene* lastScene_ = nullptr;
  bool releaseWanted_ = false;  // a scene has gone: free its pictures after the next frame
  double wallBase_ = 0, wallSetAtMs_ = 0;
  bool wallSet_ = false;
  struct FrameListener {
    Owner owner;
    std::function<void()> fn;
  };
  std::vector<FrameListener> frameListeners_;
};

}  // namespace qv
