/*
 * Gives a font's metrics in em, from its unscaled design units, so that they hold at any size, and
 * draws single glyphs through FreeType. The methods share one Handles object, and draw() changes
 * the size and the glyph slot in it, so two draws on one face must not run at the same time.
 */
#include "fonts_freetype.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>
#include <string>

namespace qv::platform::fonts {

struct OutlineFace::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_F26Dot6 pixelSize = 0;  // the size last set, so that a run of glyphs sets it once

  // The face goes first, because closing the library frees its faces too. Either may still be null
  // when the constructor threw halfway.
  ~Handles() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

OutlineFace::OutlineFace(const std::filesystem::path& file) : ft_(std::make_unique<Handles>()) {
  const auto fail = [&](const std::string& why) { throw std::runtime_error("fonts: " + file.string() + ": " + why); };
  if (!std::filesystem::is_regular_file(file)) fail("missing (the asset tree's fonts/ needs it)");
  if (FT_Init_FreeType(&ft_->library) != 0) fail("FreeType did not start");
  if (FT_New_Face(ft_->library, file.c_str(), 0, &ft_->face) != 0) fail("not a font FreeType can read");
  if (!FT_IS_SCALABLE(ft_->face) || ft_->face->units_per_EM == 0) fail("not an outline font");
  // cellAdvance() measures the column width on this glyph.
  if (!has(U'0')) fail("has no digits");
}

// Defined here because the unique_ptr can only delete Handles where that type is complete.
OutlineFace::~OutlineFace() = default;

// Index 0 is the font's glyph for missing characters.
bool OutlineFace::has(char32_t c) const { return FT_Get_Char_Index(ft_->face, c) != 0; }

float OutlineFace::advance(char32_t c) const {
  FT_Fixed units = 0;
  FT_Get_Advance(ft_->face, FT_Get_Char_Index(ft_->face, c), FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) / ft_->face->units_per_EM;
}

float OutlineFace::cellAdvance() const { return advance(U'0'); }

float OutlineFace::ascent() const { return static_cast<float>(ft_->face->ascender) / ft_->face->units_per_EM; }

float OutlineFace::lineHeight() const { return static_cast<float>(ft_->face->height) / ft_->face->units_per_EM; }

void OutlineFace::draw(Coverage& canvas, char32_t c, float penX, int baselineY, float pixelsPerEm) {
  FT_Face face = ft_->face;
  // FreeType takes sizes in 64ths: 12.5 pixels become 800. At 72 dpi a point is a pixel.
  const auto pixelSize = static_cast<FT_F26Dot6>(std::lround(pixelsPerEm * 64));
  if (pixelSize != ft_->pixelSize) {
    FT_Set_Char_Size(face, 0, pixelSize, 72, 72);
    ft_->pixelSize = pixelSize;
  }
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return;
  // A pen at 10.3 gives whole pixel 10 and an outline shift of 19/64. Floor keeps the shift
  // positive left of zero too: -0.25 gives -1 and 48/64.
  const float whole = std::floor(penX);
  FT_Outline_Translate(&face->glyph->outline, std::lround((penX - whole) * 64), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // bitmap_top counts upwards from the baseline while canvas rows count downwards, hence the
  // subtraction.
  canvas.addBitmap(bitmap.buffer, bitmap.pitch, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                   static_cast<int>(whole) + face->glyph->bitmap_left, baselineY - face->glyph->bitmap_top);
}

}  // namespace qv::platform::fonts
