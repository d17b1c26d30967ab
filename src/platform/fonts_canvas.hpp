#pragma once
// Where glyphs are drawn: the fraction of each pixel that ink covers.
#include <cstdint>
#include <vector>

#include "fonts_retro.hpp"

namespace qv::platform::fonts {

class Coverage {
 public:
  Coverage(int width, int height);

  // Adds the area of the rectangle that falls in each pixel, so that pixel
  // art keeps hard edges wherever its edges fall on pixel edges.
  void fillRect(float x0, float y0, float x1, float y1);
  // Adds an 8-bit coverage bitmap whose top-left pixel lands on (x, y).
  void addBitmap(const uint8_t* rows, int pitch, int width, int height, int x, int y);
  // Draws a retro glyph with its cell's top-left corner at (left, top), each
  // of its pixels `pixel` wide and high.
  void drawRetro(const RetroGlyph& glyph, float left, float top, float pixel);

  std::vector<uint8_t> bytes() const;

 private:
  int width_, height_;
  std::vector<float> cover_;
};

}  // namespace qv::platform::fonts
