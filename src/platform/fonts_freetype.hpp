#pragma once
// The code face, an outline font read and drawn by FreeType.
#include <filesystem>
#include <memory>

#include "fonts_canvas.hpp"

namespace qv::platform::fonts {

class OutlineFace {
 public:
  // Throws std::runtime_error naming the file when it is missing or not a font.
  explicit OutlineFace(const std::filesystem::path& file);
  ~OutlineFace();
  OutlineFace(const OutlineFace&) = delete;
  OutlineFace& operator=(const OutlineFace&) = delete;

  bool has(char32_t c) const;
  // In em: multiply by the size in points.
  float advance(char32_t c) const;
  float cellAdvance() const;  // the advance of "0", the width of a column of code
  float ascent() const;
  float lineHeight() const;

  // Draws `c` with its origin at (penX, baselineY) pixels, at `pixelsPerEm`,
  // lightly hinted and positioned to a 64th of a pixel.
  void draw(Coverage& canvas, char32_t c, float penX, int baselineY, float pixelsPerEm);

 private:
  struct Handles;
  std::unique_ptr<Handles> ft_;
};

}  // namespace qv::platform::fonts
