/*
 * Draws SVG text onto Cairo surfaces, measures their alpha, and encodes them as PNG, JPEG or WebP
 * files. Drawing runs from render through renderWindow, which allocates a clear surface and has
 * librsvg paint on it. The JPEG and lossy WebP writers first flatten the surface over black, while
 * the lossless one converts its premultiplied pixels to straight alpha. Both WebP writers share
 * one path: set up a picture, import pixels, encode to memory, then write the bytes. A failure in
 * a library call surfaces as a std::runtime_error, and the C libraries' objects are released
 * before it leaves.
 */
#include "raster.hpp"

#include <librsvg/rsvg.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit.hpp"

namespace art {
namespace {

// 0 to 9, as the WebP tools' -z: 9 often halves a sprite sheet against 6, at
// about five times the encoding time.
constexpr int kLosslessEffort = 9;

Surface blank(int width, int height) {
  Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
  // Cairo reports failure through the status of a surface that is never null, so a null test would
  // miss it. The surface already has its owner here and is released if this throws. A new image
  // surface starts fully clear, which renderWindow relies on.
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
  // The text belongs to the GError, so it is copied before the error is freed.
  std::string text = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

// librsvg fits the whole document into `viewport`, which may start at negative coordinates and
// reach past the target; Cairo clips what falls outside.
void draw(std::string_view svg, cairo_surface_t* target, RsvgRectangle viewport) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, HandleRelease> handle{
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
  if (!handle) throw std::runtime_error("the SVG does not parse: " + message(error));
  cairo_t* cr = cairo_create(target);
  // The result is kept rather than tested at once, so that the context is destroyed on both paths
  // before the throw.
  bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
  cairo_destroy(cr);
  if (!drawn) throw std::runtime_error("librsvg cannot draw the SVG: " + message(error));
}

void makeFolder(const std::filesystem::path& file) {
  // A bare file name has an empty parent path, which names no folder to create. A folder that
  // already exists is no error.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
}

// The surface laid over black, as a new opaque surface.
Surface overBlack(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // Premultiplied pixels over black are the colour channels as they stand.
  Surface flat = blank(width, height);
  // The black must go down first, as the second paint blends over it with Cairo's default
  // operator. A half-clear red pixel 0x80800000 comes out as 0xFF800000: alpha fills up to 255 and
  // the red stays 0x80.
  cairo_t* cr = cairo_create(flat.get());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Callers read the pixel memory directly, so pending drawing has to reach it first.
  cairo_surface_flush(flat.get());
  return flat;
}

void writeBytes(const std::filesystem::path& file, const std::uint8_t* bytes, std::size_t size) {
  makeFolder(file);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
  // Flushing here brings out errors that buffering would hold back until the destructor, which
  // cannot report them. A failed open also ends up here, since the stream keeps its failed state
  // through the write.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// Frees the pixel buffers that the picture owns, not the struct, which is a local of the caller.
// The guard must therefore be declared after its picture, so that it runs first.
struct WebpPictureRelease {
  void operator()(WebPPicture* picture) const { WebPPictureFree(picture); }
};

using WebpPictureGuard = std::unique_ptr<WebPPicture, WebpPictureRelease>;

// Encodes `picture`, whose pixels the caller imported.
std::vector<std::uint8_t> encodeWebp(WebPPicture& picture, const WebPConfig& config,
                                     const std::filesystem::path& file) {
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  // The writer is local to this call, so `custom_ptr` is stale after the return; each call sets it
  // anew, which lets one picture be encoded several times.
  picture.custom_ptr = &writer;
  const bool encoded = WebPEncode(&config, &picture);
  // On failure the range is empty, so nothing half-written is copied. The bytes are copied out
  // before the writer's own buffer is cleared.
  std::vector<std::uint8_t> bytes(writer.mem, writer.mem + (encoded ? writer.size : 0));
  WebPMemoryWriterClear(&writer);
  if (!encoded)
    throw std::runtime_error("cannot encode " + file.string() + " (WebP error " + std::to_string(picture.error_code) +
                             ")");
  return bytes;
}

WebPPicture pictureOf(int width, int height) {
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw std::runtime_error("the WebP library does not match its header");
  picture.width = width;
  picture.height = height;
  // Keeps imported pixels as ARGB. Lossless coding needs them so, and in lossy coding it leaves
  // the conversion to YUV to the encoder, where `use_sharp_yuv` applies. No pixels are held yet,
  // so returning the struct by value shares no buffer.
  picture.use_argb = 1;
  return picture;
}

}  // namespace

// The 1e-9 absorbs floating-point error before rounding up: 0.07 at scale 100 gives
// 7.000000000000001, which would otherwise become 8 pixels instead of 7. A true fraction still
// rounds up, 100.5 to 101.
Surface render(std::string_view svg, double width, double height, double scale) {
  return renderWindow(
      svg, width, height, scale,
      {0, 0, static_cast<int>(std::ceil(width * scale - 1e-9)), static_cast<int>(std::ceil(height * scale - 1e-9))});
}

Surface renderWindow(std::string_view svg, double width, double height, double scale, PixelRect window) {
  Surface surface = blank(window.width, window.height);
  // The viewport keeps the whole picture's size and is only shifted, so the scale does not depend
  // on the window. With a window at x 100, y 50 it starts at (-100, -50), and the picture's pixel
  // (100, 50) lands on (0, 0).
  draw(svg::atPixelScale(svg, scale), surface.get(),
       {-double(window.x), -double(window.y), width * scale, height * scale});
  cairo_surface_flush(surface.get());
  return surface;
}

std::optional<PixelRect> opaqueBounds(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // The bounds start inverted, so the first pixel found sets all four, and `right` still at -1
  // means that none was found. Pixels at (3, 2) and (5, 2) alone give {3, 2, 3, 1}.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed width * 4, so rows are stepped in bytes. Each ARGB32
    // pixel is a native 32-bit word with alpha in its top 8 bits, whatever the byte order. The
    // format is not checked here.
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
  // Cairo converts to straight alpha itself when it writes a PNG, so the premultiplied surface
  // goes in unchanged.
  if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
}

bool isOpaque(cairo_surface_t* surface) {
  // Other formats count as opaque without a look at their pixels: in RGB24, for one, the top byte
  // is unused and means nothing.
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return true;
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    auto row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

void writeWebp(cairo_surface_t* surface, const std::filesystem::path& file, WebpLossy settings) {
  Surface flat = overBlack(surface);
  WebPConfig config;
  if (!WebPConfigInit(&config)) throw std::runtime_error("the WebP library does not match its header");
  config.method = 4;
  config.sns_strength = 0;     // spends as many bits on flat areas as on busy ones: grain survives
  config.filter_strength = 0;  // no deblocking filter, which would smooth the grain away
  config.use_sharp_yuv = 1;    // sharper colour edges
  const int width = cairo_image_surface_get_width(flat.get()), height = cairo_image_surface_get_height(flat.get());
  WebPPicture picture = pictureOf(width, height);
  WebpPictureGuard guard(&picture);
  // On a little-endian machine Cairo's pixels lie in memory as blue, green, red, alpha. The X form
  // ignores the fourth byte, which is 255 throughout after flattening.
  if (!WebPPictureImportBGRX(&picture, cairo_image_surface_get_data(flat.get()),
                             cairo_image_surface_get_stride(flat.get())))
    throw std::runtime_error("cannot take the pixels of " + file.string());
  const double cap = settings.bytesPerPixel * width * height;
  std::vector<std::uint8_t> bytes;
  // Steps down by 5, clamped to the floor, until the bytes fit the cap; the result at the floor is
  // kept even if it does not. Quality 95 with floor 75 tries 95, 90, 85, 80 and 75; 93 with floor
  // 90 tries 93 and 90. With the default floor, equal to `quality`, there is a single encoding.
  for (int quality = settings.quality;; quality = std::max(settings.floor, quality - 5)) {
    config.quality = float(quality);
    bytes = encodeWebp(picture, config, file);
    if (quality <= settings.floor || double(bytes.size()) <= cap) break;
  }
  writeBytes(file, bytes.data(), bytes.size());
}

void writeWebp(cairo_surface_t* surface, const std::filesystem::path& file, WebpLossless settings) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo's pixels are premultiplied; WebP takes straight alpha, as a PNG does.
  std::vector<uint8_t> straight(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    auto row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      uint8_t* out = &straight[(std::size_t(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) {
        // The shifts 16, 8 and 0 pick red, green and blue, so the buffer is RGBA by byte on any
        // machine.
        const uint32_t v = (p >> (8 * (2 - c))) & 0xFF;
        // Undoes the premultiplying, with a / 2 added to round to nearest: v 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128. As v is at most a in premultiplied pixels, the result stays
        // within 255. Clear pixels are set to 0, which also avoids dividing by zero.
        out[c] = a == 0 ? 0 : uint8_t((v * 255 + a / 2) / a);
      }
      out[3] = uint8_t(a);
    }
  }
  WebPConfig config;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kLosslessEffort))
    throw std::runtime_error("the WebP library does not match its header");
  config.exact = 0;  // the colour under fully clear pixels is free: the game premultiplies
  WebPPicture picture = pictureOf(width, height);
  WebpPictureGuard guard(&picture);
  if (!WebPPictureImportRGBA(&picture, straight.data(), width * 4))
    throw std::runtime_error("cannot take the pixels of " + file.string());
  std::vector<std::uint8_t> bytes = encodeWebp(picture, config, file);
  if (settings.lossyQuality > 0) {
    WebPConfig lossy;
    if (!WebPConfigInit(&lossy)) throw std::runtime_error("the WebP library does not match its header");
    lossy.quality = float(settings.lossyQuality);
    lossy.method = 4;
    lossy.sns_strength = 0;  // as the opaque pictures: the grain survives
    lossy.filter_strength = 0;
    lossy.use_sharp_yuv = 1;
    lossy.alpha_compression = 1;  // the alpha plane is coded without loss
    lossy.alpha_quality = 100;
    WebPPicture colour = pictureOf(width, height);
    WebpPictureGuard colourGuard(&colour);
    // Imports the straight pixels afresh, so this try does not depend on what the lossless
    // encoding did to its own picture.
    if (!WebPPictureImportRGBA(&colour, straight.data(), width * 4))
      throw std::runtime_error("cannot take the pixels of " + file.string());
    std::vector<std::uint8_t> smaller = encodeWebp(colour, lossy, file);
    // Against 1000 lossless bytes, 500 lossy ones win and 501 do not.
    if (2 * smaller.size() <= bytes.size()) bytes = std::move(smaller);
  }
  writeBytes(file, bytes.data(), bytes.size());
}

void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file, int quality) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  Surface flat = overBlack(surface);

  tjhandle compressor = tjInitCompress();
  if (!compressor) throw std::runtime_error("cannot start the JPEG encoder");
  // A null buffer and zero size let TurboJPEG allocate the output itself; that memory must go back
  // through tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  int failed = tjCompress2(compressor, cairo_image_surface_get_data(flat.get()), width,
                           cairo_image_surface_get_stride(flat.get()), height, TJPF_BGRX, &jpeg, &size, TJSAMP_444,
                           quality, TJFLAG_ACCURATEDCT);
  // The message is copied before the compressor that holds it is destroyed.
  std::string error = failed ? tjGetErrorStr2(compressor) : "";
  tjDestroy(compressor);
  if (failed) {
    tjFree(jpeg);
    throw std::runtime_error("cannot encode " + file.string() + ": " + error);
  }
  // The JPEG buffer has no owning object, so it is freed by hand when the write throws, and the
  // error is passed on unchanged.
  try {
    writeBytes(file, jpeg, size);
  } catch (...) {
    tjFree(jpeg);
    throw;
  }
  tjFree(jpeg);
}

}  // namespace art
