#pragma once
// A recipe makes one or more files of the asset tree. The builder runs each
// recipe whose key has changed since the last build, many at a time.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit.hpp"
#include "raster.hpp"

namespace art {

struct Recipe {
  std::string name;                  // shown in the build log
  std::vector<std::string> outputs;  // paths below the asset root
  std::string key;                   // everything the outputs depend on (e.g. the SVG text)
  std::function<void(const std::filesystem::path& assetRoot)> build;
};

// What a picture's name says it is: a PNG may be transparent; a JPEG is drawn
// over black. The file stored for it is the builder's choice (`storedAs`).
enum class Format { Png, Jpeg };

// The file that stores the picture named `path` (below the asset root), drawn
// at `scale` pixels a point, and how it is encoded:
// - opaque pictures, and every picture named as a JPEG: lossy WebP, with
//   settings that keep the grain they are drawn with, at a quality that
//   depends on the scale (see storedAs in recipe.cpp);
// - transparent ones, and small opaque ones (buttons, icons: crisp edges that
//   lossy coding would blur, for a few bytes): lossless WebP;
// - pictures below "social/", which other programs receive: the format they
//   are named as.
// The game finds the stored file from the name (storedPictureNames there;
// `storedFile` here follows the same rule).
struct Storage {
  enum class Kind { Png, Jpeg, WebpLossy, WebpLossless } kind;
  std::string file;
  // For the lossy kinds, 1 to 100: the best one tried. For lossless WebP, a
  // quality above 0 also tries lossy colour over exact alpha at it.
  int quality = 0;
  // For lossy WebP: the quality steps down from `quality` towards `floor`
  // while the file would take more than `bytesPerPixel`.
  int floor = quality;
  double bytesPerPixel = 0;
};
Storage storedAs(const std::string& path, Format format, bool opaque, double scale, std::size_t pixels);
// The file of the tree that holds the picture named `path`, if any.
std::optional<std::string> storedFile(const std::filesystem::path& assetRoot, const std::string& path);
// Encodes and writes `pixels` as the picture named `path`, and removes any
// other file that stored it before in another format.
void store(cairo_surface_t* pixels, const std::filesystem::path& assetRoot, const std::string& path, Format format,
           double scale);

// A picture of `width` x `height` canvas points drawn from SVG whose viewBox is
// 0 0 width height. Writes the plain file and, when `variants` is set, the
// "@2x" and "@4x" files at two and four times the pixel size.
Recipe picture(std::string path, double width, double height, std::string svg, Format format = Format::Png,
               bool variants = true);
// The same, for a picture drawn with the kit.
Recipe picture(std::string path, const svg::Picture& drawing, Format format = Format::Png, bool variants = true);

// Every recipe of the game, gathered from the files that define them.
std::vector<Recipe> allRecipes();

}  // namespace art
