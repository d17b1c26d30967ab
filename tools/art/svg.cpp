#include "svg.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace art::svg {

std::string css(Rgb c) {
  auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return cat("rgb(", channel(c.r), ",", channel(c.g), ",", channel(c.b), ")");
}

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

std::string num(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string s = buffer;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string document(double width, double height, std::string_view defs, std::string_view body) {
  return cat("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", width, "\" height=\"", height, "\" viewBox=\"0 0 ",
             width, " ", height, "\"><defs>", defs, "</defs>", body, "</svg>");
}

namespace {

// A colour matrix row that maps the noise's red channel from `from` to `to`.
std::string ramp(double from, double to) { return cat(num((to - from) / 255), " 0 0 0 ", num(from / 255), "  "); }

}  // namespace

// Wood and paper compute their colours in sRGB, so that they are the colours asked for.
std::string woodFilter(std::string_view id, Rgb dark, Rgb light, int seed) {
  // Long fibres: fine across the grain, slow along it.
  return cat("<filter id=\"", id, "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" ",
             "color-interpolation-filters=\"sRGB\">",
             "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.16 0.004\" numOctaves=\"4\" "
             "seed=\"",
             seed, "\"/>", "<feColorMatrix type=\"matrix\" values=\"", ramp(dark.r, light.r), ramp(dark.g, light.g),
             ramp(dark.b, light.b), "0 0 0 0 1\"/>", "<feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter>");
}

std::string paperFilter(std::string_view id, int seed) {
  // Mottled light and shade, multiplied into the paper's own colour.
  return cat("<filter id=\"", id, "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" ",
             "color-interpolation-filters=\"sRGB\">",
             "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.012\" numOctaves=\"5\" "
             "seed=\"",
             seed, "\"/>",
             "<feColorMatrix type=\"matrix\" values=\"0.25 0 0 0 0.8  0.25 0 0 0 0.79  "
             "0.25 0 0 0 0.76  0 0 0 0 1\"/>",
             "<feBlend in=\"SourceGraphic\" mode=\"multiply\"/>",
             "<feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter>");
}

std::string inkFilter(std::string_view id, int seed) {
  return cat("<filter id=\"", id, "\"><feTurbulence type=\"fractalNoise\" baseFrequency=\"0.9\" ",
             "numOctaves=\"2\" seed=\"", seed, "\" result=\"n\"/>",
             "<feDisplacementMap in=\"SourceGraphic\" in2=\"n\" scale=\"0.7\" ",
             "xChannelSelector=\"R\" yChannelSelector=\"G\"/></filter>");
}

std::string glowFilter(std::string_view id, double radius, double strength) {
  // The region is relative to the shape's box, so give a flat shape some height.
  return cat("<filter id=\"", id, "\" x=\"-0.5\" y=\"-0.5\" width=\"2\" height=\"2\">",
             "<feGaussianBlur in=\"SourceGraphic\" stdDeviation=\"", radius, "\"/>",
             "<feComponentTransfer result=\"g\"><feFuncA type=\"linear\" slope=\"", strength,
             "\"/></feComponentTransfer>",
             "<feMerge><feMergeNode in=\"g\"/><feMergeNode in=\"SourceGraphic\"/></feMerge>", "</filter>");
}

std::string grainFilter(std::string_view id, double amount, int seed) {
  // Noise about mid grey, laid over with "overlay": a grey of 0.5 changes
  // nothing, so the grain adds texture without lifting the blacks.
  std::string row = cat(num(amount * 4), " 0 0 0 ", num(0.5 - amount * 2), "  ");
  return cat("<filter id=\"", id, "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" ",
             "color-interpolation-filters=\"sRGB\">",
             "<feTurbulence type=\"fractalNoise\" baseFrequency=\"1.5\" numOctaves=\"2\" seed=\"", seed, "\"/>",
             "<feColorMatrix type=\"matrix\" values=\"", row, row, row, "0 0 0 0 1\" result=\"g\"/>",
             "<feBlend in=\"SourceGraphic\" in2=\"g\" mode=\"overlay\"/>",
             "<feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter>");
}

std::string vignette(std::string_view id, Rgb edge, double opacity) {
  return cat("<radialGradient id=\"", id, "\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\">", "<stop offset=\"0.45\" stop-color=\"",
             css(edge), "\" stop-opacity=\"0\"/>", "<stop offset=\"1\" stop-color=\"", css(edge), "\" stop-opacity=\"",
             opacity, "\"/></radialGradient>");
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

std::string polyline(const std::vector<Point>& points) {
  std::string d;
  for (std::size_t i = 0; i < points.size(); ++i) d += cat(i == 0 ? "M" : " L", points[i].x, " ", points[i].y);
  return d;
}

std::string areaBelow(const std::vector<Point>& line, double bottom) {
  return cat(polyline(line), " L", line.back().x, " ", bottom, " L", line.front().x, " ", bottom, " Z");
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

std::string escape(std::string_view content) {
  std::string out;
  for (char c : content) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string text(std::string_view content, Point at, Face face, double size, std::string_view attributes,
                 std::string_view anchor, double tracking) {
  return cat("<text x=\"", at.x, "\" y=\"", at.y, "\" font-family=\"", face.family, "\" font-weight=\"", face.weight,
             "\" font-size=\"", size, "\" text-anchor=\"", anchor, "\" letter-spacing=\"", tracking, "\" ", attributes,
             ">", escape(content), "</text>");
}

}  // namespace art::svg
