/*
 * Sums ink as one float per pixel, row by row, where 1 means fully covered, and turns the sums
 * into 8-bit coverage at the end. Retro glyphs arrive as rectangles and other glyphs as ready
 * bitmaps; both add to the same buffer, so glyphs may overlap and be drawn in any order.
 */
#include "fonts_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qv::platform::fonts {

Coverage::Coverage(int width, int height)
    : width_(width), height_(height), cover_(static_cast<size_t>(width) * height, 0.0f) {}

void Coverage::fillRect(float x0, float y0, float x1, float y1) {
  // Clipping first keeps every index below inside the buffer, and makes the casts to int round
  // down, since nothing negative is left.
  x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
  x1 = std::min(x1, static_cast<float>(width_)), y1 = std::min(y1, static_cast<float>(height_));
  if (x0 >= x1 || y0 >= y1) return;
  const int left = static_cast<int>(x0), right = static_cast<int>(std::ceil(x1));
  const int top = static_cast<int>(y0), bottom = static_cast<int>(std::ceil(y1));
  for (int y = top; y < bottom; ++y) {
    const float high = std::min(y1, y + 1.0f) - std::max(y0, static_cast<float>(y));
    float* row = &cover_[static_cast<size_t>(y) * width_];
    // From x 1.25 to 3.5, pixels 1, 2 and 3 get 0.75, 1 and 0.5, each times the height covered in
    // this row.
    for (int x = left; x < right; ++x) row[x] += high * (std::min(x1, x + 1.0f) - std::max(x0, static_cast<float>(x)));
  }
}

void Coverage::addBitmap(const uint8_t* rows, int pitch, int width, int height, int x, int y) {
  // Rows and columns off the canvas are skipped: at y = -3 the first row read is 3.
  for (int r = std::max(0, -y); r < height && y + r < height_; ++r) {
    const uint8_t* source = rows + static_cast<ptrdiff_t>(r) * pitch;
    float* target = &cover_[static_cast<size_t>(y + r) * width_];
    for (int c = std::max(0, -x); c < width && x + c < width_; ++c) target[x + c] += source[c] / 255.0f;
  }
}

void Coverage::drawRetro(const RetroGlyph& glyph, float left, float top, float pixel) {
  // One rectangle per run of lit pixels in a row, so that a stroke is one
  // area and shows no seams between its pixels.
  for (int row = 0; row < kCellRows; ++row) {
    const float y = top + row * pixel;
    for (int column = 0; column < glyph.columns();) {
      if (!glyph.lit(column, row)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < glyph.columns() && glyph.lit(column, row)) ++column;
      fillRect(left + start * pixel, y, left + column * pixel, y + pixel);
    }
  }
}

std::vector<uint8_t> Coverage::bytes() const {
  std::vector<uint8_t> out(cover_.size());
  // Overlapping ink can sum past 1; without the clamp it would wrap around in a byte.
  std::transform(cover_.begin(), cover_.end(), out.begin(),
                 [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); });
  return out;
}

}  // namespace qv::platform::fonts
