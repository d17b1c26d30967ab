/*
 * Drives the game from a frame counter: step() advances simulated time, runs everything due in it
 * and has the mixer produce its samples. Touches arrive through handle(), are mapped by the
 * viewport and may change the scene at once, without waiting for a step. Drawing is separate: the
 * stage is flattened into a list of items, and drawIfChanged() compares it with the last one
 * drawn. Flags carry work from one part to the next: redrawWanted_ forces a frame, releaseWanted_
 * frees pictures after one.
 */
#include "engine.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv {

// Fits the canvas at one scale and centres it: 640 x 1136 pixels give scale 2 and offsets 0 and
// 88. Sizes below 1 count as 1, so the scale stays above zero and geometryOf can divide by it.
Viewport letterbox(int w, int h) {
  Viewport v;
  v.pixelWidth = std::max(1, w);
  v.pixelHeight = std::max(1, h);
  v.contentScale = std::min(v.pixelWidth / kCanvasWidth, v.pixelHeight / kCanvasHeight);
  v.offsetX = (v.pixelWidth - kCanvasWidth * v.contentScale) / 2;
  v.offsetY = (v.pixelHeight - kCanvasHeight * v.contentScale) / 2;
  return v;
}

// The bars become canvas points outside 0..320 and 0..480: with scale 2 and offsetY 88, top is
// -44, bottom 524 and height 568. The bars are equal on both sides, so the default middle stays
// right.
ScreenGeometry geometryOf(const Viewport& v) {
  ScreenGeometry g;
  g.left = -v.offsetX / v.contentScale;
  g.top = -v.offsetY / v.contentScale;
  g.right = kCanvasWidth - g.left;
  g.bottom = kCanvasHeight - g.top;
  g.width = g.right - g.left;
  g.height = g.bottom - g.top;
  return g;
}

// The seed is read from deps_, since deps has been moved from; this needs deps_ declared before
// random_.
Engine::Engine(EngineDeps deps) : deps_(std::move(deps)), random_(deps_.seed) {
  stage_ = std::make_shared<Stage>(deps_.text);
  sceneLayer_ = std::make_shared<Group>();
  sceneLayer_->name = "scenes";
  stage_->insert(sceneLayer_);
  scenes_ = std::make_unique<SceneManager>(*sceneLayer_);
  scenes_->onGone = [this](Scene&) { releaseWanted_ = true; };
  mixer_ = std::make_unique<Mixer>(*deps_.decoders);
  viewport_ = letterbox(deps_.pixelWidth, deps_.pixelHeight);
}

// Scenes go first, while their layer still exists, then the stage's nodes, while the timers and
// mixer do.
Engine::~Engine() {
  scenes_.reset();
  stage_->clear();
}

double Engine::wallSeconds() const {
  if (wallSet_) return wallBase_ + (nowMs() - wallSetAtMs_) / 1000.0;
  if (deps_.wallClock) return deps_.wallClock();
  return nowMs() / 1000.0;
}

void Engine::setWallClock(double seconds) {
  wallSet_ = true;
  wallBase_ = seconds;
  wallSetAtMs_ = nowMs();
}

void Engine::onFrame(Owner owner, std::function<void()> fn) {
  frameListeners_.push_back({std::move(owner), std::move(fn)});
}

bool Engine::handle(const InputEvent& e) {
  if (auto* t = std::get_if<TouchInput>(&e)) {
    touchCanvas(t->id, t->phase, viewport_.toCanvas(t->pixel));
  } else if (std::holds_alternative<BackKeyInput>(e)) {
    return onBackKey && onBackKey();
  } else if (auto* r = std::get_if<ResizeInput>(&e)) {
    resize(r->pixelWidth, r->pixelHeight);
  } else if (std::holds_alternative<ExposeInput>(e)) {
    redraw();
  }
  return true;
}

