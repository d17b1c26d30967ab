#include "gl_objects.hpp"

#include <algorithm>
#include <vector>

namespace qv::platform {
namespace {

void setSampling(bool mipmaps, bool repeat) {
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

uint8_t premultiply(uint8_t c, uint8_t a) { return uint8_t((c * a + 127) / 255); }

}  // namespace

GlTexture::GlTexture(int width, int height, GLenum format) : width_(width), height_(height), format_(format) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format == GL_RGB8 ? GL_RGB : GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  setSampling(false, false);
}

GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
  if (this != &o) {
    if (id_) glDeleteTextures(1, &id_);
    id_ = std::exchange(o.id_, 0);
    width_ = o.width_;
    height_ = o.height_;
    format_ = o.format_;
    opaque_ = o.opaque_;
  }
  return *this;
}

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

bool premultiply(RgbaImage& image) {
  std::vector<uint8_t>& pixels = image.pixels;
  bool opaque = true;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    opaque = opaque && pixels[i + 3] == 255;
    for (int c = 0; c < 3; ++c) pixels[i + c] = premultiply(pixels[i + c], pixels[i + 3]);
  }
  return opaque;
}

GlTexture GlTexture::fromImage(const RgbaImage& image) {
  RgbaImage ready = image;
  bool opaque = premultiply(ready);
  return fromPremultiplied(ready, opaque);
}

GlTexture GlTexture::fromPremultiplied(const RgbaImage& image, bool opaque) {
  const std::vector<uint8_t>& pixels = image.pixels;
  GlTexture t;
  t.opaque_ = opaque;
  t.width_ = image.width;
  t.height_ = image.height;
  glGenTextures(1, &t.id_);
  glBindTexture(GL_TEXTURE_2D, t.id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  setSampling(true, false);
  return t;
}

std::vector<RgbaImage> mipmapsOf(const RgbaImage& image) {
  std::vector<RgbaImage> levels;
  const RgbaImage* above = &image;
  while (above->width > 1 || above->height > 1) {
    RgbaImage level;
    level.width = std::max(1, above->width / 2);
    level.height = std::max(1, above->height / 2);
    level.pixels.resize(size_t(level.width) * size_t(level.height) * 4);
    // Each pixel is the mean of the two by two above it (one by two, or one,
    // where the level above is one pixel across).
    const int sx = above->width > 1 ? 2 : 1, sy = above->height > 1 ? 2 : 1;
    for (int y = 0; y < level.height; ++y)
      for (int x = 0; x < level.width; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int dy = 0; dy < sy; ++dy)
            for (int dx = 0; dx < sx; ++dx)
              sum += above->pixels[(size_t(y * sy + dy) * size_t(above->width) + size_t(x * sx + dx)) * 4 + size_t(c)];
          const int n = sx * sy;
          level.pixels[(size_t(y) * size_t(level.width) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum + n / 2) / n);
        }
    levels.push_back(std::move(level));
    above = &levels.back();
  }
  return levels;
}

GlTexture GlTexture::fromPremultiplied(const RgbaImage& image, const std::vector<RgbaImage>& mipmaps, bool opaque) {
  GlTexture t;
  t.opaque_ = opaque;
  t.width_ = image.width;
  t.height_ = image.height;
  glGenTextures(1, &t.id_);
  glBindTexture(GL_TEXTURE_2D, t.id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  for (size_t i = 0; i < mipmaps.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_RGBA8, mipmaps[i].width, mipmaps[i].height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, mipmaps[i].pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(mipmaps.size()));
  setSampling(false, false);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return t;
}

GlTexture GlTexture::fromCoverage(int width, int height, const uint8_t* bytes, bool mipmaps, bool repeat) {
  GlTexture t;
  t.width_ = width;
  t.height_ = height;
  t.format_ = GL_R8;
  glGenTextures(1, &t.id_);
  glBindTexture(GL_TEXTURE_2D, t.id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes);
  setSampling(mipmaps, repeat);
  return t;
}

RenderTarget::RenderTarget(int width, int height) : texture_(width, height) {
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

RenderTarget::~RenderTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width(), height());
}

RgbaImage readFramebuffer(int width, int height) {
  RgbaImage image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  size_t row = size_t(width) * 4;
  std::vector<uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* top = image.pixels.data() + row * y;
    uint8_t* bottom = image.pixels.data() + row * (height - 1 - y);
    std::copy(top, top + row, swap.data());
    std::copy(bottom, bottom + row, top);
    std::copy(swap.data(), swap.data() + row, bottom);
  }
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t a = image.pixels[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = uint8_t(std::min(255, (image.pixels[i + c] * 255 + a / 2) / a));
  }
  return image;
}

}  // namespace qv::platform
