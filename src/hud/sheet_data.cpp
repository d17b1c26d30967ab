/*
 * Two sprite sheets are built here from literal frame tables, each on the first call of its
 * accessor, and the same static object is returned by reference from then on.
 */
#include "sheet_data.hpp"

namespace qv::hud {
namespace {

// In the arrow's frames sx places a narrower picture inside the full cell: the last is 6 wide at
// 12, so it ends at 18, the cell's right edge.
SheetFrame trimmed(float x, float y, float w, float h, float sx, float sy, float sw, float sh) {
  return {x, y, w, h, sx, sy, sw, sh};
}

core::SheetModule numbered(const char* image, float w, float h, std::vector<SheetFrame> frames) {
  std::map<std::string, int> index;
  for (size_t i = 0; i < frames.size(); ++i) index[std::to_string(i + 1)] = static_cast<int>(i + 1);
  // The frames are moved away here, so the loop that counts them has to come first.
  return core::SheetModule(SpriteSheet{image, std::move(frames), w, h}, std::move(index));
}

}  // namespace

const core::SheetModule& arrowSheet() {
  static const core::SheetModule sheet =
      numbered("images/markers/arrow_sheet.png", 24, 15,
               {trimmed(16, 2, 6, 11, 0, 0, 18, 11), trimmed(2, 2, 12, 11, 0, 0, 18, 11),
                trimmed(2, 2, 12, 11, 6, 0, 18, 11), trimmed(16, 2, 6, 11, 12, 0, 18, 11)});
  return sheet;
}

const core::SheetModule& smtriangleSheet() {
  static const core::SheetModule sheet =
      numbered("images/markers/smtriangle_sheet.png", 10, 88,
               {trimmed(2, 72, 6, 14, 0, 2, 6, 16), SheetFrame{2, 38, 6, 16}, SheetFrame{2, 20, 6, 16},
                SheetFrame{2, 2, 6, 16}, trimmed(2, 56, 6, 14, 0, 0, 6, 16)});
  return sheet;
}

}  // namespace qv::hud
