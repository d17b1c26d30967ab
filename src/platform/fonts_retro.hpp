#pragma once
// The retro face: our own pixel lettering, kept as a text grid (fonts/retro.txt).
// A cell is 8 x 11 pixels and its advance is 7/8 em, so one pixel is 7/64 em.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv::platform::fonts {

inline constexpr int kCellColumns = 8;
inline constexpr int kCellRows = 11;
inline constexpr int kRowsAboveBaseline = 9;
inline constexpr float kRetroAdvanceEm = 7.0f / 8.0f;
inline constexpr float kRetroLineHeightEm = 1.2f;
inline constexpr char32_t kBlankCellFrame = 0xE00F;  // drawn for characters no face has

struct RetroGlyph {
  int cells = 1;             // 1, or 2 for a double-width glyph
  std::vector<uint8_t> ink;  // kCellRows rows of columns() pixels, 1 where lit

  int columns() const { return cells * kCellColumns; }
  bool lit(int column, int row) const { return ink[row * columns() + column] != 0; }
};

class RetroFace {
 public:
  // Reads the grid; throws std::runtime_error naming `source` and the line of
  // the first fault (a row of the wrong width, a glyph drawn twice, ...).
  static RetroFace parse(std::string_view text, std::string_view source);

  const RetroGlyph* find(char32_t c) const;
  const std::unordered_map<char32_t, RetroGlyph>& glyphs() const { return glyphs_; }

 private:
  std::unordered_map<char32_t, RetroGlyph> glyphs_;
};

}  // namespace qv::platform::fonts
