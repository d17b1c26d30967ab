/*
 * Turns PNG, JPEG and WebP bytes into RGBA pictures, and pictures into PNG or JPEG bytes. Files
 * pass through readBytes() to decodeEither(), which chooses a decoder by the first bytes, whatever
 * the file is called. The decoder leaves its reason for failing in a string, which decodeImage()
 * prints and decodesWhole() drops. Sizes are checked before memory for the pixels is taken. No
 * state is kept between calls: each decoding or encoding makes its own library object where it
 * needs one.
 */
#include "image_io.hpp"

#include <spng.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include "engine/services.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace qv::platform {
namespace {

// Larger pictures than this are taken for damage, not art: the biggest the
// game ships is a 4x full screen.
constexpr uint32_t kMaxSide = 8192;

void complain(const std::string& name, const std::string& reason) {
  std::fprintf(stderr, "image: %s: %s\n", name.c_str(), reason.c_str());
}

struct SpngFree {
  void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngFree>;

struct TjFree {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjFree>;

// Tests half of the eight-byte signature, enough to tell the formats apart. The decoder judges the
// rest.
bool isPng(std::span<const uint8_t> b) {
  return b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}
bool isJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
// Bytes 4 to 7 hold the length of the RIFF container and are skipped. RIFF alone is not enough,
// since other formats, such as WAV, use the same container.
bool isWebp(std::span<const uint8_t> b) {
  return b.size() >= 12 && std::equal(b.begin(), b.begin() + 4, "RIFF") &&
         std::equal(b.begin() + 8, b.begin() + 12, "WEBP");
}

// The decoders leave the reason for a failure in `why`; their callers decide whether to say it.
std::optional<RgbaImage> decodePng(std::span<const uint8_t> bytes, std::string& why) {
  SpngContext ctx(spng_ctx_new(0));
  // The limits must be set before the header is read, as that is when the picture's size is tested
  // against them. At 8192 x 8192 the pixels take 256 MiB.
  spng_set_image_limits(ctx.get(), kMaxSide, kMaxSide);
  // At most 16 MiB for a single chunk and 64 MiB for the chunks held in memory.
  spng_set_chunk_limits(ctx.get(), 1 << 24, 1 << 26);
  spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  spng_ihdr ihdr{};
  size_t size = 0;
  int err = spng_get_ihdr(ctx.get(), &ihdr);
  // Each step runs only if the ones before it succeeded, so err keeps the first failure for the
  // message.
  if (!err) err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
  RgbaImage image;
  if (!err) {
    image.width = int(ihdr.width);
    image.height = int(ihdr.height);
    image.pixels.resize(size);
    // SPNG_DECODE_TRNS applies the tRNS chunk, so pictures that mark transparency by palette entry
    // or by a single colour get it as alpha. Without the flag they would come out opaque.
    err = spng_decode_image(ctx.get(), image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
  }
  if (err) {
    why = std::string("damaged PNG (") + spng_strerror(err) + ")";
    return std::nullopt;
  }
  return image;
}

std::optional<RgbaImage> decodeJpeg(std::span<const uint8_t> bytes, std::string& why) {
  TjHandle tj(tjInitDecompress());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  auto* data = const_cast<unsigned char*>(bytes.data());  // turbojpeg only reads it
  auto size = static_cast<unsigned long>(bytes.size());
  RgbaImage image;
  // The order matters: the handle is tested before it is used, and the sides are known to be
  // positive before they are cast to unsigned for the upper limit.
  bool ok = tj && tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsampling, &colorspace) == 0 &&
            width > 0 && height > 0 && uint32_t(width) <= kMaxSide && uint32_t(height) <= kMaxSide;
  if (ok) {
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * height * 4);
    // The 0 means rows without padding. TJFLAG_STOPONWARNING makes damage that the library could
    // patch over, such as a file cut short, count as a failure.
    ok = tjDecompress2(tj.get(), data, size, image.pixels.data(), width, 0, height, TJPF_RGBA,
                       TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) == 0;
  }
  if (!ok) {
    why = std::string("damaged JPEG (") + (tj ? tjGetErrorStr2(tj.get()) : "no decoder") + ")";
    return std::nullopt;
  }
  return image;
}

std::optional<RgbaImage> decodeWebp(std::span<const uint8_t> bytes, std::string& why) {
  WebPBitstreamFeatures features{};
  VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &features);
  // The features are read without decoding, so an animation is turned away here with a reason of
  // its own.
  if (status == VP8_STATUS_OK && features.has_animation) status = VP8_STATUS_UNSUPPORTED_FEATURE;
  // A side out of range is reported as damage, like a broken bitstream.
  if (status == VP8_STATUS_OK && (features.width <= 0 || features.height <= 0 || uint32_t(features.width) > kMaxSide ||
                                  uint32_t(features.height) > kMaxSide))
    status = VP8_STATUS_BITSTREAM_ERROR;
  RgbaImage image;
  if (status == VP8_STATUS_OK) {
    image.width = features.width;
    image.height = features.height;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    // The last argument is the length of a row in bytes. The buffer's size is passed as well, so
    // the library can refuse one that is too small.
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.pixels.data(), image.pixels.size(), image.width * 4))
      status = VP8_STATUS_BITSTREAM_ERROR;
  }
  if (status != VP8_STATUS_OK) {
    why = status == VP8_STATUS_UNSUPPORTED_FEATURE ? "WebP of a kind the game does not read (an animation)"
          : status == VP8_STATUS_NOT_ENOUGH_DATA   ? "damaged WebP (cut short)"
                                                   : "damaged WebP";
    return std::nullopt;
  }
  return image;
}

