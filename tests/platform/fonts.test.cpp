// The text engine on the faces of the built asset tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/fonts_layout.hpp"
#include "platform/text_raster.hpp"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

// The built asset tree, as the game finds it.
fs::path assetRoot() {
  // Without the variable, the path is relative to the directory the tests run in.
  const char* root = std::getenv("QUORVANE_ASSETS");
  return root ? root : "assets";
}

Fonts& faces() {
  // Loaded on the first call and kept for the whole run; the damage tests load their own copy
  // instead.
  static const auto loaded = Fonts::load(assetRoot());
  return *loaded;
}

// The retro face at the size where one of its pixels is one point.
constexpr float kPixelPointSize = 64.0f / 7.0f;
// A character advances 7/8 of the size, so here a cell is 8 points wide.
const TextStyle kRetro{"Print Char 21", kPixelPointSize};
const TextStyle kCode{"JetBrains Mono", 8};

// Each line as it stands, its indent written as spaces.
std::vector<std::u32string> linesOf(std::u32string_view text, float width) {
  // Every character is one unit wide, so widths in these cases are counts of characters.
  const std::vector<float> advances(text.size(), 1.0f);
  std::vector<std::u32string> lines;
  for (const auto& line : fonts::breakLines(text, advances, width)) {
    lines.push_back(std::u32string(static_cast<size_t>(line.indent), U' ') +
                    std::u32string(text.substr(line.begin, line.end - line.begin)));
    // A line's width covers its characters from begin to end; the indent is kept apart and not
    // counted in it.
    EXPECT_FLOAT_EQ(line.width, static_cast<float>(line.end - line.begin));
  }
  return lines;
}

TEST(LineBreaking, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
  struct Case {
    std::u32string_view text;
    float width;
    std::vector<std::u32string> lines;
  };
  // A line may fill its width exactly. In "    a list entry" at 11, the indent of 4 is under half,
  // so the next line starts at 4 + 2 = 6 and "entry" ends at 11. Width 0 breaks at newlines alone,
  // and spaces at a break or at the end are dropped.
  const Case cases[] = {
      {U"the vane turns", 9, {U"the vane", U"turns"}},
      {U"the vane", 8, {U"the vane"}},
      {U"ab   cd", 4, {U"ab", U"cd"}},
      // An indented entry goes on two spaces in, unless its indent takes half the width.
      {U"  ab cd", 6, {U"  ab", U"    cd"}},
      {U"    a list entry", 11, {U"    a list", U"      entry"}},
      {U"  abcdefgh", 6, {U"  abcd", U"    ef", U"    gh"}},
      {U"     ab cd", 10, {U"     ab cd"}},
      {U"      ab cd", 10, {U"      ab", U"cd"}},
      {U"ab cd", 3, {U"ab", U"cd"}},
      {U"to quorvane", 5, {U"to", U"quorv", U"ane"}},
      {U"wind  ", 4, {U"wind"}},
      {U"a\n\nb", 0, {U"a", U"", U"b"}},
      {U"mast\nbell tower", 5, {U"mast", U"bell", U"tower"}},
  };
  for (const auto& c : cases) EXPECT_EQ(linesOf(c.text, c.width), c.lines) << "width " << c.width;
}

