#pragma once
// Glyphs for the renderer: the same layout as TextEngine::measure, drawn into
// an alpha mask at the screen's pixel size so that text is sharp.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/text.hpp"

namespace qv::platform {

struct AlphaMask {
  int width = 0, height = 0;             // pixels
  std::vector<uint8_t> coverage;         // one byte a pixel, rows top to bottom
  float pointsWide = 0, pointsHigh = 0;  // the box in canvas points (== measure())
};

class Fonts : public TextEngine {
 public:
  // Loads the faces from the asset tree's "fonts/" folder. Throws std::runtime_error
  // with a clear message when a face is missing or damaged.
  static std::unique_ptr<Fonts> load(const std::filesystem::path& assetRoot);
  ~Fonts() override = default;
  TextMetrics measure(const std::string& text, const TextStyle& style) override = 0;
  // Draws `text` at `pixelsPerPoint`; the mask covers measure()'s box.
  virtual AlphaMask rasterize(const std::string& text, const TextStyle& style, float pixelsPerPoint) = 0;
};

}  // namespace qv::platform
