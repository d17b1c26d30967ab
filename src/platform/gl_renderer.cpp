#include "gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <type_traits>
#include <utility>
#include <variant>

#include "gl_blur.hpp"
#include "gl_culling.hpp"

namespace qv::platform {
namespace {

// A blurred picture not drawn for this long is made again when next needed.
constexpr auto kBlurIdle = std::chrono::seconds(5);
// Below this alpha, an item whose picture is still being decoded is left out
// of a live frame rather than waited for.
constexpr float kWaitAlpha = 0.35f;
// Pictures larger than this, in pixels, are drawn at a lower resolution.
constexpr int kMaxTargetSide = 4096;
// A live frame draws again in at most this many rectangles: changes far apart
// (a button turning at the top, a spinner at the bottom) leave what lies
// between them as it was.
constexpr size_t kMaxChangedAreas = 6;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Everything that changes an item drawn once (a blur, a blend of two pictures), as a cache key.
std::string offscreenKey(const DrawItem& item, float radius, float scale) {
  std::string key;
  auto add = [&](float v) {
    char text[24];
    std::snprintf(text, sizeof text, "%g,", v);
    key += text;
  };
  auto addColor = [&](const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); };
  add(float(item.shape)), add(item.w), add(item.h), add(item.cornerRadius), add(radius), add(scale);
  add(item.region.x), add(item.region.y), add(item.region.w), add(item.region.h);
  add(item.imageSize.x), add(item.imageSize.y), addColor(item.tint);
  if (item.stroke) addColor(*item.stroke), add(item.strokeWidth);
  std::visit(
      Overloaded{
          [&](const SolidFill& f) { key += "solid", addColor(f.color); },
          [&](const GradientFill& f) { key += f.horizontal ? "across" : "down", addColor(f.from), addColor(f.to); },
          [&](const ImageFill& f) { key += "image:" + f.path; },
          [&](const CompositeFill& f) { key += "both:" + f.paint1 + "|" + f.paint2, add(float(f.effect)); },
          [&](const NoiseFill& f) {
            key += "noise", addColor(f.color1), addColor(f.color2), add(f.scale), add(f.seed);
          },
      },
      item.fill);
  if (item.shape == Shape::Text) {
    const TextStyle& s = item.textStyle;
    key += "text:" + item.text + '\x1f' + s.font;
    add(s.size), add(s.width), add(float(s.align)), add(s.lineSpacing);
  }
  return key;
}

std::vector<std::string> picturesOf(const Fill& fill) {
  if (auto* image = std::get_if<ImageFill>(&fill)) return {image->path};
  if (auto* both = std::get_if<CompositeFill>(&fill)) return {both->paint1, both->paint2};
  return {};
}

// A blend of two pictures costs two lookups and the blend's arithmetic at
// every pixel of every frame; it changes only with its pictures, so it is
// drawn once into a picture of its own, like a blur.
bool drawnOnce(const DrawItem& item) {
  return std::holds_alternative<CompositeFill>(item.fill) && std::holds_alternative<NoFilter>(item.filter);
}

float blurRadius(const DrawItem& item) {
  auto* blur = std::get_if<BlurFilter>(&item.filter);
  return blur && blur->radius > 0 ? blur->radius : 0;
}

}  // namespace

GlRenderer::GlRenderer(const std::filesystem::path& assetRoot, Fonts& fonts, std::function<void()> present)
    : items_(assetRoot, fonts),
      present_(std::move(present)),
      painter_(std::make_unique<QuadPainter>()),
      offscreens_(kBlurIdle) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::bind(const Binding& binding) {
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(binding.framebuffer));
  glViewport(0, 0, binding.target.width, binding.target.height);
  painter_->setTarget(binding.target);
  current_ = binding;
}

void GlRenderer::render(const Viewport& viewport, const std::vector<DrawItem>& items) {
  drawFrame(viewport, items, false);
}