TEST(Utf8, DecodesTheContentsCharactersAndShowsDamage) {
  EXPECT_EQ(fonts::decodeUtf8("Ç 215° …\uE00F"), U"Ç 215° …\uE00F");
  EXPECT_EQ(fonts::decodeUtf8("a\xC3"), U"a\uFFFD");                    // cut short
  // Each damaged byte gives its own mark: these two bytes would spell "/", which needs just one,
  // and show as two marks.
  EXPECT_EQ(fonts::decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(fonts::decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

TEST(Fonts, RetroFaceAdvancesSevenEighthsOfAnEm) {
  const auto row = faces().measure(std::string(29, 'W'), {"Print Char 21", 11});
  // 11 x 7/8 = 9.625 points a character.
  EXPECT_FLOAT_EQ(row.width, 29 * 9.625f);
  EXPECT_FLOAT_EQ(row.height, 11 * 1.2f);
  EXPECT_EQ(row.lines, 1);
}

TEST(Fonts, MeasuresLinesAtTheLineHeightPlusSpacing) {
  // The face is found with or without the spaces in its name.
  TextStyle style{"PrintChar21", 10, 0, Align::Left, 3};
  const auto lines = faces().measure("vane\nmast\nbell", style);
  EXPECT_FLOAT_EQ(lines.width, 4 * 8.75f);
  // The spacing is added after the last line too: three lines of 12 + 3 make 45, not 42.
  EXPECT_FLOAT_EQ(lines.height, 3 * (12 + 3.0f));

  style.width = 50;  // five characters
  // At 8.75 points a character, 50 points hold five, so no two of these words share a line. The
  // measured width is then the width asked for, not the 43.75 of the longest line.
  const auto wrapped = faces().measure("the vane turns at night", style);
  EXPECT_EQ(wrapped.lines, 5);
  EXPECT_FLOAT_EQ(wrapped.width, 50);
}

TEST(Fonts, EveryNameOfTheCodeFaceAndAnUnknownOneMeasureAlike) {
  const auto reference = faces().measure("bearing 215", kCode).width;
  // A name that matches no face measures as the code face instead of failing.
  for (const char* name : {"RangeMono-Code", "range-mono-code", "Range Mono", "No Such Face"}) {
    TextStyle style = kCode;
    style.font = name;
    EXPECT_FLOAT_EQ(faces().measure("bearing 215", style).width, reference) << name;
  }
  EXPECT_NE(faces().measure("bearing 215", kRetro).width, reference);
}

// The first inked column of each line of a mask, in pixels.
std::vector<int> inkStarts(const AlphaMask& mask, int lines) {
  std::vector<int> starts;
  // Takes all lines to be equally high, so the mask must hold exactly this many.
  const int lineHigh = mask.height / lines;
  for (int line = 0; line < lines; ++line) {
    // Each row is searched only left of the best column so far. A line with no ink keeps the
    // mask's full width as its answer.
    int first = mask.width;
    for (int y = line * lineHigh; y < (line + 1) * lineHigh; ++y)
      for (int x = 0; x < first; ++x)
        if (mask.coverage[y * mask.width + x]) first = x;
    starts.push_back(first);
  }
  return starts;
}

TEST(Fonts, AlignsEachLineWithinTheWidthOrTheWidestLine) {
  // At 2 pixels a point a retro cell is 16 pixels wide; box 10 cells is 80 points.
  struct Case {
    Align align;
    float width;
    std::vector<int> shift;  // of "I" and "III" from where they stand aligned left
  };
  // The shift is the free space, or half of it for centred text. With width 0 the box is "III", 3
  // cells: "I" has 2 cells free, 32 pixels, so it moves 16 or 32. In 10 cells "I" has 9 free, 144
  // pixels, and "III" has 7, 112 pixels.
  const Case cases[] = {
      {Align::Center, 0, {16, 0}},
      {Align::Right, 0, {32, 0}},
      {Align::Center, 80, {72, 56}},
      {Align::Right, 80, {144, 112}},
  };
  for (const auto& c : cases) {
    TextStyle style = kRetro;
    style.width = c.width;
    // Glyphs may have blank columns before their ink, so the left-aligned drawing serves as the
    // zero point and the blank cancels out.
    const auto left = inkStarts(faces().rasterize("I\nIII", style, 2), 2);
    style.align = c.align;
    const auto aligned = inkStarts(faces().rasterize("I\nIII", style, 2), 2);
    EXPECT_EQ(aligned[0] - left[0], c.shift[0]) << "width " << c.width;
    EXPECT_EQ(aligned[1] - left[1], c.shift[1]) << "width " << c.width;
  }
}

TEST(Fonts, RetroPixelsStayCrispAtWholeScalesAndTheMaskCoversTheBox) {
  // At these scales a pixel of the face covers 1, 2 or 3 whole mask pixels each way, so no edge
  // falls inside a pixel and no coverage lies between 0 and 255.
  for (float pixelsPerPoint : {1.0f, 2.0f, 3.0f}) {
    const auto mask = faces().rasterize("Ç 04:05 vane\n\uE000 ▒░ gjy", kRetro, pixelsPerPoint);
    EXPECT_TRUE(std::all_of(mask.coverage.begin(), mask.coverage.end(), [](uint8_t c) { return c == 0 || c == 255; }))
        << pixelsPerPoint;
  }
  // The box comes to about 942.05 by 44.55 pixels; both sides round up so that the last fraction
  // still gets its column and row.
  const auto row = faces().rasterize(std::string(29, 'W'), {"Print Char 21", 11}, 3.375f);
  EXPECT_EQ(row.width, 943);  // ceil(279.125 x 3.375)
  EXPECT_EQ(row.height, 45);  // ceil(13.2 x 3.375)
  EXPECT_EQ(row.coverage.size(), 943u * 45u);
}

TEST(Fonts, ANonsenseSizeOrScaleDrawsNothingRatherThanFailing) {
  // NAN is neither above nor below 0, so a plain test for "0 or less" would let it through.
  for (const auto& [size, pixelsPerPoint] : {std::pair{-3.0f, 2.0f}, {0.0f, 2.0f}, {11.0f, 0.0f}, {11.0f, NAN}}) {
    const auto mask = faces().rasterize("vane", {"Print Char 21", size}, pixelsPerPoint);
    EXPECT_EQ(mask.width * mask.height, 0) << size << " " << pixelsPerPoint;
    EXPECT_TRUE(mask.coverage.empty());
  }
}

bool inked(const AlphaMask& mask) {
  return std::any_of(mask.coverage.begin(), mask.coverage.end(), [](uint8_t c) { return c > 0; });
}

TEST(Fonts, TheRetroFaceFillsInWhatTheCodeFaceLacks) {
  const auto vane = faces().rasterize("\uE000", kCode, 2);
  const auto mast = faces().rasterize("\uE001", kCode, 2);
  EXPECT_TRUE(inked(vane));
  // If both were missing they would show the same frame, so differing masks mean that real glyphs
  // were found.
  EXPECT_NE(vane.coverage, mast.coverage);
  // A character neither face has shows as the blank cell frame.
  const auto unknown = faces().rasterize("\u4E00", kCode, 2);
  EXPECT_TRUE(inked(unknown));
  EXPECT_EQ(unknown.coverage, faces().rasterize("\uE00F", kCode, 2).coverage);
  // Fallbacks keep to the code columns, and the emblem takes two.
  EXPECT_FLOAT_EQ(faces().measure("\uE000", kCode).width, faces().measure("0", kCode).width);
  // One emblem and 35 letters fill 37 columns.
  EXPECT_FLOAT_EQ(faces().measure("Ç" + std::string(35, 'x'), kCode).width,
                  faces().measure(std::string(37, 'x'), kCode).width);
}

// Each test damages a copy of the fonts in the temporary directory, so the built assets stay
// whole.
class DamagedFonts : public ::testing::Test {
 protected:
  void SetUp() override { freshCopy(); }
  void TearDown() override { fs::remove_all(root_); }

  void freshCopy() {
    // Clears what earlier damage or a broken-off run left; a directory that does not exist is no
    // error here.
    fs::remove_all(root_);
    fs::create_directories(root_ / "fonts");
    fs::copy(assetRoot() / "fonts", root_ / "fonts", fs::copy_options::recursive);
  }

  // Replaces the whole file. The stream lives only for this statement, so the text is on disk
  // before load() reads it.
  void write(const char* file, const std::string& text) { std::ofstream(root_ / "fonts" / file) << text; }

  // The message load() fails with, or "" when it does not fail.
  std::string loadError() {
    try {
      // Only a runtime_error counts as the expected failure; an exception of another kind fails
      // the test.
      Fonts::load(root_);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }

  fs::path root_ = fs::path(::testing::TempDir()) / "qv-damaged-fonts";
};

TEST_F(DamagedFonts, AMissingOrDamagedFaceFailsWithItsNameAndTheFault) {
  std::string blankRows;
  // Eleven rows of eight dots make a well-formed blank glyph, so the last case gets past the row
  // checks and fails for want of U+E00F, the frame for unknown characters.
  for (int row = 0; row < 11; ++row) blankRows += "........\n";
  struct Case {
    std::function<void()> damage;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {[&] { fs::remove(root_ / "fonts" / "JetBrainsMono-Regular.ttf"); }, {"JetBrainsMono-Regular.ttf", "missing"}},
      {[&] { write("JetBrainsMono-Regular.ttf", "not a font at all"); }, {"JetBrainsMono-Regular.ttf", "not a font"}},
      {[&] { fs::remove(root_ / "fonts" / "retro.txt"); }, {"retro.txt", "missing"}},
      {[&] { write("retro.txt", "; a note\nU+0041 A\n..###..\n"); }, {"retro.txt:3:", "7 pixels wide"}},
      {[&] { write("retro.txt", "\x89PNG\r\n"); }, {"retro.txt:1:", "expected a glyph header"}},
      {[&] { write("retro.txt", "U+0020 space\n" + blankRows); }, {"retro.txt", "U+E00F"}},
  };
  for (const auto& c : cases) {
    // Damage would otherwise pile up, and a later case could fail with an earlier one's message.
    freshCopy();
    c.damage();
    const std::string error = loadError();
    // Each part must be found in the one message; a load that succeeds gives "" and so fails here.
    for (const auto& part : c.message) EXPECT_NE(error.find(part), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace qv::platform
