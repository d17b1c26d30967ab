/*
 * Decodes JPEG files at a half, a quarter or an eighth of their size and keeps the results as
 * textures. Thumbnails::texture() takes the full size from jpegSize(), picks a divisor for the
 * size drawn, and calls loadJpegScaled() when textures_ has no entry for that path and divisor.
 * Failures are remembered in both caches as empty entries, so a bad file is not read again at each
 * draw. When the file behind a path changes, evict() has to be called for the change to show.
 */
#include "gl_thumbnails.hpp"

#include <turbojpeg.h>

#include <fstream>
#include <memory>
#include <vector>

namespace qv::platform {
namespace {

constexpr int kLargestSide = 16384;                 // no screenshot of ours is larger
constexpr std::streamsize kLargestFile = 64 << 20;  // nor its file

struct TjClose {
  void operator()(void* tj) const { tjDestroy(tj); }
};
using TjHandle = std::unique_ptr<void, TjClose>;

// Opening at the end makes tellg() report the file's size, or -1 on failure, which the range test
// refuses together with an empty file.
std::optional<std::vector<unsigned char>> readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamsize size = in.tellg();
  if (size <= 0 || size > kLargestFile) return std::nullopt;
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  // Back to the start, or the read would begin at the end and get nothing.
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

bool isJpeg(const std::vector<unsigned char>& bytes) {
  return bytes.size() > 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

struct Header {
  int width = 0, height = 0;
};

// Needs a valid handle, which both callers check first. The signature test keeps other formats
// away from turbojpeg.
std::optional<Header> headerOf(void* tj, std::vector<unsigned char>& bytes) {
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (!isJpeg(bytes) || tjDecompressHeader3(tj, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                                            &subsampling, &colorspace) != 0)
    return std::nullopt;
  // With both sides at most 16384, a full RGBA decoding takes at most 1 GiB.
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  return Header{width, height};
}

}  // namespace

std::optional<std::pair<int, int>> jpegSize(const std::filesystem::path& file) {
  auto bytes = readFile(file);
  TjHandle tj(tjInitDecompress());
  if (!bytes || !tj) return std::nullopt;
  auto header = headerOf(tj.get(), *bytes);
  if (!header) return std::nullopt;
  return std::pair{header->width, header->height};
}

std::optional<RgbaImage> loadJpegScaled(const std::filesystem::path& file, int divisor) {
  if (divisor != 1 && divisor != 2 && divisor != 4 && divisor != 8) return std::nullopt;
  auto bytes = readFile(file);
  TjHandle tj(tjInitDecompress());
  if (!bytes || !tj) return std::nullopt;
  auto header = headerOf(tj.get(), *bytes);
  if (!header) return std::nullopt;
  const tjscalingfactor factor{1, divisor};
  RgbaImage image;
  // TJSCALED rounds up as the decoder does: a width of 1001 at one half gives 501. Rounding down
  // would make the buffer too small.
  image.width = TJSCALED(header->width, factor);
  image.height = TJSCALED(header->height, factor);
  image.pixels.resize(size_t(image.width) * image.height * 4);
  if (tjDecompress2(tj.get(), bytes->data(), static_cast<unsigned long>(bytes->size()), image.pixels.data(),
                    image.width, 0, image.height, TJPF_RGBA, TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING) != 0)
    return std::nullopt;
  return image;
}

// The texture belongs to textures_, so the pointer must not be used once the entry has been
// evicted or swept.
const GlTexture* Thumbnails::texture(const std::string& path, float width, float height) {
  auto [at, fresh] = sizes_.try_emplace(path);
  if (fresh) at->second = jpegSize(path);
  if (!at->second) return nullptr;
  const int fullWidth = at->second->first, fullHeight = at->second->second;
  // The largest divisor that still gives every drawn pixel a texel of its own.
  int divisor = 1;
  // Rounding down here, where the decoder rounds up, means the texture is never smaller than the
  // size tested. A 1920 x 1080 picture drawn at 400 x 225 fits at 960 x 540 and 480 x 270 but not
  // at 240 x 135, so the divisor ends at 4.
  auto fits = [&](int d) {
    const int w = fullWidth / d, h = fullHeight / d;  // the decoder's scaled size, whole pixels
    return float(w) >= width && float(h) >= height;
  };
  while (divisor < 8 && fits(divisor * 2)) divisor *= 2;
  if (divisor == 1) return nullptr;
  // evict() builds the same key, so the two must change together.
  const std::string key = path + '\x1f' + std::to_string(divisor);
  GlTexture* t = textures_.find(key);
  if (!t) {
    auto image = loadJpegScaled(path, divisor);
    // An empty texture stands for a failed decoding and is turned into a null pointer below.
    t = &textures_.insert(key, image ? GlTexture::fromImage(*image) : GlTexture{});
  }
  return *t ? t : nullptr;
}

void Thumbnails::evict(const std::string& path) {
  sizes_.erase(path);
  // Divisor 1 is missing because texture() returns before storing anything for it.
  for (int divisor : {2, 4, 8}) textures_.erase(path + '\x1f' + std::to_string(divisor));
}

}  // namespace qv::platform
