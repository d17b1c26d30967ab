#include "gl_culling.hpp"

#include <algorithm>
#include <cmath>

namespace qv::platform {
namespace {

// A part split more ways than this while covers are taken away has some of
// its rectangles put together: many covers over one item make a grid.
constexpr size_t kMaxPieces = 16;

Rect clip(const Rect& r, const Target& t) {
  float x0 = std::max(r.x, 0.f), y0 = std::max(r.y, 0.f);
  float x1 = std::min(r.x + r.w, float(t.width)), y1 = std::min(r.y + r.h, float(t.height));
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect around(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

float area(const Rect& r) { return r.w * r.h; }

// Grows `m` by every rectangle of `rects` that it meets, again and again, and
// takes those out of `rects`: what is left of them lies apart from the result.
Rect absorbOverlapping(Rect m, std::vector<Rect>& rects) {
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      if (!intersection(m, rects[i]).empty()) {
        m = around(m, rects[i]);
        rects.erase(rects.begin() + std::ptrdiff_t(i));
        grew = true;
        break;
      }
    }
  }
  return m;
}

// Brings `rects` down to `most` by putting together the two whose bounds add
// the fewest pixels, and into those bounds whatever they then meet, so that
// the rectangles still do not overlap. Slivers that covers a pixel apart
// leave go first.
void merge(std::vector<Rect>& rects, size_t most) {
  while (rects.size() > most) {
    size_t a = 0, b = 1;
    float least = -1;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const float added = area(around(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (least < 0 || added < least) least = added, a = i, b = j;
      }
    }
    Rect m = around(rects[a], rects[b]);
    rects.erase(rects.begin() + std::ptrdiff_t(b));
    rects.erase(rects.begin() + std::ptrdiff_t(a));
    rects.push_back(absorbOverlapping(m, rects));
  }
}

// What of `b` the cover `c` leaves: the band above it and the band below it,
// each as wide as `b`, and what lies left and right of it between them.
void subtract(const Rect& b, const Rect& c, std::vector<Rect>& out) {
  const Rect i = intersection(b, c);
  if (i.empty()) {
    out.push_back(b);
    return;
  }
  const Rect pieces[] = {{b.x, b.y, b.w, i.y - b.y},
                         {b.x, i.y + i.h, b.w, b.y + b.h - (i.y + i.h)},
                         {b.x, i.y, i.x - b.x, i.h},
                         {i.x + i.w, i.y, b.x + b.w - (i.x + i.w), i.h}};
  for (const Rect& p : pieces)
    if (!p.empty()) out.push_back(p);
}

// Joins two rectangles side by side into one where they make a rectangle.
void join(std::vector<Rect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t a = 0; a < rects.size() && !joined; ++a) {
      for (size_t b = a + 1; b < rects.size() && !joined; ++b) {
        Rect &p = rects[a], &q = rects[b];
        if (p.x == q.x && p.w == q.w && (p.y + p.h == q.y || q.y + q.h == p.y)) {
          p = {p.x, std::min(p.y, q.y), p.w, p.h + q.h};
          joined = true;
        } else if (p.y == q.y && p.h == q.h && (p.x + p.w == q.x || q.x + q.w == p.x)) {
          p = {std::min(p.x, q.x), p.y, p.w + q.w, p.h};
          joined = true;
        }
        if (joined) rects.erase(rects.begin() + std::ptrdiff_t(b));
      }
    }
  }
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

std::vector<Parts> visibleParts(const std::vector<std::optional<Rect>>& bounds,
                                const std::vector<std::optional<Rect>>& covers, const Target& target) {
  std::vector<Parts> parts(bounds.size());
  std::vector<Rect> above;  // covers of the items drawn later, the nearest last
  std::vector<Rect> pieces, next;
  for (size_t i = bounds.size(); i-- > 0;) {
    bool hidden = false;
    if (bounds[i]) {
      const Rect whole = clip(*bounds[i], target);
      pieces.assign(1, whole);
      if (whole.empty()) pieces.clear();
      for (auto c = above.rbegin(); c != above.rend() && !pieces.empty(); ++c) {
        next.clear();
        for (const Rect& p : pieces) subtract(p, *c, next);
        pieces.swap(next);
        merge(pieces, kMaxPieces);
      }
      join(pieces);
      merge(pieces, kMaxParts);
      hidden = pieces.empty();
      if (pieces.size() != 1 || pieces[0] != whole) {
        std::sort(pieces.begin(), pieces.end(),
                  [](const Rect& a, const Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        parts[i] = pieces;
      }
    }
    if (covers[i] && !hidden) above.push_back(clip(*covers[i], target));
  }
  return parts;
}

std::vector<Rect> disjointAreas(const std::vector<Rect>& changes, size_t most) {
  std::vector<Rect> areas;
  for (const Rect& change : changes) {
    if (change.empty()) continue;
    areas.push_back(absorbOverlapping(change, areas));
  }
  merge(areas, std::max<size_t>(most, 1));
  return areas;
}

}  // namespace qv::platform