// Scene changes asked for by the touch take effect here, before the next step.
void Engine::touchCanvas(long id, TouchPhase phase, Vec2 canvasPos) {
  lastTouchMs_ = nowMs();
  stage_->touch(id, phase, canvasPos, nowMs());
  scenes_->apply();
  prefetchIncoming();
}

void Engine::resize(int w, int h) {
  viewport_ = letterbox(w, h);
  redraw();
  if (onResize) onResize();
}

void Engine::step() {
  ++frame_;
  timers_.advance(nowMs());
  stage_->update(kFrameMs);
  // Iterates over a copy, because a listener may call onFrame and grow the vector; one added now
  // first runs in the next step. Expiry is checked just before each call, as an earlier listener
  // may have ended a later one's owner.
  auto listeners = frameListeners_;
  for (auto& l : listeners)
    if (!l.owner.expired()) l.fn();
  std::erase_if(frameListeners_, [](const FrameListener& l) { return l.owner.expired(); });
  scenes_->apply();
  prefetchIncoming();
  // 44100 / 60 = 735 frames a step exactly.
  mixer_->produce(static_cast<size_t>(kSampleRate / 60));
}

// A scene just made is drawn from the next frame on, faintly at first if it
// fades in: its pictures start decoding now.
void Engine::prefetchIncoming() {
  Scene* incoming = scenes_->find(scenes_->current());
  if (incoming == lastScene_) return;
  lastScene_ = incoming;
  if (!incoming || !deps_.renderer) return;
  std::vector<std::string> paths;
  incoming->view().pictures(paths);
  // Sorted first because unique removes only neighbouring duplicates.
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  deps_.renderer->prefetch(paths, viewport_.contentScale);
}

void Engine::advance(double ms) {
  // Rounds up, so 20 ms runs two steps; the small subtraction keeps rounding noise from adding
  // one.
  int steps = static_cast<int>(std::ceil(ms / kFrameMs - 1e-9));
  for (int i = 0; i < steps; ++i) step();
}

std::vector<DrawItem> Engine::drawList() const {
  std::vector<DrawItem> items;
  stage_->collect(items, Affine{}, 1);
  return items;
}

bool Engine::saveGroupAsJpeg(const Group& group, const std::filesystem::path& file, float quality,
                             std::optional<Rect> area) {
  if (!deps_.renderer && wantRenderer) wantRenderer();
  // Tested again, since wantRenderer may have set one.
  if (!deps_.renderer) return false;
  std::vector<DrawItem> items;
  Affine parentToStage = group.parent() ? group.parent()->stageTransform() : Affine{};
  group.collect(items, parentToStage, 1);
  Rect bounds = area ? *area : group.contentBounds();
  if (items.empty() || bounds.empty()) return false;
  return deps_.services->saveJpeg(deps_.renderer->capture(viewport_, items, bounds), file, quality);
}

void Engine::draw() {
  lastDrawn_ = drawList();
  redrawWanted_ = false;
  if (deps_.renderer) deps_.renderer->render(viewport_, lastDrawn_);
  releasePictures();
}

// Once a scene has left the screen, the pictures the frame after it did not
// draw are freed: the HUD's and the next scene's stay.
void Engine::releasePictures() {
  if (!std::exchange(releaseWanted_, false)) return;
  if (deps_.renderer) deps_.renderer->releaseUndrawn();
}

bool Engine::drawIfChanged() {
  std::vector<DrawItem> items = drawList();
  if (!redrawWanted_ && items == lastDrawn_) return false;
  lastDrawn_ = std::move(items);
  const bool whole = std::exchange(redrawWanted_, false);
  ++framesDrawn_;
  // A frame the renderer did not complete is asked for again, even if the tree stays the same.
  if (deps_.renderer && !deps_.renderer->renderLive(viewport_, lastDrawn_, whole)) redrawWanted_ = true;
  releasePictures();
  return true;
}

void Engine::forgetPicture(const std::string& imagePath) {
  if (deps_.renderer) deps_.renderer->evict(imagePath);
  redraw();
}

}  // namespace qv
