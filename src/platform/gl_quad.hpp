#pragma once
#include <optional>
// One item of a frame, resolved into GL terms, and what draws it.
#include <array>

#include "gl_objects.hpp"
#include "gl_shaders.hpp"

namespace qv::platform {

struct Quad {
  Affine toPixels;  // the item's local points -> target pixels
  float w = 0, h = 0, radius = 0;
  ProgramKey key;
  Color color0{0, 0, 0, 0}, color1{0, 0, 0, 0};  // premultiplied; see the fragment shader
  Vec2 axis{0, 1};
  const GlTexture* tex0 = nullptr;
  const GlTexture* tex1 = nullptr;
  std::array<float, 4> uv{0, 0, 1, 1};       // texture coordinates at (0,0) and (w,h)
  std::array<float, 4> uvClamp{0, 0, 1, 1};  // min u, min v, max u, max v
  float noiseCells = 0, noiseOffsetX = 0, noiseOffsetY = 0;
  Color strokeColor{0, 0, 0, 0};
  float strokeWidth = 0;
  float alpha = 1;
  BlendMode blend = BlendMode::Normal;
  float block = 0, lod = 0;   // pixelate
  bool opaque = false;        // every pixel of the fill is fully opaque
  std::optional<Rect> shows;  // the pixels of it that can show, when later items hide the rest
};

// What is drawn into: its size in pixels, and whether it keeps alpha.
struct Target {
  int width = 0, height = 0;
  bool hasAlpha = false;
};

// Local points per target pixel: the width of the smooth edge.
float edgeWidth(const Quad& quad);
// The pixels the quad is rasterised over, in target pixels (y down), unclamped.
Rect pixelBounds(const Quad& quad);
// The pixels it can give any colour to: fewer, since its edge fades out
// within half a pixel of the box.
Rect touchedPixels(const Quad& quad);

class QuadPainter {
 public:
  QuadPainter();
  QuadPainter(const QuadPainter&) = delete;
  QuadPainter& operator=(const QuadPainter&) = delete;
  ~QuadPainter();

  void setTarget(Target target) { target_ = target; }
  const Target& target() const { return target_; }
  void draw(const Quad& quad);
  // Covers the whole viewport with the unit quad (for full-target passes).
  void drawUnitQuad();
  Shaders& shaders() { return shaders_; }

 private:
  void copyDestination(const Rect& bounds);

  Shaders shaders_;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0;
  Target target_;
  GlTexture destination_;  // what lies under an overlay item
};

// Straight colour -> premultiplied, times `alpha`.
Color premultiplied(Color c, float alpha = 1);

}  // namespace qv::platform
