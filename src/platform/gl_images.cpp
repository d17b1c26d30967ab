#include "gl_images.hpp"

#include <cstdio>

#include "engine/services.hpp"
#include "image_io.hpp"

namespace qv::platform {

std::string variantPath(const std::string& path, const char* suffix) {
  auto slash = path.find_last_of('/');
  auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

bool ImageLibrary::fileExists(const std::string& relative) {
  auto [at, fresh] = files_.try_emplace(relative, false);
  if (fresh) {
    std::error_code ignored;
    at->second = std::filesystem::is_regular_file(root_ / relative, ignored);
  }
  return at->second;
}

std::optional<std::string> ImageLibrary::stored(const std::string& named) {
  for (const std::string& file : storedPictureNames(named))
    if (fileExists(file)) return file;
  return std::nullopt;
}

std::string ImageLibrary::resolve(const std::string& path, float contentScale) {
  // A picture outside the asset tree (the player's screenshots) has no variants.
  if (std::filesystem::path(path).is_absolute()) return path;
  if (contentScale >= 3.5f)
    if (auto file = stored(variantPath(path, "@4x"))) return *file;
  if (contentScale >= 1.5f)
    if (auto file = stored(variantPath(path, "@2x"))) return *file;
  return stored(path).value_or(path);
}

bool ImageLibrary::exists(const std::string& path) {
  return stored(path) || stored(variantPath(path, "@2x")) || stored(variantPath(path, "@4x"));
}

const GlTexture* ImageLibrary::texture(const std::string& path, float contentScale) {
  if (std::filesystem::path(path).is_absolute()) {
    GlTexture* t = documents_.find(path);
    if (!t) {
      auto image = loadImage(path);
      t = &documents_.insert(path, image ? GlTexture::fromImage(*image) : GlTexture{});
    }
    return *t ? t : nullptr;
  }
  std::string file = resolve(path, contentScale);
  auto [at, fresh] = textures_.try_emplace(file);
  if (fresh) {
    if (!fileExists(file)) {
      if (reported_.insert(path).second) std::fprintf(stderr, "renderer: no image %s\n", path.c_str());
    } else if (auto image = loadImage(root_ / file)) {
      at->second = GlTexture::fromImage(*image);
    }
  }
  return at->second ? &at->second : nullptr;
}

void ImageLibrary::evict(const std::string& path) {
  documents_.erase(path);
  for (const std::string& variant : {path, variantPath(path, "@2x"), variantPath(path, "@4x")})
    for (const std::string& file : storedPictureNames(variant)) {
      textures_.erase(file);
      files_.erase(file);
    }
  reported_.erase(path);
}

}  // namespace qv::platform
