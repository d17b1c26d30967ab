// The two faces behind every text object: the code face, an outline font, and
// the retro face, our pixel lettering, which also supplies what the code face lacks.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "fonts_freetype.hpp"
#include "fonts_layout.hpp"
#include "fonts_retro.hpp"
#include "platform/text_raster.hpp"

namespace qv::platform {
namespace {

using namespace fonts;

constexpr const char* kCodeFile = "JetBrainsMono-Regular.ttf";
constexpr const char* kRetroFile = "retro.txt";

enum class Family { Code, Retro };

struct FamilyName {
  std::string_view name;
  Family family;
};
constexpr FamilyName kFamilies[] = {
    {"RangeMono-Code", Family::Code}, {"range-mono-code", Family::Code}, {"Range Mono", Family::Code},
    {"JetBrains Mono", Family::Code}, {"Print Char 21", Family::Retro},  {"PrintChar21", Family::Retro},
};

// The emblem and the station glyphs are ours even where the code face has a
// glyph at that code point.
bool drawnByRetroFace(char32_t c) { return c == U'Ç' || (c >= 0xE000 && c <= 0xE00F); }

// One character as laid out: its glyph, and how far it moves the pen.
struct Glyph {
  char32_t c = 0;
  const RetroGlyph* retro = nullptr;  // null when the code face draws it
  float advance = 0;                  // points
};

// A text laid out in canvas points.
struct Layout {
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  float width = 0, height = 0, lineHeight = 0;
  float ascent = 0;      // from a line's top to its baseline
  float retroPixel = 0;  // the size of one retro pixel
};

RetroFace loadRetroFace(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("fonts: " + file.string() + ": missing (the asset tree's fonts/ needs it)");
  std::stringstream text;
  text << in.rdbuf();
  RetroFace face = RetroFace::parse(text.str(), file.string());
  if (!face.find(kBlankCellFrame) || !face.find(U' '))
    throw std::runtime_error("fonts: " + file.string() + ": lacks the space or the blank cell frame (U+E00F)");
  return face;
}

class LoadedFonts final : public Fonts {
 public:
  LoadedFonts(std::unique_ptr<OutlineFace> code, RetroFace retro) : code_(std::move(code)), retro_(std::move(retro)) {}

  TextMetrics measure(const std::string& text, const TextStyle& style) override {
    const Layout layout = lay(text, style);
    return {layout.width, layout.height, static_cast<int>(layout.lines.size())};
  }

  AlphaMask rasterize(const std::string& text, const TextStyle& style, float pixelsPerPoint) override {
    const Layout layout = lay(text, style);
    AlphaMask mask;
    mask.pointsWide = layout.width;
    mask.pointsHigh = layout.height;
    if (!(pixelsPerPoint > 0) || !(layout.width > 0) || !(layout.height > 0)) return mask;  // nothing to draw
    mask.width = static_cast<int>(std::ceil(layout.width * pixelsPerPoint));
    mask.height = static_cast<int>(std::ceil(layout.height * pixelsPerPoint));
    Coverage canvas(mask.width, mask.height);
    const float pixel = layout.retroPixel * pixelsPerPoint;
    for (size_t n = 0; n < layout.lines.size(); ++n) {
      const Line& line = layout.lines[n];
      // Lines start on whole pixels, so that retro glyphs at whole scales stay crisp.
      float x =
          std::round((line.indent + alignOffset(style.align, layout.width, line.indent + line.width)) * pixelsPerPoint);
      const int baseline = static_cast<int>(std::lround((n * layout.lineHeight + layout.ascent) * pixelsPerPoint));
      for (size_t i = line.begin; i < line.end; ++i) {
        const Glyph& glyph = layout.glyphs[i];
        if (glyph.retro) canvas.drawRetro(*glyph.retro, x, baseline - kRowsAboveBaseline * pixel, pixel);
        else code_->draw(canvas, glyph.c, x, baseline, style.size * pixelsPerPoint);
        x += glyph.advance * pixelsPerPoint;
      }
    }
    mask.coverage = canvas.bytes();
    return mask;
  }

 private:
  Family family(const std::string& name) {
    for (const auto& known : kFamilies)
      if (known.name == name) return known.family;
    if (warned_.insert(name).second) std::cerr << "fonts: no family \"" << name << "\"; using the code face\n";
    return Family::Code;
  }

  // A retro glyph for `c`: its own, or the blank cell frame.
  const RetroGlyph& retroGlyph(char32_t c) const {
    const RetroGlyph* glyph = retro_.find(c);
    return glyph ? *glyph : *retro_.find(kBlankCellFrame);
  }

  // In the code face a retro glyph takes whole code columns, so that the
  // columns of a code text stay aligned.
  Glyph glyph(char32_t c, Family family, float size, float cell) const {
    if (family == Family::Code && !drawnByRetroFace(c) && code_->has(c)) return {c, nullptr, code_->advance(c) * size};
    const RetroGlyph& retro = retroGlyph(c);
    return {c, &retro, retro.cells * cell};
  }

  Layout lay(const std::string& utf8, const TextStyle& style) {
    const Family face = family(style.font);
    const float size = style.size;
    const float cell = size * (face == Family::Code ? code_->cellAdvance() : kRetroAdvanceEm);
    Layout layout;
    layout.retroPixel = cell / kCellColumns;
    layout.ascent = face == Family::Code ? code_->ascent() * size : kRowsAboveBaseline * layout.retroPixel;
    layout.lineHeight = size * (face == Family::Code ? code_->lineHeight() : kRetroLineHeightEm) + style.lineSpacing;

    const std::u32string text = decodeUtf8(utf8);
    std::vector<float> advances;
    for (char32_t c : text) {
      layout.glyphs.push_back(c == U'\n' ? Glyph{c} : glyph(c, face, size, cell));
      advances.push_back(layout.glyphs.back().advance);
    }
    layout.lines = breakLines(text, advances, style.width);
    for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.indent + line.width);
    if (style.width > 0) layout.width = style.width;
    layout.height = layout.lines.size() * layout.lineHeight;
    return layout;
  }

  std::unique_ptr<OutlineFace> code_;
  RetroFace retro_;
  std::set<std::string> warned_;
};

}  // namespace

std::unique_ptr<Fonts> Fonts::load(const std::filesystem::path& assetRoot) {
  const auto folder = assetRoot / "fonts";
  auto code = std::make_unique<OutlineFace>(folder / kCodeFile);
  return std::make_unique<LoadedFonts>(std::move(code), loadRetroFace(folder / kRetroFile));
}

}  // namespace qv::platform
