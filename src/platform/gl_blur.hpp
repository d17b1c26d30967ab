#pragma once
// A separable Gaussian blur of a render target, in two passes.
#include "gl_quad.hpp"

namespace qv::platform {

// The largest sigma, in the target's pixels, that one pass can take. Blurs
// wider than this are drawn at a lower resolution first, which a blur hides.
constexpr float kMaxBlurSigma = 4;

// Blurs `image` in place with a Gaussian of `sigma` pixels (at most kMaxBlurSigma).
// The content should have a transparent margin of 3 sigma, since edges are clamped.
void gaussianBlur(QuadPainter& painter, RenderTarget& image, float sigma);

}  // namespace qv::platform