namespace {

bool sameScreen(const Viewport& a, const Viewport& b) {
  return a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight && a.contentScale == b.contentScale &&
         a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

// Copies `areas` (or everything) of one target to another of its size.
void copyAreas(const RenderTarget& from, const RenderTarget& to, const std::vector<Rect>& areas) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer());
  const int height = to.height();
  for (const Rect& a : areas) {
    const int x0 = int(a.x), x1 = int(a.x + a.w), y0 = height - int(a.y + a.h), y1 = height - int(a.y);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
}

}  // namespace

void GlRenderer::drawFrame(const Viewport& viewport, const std::vector<DrawItem>& items, bool onlyChanges) {
  GLint window = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
  const int width = viewport.pixelWidth, height = viewport.pixelHeight;
  onlyChanges = onlyChanges && frame_ && sameScreen(shownViewport_, viewport);
  if (!frame_ || frame_->width() != width || frame_->height() != height) frame_.emplace(width, height);
  screen_ = {GLint(frame_->framebuffer()), {width, height, true}};
  if (std::ranges::any_of(items, [](const DrawItem& item) { return item.fade.layer != 0; })) {
    drawFading(viewport, items, GLuint(window));
    return;
  }
  // What later pictures wholly hide plays no part: a frame of the rest is the
  // same, and a change in it (a screen blinking behind a picture) none.
  std::vector<DrawItem> visible = visibleOf(viewport, items);
  const Areas areas = onlyChanges ? changedAreas(viewport, visible_, visible) : std::nullopt;
  // The items at the start of the list that are as they were in the last frame.
  size_t steady = 0;
  if (sameScreen(shownViewport_, viewport))
    while (steady < visible.size() && steady < visible_.size() && visible[steady] == visible_[steady]) ++steady;
  updateBackdrop(viewport, visible, steady);
  const std::vector<Rect> whole{{0, 0, float(width), float(height)}};
  size_t from = 0;
  if (backdrop_) {  // what lies under the items that move is copied, not drawn again, where they leave it showing
    from = backdrop_->items.size();
    copyAreas(backdrop_->image, *frame_, uncovered(viewport, std::span(visible).subspan(from), areas ? *areas : whole));
    bind(screen_);
  } else {
    bind(screen_);
    glClearColor(0, 0, 0, 1);
    if (areas) {
      glEnable(GL_SCISSOR_TEST);
      for (const Rect& area : *areas) {
        glScissor(int(area.x), height - int(area.y + area.h), int(area.w), int(area.h));
        glClear(GL_COLOR_BUFFER_BIT);
      }
    } else {
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  drawItems(viewport, std::span(visible).subspan(from), areas);
  visible_ = std::move(visible);
  shownViewport_ = viewport;
  layers_.clear();
  layersWaiting_ = false;
  showFrame(GLuint(window), areas);
}

void GlRenderer::showFrame(GLuint window, const Areas& areas) {
  // The window gets the whole frame, since what its buffer held before is
  // not known, unless it shows parts: then the areas drawn again are all it needs.
  const int width = frame_->width(), height = frame_->height();
  const std::vector<Rect> whole{{0, 0, float(width), float(height)}};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
  presented_ = presentsParts_ ? areas : std::nullopt;
  for (const Rect& a : presented_ ? *presented_ : whole) {
    const int x0 = int(a.x), x1 = int(a.x + a.w), y0 = height - int(a.y + a.h), y1 = height - int(a.y);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  bind(screen_);
  items_.sweep();
  offscreens_.sweep();
}

// A frame with scenes fading: each run of a fading layer's items is drawn
// into a picture of its own, kept while those items stay as they are, and
// that picture is blended at the layer's alpha; the rest is drawn as usual.
// A scene that fades without changing costs one full-screen blend a frame.
void GlRenderer::drawFading(const Viewport& viewport, const std::vector<DrawItem>& items, GLuint window) {
  const int width = viewport.pixelWidth, height = viewport.pixelHeight;
  backdrop_.reset();
  bind(screen_);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  layersWaiting_ = false;
  std::map<uint32_t, Layer> kept;
  for (size_t i = 0; i < items.size();) {
    const uint32_t layer = items[i].fade.layer;
    size_t end = i + 1;
    while (end < items.size() && items[end].fade.layer == layer) ++end;
    std::vector<DrawItem> run(items.begin() + std::ptrdiff_t(i), items.begin() + std::ptrdiff_t(end));
    if (layer == 0) {
      drawItems(viewport, visibleOf(viewport, run));
      i = end;
      continue;
    }
    const float alpha = run.front().fade.alpha;
    for (DrawItem& item : run) item.fade = {};
    auto at = layers_.find(layer);
    if (at != layers_.end() && (at->second.image.width() != width || at->second.image.height() != height)) {
      layers_.erase(at);
      at = layers_.end();
    }
    if (at == layers_.end()) at = layers_.emplace(layer, Layer{RenderTarget(width, height)}).first;
    layerAlpha_ = alpha;  // how faint its items show, for the patience of their pictures
    drawLayer(viewport, at->second, std::move(run));
    layerAlpha_ = 1;
    Quad q;
    q.w = float(width);
    q.h = float(height);
    q.key.fill = FillKind::Image;
    q.tex0 = &at->second.image.texture();
    q.uv = {0, 1, 1, 0};  // drawn into bottom-up
    q.color0 = {1, 1, 1, 1};
    q.alpha = alpha;
    glDisable(GL_SCISSOR_TEST);
    painter_->draw(q);
    layersWaiting_ = layersWaiting_ || !at->second.waitingFor.empty();
    kept.insert(layers_.extract(at));
    i = end;
  }
  layers_ = std::move(kept);  // a layer that no longer fades is let go at once
  visible_.clear();
  shownViewport_ = viewport;
  showFrame(window, std::nullopt);
}

// Brings a fading layer's picture up to date with `items`. What stood still
// at the start of the list since the last frame is kept in a picture of its
// own, so that an animation in a fading scene (a drifting disc, a crawling
// grain) draws only itself again over a copy of it.
void GlRenderer::drawLayer(const Viewport& viewport, Layer& layer, std::vector<DrawItem> items) {
  const int width = viewport.pixelWidth, height = viewport.pixelHeight;
  size_t steady = 0;
  if (sameScreen(layer.viewport, viewport))
    while (steady < items.size() && steady < layer.items.size() && items[steady] == layer.items[steady]) ++steady;
  // Unchanged, it is drawn again only once a picture it left out can be drawn.
  if (steady == items.size() && steady == layer.items.size() && !items_.images().anyReady(layer.waitingFor)) return;
  items_.images().takeMissedFiles();  // those of the items drawn before it
  if (layer.baseItems > steady) {
    layer.base.reset();
    layer.baseItems = 0;
  }
  if (!layer.base && steady > 0) {
    layer.base.emplace(width, height);
    bind({GLint(layer.base->framebuffer()), {width, height, true}});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    drawItems(viewport, visibleOf(viewport, {items.begin(), items.begin() + std::ptrdiff_t(steady)}));
    layer.baseItems = steady;
    if (!items_.images().takeMissedFiles().empty()) {  // a picture left out would stay out of it
      layer.base.reset();
      layer.baseItems = 0;
    }
  }
  bind({GLint(layer.image.framebuffer()), {width, height, true}});
  if (layer.base) {
    copyAreas(*layer.base, layer.image, {{0, 0, float(width), float(height)}});
    bind({GLint(layer.image.framebuffer()), {width, height, true}});
  } else {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  drawItems(viewport, visibleOf(viewport, {items.begin() + std::ptrdiff_t(layer.baseItems), items.end()}));
  bind(screen_);
  layer.viewport = viewport;
  layer.waitingFor = items_.images().takeMissedFiles();
  layer.items = std::move(items);
}

std::vector<Rect> GlRenderer::uncovered(const Viewport& viewport, std::span<const DrawItem> over,
                                        const std::vector<Rect>& areas) {
  const Target target{viewport.pixelWidth, viewport.pixelHeight, true};
  std::vector<std::optional<Rect>> bounds{Rect{0, 0, float(target.width), float(target.height)}}, covers{std::nullopt};
  for (const DrawItem& item : over) {
    bounds.push_back(boundsOf(viewport, item));
    covers.push_back(coverOf(viewport, item));
  }
  const Parts shows = visibleParts(bounds, covers, target).front();
  if (!shows) return areas;
  std::vector<Rect> out;
  for (const Rect& area : areas)
    for (const Rect& part : *shows)
      if (Rect r = intersection(area, part); !r.empty()) out.push_back(r);
  return out;
}

namespace {

// A shape filled with a clear colour and stroked with none (a row's ground
// that only takes touches, say) leaves every pixel as it was.
bool paintsNothing(const DrawItem& item) {
  if (item.shape == Shape::Image || item.shape == Shape::Text) return false;
  if (item.blend != BlendMode::Normal && item.blend != BlendMode::Add) return false;
  if (item.alpha <= 0) return true;
  const bool clearFill = std::visit(
      [](const auto& fill) {
        using F = std::decay_t<decltype(fill)>;
        if constexpr (std::is_same_v<F, SolidFill>) return fill.color.a <= 0;
        if constexpr (std::is_same_v<F, GradientFill>) return fill.from.a <= 0 && fill.to.a <= 0;
        return false;
      },
      item.fill);
  const bool clearStroke = !item.stroke || item.stroke->a <= 0 || item.strokeWidth <= 0;
  return clearFill && clearStroke;
}

}  // namespace

std::vector<DrawItem> GlRenderer::visibleOf(const Viewport& viewport, const std::vector<DrawItem>& items) {
  std::vector<std::optional<Rect>> bounds, covers;
  bounds.reserve(items.size());
  covers.reserve(items.size());
  for (const DrawItem& item : items) {
    items_.images().setWaiting(!live_ || item.alpha * layerAlpha_ >= kWaitAlpha);
    bounds.push_back(boundsOf(viewport, item));  // a text's is not known yet: it is never hidden
    covers.push_back(coverOf(viewport, item));
  }
  const std::vector<Parts> parts = visibleParts(bounds, covers, {viewport.pixelWidth, viewport.pixelHeight, true});
  std::vector<DrawItem> visible;
  visible.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i)
    if ((!parts[i] || !parts[i]->empty()) && !paintsNothing(items[i])) visible.push_back(items[i]);
  return visible;
}

// Keeps the backdrop while the frame starts with its items and more follow;
// makes one of the first `steady` items, those that stood still since the
// last frame, when something after them moved.
void GlRenderer::updateBackdrop(const Viewport& viewport, const std::vector<DrawItem>& items, size_t steady) {
  if (backdrop_) {
    const std::vector<DrawItem>& under = backdrop_->items;
    if (sameScreen(backdrop_->viewport, viewport) && under.size() < items.size() &&
        std::equal(under.begin(), under.end(), items.begin()))
      return;
    backdrop_.reset();
  }
  if (steady == 0 || steady >= items.size()) return;
  const int width = viewport.pixelWidth, height = viewport.pixelHeight;
  Backdrop made{RenderTarget(width, height), {items.begin(), items.begin() + std::ptrdiff_t(steady)}, viewport};
  Binding outer = current_;
  bind({GLint(made.image.framebuffer()), {width, height, true}});
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawItems(viewport, made.items);
  bind(outer);
  // A picture left out for being still decoded would stay out of it.
  if (!items_.images().missed()) backdrop_.emplace(std::move(made));
}

bool GlRenderer::renderLive(const Viewport& viewport, const std::vector<DrawItem>& items, bool whole) {
  live_ = true;
  drawFrame(viewport, items, !whole);
  live_ = false;
  items_.images().setWaiting(true);
  return !items_.images().missed() && !layersWaiting_;
}

std::optional<Rect> GlRenderer::reachOf(const Viewport& viewport, const DrawItem& item) {
  std::optional<Rect> reach;
  if (item.shape == Shape::Text) {
    if (item.w <= 0 || item.h <= 0) return std::nullopt;
    const float m = item.h;  // glyphs may reach past the box
    Quad q;
    q.toPixels = canvasToPixels(viewport) * item.transform * Affine::translate(-m, -m);
    q.w = item.w + 2 * m;
    q.h = item.h + 2 * m;
    reach = pixelBounds(q);
  } else {
    reach = boundsOf(viewport, item);
  }
  if (!reach) return std::nullopt;
  if (item.clip) {
    Affine toPixels = canvasToPixels(viewport);
    Vec2 a = toPixels.apply({item.clip->x, item.clip->y});
    Vec2 b = toPixels.apply({item.clip->x + item.clip->w, item.clip->y + item.clip->h});
    reach = intersection(*reach, Rect{a.x - 1, a.y - 1, b.x - a.x + 2, b.y - a.y + 2});
  }
  return reach;
}

GlRenderer::Areas GlRenderer::changedAreas(const Viewport& viewport, const std::vector<DrawItem>& before,
                                           const std::vector<DrawItem>& after) {
  const float w = float(viewport.pixelWidth), h = float(viewport.pixelHeight);
  std::vector<Rect> changes;
  bool known = true;
  auto add = [&](const DrawItem& item) {
    std::optional<Rect> r = reachOf(viewport, item);
    if (!r) {
      known = false;
      return;
    }
    if (r->empty()) return;
    // Whole pixels, one more all round for the smooth edges.
    const float x0 = std::clamp(std::floor(r->x) - 1, 0.f, w), y0 = std::clamp(std::floor(r->y) - 1, 0.f, h);
    const float x1 = std::clamp(std::ceil(r->x + r->w) + 1, 0.f, w),
                y1 = std::clamp(std::ceil(r->y + r->h) + 1, 0.f, h);
    if (x1 > x0 && y1 > y0) changes.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  if (before.size() == after.size()) {
    for (size_t i = 0; i < after.size() && known; ++i)
      if (!(before[i] == after[i])) add(before[i]), add(after[i]);
  } else {
    // Items came or went: what lies between the common start and the common end changed.
    size_t start = 0, end = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
      ++end;
    for (size_t i = start; i < before.size() - end && known; ++i) add(before[i]);
    for (size_t i = start; i < after.size() - end && known; ++i) add(after[i]);
  }
  if (!known) return std::nullopt;
  return disjointAreas(changes, kMaxChangedAreas);
}

void GlRenderer::prefetch(const std::vector<std::string>& imagePaths, float contentScale) {
  items_.images().prefetch(imagePaths, contentScale);
}

void GlRenderer::releaseUndrawn() { items_.images().releaseUndrawn(); }

void GlRenderer::present() {
  if (present_) present_();
}

namespace {

// A text wholly outside its scroll view's window: it need not even be laid
// out. Its box is widened by its height for glyphs that reach past it.
bool outsideClip(const DrawItem& item) {
  if (!item.clip || item.shape != Shape::Text) return false;
  const float m = item.h;
  Vec2 corners[4] = {item.transform.apply({-m, -m}), item.transform.apply({item.w + m, -m}),
                     item.transform.apply({-m, item.h + m}), item.transform.apply({item.w + m, item.h + m})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return intersection(Rect{x0, y0, x1 - x0, y1 - y0}, *item.clip).empty();
}

}  // namespace

void GlRenderer::drawItems(const Viewport& viewport, std::span<const DrawItem> items, const Areas& areas) {
  std::vector<std::optional<Rect>> bounds, covers;
  // A text's box is known once it is laid out: it is laid out first, so that
  // a text that a picture hides is not drawn either.
  std::vector<std::optional<Quad>> texts(items.size());
  bounds.reserve(items.size());
  covers.reserve(items.size());
  // A picture decoded ahead is waited for unless its item is faint (a scene
  // fading in): that one shows from a later frame.
  auto patience = [&](const DrawItem& item) {
    items_.images().setWaiting(!live_ || item.alpha * layerAlpha_ >= kWaitAlpha);
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    patience(item);
    if (item.shape == Shape::Text && item.alpha > 0 && blurRadius(item) <= 0 && !outsideClip(item)) {
      texts[i] = items_.resolve(viewport, item);
      bounds.push_back(texts[i] ? std::optional(touchedPixels(*texts[i])) : std::nullopt);
    } else {
      bounds.push_back(boundsOf(viewport, item));
    }
    covers.push_back(coverOf(viewport, item));
  }
  std::vector<Parts> parts = visibleParts(bounds, covers, current_.target);
  if (areas) {  // only what lies in the areas is drawn again
    for (size_t i = 0; i < items.size(); ++i) {
      std::vector<Rect> within;
      for (const Rect& area : *areas) {
        const Rect reach = bounds[i] ? intersection(area, *bounds[i]) : area;
        if (reach.empty()) continue;
        for (const Rect& part : parts[i] ? *parts[i] : std::vector<Rect>{reach})
          if (Rect r = intersection(part, reach); !r.empty()) within.push_back(r);
      }
      parts[i] = std::move(within);
    }
  }
  std::vector<std::optional<Rect>> pieces;  // the scissors an item is drawn under, one draw each
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if ((parts[i] && parts[i]->empty()) || item.alpha <= 0 || outsideClip(item)) continue;
    if (parts[i]) {
      pieces.assign(parts[i]->begin(), parts[i]->end());
    } else {
      pieces.assign(1, std::nullopt);
    }
    patience(item);
    if (float radius = blurRadius(item); radius > 0 || drawnOnce(item)) {
      drawOffscreen(viewport, item, radius, pieces);
    } else if (auto quad = texts[i] ? texts[i] : items_.resolve(viewport, item)) {
      for (const std::optional<Rect>& piece : pieces) {
        quad->shows = piece;
        if (clipTo(viewport, item, piece)) painter_->draw(*quad);
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

namespace {

// The pixels a scroll view's window (in canvas points) lets its items draw in.
Rect windowPixels(const Viewport& viewport, const Rect& clip) {
  const Affine toPixels = canvasToPixels(viewport);
  const Vec2 a = toPixels.apply({clip.x, clip.y}), b = toPixels.apply({clip.x + clip.w, clip.y + clip.h});
  const float x0 = std::floor(a.x), y0 = std::floor(a.y);
  return {x0, y0, std::ceil(b.x) - x0, std::ceil(b.y) - y0};
}

}  // namespace

// Limits drawing to the item's clip (a scroll view's window), if it has one,
// and to the part of it that later pictures leave showing (in pixels), if
// they hide some. Called only once everything the item needs is made, since
// the scissor would cut the offscreen passes too. False when nothing of the
// item can show.
bool GlRenderer::clipTo(const Viewport& viewport, const DrawItem& item, const std::optional<Rect>& part) {
  if (!item.clip && !part) {
    glDisable(GL_SCISSOR_TEST);
    return true;
  }
  int x0 = 0, y0 = 0, x1 = current_.target.width, y1 = current_.target.height;
  if (item.clip) {
    const Rect window = windowPixels(viewport, *item.clip);
    x0 = static_cast<int>(window.x), y0 = static_cast<int>(window.y);
    x1 = static_cast<int>(window.x + window.w), y1 = static_cast<int>(window.y + window.h);
  }
  if (part) {
    x0 = std::max(x0, static_cast<int>(std::floor(part->x)));
    y0 = std::max(y0, static_cast<int>(std::floor(part->y)));
    x1 = std::min(x1, static_cast<int>(std::ceil(part->x + part->w)));
    y1 = std::min(y1, static_cast<int>(std::ceil(part->y + part->h)));
  }
  if (x1 <= x0 || y1 <= y0) return false;
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, current_.target.height - y1, x1 - x0, y1 - y0);  // GL counts rows from the bottom
  return true;
}

void GlRenderer::finish() { glFinish(); }

std::optional<Rect> GlRenderer::boundsOf(const Viewport& viewport, const DrawItem& item) {
  if (item.shape == Shape::Text) return std::nullopt;  // its box is known once it is laid out
  float margin = 1.5f * blurRadius(item);              // three sigma
  Quad q;
  q.toPixels = canvasToPixels(viewport) * item.transform * Affine::translate(-margin, -margin);
  q.w = item.w + 2 * margin;
  q.h = item.h + 2 * margin;
  return touchedPixels(q);
}

std::optional<Rect> GlRenderer::coverOf(const Viewport& viewport, const DrawItem& item) {
  bool solid = items_.paintsOpaque(item, viewport.contentScale);
  if (!solid) return std::nullopt;
  Quad q;
  q.toPixels = canvasToPixels(viewport) * item.transform;
  q.w = item.w;
  q.h = item.h;
  std::optional<Rect> cover = opaqueCover(q);
  if (cover && item.clip) {  // it shows only inside its window, in the very pixels that clipTo lets it
    cover = intersection(*cover, windowPixels(viewport, *item.clip));
    if (cover->empty()) return std::nullopt;
  }
  return cover;
}

namespace {

// The part of an item, in its local points, that falls on the target: all of
// it unless it is drawn unturned and reaches past the target's edges. Whole
// points, so that it changes only when the item moves by a point or more.
Rect partOnTarget(const Viewport& viewport, const DrawItem& item) {
  const Rect whole{0, 0, item.w, item.h};
  const Affine m = canvasToPixels(viewport) * item.transform;
  if (m.b != 0 || m.c != 0 || m.a == 0 || m.d == 0) return whole;
  const Affine back = m.inverse();
  const Vec2 p0 = back.apply({0, 0}), p1 = back.apply({float(viewport.pixelWidth), float(viewport.pixelHeight)});
  const float x0 = std::max(0.f, std::floor(std::min(p0.x, p1.x)) - 1),
              x1 = std::min(item.w, std::ceil(std::max(p0.x, p1.x)) + 1);
  const float y0 = std::max(0.f, std::floor(std::min(p0.y, p1.y)) - 1),
              y1 = std::min(item.h, std::ceil(std::max(p0.y, p1.y)) + 1);
  if (x1 <= x0 || y1 <= y0) return whole;
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

const GlRenderer::Offscreen* GlRenderer::offscreen(const Viewport& viewport, const DrawItem& item, float radius) {
  const float contentScale = viewport.contentScale;
  const float sigma = radius / 2, margin = 3 * sigma;
  float scale = sigma > 0 ? std::min(contentScale, kMaxBlurSigma / sigma) : contentScale;  // points to work pixels
  DrawItem plain = item;
  plain.transform = {};
  plain.alpha = 1;
  plain.blend = BlendMode::Normal;
  plain.filter = NoFilter{};
  auto content = items_.resolve(Viewport{1, 1, scale, margin * scale, margin * scale}, plain);
  if (!content) return nullptr;
  const float w = content->w + 2 * margin, h = content->h + 2 * margin;  // the box the picture would cover whole
  scale = std::min(scale, float(kMaxTargetSide) / std::max(w, h));
  const int across = std::max(1, int(std::ceil(w * scale))), down = std::max(1, int(std::ceil(h * scale)));
  const Vec2 pitch{w / float(across), h / float(down)};  // points a pixel of the whole picture covers
  // A blend of two pictures is made only for the pixels of it that fall on
  // the screen, the very pixels it would have whole; a blur, which reaches
  // across the item, whole.
  int x0 = 0, y0 = 0, x1 = across, y1 = down;
  if (radius <= 0) {
    const Rect on = partOnTarget(viewport, item);
    x0 = std::clamp(int(std::floor(on.x / pitch.x)), 0, across - 1);
    y0 = std::clamp(int(std::floor(on.y / pitch.y)), 0, down - 1);
    x1 = std::clamp(int(std::ceil((on.x + on.w) / pitch.x)), x0 + 1, across);
    y1 = std::clamp(int(std::ceil((on.y + on.h) / pitch.y)), y0 + 1, down);
  }
  const Vec2 origin{float(x0) * pitch.x - margin, float(y0) * pitch.y - margin};
  const Vec2 size{float(x1 - x0) * pitch.x, float(y1 - y0) * pitch.y};
  // One picture an item: a part of it that moves on replaces the one before.
  std::string key = offscreenKey(item, radius, contentScale);
  if (const Offscreen* made = offscreens_.find(key); made && made->origin == origin && made->size == size) return made;

  content = items_.resolve(Viewport{1, 1, scale, margin * scale - float(x0), margin * scale - float(y0)}, plain);
  if (!content) return nullptr;
  const int width = x1 - x0, height = y1 - y0;
  Offscreen made{RenderTarget(width, height), margin, origin, size, picturesOf(item.fill)};
  Binding outer = current_;
  bind({GLint(made.image.framebuffer()), {width, height, true}});
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  painter_->draw(*content);
  if (sigma > 0) gaussianBlur(*painter_, made.image, sigma * scale);
  bind(outer);
  return &offscreens_.insert(key, std::move(made));
}

void GlRenderer::drawOffscreen(const Viewport& viewport, const DrawItem& item, float radius,
                               const std::vector<std::optional<Rect>>& pieces) {
  const Offscreen* b = offscreen(viewport, item, radius);
  if (!b) return;
  Quad q;
  q.toPixels = canvasToPixels(viewport) * item.transform * Affine::translate(b->origin.x, b->origin.y);
  q.w = b->size.x;
  q.h = b->size.y;
  q.key.fill = FillKind::Image;
  q.key.overlayBlend = item.blend == BlendMode::Overlay;
  q.tex0 = &b->image.texture();
  q.uv = {0, 1, 1, 0};  // drawn into bottom-up
  q.color0 = {1, 1, 1, 1};
  q.alpha = item.alpha;
  q.blend = item.blend;
  q.opaque = radius <= 0 && items_.paintsOpaque(item, viewport.contentScale);
  for (const std::optional<Rect>& piece : pieces) {
    q.shows = piece;
    if (clipTo(viewport, item, piece)) painter_->draw(q);
  }
}

RgbaImage GlRenderer::readPixels() {
  Binding outer = current_;
  bind(screen_);
  RgbaImage image = readFramebuffer(screen_.target.width, screen_.target.height);
  bind(outer);
  return image;
}

RgbaImage GlRenderer::capture(const Viewport& viewport, const std::vector<DrawItem>& items, Rect bounds) {
  float s = viewport.contentScale;
  int width = std::clamp(int(std::ceil(bounds.w * s - 1e-3f)), 1, kMaxTargetSide);
  int height = std::clamp(int(std::ceil(bounds.h * s - 1e-3f)), 1, kMaxTargetSide);
  RenderTarget target(width, height);
  Binding outer = current_;
  bind({GLint(target.framebuffer()), {width, height, true}});
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  std::vector<DrawItem> plain = items;  // a fading layer shows here at its alpha, item by item
  for (DrawItem& item : plain) item.alpha *= std::exchange(item.fade, {}).alpha;
  drawItems(Viewport{width, height, s, -bounds.x * s, -bounds.y * s}, plain);
  RgbaImage image = readFramebuffer(width, height);
  bind(outer);
  return image;
}

void GlRenderer::evict(const std::string& imagePath) {
  backdrop_.reset();
  layers_.clear();
  items_.images().evict(imagePath);
  items_.thumbnails().evict(imagePath);
  offscreens_.eraseIf([&](const Offscreen& b) { return std::ranges::find(b.sources, imagePath) != b.sources.end(); });
}

bool GlRenderer::imageExists(const std::string& path) { return items_.images().exists(path); }

}  // namespace qv::platform
