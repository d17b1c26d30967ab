#pragma once
// The renderer's GLSL programs. Every item is one quad drawn by a program
// specialised, at compile time, for what the item needs: a full-screen picture
// must not pay for noise, strokes or blend formulas it does not use.
#include <GLES3/gl3.h>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/render.hpp"

namespace qv::platform {

enum class FillKind : uint8_t { Solid, Gradient, Image, Composite, Noise, Mask };

struct ProgramKey {
  FillKind fill = FillKind::Solid;
  CompositeEffect effect = CompositeEffect::Overlay;  // of a Composite fill
  bool stroke = false;
  bool pixelate = false;
  bool overlayBlend = false;  // blends with a copy of the destination
  bool smoothEdge = true;     // off where the box's edges fall between whole pixels
  auto operator<=>(const ProgramKey&) const = default;
};

struct QuadProgram {
  GLuint id = 0;
  GLint toPixels, target, box, size, radius, pixel, alpha, color0, color1, axis, uv, uvClamp, noise, block, lod,
      strokeColor, strokeWidth;
};

struct BlurProgram {
  GLuint id = 0;
  GLint step, weights, offsets, taps;
  static constexpr int kMaxTaps = 16;
};

class Shaders {
 public:
  Shaders() = default;
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;
  ~Shaders();
  // Compiled on first use. Throws std::runtime_error with the compiler's log
  // if the driver refuses a program.
  const QuadProgram& quad(const ProgramKey& key);
  const BlurProgram& blur();
  // Whether a fragment shader can read the pixel under it
  // (GL_EXT_shader_framebuffer_fetch): an overlay item then blends with the
  // destination itself, and nothing is copied.
  bool readsDestination();

 private:
  std::optional<bool> readsDestination_;
  std::map<ProgramKey, QuadProgram> quads_;
  std::unique_ptr<BlurProgram> blur_;
};

}  // namespace qv::platform
