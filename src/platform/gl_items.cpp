/*
 * Turns each drawable item into a quad of shader inputs: pixel transform, textures, premultiplied
 * colours, texture coordinates and shader key. Text takes its own path, through a cache of
 * rasterised masks, while other shapes get their radius, stroke, fill and then pixelation. An item
 * whose texture is not at hand gives no quad. Quads point at textures owned by the caches here, so
 * they have to be drawn before a sweep or an eviction can free those textures.
 */
#include "gl_items.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gl_noise.hpp"

namespace qv::platform {
namespace {

// A text not drawn for this long loses its texture.
constexpr auto kTextIdle = std::chrono::seconds(5);
// What the text masks may take together: a text that changes every frame
// makes a mask each frame.
constexpr size_t kTextBytes = size_t(16) << 20;

// The noise seed moves the pattern along a diagonal that, being irrational,
// never brings the same grain back into view.
constexpr float kSeedSlope = 0.6180340f;

// Holds what the mask's pixels depend on. Colour is left out because it is applied when drawing,
// so recoloured text reuses its mask. The separator keeps text "ab" in font "c" apart from text
// "a" in font "bc".
std::string textKey(const DrawItem& item, float contentScale) {
  const TextStyle& s = item.textStyle;
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, "|%g|%g|%d|%g|%g", s.size, s.width, int(s.align), s.lineSpacing, contentScale);
  return item.text + '\x1f' + s.font + numbers;
}

// Texture coordinates of the item's region on a texture of any resolution.
void mapRegion(Quad& quad, const DrawItem& item, const GlTexture& texture) {
  // The region is measured in the picture's nominal size, not in texels, so it holds for any
  // density. With x 64 and w 32 in a size of 128, u runs from 0.5 to 0.75, whether the texture is
  // 128 or 256 wide.
  Vec2 content = item.imageSize.x > 0 && item.imageSize.y > 0 ? item.imageSize : Vec2{item.w, item.h};
  if (!item.region.empty() && content.x > 0 && content.y > 0) {
    const Rect& r = item.region;
    quad.uv = {r.x / content.x, r.y / content.y, (r.x + r.w) / content.x, (r.y + r.h) / content.y};
  }
  // Half a texel in from the region's edge, so that a frame of a sheet never
  // takes colour from its neighbour.
  float hx = 0.5f / float(texture.width()), hy = 0.5f / float(texture.height());
  // Ordering the ends first makes this work for mirrored coordinates too. A region thinner than
  // one texel would turn inside out, so both limits meet in its middle.
  auto inset = [](float a, float b, float half) {
    float lo = std::min(a, b) + half, hi = std::max(a, b) - half;
    return lo <= hi ? std::pair{lo, hi} : std::pair{(a + b) / 2, (a + b) / 2};
  };
  auto [u0, u1] = inset(quad.uv[0], quad.uv[2], hx);
  auto [v0, v1] = inset(quad.uv[1], quad.uv[3], hy);
  quad.uvClamp = {u0, v0, u1, v1};
}

bool fillIsOpaque(const DrawItem& item) {
  if (auto* f = std::get_if<SolidFill>(&item.fill)) return f->color.a >= 1;
  if (auto* f = std::get_if<GradientFill>(&item.fill)) return f->from.a >= 1 && f->to.a >= 1;
  if (auto* f = std::get_if<NoiseFill>(&item.fill)) return f->color1.a >= 1 && f->color2.a >= 1;
  return false;  // a picture: its texture tells
}

}  // namespace

// At scale 2 with an offset of 10, the point 5 lands on pixel 2 * 5 + 10 = 20.
Affine canvasToPixels(const Viewport& v) { return {v.contentScale, 0, 0, v.contentScale, v.offsetX, v.offsetY}; }

// The fonts are held by reference and must outlive the resolver.
ItemResolver::ItemResolver(const std::filesystem::path& assetRoot, Fonts& fonts)
    : images_(assetRoot), fonts_(fonts), texts_(kTextIdle, kTextBytes) {}

const GlTexture& ItemResolver::noise() {
  if (!noise_) noise_ = makeNoiseTexture();
  return noise_;
}

// Asking is not passive: it may load and upload the picture, and it marks it as used in this
// frame. The second paint is not asked for until the first is at hand.
bool ItemResolver::texturesReady(const DrawItem& item, float contentScale) {
  if (auto* image = std::get_if<ImageFill>(&item.fill)) return picture(image->path, item, contentScale);
  if (auto* both = std::get_if<CompositeFill>(&item.fill))
    return images_.texture(both->paint1, contentScale) && images_.texture(both->paint2, contentScale);
  return true;
}

