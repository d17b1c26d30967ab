#include "svg.hpp"

#include <array>
#include <cmath>

namespace art::svg {

namespace {

// A colour matrix row that maps the noise's red channel from `from` to `to`.
std::string ramp(double from, double to) { return cat(num((to - from) / 255), " 0 0 0 ", num(from / 255), "  "); }

const Region kBox{0, 0, 1, 1};

// Film grain's frequency in cycles a pixel.
constexpr double kGrainPerPixel = 1.5;

Element clipToShape() { return Element("feComposite").set("in2", "SourceAlpha").set("operator", "in"); }

}  // namespace

// Wood, paper and the tones compute their colours in sRGB, so that they are the colours asked for.
Filter twoTone(Rgb dark, Rgb light, std::string_view frequency, int octaves, int seed) {
  return {.steps = {noise(frequency, octaves, seed),
                    colourMatrix(cat(ramp(dark.r, light.r), ramp(dark.g, light.g), ramp(dark.b, light.b), "0 0 0 0 1")),
                    clipToShape()},
          .region = kBox,
          .srgb = true};
}

// Long fibres: fine across the grain, slow along it.
Filter woodFilter(Rgb dark, Rgb light, int seed) { return twoTone(dark, light, "0.16 0.004", 4, seed); }

Filter paperFilter(int seed) {
  // Mottled light and shade, multiplied into the paper's own colour.
  return {
      .steps = {noise("0.012", 5, seed), colourMatrix("0.25 0 0 0 0.8  0.25 0 0 0 0.79  0.25 0 0 0 0.76  0 0 0 0 1"),
                Element("feBlend").set("in", "SourceGraphic").set("mode", "multiply"), clipToShape()},
      .region = kBox,
      .srgb = true};
}

Filter inkFilter(int seed) {
  return {.steps = {noise("0.9", 2, seed).set("result", "n"), Element("feDisplacementMap")
                                                                  .set("in", "SourceGraphic")
                                                                  .set("in2", "n")
                                                                  .set("scale", 0.7)
                                                                  .set("xChannelSelector", "R")
                                                                  .set("yChannelSelector", "G")}};
}

Filter glowFilter(double radius, double strength) {
  // The region is relative to the shape's box, so give a flat shape some height.
  return {.steps = {blur(radius).set("in", "SourceGraphic"),
                    Element("feComponentTransfer")
                        .set("result", "g")
                        .add(Element("feFuncA").set("type", "linear").set("slope", strength)),
                    merge({"g", "SourceGraphic"})},
          .region = Region{-0.5, -0.5, 2, 2}};
}

Filter grainFilter(double amount, int seed) {
  // Noise about mid grey, laid over with "overlay": a grey of 0.5 changes
  // nothing, so the grain adds texture without lifting the blacks. Its
  // frequency is in pixels, so that the tooth is as fine at @4x as at 1x
  // rather than four times as coarse.
  std::string row = cat(num(amount * 4), " 0 0 0 ", num(0.5 - amount * 2), "  ");
  return {
      .steps = {pixelNoise(kGrainPerPixel, 2, seed), colourMatrix(cat(row, row, row, "0 0 0 0 1")).set("result", "g"),
                Element("feBlend").set("in", "SourceGraphic").set("in2", "g").set("mode", "overlay"), clipToShape()},
      .region = kBox,
      .srgb = true};
}

Filter softBlur(double radius, double margin) {
  return {.steps = {blur(radius)}, .region = Region{-margin, -margin, 1 + 2 * margin, 1 + 2 * margin}};
}

RadialGradient vignette(Rgb edge, double opacity) {
  return {.centre = {0.5, 0.5}, .radius = 0.75, .stops = {{0.45, edge, 0}, {1, edge, opacity}}};
}

RadialGradient nightEnamel(Plate plate) {
  if (plate == Plate::Round)
    return {.centre = {0.38, 0.32},
            .radius = 0.75,
            .stops = {{0, Rgb{24, 72, 94}}, {0.6, Rgb{6, 34, 50}}, {1, Rgb{0, 18, 28}}}};
  return {
      .centre = {0.3, 0.2}, .radius = 0.9, .stops = {{0, Rgb{22, 66, 88}}, {0.6, Rgb{6, 34, 50}}, {1, Rgb{0, 18, 28}}}};
}

LinearGradient enamelBezel(Plate plate) {
  const bool round = plate == Plate::Round;
  return {.to = round ? Point{1, 1} : Point{0.3, 1},
          .stops = {{0, Rgb{232, 204, 140}}, {round ? 0.45 : 0.5, Rgb{166, 132, 78}}, {1, Rgb{82, 60, 32}}}};
}

std::vector<Point> ridge(std::mt19937& rng, double x0, double x1, double y, int spans, double relief, double roughness,
                         int levels) {
  std::uniform_real_distribution<double> shift(-1, 1);
  std::vector<Point> line;
  for (int i = 0; i <= spans; ++i) line.push_back({x0 + (x1 - x0) * i / spans, y + relief * shift(rng)});
  relief *= roughness;
  for (int level = 0; level < levels; ++level) {
    std::vector<Point> finer;
    finer.reserve(line.size() * 2);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      finer.push_back(line[i]);
      finer.push_back({(line[i].x + line[i + 1].x) / 2, (line[i].y + line[i + 1].y) / 2 + relief * shift(rng)});
    }
    finer.push_back(line.back());
    line = std::move(finer);
    relief *= roughness;
  }
  return line;
}

Path areaBelow(const std::vector<Point>& line, double bottom) {
  return through(line).line({line.back().x, bottom}).line({line.front().x, bottom}).close();
}

std::vector<Star> starField(unsigned seed, double width, double height, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Star> stars;
  stars.reserve(count);
  for (int i = 0; i < count; ++i) {
    Point at{unit(rng) * width, unit(rng) * height};
    // Brightness falls steeply, as in the real sky: a few bright among many faint.
    double brightness = std::pow(unit(rng), 8);
    stars.push_back({at, 0.36 + 0.5 * brightness, 0.3 + 0.7 * brightness, unit(rng) < 0.14});
  }
  return stars;
}

std::span<const Face> allFaces() {
  static constexpr std::array list{faces::garamond, faces::courier, faces::mono, faces::monoExtraLight, faces::script};
  return list;
}

}  // namespace art::svg
