#include "recipe.hpp"

#include <future>

#include "kit.hpp"
#include "raster.hpp"

namespace art {
namespace {

// "images/bg1.jpg" with "@2x" gives "images/bg1@2x.jpg".
std::string variantPath(const std::string& path, std::string_view suffix) {
  std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + std::string(suffix) + p.extension().string())).generic_string();
}

// Lossy WebP quality for the opaque pictures. Grain is baked in one pixel
// fine at every scale, and the phones that show @2x enlarge those pixels:
// there the quality must be high for the speckle to stay crisp. A picture
// gets the fine quality while it costs at most a bit a pixel, and otherwise 5
// less at a time, down to a floor. At @2x the floor is 90, which a phone's
// enlargement of up to 1.7 shows as the same speckle. The tablets that show
// @4x hardly enlarge it: down to 75, which still keeps the figure of wood and the
// tooth of paper and takes a third fewer bytes than 85. Dark, quiet pictures
// (the night pages, the code screen's glass) thus keep 95, below which their
// faint grain turns to flat blocks; 1x is for the smallest screens, which
// enlarge it most, and stays at 95.
constexpr int kLossyQualityFine = 95;
constexpr int kLossyQualityPhone = 90;
constexpr int kLossyQualityLarge = 75;
constexpr double kLargeBytesPerPixel = 1.0 / 8;
constexpr int kJpegQuality = 90;
// Opaque pictures of at most this many pixels are kept without loss.
constexpr std::size_t kSmallPixels = 256 * 256;
// A transparent picture larger than this (a card, a sheet of stars, a rail, at
// @2x or @4x) is also tried as lossy colour over its exact alpha, at this quality.
constexpr std::size_t kLargeSpritePixels = 512 * 512;
constexpr int kLargeSpriteQuality = 95;

// "images/a.png" -> "images/a"; a name without a picture's extension stays.
std::string stemOf(const std::string& path) {
  std::filesystem::path p(path);
  const std::string extension = p.extension().string();
  if (extension != ".png" && extension != ".jpg") return path;
  return (p.parent_path() / p.stem()).generic_string();
}

// The files that may store the picture named `path`, the named one first: as storedPictureNames in the game.
std::vector<std::string> candidates(const std::string& path) {
  std::vector<std::string> names{path};
  const std::string stem = stemOf(path);
  if (stem == path) return names;
  for (const char* extension : {".webp", ".jpg", ".png"})
    if (stem + extension != path) names.push_back(stem + extension);
  return names;
}

}  // namespace

Storage storedAs(const std::string& path, Format format, bool opaque, double scale, std::size_t pixels) {
  using Kind = Storage::Kind;
  if (path.starts_with("social/"))
    return format == Format::Jpeg ? Storage{Kind::Jpeg, path, kJpegQuality} : Storage{Kind::Png, path};
  if (format == Format::Jpeg || (opaque && pixels > kSmallPixels))
    return {Kind::WebpLossy, stemOf(path) + ".webp", kLossyQualityFine,
            scale >= 4   ? kLossyQualityLarge
            : scale >= 2 ? kLossyQualityPhone
                         : kLossyQualityFine,
            kLargeBytesPerPixel};
  if (pixels > kLargeSpritePixels) return {Kind::WebpLossless, stemOf(path) + ".webp", kLargeSpriteQuality};
  return {Kind::WebpLossless, stemOf(path) + ".webp"};
}

std::optional<std::string> storedFile(const std::filesystem::path& assetRoot, const std::string& path) {
  for (const std::string& name : candidates(path))
    if (std::filesystem::is_regular_file(assetRoot / name)) return name;
  return std::nullopt;
}

void store(cairo_surface_t* pixels, const std::filesystem::path& assetRoot, const std::string& path, Format format,
           double scale) {
  using Kind = Storage::Kind;
  const Storage storage = storedAs(
      path, format, isOpaque(pixels), scale,
      std::size_t(cairo_image_surface_get_width(pixels)) * std::size_t(cairo_image_surface_get_height(pixels)));
  const std::filesystem::path file = assetRoot / storage.file;
  switch (storage.kind) {
    case Kind::Png:
      writePng(pixels, file);
      break;
    case Kind::Jpeg:
      writeJpeg(pixels, file, storage.quality);
      break;
    case Kind::WebpLossy:
      writeWebp(pixels, file, WebpLossy{storage.quality, storage.floor, storage.bytesPerPixel});
      break;
    case Kind::WebpLossless:
      writeWebp(pixels, file, WebpLossless{storage.quality});
      break;
  }
  // A file left from an earlier build in another format would be found first.
  for (const std::string& name : candidates(path))
    if (name != storage.file) std::filesystem::remove(assetRoot / name);
}

Recipe picture(std::string path, double width, double height, std::string svg, Format format, bool variants) {
  struct Output {
    std::string path;
    double scale;
  };
  std::vector<Output> files{{path, 1}};
  if (variants) {
    files.push_back({variantPath(path, "@2x"), 2});
    files.push_back({variantPath(path, "@4x"), 4});
  }

  Recipe recipe;
  recipe.name = path;
  for (const Output& file : files) recipe.outputs.push_back(file.path);
  recipe.key = svg::cat(width, "x", height, format == Format::Jpeg ? " jpeg " : " png ",
                        variants ? "variants\n" : "plain\n", svg);
  recipe.build = [files, width, height, format, svg = std::move(svg)](const std::filesystem::path& root) {
    // The sizes are independent, and the largest picture's three sizes would
    // otherwise be the longest wait of the whole build.
    std::vector<std::future<void>> sizes;
    for (const Output& file : files)
      sizes.push_back(std::async(std::launch::async, [&, file] {
        Surface pixels = render(svg, width, height, file.scale);
        store(pixels.get(), root, file.path, format, file.scale);
      }));
    // A failure is rethrown here; the futures left wait for their sizes as they go.
    for (auto& size : sizes) size.get();
  };
  return recipe;
}

Recipe picture(std::string path, const svg::Picture& drawing, Format format, bool variants) {
  return picture(std::move(path), drawing.width(), drawing.height(), drawing.svg(), format, variants);
}

}  // namespace art
