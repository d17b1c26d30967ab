#include "gl_quad.hpp"

#include <algorithm>
#include <cmath>

namespace qv::platform {
namespace {

float columnLength(float x, float y) { return std::max(std::hypot(x, y), 1e-6f); }

// An axis-aligned rectangle whose edges lie between whole pixels covers each
// of its pixels fully or not at all: it needs no smooth edge.
bool pixelAligned(const Quad& q) {
  const Affine& m = q.toPixels;
  if (m.b != 0 || m.c != 0 || q.radius > 0 || q.key.stroke || q.key.pixelate) return false;
  auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
  Vec2 p0 = m.apply({0, 0}), p1 = m.apply({q.w, q.h});
  return whole(p0.x) && whole(p0.y) && whole(p1.x) && whole(p1.y);
}

// Where the quad draws a picture as it is, the parts of it that hold colour:
// the rest is clear and need not be drawn. Nothing where it is drawn whole.
const std::vector<std::array<float, 4>>* partsToDraw(const Quad& q) {
  const bool picture = q.key.fill == FillKind::Image || q.key.fill == FillKind::Mask;
  if (!picture || q.key.pixelate || !q.tex0 || q.uv != std::array<float, 4>{0, 0, 1, 1}) return nullptr;
  if (q.tex0->shownParts().empty() && !q.tex0->clear()) return nullptr;
  // A picture drawn at under half its size is filtered from further away than the parts' spare texels.
  const Affine& m = q.toPixels;
  const float across = q.w * columnLength(m.a, m.b), down = q.h * columnLength(m.c, m.d);
  if (float(q.tex0->width()) > 2 * across || float(q.tex0->height()) > 2 * down) return nullptr;
  return &q.tex0->shownParts();
}

void setBlend(BlendMode mode) {
  // Colours are premultiplied; alpha always composes as "over", so that a
  // capture keeps the coverage of what it drew.
  GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
  switch (mode) {
    case BlendMode::Add:
      dst = GL_ONE;
      break;
    case BlendMode::Multiply:
      src = GL_DST_COLOR;
      break;  // exact over an opaque destination
    case BlendMode::Screen:
      dst = GL_ONE_MINUS_SRC_COLOR;
      break;
    case BlendMode::Normal:
    case BlendMode::Overlay:
      break;
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(src, dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void uniform(GLint at, const Color& c) { glUniform4f(at, c.r, c.g, c.b, c.a); }
void uniform(GLint at, const std::array<float, 4>& v) { glUniform4f(at, v[0], v[1], v[2], v[3]); }

void bindTexture(int unit, const GlTexture* texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture ? texture->id() : 0);
}

// Local points beyond the box that the drawn quad reaches: a pixel each way,
// and never less than the smooth edge, however unevenly the item is scaled.
Vec2 quadMargins(const Quad& q) {
  const Affine& m = q.toPixels;
  float edge = edgeWidth(q);
  return {std::max(1 / columnLength(m.a, m.b), edge), std::max(1 / columnLength(m.c, m.d), edge)};
}

// The box grown by `margin`, in target pixels: its bounding box, and the
// pixels that overlap it or, `byCentres`, only those whose centres lie inside.
Rect pixelsAround(const Quad& q, Vec2 margin, bool byCentres) {
  const Affine& m = q.toPixels;
  Vec2 corners[] = {m.apply({-margin.x, -margin.y}), m.apply({q.w + margin.x, -margin.y}),
                    m.apply({-margin.x, q.h + margin.y}), m.apply({q.w + margin.x, q.h + margin.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  auto first = [&](float v) { return byCentres ? std::floor(v - 0.5f) + 1 : std::floor(v); };
  auto end = [&](float v) { return byCentres ? std::ceil(v - 0.5f) : std::ceil(v); };
  return {first(x0), first(y0), end(x1) - first(x0), end(y1) - first(y0)};
}

}  // namespace

Color premultiplied(Color c, float alpha) {
  float a = c.a * alpha;
  return {c.r * a, c.g * a, c.b * a, a};
}

float edgeWidth(const Quad& q) {
  const Affine& m = q.toPixels;
  return 1 / std::sqrt(std::max(std::abs(m.a * m.d - m.b * m.c), 1e-12f));
}

Rect pixelBounds(const Quad& q) { return pixelsAround(q, quadMargins(q), false); }

// A pixel takes colour when its centre lies less than half an edge width
// outside the box: the pixels around the box grown by that much.
Rect touchedPixels(const Quad& q) {
  float half = edgeWidth(q) / 2;
  return pixelsAround(q, {half, half}, true);
}

QuadPainter::QuadPainter() {
  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

QuadPainter::~QuadPainter() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void QuadPainter::drawUnitQuad() {
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Copies the framebuffer under `bounds` into a texture of the target's size,
// at the same place, so the shader reads it at gl_FragCoord.
void QuadPainter::copyDestination(const Rect& bounds) {
  GLenum format = target_.hasAlpha ? GL_RGBA8 : GL_RGB8;
  if (!destination_ || destination_.width() != target_.width || destination_.height() != target_.height ||
      destination_.format() != format)
    destination_ = GlTexture(target_.width, target_.height, format);
  int x0 = std::max(0, int(bounds.x)), x1 = std::min(target_.width, int(bounds.x + bounds.w));
  int y0 = std::max(0, int(bounds.y)), y1 = std::min(target_.height, int(bounds.y + bounds.h));
  if (x1 <= x0 || y1 <= y0) return;
  int glY = target_.height - y1;  // GL counts rows from the bottom
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, destination_.id());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x0, glY, x0, glY, x1 - x0, y1 - y0);
}

void QuadPainter::draw(const Quad& quad) {
  const Affine& m = quad.toPixels;
  if (quad.w <= 0 || quad.h <= 0 || std::abs(m.a * m.d - m.b * m.c) < 1e-8f) return;
  const auto* parts = partsToDraw(quad);
  if (parts && parts->empty()) return;  // a clear picture
  Quad q = quad;
  q.key.smoothEdge = !pixelAligned(q);
  Vec2 margin = q.key.smoothEdge ? quadMargins(q) : Vec2{};

  if (q.key.overlayBlend) {
    if (!shaders_.readsDestination()) {
      Rect under = pixelBounds(q);
      if (q.shows) under = intersection(under, *q.shows);
      copyDestination(under);
    }
    glDisable(GL_BLEND);  // the shader composes with the destination itself
  } else if (q.opaque && !q.key.smoothEdge && q.alpha >= 1 && q.blend == BlendMode::Normal) {
    glDisable(GL_BLEND);  // it replaces what is under it
  } else {
    setBlend(q.blend);
  }
  const QuadProgram& p = shaders_.quad(q.key);
  glUseProgram(p.id);
  const float toPixels[9] = {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
  glUniformMatrix3fv(p.toPixels, 1, GL_FALSE, toPixels);
  glUniform2f(p.target, float(target_.width), float(target_.height));
  glUniform4f(p.box, -margin.x, -margin.y, q.w + margin.x, q.h + margin.y);
  glUniform2f(p.size, q.w, q.h);
  glUniform1f(p.radius, std::clamp(q.radius, 0.f, std::min(q.w, q.h) / 2));
  glUniform1f(p.pixel, edgeWidth(q));
  glUniform1f(p.alpha, q.alpha);
  uniform(p.color0, q.color0);
  uniform(p.color1, q.color1);
  glUniform2f(p.axis, q.axis.x, q.axis.y);
  uniform(p.uv, q.uv);
  uniform(p.uvClamp, q.uvClamp);
  glUniform3f(p.noise, q.noiseCells, q.noiseOffsetX, q.noiseOffsetY);
  glUniform1f(p.block, q.block);
  glUniform1f(p.lod, q.lod);
  uniform(p.strokeColor, q.strokeColor);
  glUniform1f(p.strokeWidth, q.strokeWidth);
  bindTexture(0, q.tex0);
  bindTexture(1, q.tex1);
  if (!parts) {
    drawUnitQuad();
    return;
  }
  for (const auto& [u0, v0, u1, v1] : *parts) {
    // A part at the picture's edge takes in the smooth edge beyond it.
    glUniform4f(p.box, u0 > 0 ? u0 * q.w : -margin.x, v0 > 0 ? v0 * q.h : -margin.y, u1 < 1 ? u1 * q.w : q.w + margin.x,
                v1 < 1 ? v1 * q.h : q.h + margin.y);
    drawUnitQuad();
  }
}

}  // namespace qv::platform
