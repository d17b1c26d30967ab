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

// For each item, back to front, the pixels of it that can show: nullopt when
// that is all of it, an empty rectangle when it lies wholly outside the target
// or inside the cover of a later item, and a smaller rectangle when later
// covers hide a band of it along one or more of its sides. `bounds[i]` are the
// pixels item i may touch (nullopt: unknown, never hidden); `covers[i]` what it hides.
std::vector<std::optional<Rect>> visibleParts(const std::vector<std::optional<Rect>>& bounds,
                                              const std::vector<std::optional<Rect>>& covers, const Target& target);

}  // namespace qv::platform
