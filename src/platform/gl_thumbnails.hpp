#pragma once
// The player's screenshots drawn small (the gallery's thumbnails): a full
// screen of pixels shown at a fraction of its size is decoded at that
// fraction, where the decoder can scale as it goes, rather than whole.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/render.hpp"
#include "gl_idle_cache.hpp"
#include "gl_objects.hpp"

namespace qv::platform {

// The size in pixels of a JPEG file, read from its header; nothing for any
// other file, and for one that does not read as a JPEG.
std::optional<std::pair<int, int>> jpegSize(const std::filesystem::path& file);

// The JPEG file decoded at 1 / `divisor` of its size (1, 2, 4 or 8), or
// nothing, quietly, when it does not decode.
std::optional<RgbaImage> loadJpegScaled(const std::filesystem::path& file, int divisor);

class Thumbnails {
 public:
  // The texture of the documents folder's picture `path` for drawing it
  // `width` x `height` pixels, when a smaller decoding of it suffices for
  // that: at least half its size smaller, and sharp enough for every pixel
  // drawn. Nothing when the picture is to be drawn from its whole decoding.
  const GlTexture* texture(const std::string& path, float width, float height);
  void evict(const std::string& path);
  // Drops what was not drawn for a while.
  void sweep() { textures_.sweep(); }

 private:
  std::map<std::string, std::optional<std::pair<int, int>>> sizes_;  // by path, read once
  IdleCache<GlTexture> textures_{std::chrono::seconds(5)};           // by path and divisor; empty when undecodable
};

}  // namespace qv::platform
