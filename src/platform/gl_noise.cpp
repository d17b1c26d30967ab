#include "gl_noise.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qv::platform {
namespace {

constexpr int kSide = 256;   // texels across the tile
constexpr int kOctaves = 4;  // each twice as fine and half as strong as the last

uint32_t hash(uint32_t x, uint32_t y, uint32_t salt) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ salt * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  return h ^ (h >> 15);
}

// Gradient noise on a lattice that wraps every `period` cells.
float gradientNoise(float x, float y, int period, uint32_t salt) {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  auto corner = [&](int cx, int cy) {
    uint32_t wx = uint32_t(((x0 + cx) % period + period) % period);
    uint32_t wy = uint32_t(((y0 + cy) % period + period) % period);
    float angle = float(hash(wx, wy, salt) & 0xffff) * (6.28318531f / 65536.f);
    return std::cos(angle) * (fx - float(cx)) + std::sin(angle) * (fy - float(cy));
  };
  auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  float u = fade(fx), v = fade(fy);
  float top = std::lerp(corner(0, 0), corner(1, 0), u);
  float bottom = std::lerp(corner(0, 1), corner(1, 1), u);
  return std::lerp(top, bottom, v);
}

}  // namespace

GlTexture makeNoiseTexture() {
  std::vector<float> sum(size_t{kSide} * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      float value = 0, amplitude = 1;
      for (int octave = 0, period = kNoisePeriod; octave < kOctaves; ++octave, period *= 2, amplitude *= 0.5f) {
        float scale = float(period) / kSide;
        value += amplitude * gradientNoise((x + 0.5f) * scale, (y + 0.5f) * scale, period, uint32_t(octave));
      }
      sum[size_t(y) * kSide + x] = value;
    }
  auto [low, high] = std::minmax_element(sum.begin(), sum.end());
  float lo = *low, range = std::max(*high - *low, 1e-6f);
  std::vector<uint8_t> bytes(sum.size());
  std::transform(sum.begin(), sum.end(), bytes.begin(),
                 [&](float v) { return uint8_t(std::lround((v - lo) / range * 255)); });
  GlTexture t = GlTexture::fromCoverage(kSide, kSide, bytes.data(), true, true);
  // Drawn fine across a whole screen, the grain is read from one mip level,
  // not a blend of two: half the lookups, and at most 2 of 255 off in a pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return t;
}

}  // namespace qv::platform
