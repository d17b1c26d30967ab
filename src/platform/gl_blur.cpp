/*
 * Blurs across into a temporary target, then down from there back into the image. Two
 * one-dimensional passes equal the full Gaussian, at a cost that grows with the radius and not its
 * square.
 */
#include "gl_blur.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::platform {
namespace {

struct Kernel {
  std::vector<float> weights, offsets;  // the centre first, then one tap for each pair of texels
};

Kernel kernelFor(float sigma) {
  int radius = std::max(1, int(std::ceil(3 * sigma)));
  // The spare zero entry lets an odd radius pair its last texel with nothing.
  std::vector<float> g(size_t(radius) + 2, 0.f);
  float total = 0;
  for (int i = 0; i <= radius; ++i) {
    g[i] = std::exp(-float(i * i) / (2 * sigma * sigma));
    total += i == 0 ? g[i] : 2 * g[i];
  }
  Kernel k{{g[0] / total}, {0}};
  for (int i = 1; i <= radius; i += 2) {
    float w = g[i] + g[i + 1];
    k.weights.push_back(w / total);
    // One linearly filtered fetch between two texels reads both in proportion: at sigma 1, texels
    // 1 and 2 share a tap at about 1.18.
    k.offsets.push_back((float(i) * g[i] + float(i + 1) * g[i + 1]) / w);
  }
  return k;
}

void pass(QuadPainter& painter, const GlTexture& from, const RenderTarget& to, float stepX, float stepY,
          const Kernel& kernel) {
  const BlurProgram& p = painter.shaders().blur();
  to.bind();
  // Each pass must replace what the target held, not blend with it.
  glDisable(GL_BLEND);
  glUseProgram(p.id);
  glUniform2f(p.step, stepX, stepY);
  glUniform1fv(p.weights, GLsizei(kernel.weights.size()), kernel.weights.data());
  glUniform1fv(p.offsets, GLsizei(kernel.offsets.size()), kernel.offsets.data());
  glUniform1i(p.taps, GLint(kernel.weights.size()));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, from.id());
  painter.drawUnitQuad();
}

}  // namespace

void gaussianBlur(QuadPainter& painter, RenderTarget& image, float sigma) {
  Kernel kernel = kernelFor(std::clamp(sigma, 0.1f, kMaxBlurSigma));
  RenderTarget across(image.width(), image.height());
  pass(painter, image.texture(), across, 1.f / float(image.width()), 0, kernel);
  pass(painter, across.texture(), image, 0, 1.f / float(image.height()), kernel);
}

}  // namespace qv::platform
