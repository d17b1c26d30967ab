/*
 * Parses the text grid into a map from code point to glyph, and throws at the first fault.
 * RetroFace::parse feeds numbered lines to a Parser, where a header opens a glyph, rows add ink to
 * it, and the next header or finish() closes it. A glyph enters the map only on closing, so
 * finish() must follow the last line.
 */
#include "fonts_retro.hpp"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace qv::platform::fonts {
namespace {

bool isRow(std::string_view line) { return !line.empty() && line.find_first_not_of("#.") == std::string_view::npos; }

std::string hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Reads the grid line by line, keeping the glyph being drawn open until the
// next header or the end, so that every fault names the line it is on.
class Parser {
 public:
  explicit Parser(std::string_view source) : source_(source) {}

  void line(std::string_view text, int number) {
    number_ = number;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // Blank lines and ';' lines may stand even between the rows of a glyph, and do not count as
    // rows.
    if (text.empty() || text.front() == ';') return;
    if (text.starts_with("U+")) return header(text);
    if (isRow(text)) return row(text);
    fail("expected a glyph header \"U+XXXX label\" or a row of '#' and '.'");
  }

  std::unordered_map<char32_t, RetroGlyph> finish() {
    close();
    return std::move(glyphs_);
  }

 private:
  void header(std::string_view text) {
    close();
    const auto space = text.find(' ');
    // "U+0041 A" gives "0041"; the label is optional and is not kept.
    const auto digits = text.substr(2, space == text.npos ? text.npos : space - 2);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Comparing `end` catches digits that are only partly hexadecimal: "00G1" stops at the G.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty() || value > 0x10FFFF)
      fail(std::string(digits).append(" is not a hexadecimal code point"));
    current_ = static_cast<char32_t>(value);
    if (auto seen = lineOf_.find(current_); seen != lineOf_.end())
      fail(hex(current_) + " is drawn twice (first on line " + std::to_string(seen->second) + ")");
    // Kept for two messages: a second drawing of this glyph, and a wrong row count found in
    // close().
    lineOf_[current_] = number_;
    open_ = true;
    rows_ = 0;
    glyph_ = {};
  }

  void row(std::string_view text) {
    if (!open_) fail("a row before the first glyph header");
    if (rows_ == 0) {
      // The first row sets the width for the whole glyph: 16 characters make it two cells.
      if (text.size() != kCellColumns && text.size() != size_t{2} * kCellColumns)
        fail(hex(current_) + " is " + std::to_string(text.size()) + " pixels wide; a glyph is 8 or 16");
      glyph_.cells = static_cast<int>(text.size()) / kCellColumns;
    } else if (static_cast<int>(text.size()) != glyph_.columns()) {
      fail(hex(current_) + " has a row of " + std::to_string(text.size()) + " pixels after rows of " +
           std::to_string(glyph_.columns()));
    }
    // Checked before any ink is added, so a twelfth row is reported on its own line.
    if (rows_ == kCellRows) fail(hex(current_) + " has more than " + std::to_string(kCellRows) + " rows");
    for (char pixel : text) glyph_.ink.push_back(pixel == '#' ? 1 : 0);
    ++rows_;
  }

  void close() {
    // Nothing is open at the first header, or at the end of a grid without glyphs.
    if (!open_) return;
    // Ensures that `ink` holds exactly kCellRows * columns() entries, which RetroGlyph::lit
    // indexes unchecked. The fault shows only after the last row, so it is reported at the glyph's
    // header.
    if (rows_ != kCellRows)
      failAt(lineOf_[current_],
             hex(current_) + " has " + std::to_string(rows_) + " rows; a glyph has " + std::to_string(kCellRows));
    glyphs_.emplace(current_, std::move(glyph_));
    open_ = false;
  }

  [[noreturn]] void fail(const std::string& what) const { failAt(number_, what); }
  [[noreturn]] void failAt(int line, const std::string& what) const {
    throw std::runtime_error(std::string(source_) + ":" + std::to_string(line) + ": " + what);
  }

  std::string_view source_;
  int number_ = 0;
  bool open_ = false;
  char32_t current_ = 0;
  int rows_ = 0;
  RetroGlyph glyph_;
  std::unordered_map<char32_t, RetroGlyph> glyphs_;
  std::unordered_map<char32_t, int> lineOf_;
};

}  // namespace

RetroFace RetroFace::parse(std::string_view text, std::string_view source) {
  Parser parser(source);
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    parser.line(text.substr(0, end), ++number);
    // A last line without a newline is still read, and a final newline adds no extra line.
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
  RetroFace face;
  face.glyphs_ = parser.finish();
  return face;
}

// The pointer refers into the face's own map, so it must not outlive that map; null means the face
// has no such glyph.
const RetroGlyph* RetroFace::find(char32_t c) const {
  const auto found = glyphs_.find(c);
  return found == glyphs_.end() ? nullptr : &found->second;
}

}  // namespace qv::platform::fonts