// The encoders rely on this: four bytes for each pixel, with nothing missing or left over. It also
// lets encodeJpeg() step through the pixels by fours without passing the end.
bool wellFormed(const RgbaImage& image) {
  return image.width > 0 && image.height > 0 && image.pixels.size() == size_t(image.width) * image.height * 4;
}

// Sets `why` only on failure. The first signature that matches decides, and no other decoder is
// tried if that one fails.
std::optional<RgbaImage> decodeEither(std::span<const uint8_t> bytes, std::string& why) {
  if (isPng(bytes)) return decodePng(bytes, why);
  if (isJpeg(bytes)) return decodeJpeg(bytes, why);
  if (isWebp(bytes)) return decodeWebp(bytes, why);
  why = bytes.empty() ? "empty file" : "neither a PNG, a JPEG nor a WebP file";
  return std::nullopt;
}

// The largest picture file read at all: a 4x full screen of noise as a PNG is
// about a third of this.
constexpr size_t kMaxFileBytes = size_t(64) << 20;

// Copies the file's contents into a byte vector, the form the decoders take.
std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& file, size_t maxBytes) {
  auto bytes = readRegularFile(file, maxBytes);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace

std::optional<RgbaImage> decodeImage(std::span<const uint8_t> bytes, const std::string& name) {
  std::string why;
  auto image = decodeEither(bytes, why);
  if (!image) complain(name, why);
  return image;
}

// Decodes the picture in full and throws it away, because damage further on in a file does not
// show in its header. The caller can lower the limit of 64 MiB but not raise it.
bool decodesWhole(const std::filesystem::path& file, size_t maxBytes) {
  std::string why;
  auto bytes = readBytes(file, std::min(maxBytes, kMaxFileBytes));
  return bytes && decodeEither(*bytes, why).has_value();
}

std::optional<RgbaImage> loadImage(const std::filesystem::path& file) {
  auto bytes = readBytes(file, kMaxFileBytes);
  if (!bytes) {
    std::error_code ec;
    // The reason is worked out only after the reading has failed, by asking the file system again.
    // The overloads that take an error code keep these questions from throwing.
    complain(file.string(), !std::filesystem::exists(file, ec) ? "no such file"
                            : !std::filesystem::is_regular_file(file, ec)
                                ? "not a regular file"
                                : "cannot be opened, or larger than any picture of the game");
    return std::nullopt;
  }
  return decodeImage(*bytes, file.string());
}

std::optional<std::vector<uint8_t>> encodePng(const RgbaImage& image) {
  if (!wellFormed(image)) {
    complain("PNG encoder", "empty or malformed picture");
    return std::nullopt;
  }
  SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  // Makes the library collect the PNG in memory of its own. This must be set before encoding
  // starts.
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = uint32_t(image.width);
  ihdr.height = uint32_t(image.height);
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(ctx.get(), &ihdr);
  // SPNG_FMT_PNG says that the pixels are already laid out as the header describes, here 8-bit
  // RGBA. SPNG_ENCODE_FINALIZE adds the closing chunk, without which the file would be incomplete.
  int err = spng_encode_image(ctx.get(), image.pixels.data(), image.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t size = 0;
  // spng_get_png_buffer hands the memory over to the caller, who must release it with free(). It
  // is not asked for after a failed encoding.
  std::unique_ptr<uint8_t, decltype(&std::free)> png(
      err ? nullptr : static_cast<uint8_t*>(spng_get_png_buffer(ctx.get(), &size, &err)), &std::free);
  if (err || !png) {
    complain("PNG encoder", spng_strerror(err));
    return std::nullopt;
  }
  return std::vector<uint8_t>(png.get(), png.get() + size);
}

std::optional<std::vector<uint8_t>> encodeJpeg(const RgbaImage& image, float quality) {
  if (!wellFormed(image)) {
    complain("JPEG encoder", "empty or malformed picture");
    return std::nullopt;
  }
  // JPEG keeps no alpha: what is transparent becomes the black it was drawn on.
  std::vector<uint8_t> pixels(image.pixels);
  // Multiplies colour by alpha, and the 127 rounds to the nearest value: 200 at alpha 128 gives
  // (25600 + 127) / 255 = 100. Alpha 255 leaves a colour as it was and alpha 0 makes it black. The
  // work is done on a copy, so the caller's picture is unchanged.
  for (size_t i = 0; i < pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * pixels[i + 3] + 127) / 255);
  TjHandle tj(tjInitCompress());
  // Starting from null makes turbojpeg allocate the output itself. That memory has to go back
  // through tjFree, on failure as well as on success.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // 0.85 becomes 85. The library's scale begins at 1, so a quality of 0 is raised to that, and
  // values above 1 are held at 100.
  int q = std::clamp(int(std::lround(quality * 100)), 1, 100);
  if (!tj || tjCompress2(tj.get(), pixels.data(), image.width, 0, image.height, TJPF_RGBA, &jpeg, &size, TJSAMP_420, q,
                         TJFLAG_ACCURATEDCT) != 0) {
    complain("JPEG encoder", tj ? tjGetErrorStr2(tj.get()) : "no encoder");
    tjFree(jpeg);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(jpeg, jpeg + size);
  tjFree(jpeg);
  return bytes;
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file) {
  // Encoding comes before opening, because opening empties the file: a picture that cannot be
  // encoded leaves an existing file as it was.
  auto png = encodePng(image);
  if (!png) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
  // Flushing pushes out what is still buffered, so a full disk shows here. A file that did not
  // open shows here too, since a failed stream stays failed through the write.
  if (!out.flush()) {
    complain(file.string(), "cannot be written");
    return false;
  }
  return true;
}

}  // namespace qv::platform
