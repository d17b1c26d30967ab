#pragma once
// Turns a DrawItem into a Quad: finds its textures (pictures, text masks,
// noise) and puts its fill, stroke and pixelation into the shader's terms.
#include <filesystem>
#include <optional>

#include "gl_idle_cache.hpp"
#include "gl_images.hpp"
#include "gl_quad.hpp"
#include "gl_thumbnails.hpp"
#include "text_raster.hpp"

namespace qv::platform {

// Canvas points -> pixels.
Affine canvasToPixels(const Viewport& viewport);

class ItemResolver {
 public:
  ItemResolver(const std::filesystem::path& assetRoot, Fonts& fonts);

  // The quad that draws `item` (blur aside), or nothing when there is nothing
  // to draw, such as a missing picture.
  std::optional<Quad> resolve(const Viewport& viewport, const DrawItem& item);
  // Whether every texture the item's fill needs is at hand.
  bool texturesReady(const DrawItem& item, float contentScale);
  // Whether the item, drawn, replaces what is under every pixel it fully
  // covers: a rectangle flagged opaque, or a picture whose every pixel is, and
  // nothing about it lets the background through.
  bool paintsOpaque(const DrawItem& item, float contentScale);
  ImageLibrary& images() { return images_; }
  Thumbnails& thumbnails() { return thumbnails_; }
  // Drops text masks and documents pictures that were not drawn for a while.
  void sweep() {
    texts_.sweep();
    images_.sweep();
    thumbnails_.sweep();
  }

 private:
  struct TextTexture {
    GlTexture texture;
    float pointsWide = 0, pointsHigh = 0;
  };
  // The texture of a picture as `item` draws it.
  const GlTexture* picture(const std::string& path, const DrawItem& item, float contentScale);
  bool resolveFill(Quad& quad, const DrawItem& item, float contentScale);
  bool resolveText(Quad& quad, const DrawItem& item, float contentScale);
  const GlTexture& noise();

  ImageLibrary images_;
  Thumbnails thumbnails_;
  Fonts& fonts_;
  IdleCache<TextTexture> texts_;
  GlTexture noise_;
};

}  // namespace qv::platform
