#pragma once
// Skipping what an opaque picture hides: a full-screen background drawn over
// another costs as much as the visible one, on a software rasteriser.
#include <optional>
#include <vector>

#include "gl_quad.hpp"

namespace qv::platform {

// The whole pixels a quad paints fully opaque, if it is an axis-aligned
// rectangle that does; nothing otherwise.
std::optional<Rect> opaqueCover(const Quad& quad);

// The pixels of an item that can show: nullopt when that is all of it,
// otherwise rectangles that do not overlap, top to bottom (none when nothing
// of it shows). Drawing the item once in each, under a scissor, paints every
// pixel of it that shows exactly once.
using Parts = std::optional<std::vector<Rect>>;

// At most this many rectangles an item is drawn in; past that, neighbours are
// put together into their bounds.
inline constexpr size_t kMaxParts = 6;

// For each item, back to front, what of it later covers leave showing: an
// empty list when it lies wholly outside the target or under later covers, and
// the rectangles of what is left when they hide some of it (an L, a frame, bands).
// `bounds[i]` are the pixels item i may touch (nullopt: unknown, never hidden);
// `covers[i]` what it hides. A cover of a hidden item hides nothing.
std::vector<Parts> visibleParts(const std::vector<std::optional<Rect>>& bounds,
                                const std::vector<std::optional<Rect>>& covers, const Target& target);

// The areas of a frame to draw again, made of the pixels each change
// touches: rectangles that do not overlap, so that none is drawn twice, at
// most `most` of them. Changes that overlap are put together into their
// bounds, and past `most` the two whose bounds add the fewest pixels.
std::vector<Rect> disjointAreas(const std::vector<Rect>& changes, size_t most);

}  // namespace qv::platform
