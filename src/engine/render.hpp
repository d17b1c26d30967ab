#pragma once
// The seam between the display tree and a GPU. The engine flattens the visible
// tree into DrawItems, back to front; a Renderer turns them into pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "geometry.hpp"
#include "text.hpp"

namespace qv {

enum class BlendMode { Normal, Add, Multiply, Screen, Overlay };

// Fills of shapes (and of images, which are an ImageFill of their own file).
struct SolidFill {
  Color color;
  friend bool operator==(const SolidFill&, const SolidFill&) = default;
};
struct GradientFill {  // from `from` at the top (left) to `to` at the bottom (right)
  Color from, to;
  bool horizontal = false;
  friend bool operator==(const GradientFill&, const GradientFill&) = default;
};
struct ImageFill {
  std::string path;
  friend bool operator==(const ImageFill&, const ImageFill&) = default;
};
enum class CompositeEffect { Overlay, VividLight };
struct CompositeFill {  // paint1 blended with paint2 through `effect`
  std::string paint1, paint2;
  CompositeEffect effect = CompositeEffect::Overlay;
  friend bool operator==(const CompositeFill&, const CompositeFill&) = default;
};
struct NoiseFill {  // perlin noise between two colours; a larger scale gives finer grain
  Color color1, color2;
  float scale = 10;
  float seed = 0;  // animatable offset so the grain can crawl
  friend bool operator==(const NoiseFill&, const NoiseFill&) = default;
};
using Fill = std::variant<SolidFill, GradientFill, ImageFill, CompositeFill, NoiseFill>;

struct NoFilter {
  friend bool operator==(NoFilter, NoFilter) = default;
};
struct PixelateFilter {
  float blockSize = 1;  // canvas points
  friend bool operator==(PixelateFilter, PixelateFilter) = default;
};
struct BlurFilter {
  float radius = 4;  // canvas points, Gaussian sigma ~ radius/2
  friend bool operator==(BlurFilter, BlurFilter) = default;
};
using Filter = std::variant<NoFilter, PixelateFilter, BlurFilter>;

enum class Shape { Rect, RoundedRect, Circle, Image, Text };

struct DrawItem {
  Shape shape = Shape::Rect;
  // Maps the item's local box (0,0)-(w,h) to canvas points.
  Affine transform;
  float w = 0, h = 0;
  float cornerRadius = 0;  // RoundedRect
  // For Image: `fill` is an ImageFill; `region` is the part of the image to draw in
  // the image's own content units (w x h of `imageSize`), empty for all of it.
  Fill fill = SolidFill{};
  Rect region;
  Vec2 imageSize;  // content size the region is measured in (sheet size); 0 = use w,h
  std::optional<Color> stroke;
  float strokeWidth = 0;
  float alpha = 1;         // already multiplied down the tree
  Color tint{1, 1, 1, 1};  // multiplies image and text colour
  BlendMode blend = BlendMode::Normal;
  Filter filter = NoFilter{};
  // Text
  std::string text;
  TextStyle textStyle;
  // Where the item may draw, in canvas points (a scroll view's window); none: anywhere.
  std::optional<Rect> clip;
  // True when the item is fully opaque and covers its whole box, so that what
  // lies under it may be skipped.
  bool opaque = false;
  // The group that fades as one picture this item belongs to, if any: the
  // items of one layer that follow each other are drawn together and their
  // picture blended at `alpha` (see Group::fadesAsOne).
  struct FadeLayer {
    uint32_t layer = 0;  // 0: none
    float alpha = 1;
    friend bool operator==(const FadeLayer&, const FadeLayer&) = default;
  } fade;
  // Equal items draw the same pixels: an unchanged list needs no new frame.
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// How the 320 x 480 canvas lies on the screen's pixels (letterboxing).
struct Viewport {
  int pixelWidth = 640, pixelHeight = 960;
  float contentScale = 2;          // pixels per canvas point
  float offsetX = 0, offsetY = 0;  // pixel position of canvas point (0,0)
  Vec2 toPixels(Vec2 p) const { return {offsetX + p.x * contentScale, offsetY + p.y * contentScale}; }
  Vec2 toCanvas(Vec2 px) const { return {(px.x - offsetX) / contentScale, (px.y - offsetY) / contentScale}; }
};

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA8, rows top to bottom
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one frame: clears to black, then the items back to front.
  virtual void render(const Viewport& viewport, const std::vector<DrawItem>& items) = 0;
  // The same for the live screen: unless `whole`, it may draw again only
  // where the items differ from the frame before, and it may leave out for
  // now a faint item whose picture is still being decoded ahead. False when
  // it left one out: the frame must be drawn again, whole.
  virtual bool renderLive(const Viewport& viewport, const std::vector<DrawItem>& items, bool /*whole*/) {
    render(viewport, items);
    return true;
  }
  // Starts decoding pictures about to be drawn (those of a scene coming in).
  virtual void prefetch(const std::vector<std::string>& /*imagePaths*/, float /*contentScale*/) {}
  // Whether pictures asked for ahead are still being decoded.
  virtual bool loading() { return false; }
  // Frees every picture the last frame did not draw (a scene has gone).
  virtual void releaseUndrawn() {}
  // Makes what the last render drew visible (swap), where there is a window.
  virtual void present() {}
  // Waits until everything asked of the GPU is drawn (for timing).
  virtual void finish() {}
  // Reads back what the last render drew.
  virtual RgbaImage readPixels() = 0;
  // Draws `items` alone, cropped to `bounds` (canvas points) at `viewport`'s
  // scale, and returns the picture. Used for saving a group as a JPEG.
  virtual RgbaImage capture(const Viewport& viewport, const std::vector<DrawItem>& items, Rect bounds) = 0;
  // Forgets cached pictures of a file (its texture is made again on next use).
  virtual void evict(const std::string& /*imagePath*/) {}
  // Whether an image file exists in the asset tree (any variant).
  virtual bool imageExists(const std::string& path) = 0;
};

}  // namespace qv
