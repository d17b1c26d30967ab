#pragma once
// The renderer on OpenGL ES 3: each DrawItem becomes one quad, drawn in
// premultiplied alpha by a shader made for what the item needs.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include "engine/render.hpp"
#include "gl_idle_cache.hpp"
#include "gl_items.hpp"
#include "text_raster.hpp"

namespace qv::platform {

class GlRenderer : public Renderer {
 public:
  // Needs a current GLES 3 context for the whole of its life (the window's
  // outlives it). `present` shows a frame: the window's swap.
  GlRenderer(const std::filesystem::path& assetRoot, Fonts& fonts, std::function<void()> present = {});
  ~GlRenderer() override;

  void render(const Viewport& viewport, const std::vector<DrawItem>& items) override;
  bool renderLive(const Viewport& viewport, const std::vector<DrawItem>& items, bool whole) override;
  void prefetch(const std::vector<std::string>& imagePaths, float contentScale) override;
  bool loading() override { return items_.images().decoding(); }
  void releaseUndrawn() override;
  void present() override;
  void finish() override;
  RgbaImage readPixels() override;
  RgbaImage capture(const Viewport& viewport, const std::vector<DrawItem>& items, Rect bounds) override;
  void evict(const std::string& imagePath) override;
  bool imageExists(const std::string& path) override;

  // Rectangles of pixels that do not overlap; nullopt for the whole target.
  using Areas = std::optional<std::vector<Rect>>;
  // Whether the window shows parts of a frame (Window::presentsParts): a
  // live frame then copies to the window only the areas it drew again.
  void setPresentsParts(bool parts) { presentsParts_ = parts; }
  // What the last frame copied to the window, for Window::present.
  const Areas& presented() const { return presented_; }

 private:
  // An item drawn once into a picture of its own, blurred or not, and drawn
  // from that picture while it is in use.
  struct Offscreen {
    RenderTarget image;
    float margin = 0;                  // points of blur around the item's box
    Vec2 origin;                       // the item's local point at the picture's corner, margins included
    Vec2 size;                         // points the picture covers, margins included
    std::vector<std::string> sources;  // pictures it was made from
  };
  // The frame as the first items of a list leave it, over black: what lies
  // under an animation that plays on a still screen (a turning button, a
  // crawling grain), copied rather than drawn again under each of its frames.
  struct Backdrop {
    RenderTarget image;
    std::vector<DrawItem> items;
    Viewport viewport;
  };
  struct Binding {
    GLint framebuffer = 0;
    Target target;
  };
  // A fading layer's items at their own alphas, drawn into a picture that
  // each frame of the fade blends at the layer's alpha.
  struct Layer {
    RenderTarget image;
    std::vector<DrawItem> items;
    std::vector<std::string> waitingFor;  // pictures `image` left out, for being still decoded
    Viewport viewport;
    std::optional<RenderTarget> base;  // the first `baseItems` of `items`, still since they were drawn
    size_t baseItems = 0;
  };

  // Draws the frame into `frame_`, all of it or, with `onlyChanges`, only
  // where what shows differs from the frame before, and copies it to the
  // framebuffer that was bound.
  void drawFrame(const Viewport& viewport, const std::vector<DrawItem>& items, bool onlyChanges);
  void drawFading(const Viewport& viewport, const std::vector<DrawItem>& items, GLuint window);
  void drawLayer(const Viewport& viewport, Layer& layer, std::vector<DrawItem> items);
  // Copies what `frame_` shows, all of it or only `areas`, to `window`.
  void showFrame(GLuint window, const Areas& areas);
  void drawItems(const Viewport& viewport, std::span<const DrawItem> items, const Areas& areas = {});
  // The items of which something shows, in order: all but those that opaque
  // items after them wholly cover or that lie off the screen.
  std::vector<DrawItem> visibleOf(const Viewport& viewport, const std::vector<DrawItem>& items);
  // The parts of `areas` that the opaque pictures and shapes among `over` leave showing.
  std::vector<Rect> uncovered(const Viewport& viewport, std::span<const DrawItem> over, const std::vector<Rect>& areas);
  void updateBackdrop(const Viewport& viewport, const std::vector<DrawItem>& items, size_t steady);
  // The pixels in which `after` draws otherwise than `before`; nullopt when
  // that cannot be told (a text of no size).
  Areas changedAreas(const Viewport& viewport, const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);
  std::optional<Rect> reachOf(const Viewport& viewport, const DrawItem& item);
  void drawOffscreen(const Viewport& viewport, const DrawItem& item, float radius,
                     const std::vector<std::optional<Rect>>& pieces);
  const Offscreen* offscreen(const Viewport& viewport, const DrawItem& item, float radius);
  std::optional<Rect> boundsOf(const Viewport& viewport, const DrawItem& item);
  std::optional<Rect> coverOf(const Viewport& viewport, const DrawItem& item);
  void bind(const Binding& binding);
  bool clipTo(const Viewport& viewport, const DrawItem& item, const std::optional<Rect>& part);

  ItemResolver items_;
  std::function<void()> present_;
  std::unique_ptr<QuadPainter> painter_;
  IdleCache<Offscreen> offscreens_;
  bool presentsParts_ = false;
  Areas presented_;
  bool live_ = false;  // drawing the live screen: faint items need not wait for their pictures
  // The last frame drawn, kept so that the next may draw only what changed;
  // the window's framebuffer gets a copy of it.
  std::optional<RenderTarget> frame_;
  Viewport shownViewport_;
  std::vector<DrawItem> visible_;  // what frame_ shows: the items of its frame that show
  std::optional<Backdrop> backdrop_;
  std::map<uint32_t, Layer> layers_;  // by fading layer, while it fades
  bool layersWaiting_ = false;        // a layer of the last frame left out a picture still coming in
  float layerAlpha_ = 1;              // the alpha of the layer being drawn
  Binding screen_;                    // what render() draws into: frame_
  Binding current_;
};

}  // namespace qv::platform
