#pragma once
// How well an ink reads over the built pictures it is set on: the contrast of
// two colours as relative luminance sets it, and its lowest over a part of a
// picture of the asset tree at each of its scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "drive/harness.hpp"
#include "engine/geometry.hpp"
#include "engine/services.hpp"
#include "platform/gl_images.hpp"
#include "platform/image_io.hpp"

namespace qv {

// 1 to 21.
inline double contrast(const Color& a, const Color& b) {
  auto luminance = [](const Color& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of a picture where lettering stands, in fractions of its width and height.
struct Band {
  double left, right, top, bottom;
};

// The lowest contrast of `ink`, laid at its alpha over each pixel of `band`,
// in the picture `name` at 1x, @2x and @4x. The band must be opaque.
inline double lowestContrast(const std::string& name, const Color& ink, Band band) {
  double lowest = 21;
  for (const char* suffix : {"", "@2x", "@4x"}) {
    const std::string drawn = *suffix ? platform::variantPath(name, suffix) : name;
    std::optional<RgbaImage> picture;
    for (const std::string& stored : storedPictureNames(drawn))
      if (std::filesystem::exists(drive::defaultAssetRoot() / stored))
        picture = platform::loadImage(drive::defaultAssetRoot() / stored);
    EXPECT_TRUE(picture) << drawn << " is not in the asset tree";
    if (!picture) return 0;
    const int w = picture->width, h = picture->height;
    for (int y = int(h * band.top); y < int(h * band.bottom); ++y)
      for (int x = int(w * band.left); x < int(w * band.right); ++x) {
        const uint8_t* p = &picture->pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
        EXPECT_EQ(p[3], 255) << drawn << " is not opaque at " << x << " " << y;
        if (p[3] != 255) return 0;
        const Color ground = Color::rgb(p[0], p[1], p[2]);
        auto over = [&](float i, float g) { return i * ink.a + g * (1 - ink.a); };
        const Color seen{over(ink.r, ground.r), over(ink.g, ground.g), over(ink.b, ground.b), 1};
        lowest = std::min(lowest, contrast(seen, ground));
      }
  }
  return lowest;
}

}  // namespace qv
