#pragma once
// Sprite sheets: trimmed frames packed in rows, and the table that finds them.
#include <filesystem>
#include <string>
#include <vector>

#include "raster.hpp"

namespace art {

struct SheetFrame {
  std::string name;
  Surface pixels;    // trimmed to its visible bounds
  PixelRect source;  // where those bounds lie in the full frame
};

struct Packing {
  int width = 0, height = 0;     // the sheet's content size
  std::vector<PixelRect> slots;  // one for each frame, in order
};

// Rows from the top left, frames and rows 2 pixels apart inside a 2-pixel
// margin; the rows are as wide as keeps the sheet near square. Throws when
// the sheet would pass `maxSide` on either side.
Packing pack(const std::vector<PixelRect>& sizes, int maxSide = 4096);

// Writes the sheet where the picture named `png` is stored (see storedAs), and
// its table as JSON (frames of sourceWidth x
// sourceHeight). Frames with the very same pixels share one slot.
void writeSheet(const std::vector<SheetFrame>& frames, int sourceWidth, int sourceHeight,
                const std::filesystem::path& png, const std::filesystem::path& json);

}  // namespace art
