/*
 * Lays trimmed frames out in rows, draws them onto one surface and writes a JSON table of where
 * each landed. writeSheet first reduces the frames to the distinct ones and hands their sizes to
 * pack, which tries wider and wider rows through shelves. The slots that come back are used twice,
 * to draw and to fill the table. They answer to the sizes by index, so both lists must keep the
 * same order.
 */
#include "sheet.hpp"

#include "recipe.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kGap = 2;

// Starts a new row when the next frame and its gap would pass rowWidth. The packing's width is
// what the frames really take, so it can be less than rowWidth.
Packing shelves(const std::vector<PixelRect>& sizes, int rowWidth) {
  Packing packing;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const PixelRect& size : sizes) {
    // The first test keeps a frame that is wider than the row from wrapping out of a row that is
    // still empty.
    if (x > kGap && x + size.width + kGap > rowWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    packing.slots.push_back({x, y, size.width, size.height});
    packing.width = std::max(packing.width, x + size.width + kGap);
    packing.height = std::max(packing.height, y + size.height + kGap);
    x += size.width + kGap;
    rowHeight = std::max(rowHeight, size.height);
  }
  return packing;
}

// Frames match only when they also lie at the same place in the full frame. The memcmp covers
// source.height rows, so the surface must have at least that many.
bool samePixels(const SheetFrame& a, const SheetFrame& b) {
  if (a.source.x != b.source.x || a.source.y != b.source.y || a.source.width != b.source.width ||
      a.source.height != b.source.height)
    return false;
  const int stride = cairo_image_surface_get_stride(a.pixels.get());
  if (stride != cairo_image_surface_get_stride(b.pixels.get())) return false;
  return std::memcmp(cairo_image_surface_get_data(a.pixels.get()), cairo_image_surface_get_data(b.pixels.get()),
                     std::size_t(stride) * a.source.height) == 0;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

Packing pack(const std::vector<PixelRect>& sizes, int maxSide) {
  double area = 0;
  int widest = 0;
  for (const PixelRect& size : sizes) {
    area += double(size.width + kGap) * (size.height + kGap);
    widest = std::max(widest, size.width + 2 * kGap);
  }
  // Start from the square's side and widen until the rows fit the height.
  int rowWidth = std::max(widest, int(std::ceil(std::sqrt(area))));
  // rowWidth starts no smaller than the widest frame with its margins, so a layout passes once it
  // is no taller than rowWidth; until then each try adds 16 pixels.
  for (;; rowWidth += 16) {
    Packing packing = shelves(sizes, rowWidth);
    if (packing.width > maxSide)
      throw std::runtime_error("the frames do not fit a sheet of " + std::to_string(maxSide) + " pixels");
    if (packing.height <= std::max(packing.width, rowWidth)) return packing;
  }
}

void writeSheet(const std::vector<SheetFrame>& frames, int sourceWidth, int sourceHeight,
                const std::filesystem::path& png, const std::filesystem::path& json) {
  // Each frame's slot is the first earlier frame it repeats, or its own.
  std::vector<std::size_t> original(frames.size());
  // One size for each distinct frame: frames a, b, a give original 0, 1, 0 and slotOf 0, 1, 0,
  // with two sizes.
  std::vector<PixelRect> sizes;
  std::vector<std::size_t> slotOf(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    original[i] = i;
    for (std::size_t j = 0; j < i; ++j)
      if (original[j] == j && samePixels(frames[i], frames[j])) {
        original[i] = j;
        break;
      }
    if (original[i] == i) {
      slotOf[i] = sizes.size();
      sizes.push_back({0, 0, frames[i].source.width, frames[i].source.height});
    } else {
      slotOf[i] = slotOf[original[i]];
    }
  }
  Packing packing = pack(sizes);

  Surface sheet{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packing.width, packing.height)};
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (original[i] != i) continue;
    const PixelRect& slot = packing.slots[slotOf[i]];
    // The offset puts the frame's corner at its slot, and the rectangle keeps the fill off the
    // gaps and the neighbours.
    cairo_set_source_surface(cr, frames[i].pixels.get(), slot.x, slot.y);
    cairo_rectangle(cr, slot.x, slot.y, slot.width, slot.height);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  store(sheet.get(), png.parent_path(), png.filename().string(), Format::Png, 1);

  std::string table = "{\"sheetContentWidth\": " + std::to_string(packing.width) +
                      ", \"sheetContentHeight\": " + std::to_string(packing.height) + ", \"frames\": [";
  // A repeated frame gets an entry of its own, with its own name and the shared slot.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelRect& slot = packing.slots[slotOf[i]];
    const PixelRect& source = frames[i].source;
    table += (i ? ", " : "") + std::string("{\"name\": ") + quoted(frames[i].name) +
             ", \"x\": " + std::to_string(slot.x) + ", \"y\": " + std::to_string(slot.y) +
             ", \"width\": " + std::to_string(slot.width) + ", \"height\": " + std::to_string(slot.height) +
             ", \"sourceX\": " + std::to_string(source.x) + ", \"sourceY\": " + std::to_string(source.y) +
             ", \"sourceWidth\": " + std::to_string(sourceWidth) +
             ", \"sourceHeight\": " + std::to_string(sourceHeight) + "}";
  }
  table += "]}\n";
  std::ofstream out(json, std::ios::trunc);
  out << table;
  // A file that did not open shows here too, since its stream is already in a failed state.
  if (!out) throw std::runtime_error("cannot write " + json.string());
}

}  // namespace art
