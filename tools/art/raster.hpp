#pragma once
// Pixels: SVG drawn by librsvg onto Cairo surfaces, and written as PNG, JPEG or WebP.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace art {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
// A premultiplied ARGB32 surface, owned.
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct PixelRect {
  int x, y, width, height;
};

// Draws `svg`, whose viewBox is 0 0 width height, at `scale` pixels a unit
// onto a clear surface of ceil(width * scale) x ceil(height * scale) pixels.
// Pixel noise (svg::pixelNoise) keeps its size in pixels at every scale.
Surface render(std::string_view svg, double width, double height, double scale);

// Draws only `window` (in pixels at `scale`) of the same picture: for frames
// that are mostly empty, where drawing the whole would be wasted.
Surface renderWindow(std::string_view svg, double width, double height, double scale, PixelRect window);

// The smallest rectangle holding every pixel that is not fully clear, if any.
std::optional<PixelRect> opaqueBounds(cairo_surface_t* surface);

// Whether every pixel is fully opaque.
bool isOpaque(cairo_surface_t* surface);

// All three create the file's folder first and throw with the path on failure.
void writePng(cairo_surface_t* surface, const std::filesystem::path& file);
// The surface is laid over black: a JPEG has no alpha.
void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file, int quality = 90);
// Lossless keeps every pixel and its alpha. Lossy lays the surface over black
// and keeps fine grain: no smoothing of flat areas and no loop filter, which
// costs some bytes but keeps the noise that the pictures are drawn with. It
// takes `quality`, or, where that costs more than `bytesPerPixel`, 5 less
// each time down to `floor`: a dark or quiet picture is cheap at its best.
struct WebpLossy {
  int quality;
  int floor = quality;
  double bytesPerPixel = 0;
};
// A lossless picture with a `lossyQuality` above 0 is also encoded as lossy
// colour at that quality over its alpha kept exact, and stored so where that
// takes at most half the bytes: a large sprite of grain or soft light, whose
// edges and see-through parts stay as drawn.
struct WebpLossless {
  int lossyQuality = 0;
};
void writeWebp(cairo_surface_t* surface, const std::filesystem::path& file, WebpLossy settings);
void writeWebp(cairo_surface_t* surface, const std::filesystem::path& file, WebpLossless settings);

}  // namespace art
