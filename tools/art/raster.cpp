#include "raster.hpp"

#include <librsvg/rsvg.h>
#include <turbojpeg.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace art {
namespace {

Surface blank(int width, int height) {
  Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make a surface of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels");
  return surface;
}

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// Takes the message out of a GError and frees it.
std::string message(GError* error) {
  std::string text = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

void draw(std::string_view svg, cairo_surface_t* target, RsvgRectangle viewport) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, HandleRelease> handle{
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
  if (!handle) throw std::runtime_error("the SVG does not parse: " + message(error));
  cairo_t* cr = cairo_create(target);
  bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
  cairo_destroy(cr);
  if (!drawn) throw std::runtime_error("librsvg cannot draw the SVG: " + message(error));
}

void makeFolder(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

}  // namespace

Surface render(std::string_view svg, double width, double height, double scale) {
  return renderWindow(
      svg, width, height, scale,
      {0, 0, static_cast<int>(std::ceil(width * scale - 1e-9)), static_cast<int>(std::ceil(height * scale - 1e-9))});
}

Surface renderWindow(std::string_view svg, double width, double height, double scale, PixelRect window) {
  Surface surface = blank(window.width, window.height);
  draw(svg, surface.get(), {-double(window.x), -double(window.y), width * scale, height * scale});
  cairo_surface_flush(surface.get());
  return surface;
}

std::optional<PixelRect> opaqueBounds(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    auto row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
  makeFolder(file);
  if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file, int quality) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Premultiplied pixels over black are the colour channels as they stand.
  Surface flat = blank(width, height);
  cairo_t* cr = cairo_create(flat.get());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(flat.get());

  tjhandle compressor = tjInitCompress();
  if (!compressor) throw std::runtime_error("cannot start the JPEG encoder");
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  int failed = tjCompress2(compressor, cairo_image_surface_get_data(flat.get()), width,
                           cairo_image_surface_get_stride(flat.get()), height, TJPF_BGRX, &jpeg, &size, TJSAMP_444,
                           quality, TJFLAG_ACCURATEDCT);
  std::string error = failed ? tjGetErrorStr2(compressor) : "";
  tjDestroy(compressor);
  if (failed) {
    tjFree(jpeg);
    throw std::runtime_error("cannot encode " + file.string() + ": " + error);
  }
  makeFolder(file);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(jpeg), std::streamsize(size));
  tjFree(jpeg);
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
