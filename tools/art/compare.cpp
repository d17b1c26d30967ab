/*
 * Pairs the files of two folders by key, compares each pair and turns the outcome into text.
 * compareTrees lists both trees through entriesBelow, walks the union of their keys in sorted
 * order, and sends a pair to comparePictures or to a plain comparison of bytes. The three decoders
 * bring PNG, JPEG and WebP to one layout, Pixels, so a single loop can compare across formats. An
 * entry yields at most one difference, and report relies on that for its closing counts.
 */
#include "compare.hpp"

#include <cairo.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace art {
namespace {

namespace fs = std::filesystem;

// Every regular file below `root` but the hidden ones, as relative paths.
std::set<std::string> filesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path().filename().string().starts_with('.')) {
      // Without this call the iterator would still go down into a hidden folder on its next step
      // and list the ordinary names inside.
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    // Relative to the root and with forward slashes, so that the same file gives the same string
    // in both trees.
    if (it->is_regular_file()) files.insert(fs::relative(it->path(), root).generic_string());
  }
  return files;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A picture as rows of premultiplied RGBA, four bytes a pixel.
struct Pixels {
  // Rows lie end to end without padding, so data holds width * height * 4 bytes and two pictures
  // of one size can share an index.
  int width = 0, height = 0;
  std::vector<std::uint8_t> data;
};

std::optional<Pixels> readPng(const fs::path& file) {
  cairo_surface_t* loaded = cairo_image_surface_create_from_png(file.c_str());
  // Cairo reports a failed load through the surface's status, and even such a surface has to be
  // destroyed.
  if (cairo_surface_status(loaded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(loaded);
    return std::nullopt;
  }
  // Painted onto ARGB32, so that an opaque PNG's unused byte reads as full alpha.
  Pixels p{cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded), {}};
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, loaded, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(argb);
  // Cairo chooses the row length in bytes, so rows are found by the stride and not by width * 4.
  const int stride = cairo_image_surface_get_stride(argb);
  const std::uint8_t* data = cairo_image_surface_get_data(argb);
  for (int y = 0; y < p.height; ++y) {
    // ARGB32 keeps a pixel in one native-endian word with alpha on top, so shifts give the
    // channels on any byte order: 0x80402010 is stored as 40 20 10 80.
    auto row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < p.width; ++x)
      p.data.insert(p.data.end(), {std::uint8_t(row[x] >> 16), std::uint8_t(row[x] >> 8), std::uint8_t(row[x]),
                                   std::uint8_t(row[x] >> 24)});
  }
  cairo_surface_destroy(argb);
  cairo_surface_destroy(loaded);
  return p;
}

std::optional<Pixels> readJpeg(const fs::path& file) {
  const std::string bytes = bytesOf(file);
  tjhandle decoder = tjInitDecompress();
  if (!decoder) return std::nullopt;
  auto* jpeg = reinterpret_cast<const unsigned char*>(bytes.data());
  Pixels p;
  int subsampling = 0, colours = 0;
  bool read = tjDecompressHeader3(decoder, jpeg, bytes.size(), &p.width, &p.height, &subsampling, &colours) == 0;
  if (read) {
    p.data.resize(std::size_t(p.width) * p.height * 4);
    // A pitch of 0 means rows packed at width * 4, as the buffer is sized. TJPF_RGBA sets alpha to
    // 255, so the colours already count as premultiplied.
    read = tjDecompress2(decoder, jpeg, bytes.size(), p.data.data(), p.width, 0, p.height, TJPF_RGBA, 0) == 0;
  }
  tjDestroy(decoder);
  if (!read) return std::nullopt;
  return p;
}

std::optional<Pixels> readWebp(const fs::path& file) {
  const std::string bytes = bytesOf(file);
  auto* webp = reinterpret_cast<const std::uint8_t*>(bytes.data());
  Pixels p;
  if (!WebPGetInfo(webp, bytes.size(), &p.width, &p.height)) return std::nullopt;
  p.data.resize(std::size_t(p.width) * p.height * 4);
  if (!WebPDecodeRGBAInto(webp, bytes.size(), p.data.data(), p.data.size(), p.width * 4)) return std::nullopt;
  // Premultiplied with Cairo's rounding, so that a lossless copy of a PNG compares equal.
  for (std::size_t i = 0; i < p.data.size(); i += 4)
    for (std::size_t c = i; c < i + 3; ++c) {
      // Divides by 255 with rounding, using shifts: 200 at alpha 128 gives t = 25728, then (100 +
      // 25728) >> 8 = 100, where 200 * 128 / 255 is 100.39. At alpha 255 a value stays as it was.
      const unsigned t = p.data[c] * p.data[i + 3] + 0x80;
      p.data[c] = std::uint8_t(((t >> 8) + t) >> 8);
    }
  return p;
}

std::optional<Pixels> readPicture(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".png") return readPng(file);
  if (extension == ".webp") return readWebp(file);
  return readJpeg(file);
}

// The match is case-sensitive: "a.PNG" counts as any other file and is compared by its bytes.
bool isPicture(const std::string& path) {
  const std::string extension = fs::path(path).extension().string();
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".webp";
}

