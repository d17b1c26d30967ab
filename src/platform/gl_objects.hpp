#pragma once
// Owning handles for the GL objects the renderer makes, and uploads into them.
// All need the renderer's context to be current.
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render.hpp"

namespace qv::platform {

// A 2D texture that deletes itself. Its contents are premultiplied RGBA, or
// a single coverage channel for masks and noise.
// A picture made ready for a texture: premultiplied, the parts of it that
// hold colour found, and its mipmaps made if asked for. Touches no GL: safe
// on any thread, which is where pictures decoded ahead are made ready.
struct PreparedPicture {
  RgbaImage image;                 // premultiplied; empty when there is none
  std::vector<RgbaImage> mipmaps;  // the smaller levels, or none (made by GL when drawn)
  bool opaque = false, clear = false;
  std::vector<std::array<float, 4>> shownParts;
};
PreparedPicture preparePicture(RgbaImage straight, bool withMipmaps);
// The smaller levels of a premultiplied picture's mipmap chain, each half the
// one before (rounded down, at least one pixel), down to one pixel.
std::vector<RgbaImage> mipmapsOf(const RgbaImage& image);

// The parts of a coverage mask that hold ink, as rectangles of texture
// coordinates (u0, v0, u1, v1), kInkSpare texels round it: bands of the rows
// with ink, each cut where its columns have none, with gaps joined until there
// are at most `most`. None when there is no ink.
inline constexpr int kInkSpare = 2;
std::vector<std::array<float, 4>> inkParts(int width, int height, const uint8_t* coverage, size_t most);

class GlTexture {
 public:
  GlTexture() = default;
  // An empty texture to draw or copy into: linear, no mipmaps. GL_RGBA8 or GL_RGB8.
  GlTexture(int width, int height, GLenum format = GL_RGBA8);
  GlTexture(GlTexture&& o) noexcept { *this = std::move(o); }
  GlTexture& operator=(GlTexture&& o) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  GLenum format() const { return format_; }
  // Made from a picture whose every pixel is fully opaque.
  bool opaque() const { return opaque_; }
  // The parts of a picture that hold any colour, as rectangles of texture
  // coordinates (u0, v0, u1, v1) that take in a few texels around it, for
  // filtering: what lies outside them is clear, and drawing it changes no
  // pixel. Empty when they would be all of it; `clear()` when there is none.
  const std::vector<std::array<float, 4>>& shownParts() const { return shownParts_; }
  bool clear() const { return clear_; }
  explicit operator bool() const { return id_ != 0; }

  // From straight-alpha RGBA: premultiplied, mipmapped for smooth downscaling.
  static GlTexture fromImage(const RgbaImage& image);
  // From a picture made ready beforehand, perhaps on another thread.
  static GlTexture fromPrepared(const PreparedPicture& ready);
  // One byte a pixel; `repeat` for tiling, otherwise clamped.
  static GlTexture fromCoverage(int width, int height, const uint8_t* bytes, bool mipmaps, bool repeat);
  // A text's mask, clamped, with the parts of it that hold ink found: the
  // space between lines and words is not drawn.
  static GlTexture fromTextMask(int width, int height, const uint8_t* bytes);
  static constexpr size_t kMostTextParts = 48;

 private:
  GLuint id_ = 0;
  int width_ = 0, height_ = 0;
  GLenum format_ = GL_RGBA8;
  bool opaque_ = false;
  bool clear_ = false;
  std::vector<std::array<float, 4>> shownParts_;
};

// A texture with a framebuffer around it, to draw into and then sample.
// Rows are stored bottom-up, the way GL draws them.
class RenderTarget {
 public:
  RenderTarget(int width, int height);
  RenderTarget(RenderTarget&& o) noexcept : texture_(std::move(o.texture_)), fbo_(std::exchange(o.fbo_, 0)) {}
  RenderTarget& operator=(RenderTarget&&) = delete;
  RenderTarget(const RenderTarget&) = delete;
  ~RenderTarget();

  const GlTexture& texture() const { return texture_; }
  int width() const { return texture_.width(); }
  int height() const { return texture_.height(); }
  GLuint framebuffer() const { return fbo_; }
  void bind() const;  // as the framebuffer, with the viewport set to fill it

 private:
  GlTexture texture_;
  GLuint fbo_ = 0;
};

// Reads the bound framebuffer's pixels, top row first, undoing premultiplication.
RgbaImage readFramebuffer(int width, int height);

}  // namespace qv::platform
