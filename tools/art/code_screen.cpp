// The station computer's screen: the dark glass its text is drawn on, the
// raster laid over it with an overlay blend, and the bands of light that sweep
// down it. The game draws the text itself; these only give it a tube to live in.
//
// The pictures are 384 x 658 points, centred on the 320 x 480 canvas, so they
// fill every phone's screen.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures.hpp"
#include "recipe.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;
using art::Format;
using art::Recipe;

constexpr double kWidth = 384, kHeight = 658;
constexpr double kScanHeight = 24;

constexpr Rgb kPhosphorGreen{4, 249, 0};
constexpr Rgb kPhosphorRed{255, 0, 0};

std::string stop(double offset, Rgb colour, double opacity = 1) {
  return cat("<stop offset=\"", offset, "\" stop-color=\"", css(colour), "\" stop-opacity=\"", opacity, "\"/>");
}

std::string fullRect(std::string_view attributes) {
  return cat("<rect width=\"", kWidth, "\" height=\"", kHeight, "\" ", attributes, "/>");
}

// --- The raster --------------------------------------------------------------
//
// Grey about the middle: under an overlay blend 50% grey leaves the screen as
// it is, darker greys shade it and lighter ones lift it. One beam line every
// two points, drawn as a wave so that the larger sizes show soft lines rather
// than hard stripes; at 1x the wave falls on exactly one light and one dark row.

constexpr double kLinePitch = 2;

std::string interlacing() {
  constexpr double kMiddle = 0.47, kDepth = 0.17;
  constexpr int kSamples = 16;
  std::string wave;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples;
    const double grey = 255 * (kMiddle + kDepth * std::sin(2 * std::numbers::pi * t));
    wave += stop(t, {grey, grey, grey});
  }
  const std::string defs =
      cat("<linearGradient id=\"lines\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" "
          "y2=\"",
          kLinePitch, "\" spreadMethod=\"repeat\">", wave, "</linearGradient>",
          // The glass bulges toward the viewer: a touch brighter at its heart...
          "<radialGradient id=\"heart\" cx=\"0.5\" cy=\"0.47\" r=\"0.5\">", stop(0, {255, 255, 255}, 0.1),
          stop(1, {255, 255, 255}, 0), "</radialGradient>",
          // ...and falling away into shade at its corners.
          vignette("corners", {0, 0, 0}, 0.42));
  return document(
      kWidth, kHeight, defs,
      cat(fullRect("fill=\"url(#lines)\""), fullRect("fill=\"url(#heart)\""), fullRect("fill=\"url(#corners)\"")));
}

// --- The sweep ---------------------------------------------------------------
//
// A band of light whose brightness falls off as a bell from its middle row,
// with a narrow hot core over a wide soft halo, like the glow of a beam.

std::string scanLine(Rgb light) {
  constexpr int kSamples = 48;                  // fine enough that the narrow core stays round at @4x
  constexpr double kCore = 0.045, kHalo = 0.2;  // widths as fractions of the height
  std::string profile;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples, d = t - 0.5;
    const double alpha = 0.55 * std::exp(-d * d / (2 * kCore * kCore)) + 0.35 * std::exp(-d * d / (2 * kHalo * kHalo));
    // The ends reach exactly nothing, so the band has no edge of its own.
    const double edge = std::min(1.0, std::min(t, 1 - t) * 8);
    profile += stop(t, light, alpha * edge);
  }
  const std::string defs =
      cat("<linearGradient id=\"band\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">", profile, "</linearGradient>");
  return document(kWidth, kScanHeight, defs,
                  cat("<rect width=\"", kWidth, "\" height=\"", kScanHeight, "\" fill=\"url(#band)\"/>"));
}

// --- The glass ---------------------------------------------------------------
//
// Black glass, lit faintly from behind by the phosphor: a soft glow at the
// centre, corners that sink to black, and a fine grain of lit specks. It stays
// dark enough that text of size 8 in full phosphor reads crisply over all of it.

struct Glass {
  const char* path;
  Format format;
  Rgb deep;      // the glass at its edges
  Rgb glow;      // the light at its centre
  Rgb phosphor;  // the colour of the grain
  int seed;
};

constexpr Glass kGreenGlass{"images/1_18/code.jpg", Format::Jpeg, {2, 6, 3}, {9, 27, 13}, kPhosphorGreen, 18};
constexpr Glass kRedGlass{"images/1_26/bg.png", Format::Png, {6, 2, 2}, {26, 7, 6}, kPhosphorRed, 26};

// Specks of phosphor wherever the noise runs high, at most a few percent lit.
std::string grain(const Glass& glass) {
  const Rgb p = glass.phosphor;
  return cat("<filter id=\"grain\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" ", "color-interpolation-filters=\"sRGB\">",
             "<feTurbulence type=\"fractalNoise\" baseFrequency=\"1.1\" numOctaves=\"2\" seed=\"", glass.seed, "\"/>",
             "<feColorMatrix type=\"matrix\" values=\"0 0 0 0 ", p.r / 255, "  0 0 0 0 ", p.g / 255, "  0 0 0 0 ",
             p.b / 255, "  0.22 0 0 0 -0.085\"/></filter>");
}

std::string glassSvg(const Glass& glass) {
  const std::string defs =
      cat("<radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.47\" r=\"0.62\">", stop(0, glass.glow),
          stop(0.55, mix(glass.deep, glass.glow, 0.4)), stop(1, glass.deep), "</radialGradient>", grain(glass),
          // The grain is finest where the glass is lit, and dies out toward the rim.
          "<radialGradient id=\"grainFade\" cx=\"0.5\" cy=\"0.47\" r=\"0.6\">", stop(0, {255, 255, 255}),
          stop(1, {255, 255, 255}, 0.35), "</radialGradient>",
          "<mask id=\"grainMask\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"", kWidth, "\" height=\"",
          kHeight, "\">", fullRect("fill=\"url(#grainFade)\""), "</mask>", vignette("corners", {0, 0, 0}, 0.85));
  return document(kWidth, kHeight, defs,
                  cat(fullRect("fill=\"url(#glow)\""), "<g mask=\"url(#grainMask)\">",
                      fullRect("filter=\"url(#grain)\""), "</g>", fullRect("fill=\"url(#corners)\"")));
}

}  // namespace

std::vector<Recipe> codeScreenPictures() {
  return {
      art::picture("images/1_18/interlacing.png", kWidth, kHeight, interlacing()),
      art::picture("images/scan_line.png", kWidth, kScanHeight, scanLine(kPhosphorGreen)),
      art::picture("images/scan_line_red.png", kWidth, kScanHeight, scanLine(kPhosphorRed)),
      art::picture(kGreenGlass.path, kWidth, kHeight, glassSvg(kGreenGlass), kGreenGlass.format),
      art::picture(kRedGlass.path, kWidth, kHeight, glassSvg(kRedGlass), kRedGlass.format),
  };
}
