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

std::vector<bool> hiddenItems(const std::vector<std::optional<Rect>>& bounds,
                              const std::vector<std::optional<Rect>>& covers, const Target& target) {
  std::vector<bool> hidden(bounds.size(), false);
  std::vector<Rect> above;  // covers of the items drawn later
  for (size_t i = bounds.size(); i-- > 0;) {
    if (bounds[i]) {
      Rect b = clip(*bounds[i], target);
      hidden[i] = b.empty() || std::any_of(above.begin(), above.end(), [&](const Rect& c) { return inside(b, c); });
    }
    if (covers[i] && !hidden[i]) above.push_back(clip(*covers[i], target));
  }
  return hidden;
}

}  // namespace qv::platform