bool ItemResolver::paintsOpaque(const DrawItem& item, float contentScale) {
  // The item's own flag counts only for plain fills; for pictures and composites the textures
  // decide instead.
  bool fill = item.opaque && fillIsOpaque(item);
  if (auto* image = std::get_if<ImageFill>(&item.fill)) {
    const GlTexture* t = picture(image->path, item, contentScale);
    fill = t && t->opaque() && item.tint.a >= 1;
  }
  if (auto* both = std::get_if<CompositeFill>(&item.fill)) {  // two opaque paints blend to an opaque one
    const GlTexture *a = images_.texture(both->paint1, contentScale), *b = images_.texture(both->paint2, contentScale);
    fill = a && b && a->opaque() && b->opaque();
  }
  // Rounded rectangles and circles leave their corners uncovered and text leaves gaps, so only the
  // two full rectangles qualify. A translucent stroke would let the background through even over
  // an opaque fill.
  return fill && (item.shape == Shape::Rect || item.shape == Shape::Image) && item.alpha >= 1 &&
         item.blend == BlendMode::Normal && std::holds_alternative<NoFilter>(item.filter) &&
         (!item.stroke || item.strokeWidth <= 0 || item.stroke->a >= 1);
}

const GlTexture* ItemResolver::picture(const std::string& path, const DrawItem& item, float contentScale) {
  // The player's screenshots are drawn from a smaller decoding where they are drawn small.
  if (item.region.empty() && std::filesystem::path(path).is_absolute()) {
    const Affine& m = item.transform;
    // The lengths of the transformed axes give the size on screen whatever the rotation: 100
    // points at half size and contentScale 2 make 100 pixels.
    const float w = item.w * std::hypot(m.a, m.b) * contentScale, h = item.h * std::hypot(m.c, m.d) * contentScale;
    if (const GlTexture* t = thumbnails_.texture(path, w, h)) return t;
  }
  return images_.texture(path, contentScale);
}

std::optional<Quad> ItemResolver::resolve(const Viewport& viewport, const DrawItem& item) {
  Quad q;
  q.toPixels = canvasToPixels(viewport) * item.transform;
  q.w = item.w;
  q.h = item.h;
  q.alpha = item.alpha;
  q.blend = item.blend;
  // Resolving the textures happens here first, for pictures and composites; resolveFill() then
  // finds them in the cache.
  q.opaque = paintsOpaque(item, viewport.contentScale);
  q.key.overlayBlend = item.blend == BlendMode::Overlay;
  if (item.shape == Shape::Text) {
    // Text returns early, so it gets neither a stroke nor pixelation.
    if (!resolveText(q, item, viewport.contentScale)) return std::nullopt;
    return q;
  }
  if (item.shape == Shape::RoundedRect) q.radius = item.cornerRadius;
  // The shorter side decides: 80 by 40 gives a radius of 20.
  if (item.shape == Shape::Circle) q.radius = std::min(item.w, item.h) / 2;
  if (item.stroke && item.strokeWidth > 0) {
    q.key.stroke = true;
    q.strokeColor = premultiplied(*item.stroke);
    q.strokeWidth = item.strokeWidth;
  }
  // Has to come before pixelation, which reads the texture and coordinates set here.
  if (!resolveFill(q, item, viewport.contentScale)) return std::nullopt;
  if (auto* pixelate = std::get_if<PixelateFilter>(&item.filter); pixelate && pixelate->blockSize > 0) {
    q.key.pixelate = true;
    q.block = pixelate->blockSize;
    if (q.tex0 && item.w > 0) {
      // Picks the mipmap level where one texel is about one block. A texture 512 wide across 256
      // points has 2 texels a point, so a block of 8 spans 16 texels and gives level 4. Blocks
      // smaller than a texel would go negative and are held at 0.
      float texelsPerPoint = float(q.tex0->width()) * std::abs(q.uv[2] - q.uv[0]) / item.w;
      q.lod = std::max(0.f, std::log2(q.block * texelsPerPoint));
    }
  }
  return q;
}

