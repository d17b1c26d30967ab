#pragma once
// The pictures of the asset tree as textures: the file that suits the screen's
// density is chosen, decoded on first use and kept until evicted. Pictures of
// the documents folder (the player's screenshots, each a full screen of
// pixels) are kept only while they are drawn.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "gl_idle_cache.hpp"
#include "gl_objects.hpp"

namespace qv::platform {

class ImageLibrary {
 public:
  explicit ImageLibrary(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

  // The texture for `path` (relative to the asset root, or absolute for a
  // file of the documents folder) at `contentScale`
  // pixels a point, or nullptr when no file of it can be decoded; that is said
  // once on the console.
  const GlTexture* texture(const std::string& path, float contentScale);
  bool exists(const std::string& path);
  // Forgets the textures of every variant of `path` and whether its files exist.
  void evict(const std::string& path);
  // Drops the documents folder's pictures that were not drawn for a while.
  void sweep() { documents_.sweep(); }

 private:
  // "name@4x.ext" from 3.5 pixels a point, "name@2x.ext" from 1.5, where
  // such a picture exists; otherwise the picture itself. Each is the file
  // that stores it (see storedPictureNames), in whatever format.
  std::string resolve(const std::string& path, float contentScale);
  std::optional<std::string> stored(const std::string& named);
  bool fileExists(const std::string& relative);

  std::filesystem::path root_;
  std::map<std::string, GlTexture> textures_;                // by resolved path; empty when undecodable
  std::map<std::string, bool> files_;                        // whether a file exists, asked once
  std::set<std::string> reported_;                           // missing paths already told of
  IdleCache<GlTexture> documents_{std::chrono::seconds(5)};  // by absolute path; empty when undecodable
};

// "images/a.png" -> "images/a@2x.png"
std::string variantPath(const std::string& path, const char* suffix);

}  // namespace qv::platform