// The files below `root` by what they hold: a picture by its name without the
// extension, since the builder may store it in another format than before;
// any other file by its path.
std::map<std::string, std::string> entriesBelow(const fs::path& root) {
  std::map<std::string, std::string> entries;
  // "images/a.png" and "images/a.webp" both become "images/a (picture)"; the suffix keeps them
  // apart from a file named plainly "images/a".
  for (const std::string& path : filesBelow(root))
    entries[isPicture(path) ? (fs::path(path).parent_path() / fs::path(path).stem()).generic_string() + " (picture)"
                            : path] = path;
  return entries;
}

std::optional<FileDifference> comparePictures(const std::string& path, const fs::path& a, const fs::path& b) {
  const std::optional<Pixels> first = readPicture(a), second = readPicture(b);
  if (!first || !second)
    return FileDifference{path, FileDifference::Kind::Unreadable, 0, 0, first ? b.string() : a.string()};
  // This has to come before the loop, which indexes both buffers by the length of the first.
  if (first->width != second->width || first->height != second->height)
    return FileDifference{path, FileDifference::Kind::Size, 0, 0,
                          std::to_string(first->width) + "x" + std::to_string(first->height) + " against " +
                              std::to_string(second->width) + "x" + std::to_string(second->height)};
  long pixels = 0;
  int largest = 0;
  double total = 0;
  for (std::size_t i = 0; i < first->data.size(); i += 4) {
    int most = 0;
    for (std::size_t c = i; c < i + 4; ++c) {
      const int difference = std::abs(first->data[c] - second->data[c]);
      most = std::max(most, difference);
      total += difference;
    }
    if (most > 0) ++pixels;
    largest = std::max(largest, most);
  }
  if (pixels == 0) return std::nullopt;
  // The mean is taken over every channel, alpha and equal pixels included: in a picture of two
  // pixels where one channel differs by 8, pixels is 1, largest 8 and mean 8 / 8 = 1. An empty
  // picture has already returned, so the divisor is not zero.
  return FileDifference{path, FileDifference::Kind::Pixels, pixels, largest, "", total / double(first->data.size())};
}

}  // namespace

TreeComparison compareTrees(const fs::path& first, const fs::path& second) {
  const std::map<std::string, std::string> inFirst = entriesBelow(first), inSecond = entriesBelow(second);
  std::set<std::string> all;
  for (const auto& [entry, path] : inFirst) all.insert(entry);
  for (const auto& [entry, path] : inSecond) all.insert(entry);
  TreeComparison result;
  for (const std::string& entry : all) {
    const auto one = inFirst.find(entry), other = inSecond.find(entry);
    if (other == inSecond.end()) {
      result.differences.push_back({one->second, FileDifference::Kind::OnlyInFirst});
      continue;
    }
    if (one == inFirst.end()) {
      result.differences.push_back({other->second, FileDifference::Kind::OnlyInSecond});
      continue;
    }
    ++result.compared;
    // A picture stored in another format is named by both of its files.
    const std::string path = one->second == other->second ? one->second : one->second + " as " + other->second;
    const fs::path a = first / one->second, b = second / other->second;
    // A joined name such as "a.png as a.webp" ends in the second file's extension, so this test
    // still sees a picture.
    if (isPicture(path)) {
      if (auto difference = comparePictures(path, a, b)) result.differences.push_back(*difference);
    } else if (bytesOf(a) != bytesOf(b)) {
      result.differences.push_back({path, FileDifference::Kind::Bytes});
    }
  }
  return result;
}

namespace {
std::string meanOf(double mean) {
  char text[32];
  // Two decimals can hide a small mean: 0.004 prints as 0.00 although pixels differ.
  std::snprintf(text, sizeof text, "%.2f", mean);
  return text;
}
}  // namespace

std::string report(const TreeComparison& comparison, std::string_view firstName, std::string_view secondName) {
  std::string out;
  std::size_t alone = 0;
  for (const FileDifference& d : comparison.differences) {
    using Kind = FileDifference::Kind;
    switch (d.kind) {
      case Kind::OnlyInFirst:
        out += d.path + ": only in " + std::string(firstName) + "\n";
        ++alone;
        break;
      case Kind::OnlyInSecond:
        out += d.path + ": only in " + std::string(secondName) + "\n";
        ++alone;
        break;
      case Kind::Size:
        out += d.path + ": sizes differ, " + d.note + "\n";
        break;
      case Kind::Pixels:
        out += d.path + ": " + std::to_string(d.pixels) + " pixel" + (d.pixels == 1 ? "" : "s") +
               " differ, by at most " + std::to_string(d.largest) + ", " + meanOf(d.mean) + " on average\n";
        break;
      case Kind::Bytes:
        out += d.path + ": the bytes differ\n";
        break;
      case Kind::Unreadable:
        out += d.path + ": cannot be read as a picture (" + d.note + ")\n";
        break;
    }
  }
  // Entries in one tree only are not in compared, so they are taken off the differences too: 10
  // compared and 5 differences, 2 of them alone, give "10 files in both, 3 of them different, 2 in
  // one tree only".
  out += std::to_string(comparison.compared) + " files in both, " +
         std::to_string(comparison.differences.size() - alone) + " of them different, " + std::to_string(alone) +
         " in one tree only\n";
  return out;
}

}  // namespace art