bool ItemResolver::resolveFill(Quad& q, const DrawItem& item, float contentScale) {
  Color tint = premultiplied(item.tint);
  if (auto* solid = std::get_if<SolidFill>(&item.fill)) {
    q.key.fill = FillKind::Solid;
    q.color0 = premultiplied(solid->color);
  } else if (auto* gradient = std::get_if<GradientFill>(&item.fill)) {
    q.key.fill = FillKind::Gradient;
    q.color0 = premultiplied(gradient->from);
    q.color1 = premultiplied(gradient->to);
    q.axis = gradient->horizontal ? Vec2{1, 0} : Vec2{0, 1};
  } else if (auto* image = std::get_if<ImageFill>(&item.fill)) {
    q.key.fill = FillKind::Image;
    q.tex0 = picture(image->path, item, contentScale);
    q.color0 = tint;
  } else if (auto* both = std::get_if<CompositeFill>(&item.fill)) {
    q.key.fill = FillKind::Composite;
    q.key.effect = both->effect;
    q.tex0 = images_.texture(both->paint1, contentScale);
    q.tex1 = images_.texture(both->paint2, contentScale);
    // Both paints are asked for before either is tested, so one frame can note both as missed.
    if (!q.tex1) return false;
    q.color0 = tint;
  } else if (auto* noisy = std::get_if<NoiseFill>(&item.fill)) {
    q.key.fill = FillKind::Noise;
    q.tex0 = &noise();
    q.color0 = premultiplied(noisy->color1);
    q.color1 = premultiplied(noisy->color2);
    q.noiseCells = noisy->scale;
    q.noiseOffsetX = noisy->seed;
    q.noiseOffsetY = noisy->seed * kSeedSlope;
    // Leaves before the region mapping below, which is for pictures and composites only.
    return true;
  }
  if (q.key.fill == FillKind::Image || q.key.fill == FillKind::Composite) {
    if (!q.tex0) return false;
    mapRegion(q, item, *q.tex0);
  }
  return true;
}

bool ItemResolver::resolveText(Quad& q, const DrawItem& item, float contentScale) {
  if (item.text.empty()) return false;
  std::string key = textKey(item, contentScale);
  // Finding the entry also marks it as used, which keeps text that is still drawn from idling out.
  TextTexture* text = texts_.find(key);
  if (!text) {
    AlphaMask mask = fonts_.rasterize(item.text, item.textStyle, contentScale);
    // Drawn at the mask's own pixel size, which rounds measure()'s box up,
    // so that each of its pixels lands on one of the screen's.
    TextTexture made{{}, float(mask.width) / contentScale, float(mask.height) / contentScale};
    // The mask must hold exactly one coverage value a pixel, or the upload would read past its
    // end; otherwise the texture stays empty.
    if (mask.width > 0 && mask.height > 0 && mask.coverage.size() == size_t(mask.width) * mask.height)
      made.texture = GlTexture::fromTextMask(mask.width, mask.height, mask.coverage.data());
    // Even an empty result is stored, so that text without visible glyphs is not rasterised every
    // frame. The cost is one byte a pixel: a 200 by 50 mask counts as 10000.
    text = &texts_.insert(key, std::move(made), size_t(std::max(mask.width, 0)) * size_t(std::max(mask.height, 0)));
  }
  if (!text->texture) return false;
  q.key.fill = FillKind::Mask;
  q.tex0 = &text->texture;
  q.w = text->pointsWide;
  q.h = text->pointsHigh;
  Color ink = premultiplied(item.tint);
  if (auto* solid = std::get_if<SolidFill>(&item.fill)) {
    Color c = premultiplied(solid->color);
    // Both colours are premultiplied, so their product is as well: two alphas of 0.5 give 0.25.
    // With a fill that is not solid, the tint alone colours the text.
    ink = {ink.r * c.r, ink.g * c.g, ink.b * c.b, ink.a * c.a};
  }
  q.color0 = ink;
  mapRegion(q, item, *q.tex0);
  // Glyphs are drawn pixel for pixel: an unrotated, unscaled text sits on whole
  // pixels, or resampling would soften it.
  const Affine& m = q.toPixels;
  // At contentScale 2, text placed at 10.3 points starts at pixel 20.6 and moves to 21. Rotated,
  // mirrored or scaled text keeps its fraction.
  if (m.b == 0 && m.c == 0 && std::abs(m.a - contentScale) < 1e-4f && std::abs(m.d - contentScale) < 1e-4f) {
    q.toPixels.tx = std::round(m.tx);
    q.toPixels.ty = std::round(m.ty);
  }
  return true;
}

}  // namespace qv::platform
