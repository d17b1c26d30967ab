#pragma once
// The texture behind NoiseFill: fractal gradient noise that tiles, made once,
// so that a noisy surface costs one texture read a pixel.
#include "gl_objects.hpp"

namespace qv::platform {

// Cells of the coarsest octave across one tile of the texture.
constexpr int kNoisePeriod = 8;

// A single channel, full range 0-255, mipmapped (read from the nearest level), repeating.
GlTexture makeNoiseTexture();

}  // namespace qv::platform
