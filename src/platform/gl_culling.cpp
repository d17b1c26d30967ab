#include "gl_culling.hpp"

#include <algorithm>
#include <cmath>

namespace qv::platform {
namespace {

Rect clip(const Rect& r, const Target& t) {
  float x0 = std::max(r.x, 0.f), y0 = std::max(r.y, 0.f);
  float x1 = std::min(r.x + r.w, float(t.width)), y1 = std::min(r.y + r.h, float(t.height));
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

std::optional<Rect> opaqueCover(const Quad& q) {
  const Affine& m = q.toPixels;
  if (m.b != 0 || m.c != 0) return std::nullopt;
  Vec2 p0 = m.apply({0, 0}), p1 = m.apply({q.w, q.h});
  // A pixel is painted fully when its centre lies half a pixel inside the
  // edge, that is when the whole pixel lies inside the box.
  float x0 = std::ceil(std::min(p0.x, p1.x)), x1 = std::floor(std::max(p0.x, p1.x));
  float y0 = std::ceil(std::min(p0.y, p1.y)), y1 = std::floor(std::max(p0.y, p1.y));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// What of `b` a cover leaves showing, when that is a rectangle: the cover
// reaches across the whole of one side of `b`.
Rect trimmed(Rect b, const Rect& c) {
  const bool tall = c.y <= b.y && c.y + c.h >= b.y + b.h, wide = c.x <= b.x && c.x + c.w >= b.x + b.w;
  if (tall && c.x <= b.x && c.x + c.w > b.x) {  // from the left
    const float right = b.x + b.w;
    b.x = c.x + c.w;
    b.w = right - b.x;
  } else if (tall && c.x < b.x + b.w && c.x + c.w >= b.x + b.w) {  // from the right
    b.w = c.x - b.x;
  } else if (wide && c.y <= b.y && c.y + c.h > b.y) {  // from the top
    const float bottom = b.y + b.h;
    b.y = c.y + c.h;
    b.h = bottom - b.y;
  } else if (wide && c.y < b.y + b.h && c.y + c.h >= b.y + b.h) {  // from the bottom
    b.h = c.y - b.y;
  }
  b.w = std::max(0.f, b.w);
  b.h = std::max(0.f, b.h);
  return b;
}

std::vector<std::optional<Rect>> visibleParts(const std::vector<std::optional<Rect>>& bounds,
                                              const std::vector<std::optional<Rect>>& covers, const Target& target) {
  std::vector<std::optional<Rect>> parts(bounds.size());
  std::vector<Rect> above;  // covers of the items drawn later
  for (size_t i = bounds.size(); i-- > 0;) {
    bool hidden = false;
    if (bounds[i]) {
      const Rect whole = clip(*bounds[i], target);
      Rect b = whole;
      for (const Rect& c : above) {
        if (b.empty()) break;
        b = inside(b, c) ? Rect{b.x, b.y, 0, 0} : trimmed(b, c);
      }
      hidden = b.empty();
      if (hidden || b != whole) parts[i] = b;
    }
    if (covers[i] && !hidden) above.push_back(clip(*covers[i], target));
  }
  return parts;
}

}  // namespace qv::platform
