// Chapter 1's ring of bands (1_13): the brass card of the north vane, cut
// into five rings that turn on their own, on the lamp-lit desk.
//
// The card is drawn once in its own coordinates, the pivot at (0, 0), and each
// ring's picture shows the card through that ring's band alone, so that the
// rings turned alike make the whole card again, at whichever eighth they stand.
#include <array>
#include <cmath>
#include <numbers>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
// The rings as the level lays them out, innermost first; the outermost is `side` points across.
const qv::content::Layout::Rings& rings() {
  const qv::content::Level& level = art::content::level(1, 13);
  return art::content::needed(level.layout.rings, level, "layout.rings");
}
// What the level draws each ring at.
double side(std::size_t ring) {
  const auto& bands = rings().bands;
  return bands.at(ring).size * (rings().side - 1) / bands.back().size + 1;
}
std::size_t outermost() { return rings().bands.size() - 1; }
double outerRadius(std::size_t ring) { return side(ring) / 2; }
double innerRadius(std::size_t ring) { return ring == 0 ? 0 : outerRadius(ring - 1); }
constexpr double kCut = 0.6;  // half the saw's kerf between two rings

constexpr Rgb kBrassDark{104, 78, 40};
constexpr Rgb kEngraved{58, 40, 18};
constexpr Rgb kEnamel{168, 40, 20};  // the north point's red enamel

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
Point polar(double radius, double degrees) {
  return {radius * std::sin(radians(degrees)), -radius * std::cos(radians(degrees))};
}
std::string circle(double r, std::string_view attributes) {
  return cat("<circle cx=\"0\" cy=\"0\" r=\"", r, "\" ", attributes, "/>");
}

// Brass rubbed in circles round the pivot, like a turned dial.
std::string turnedBrass() {
  auto ramp = [](double dark, double light) {
    return cat(num((light - dark) / 255), " 0 0 0 ", num(dark / 255), "  ");
  };
  Rgb dark{150, 118, 68}, light{210, 180, 120};
  return cat("<filter id=\"brass\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" color-interpolation-filters=\"sRGB\">",
             "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.012 0.5\" numOctaves=\"3\" seed=\"13\"/>",
             "<feColorMatrix type=\"matrix\" values=\"", ramp(dark.r, light.r), ramp(dark.g, light.g),
             ramp(dark.b, light.b), "0 0 0 0 1\"/><feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter>",
             "<radialGradient id=\"lit\" cx=\"0.3\" cy=\"0.25\" r=\"0.9\">",
             "<stop offset=\"0\" stop-color=\"#fff6dc\" stop-opacity=\"0.32\"/>",
             "<stop offset=\"0.6\" stop-color=\"#fff6dc\" stop-opacity=\"0\"/>",
             "<stop offset=\"1\" stop-color=\"#1a0e04\" stop-opacity=\"0.35\"/></radialGradient>",
             "<radialGradient id=\"cap\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\"><stop offset=\"0\" "
             "stop-color=\"rgb(250,232,190)\"/>",
             "<stop offset=\"1\" stop-color=\"", css(kBrassDark), "\"/></radialGradient>");
}

// One point of the rose: a long or short blade split down its middle into a
// lit half and a shaded half; north's is red enamel, so the card has a top.
std::string blade(double degrees, double length, double width, bool north) {
  Point tip = polar(length, degrees), left = polar(width, degrees - 45), right = polar(width, degrees + 45);
  Rgb lit = north ? mix(kEnamel, {255, 200, 170}, 0.25) : mix(kEngraved, {200, 170, 110}, 0.35);
  Rgb shade = north ? mix(kEnamel, {30, 6, 2}, 0.35) : kEngraved;
  return cat("<path d=\"M0 0L", left.x, " ", left.y, "L", tip.x, " ", tip.y, "Z\" fill=\"", css(lit), "\"/>",
             "<path d=\"M0 0L", right.x, " ", right.y, "L", tip.x, " ", tip.y, "Z\" fill=\"", css(shade), "\"/>",
             "<path d=\"M", left.x, " ", left.y, "L", tip.x, " ", tip.y, "L", right.x, " ", right.y,
             "\" fill=\"none\" stroke=\"", css(kEngraved), "\" stroke-width=\"0.7\" stroke-linejoin=\"round\"/>");
}

// The whole card, pivot at (0, 0): plate, rings and degrees, names, the rose and the cap.
std::string card() {
  const double rim = outerRadius(outermost());
  std::string out = cat("<g transform=\"translate(", -rim, " ", -rim, ")\"><rect width=\"", 2 * rim, "\" height=\"",
                        2 * rim, "\" fill=\"#000\" filter=\"url(#brass)\"/></g>", circle(rim, "fill=\"url(#lit)\""));
  std::string lines;
  for (double r : {rim - 3.0, rim - 6.0, 124.0, 100.0, 92.0, 66.0, 40.0, 24.0})
    lines += circle(r, cat("fill=\"none\" stroke=\"", css(kEngraved), "\" stroke-width=\"", r > 120 ? 0.9 : 0.7, "\""));
  // The degrees: a tick every 5, longer every 10 and 30, numbered every 30.
  std::string ticks;
  for (int d = 0; d < 360; d += 5) {
    double from = d % 30 == 0 ? 111 : d % 10 == 0 ? 115 : 118;
    Point a = polar(from, d), b = polar(124, d);
    ticks += cat("M", a.x, " ", a.y, "L", b.x, " ", b.y);
  }
  lines += cat("<path d=\"", ticks, "\" stroke=\"", css(kEngraved), "\" stroke-width=\"0.8\"/>");
  for (int d = 0; d < 360; d += 30)
    lines += cat(
        "<g transform=\"rotate(", d, ")\">",
        text(std::to_string(d), {0, -102}, faces::garamond, 8.5, cat("fill=\"", css(kEngraved), "\""), "middle", 0.3),
        "</g>");
  // The four quarters' names on the outer band, and a lozenge between each two.
  const std::array<const char*, 4> names{"NORTH", "EAST", "SOUTH", "WEST"};
  for (int q = 0; q < 4; ++q) {
    lines += cat(
        "<g transform=\"rotate(", q * 90, ")\">",
        text(names[q], {0.6, -137.3}, faces::garamond, 14, "fill=\"rgb(240,214,160)\" opacity=\"0.6\"", "middle", 3),
        text(names[q], {0, -138}, faces::garamond, 14, cat("fill=\"", css(kEngraved), "\""), "middle", 3), "</g>");
    double between = q * 90 + 45;
    Point c = polar(141, between);
    lines += cat("<path transform=\"rotate(", between, " ", c.x, " ", c.y, ")\" d=\"M", c.x, " ", c.y - 6,
                 "l3 6 -3 6 -3 -6z\" fill=\"", css(kEngraved), "\"/>");
  }
  // The rose: long points at the quarters reaching the dial's inner ring, short ones between.
  std::string rose;
  for (int q = 0; q < 4; ++q) rose += blade(q * 90 + 45, 62, 9, false);
  for (int q = 0; q < 4; ++q) rose += blade(q * 90, 90, 13, q == 0);
  std::string cap = cat(circle(9, "fill=\"url(#cap)\" stroke=\"rgb(104,78,40)\" stroke-width=\"0.8\""),
                        "<path d=\"M-6 0H6\" stroke=\"", css(kEngraved), "\" stroke-width=\"1.4\"/>");
  return out + lines + rose + cap;
}

// The card through one ring's band, the ring's square picture centred on the pivot.
art::Recipe ring(std::size_t index) {
  const double s = side(index), inner = innerRadius(index), outer = outerRadius(index) - kCut;
  std::string band =
      inner > 0 ? cat("M", -outer, " 0a", outer, " ", outer, " 0 1 0 ", 2 * outer, " 0a", outer, " ", outer, " 0 1 0 ",
                      -2 * outer, " 0ZM", -(inner + kCut), " 0a", inner + kCut, " ", inner + kCut, " 0 1 0 ",
                      2 * (inner + kCut), " 0a", inner + kCut, " ", inner + kCut, " 0 1 0 ", -2 * (inner + kCut), " 0Z")
                : cat("M", -outer, " 0a", outer, " ", outer, " 0 1 0 ", 2 * outer, " 0a", outer, " ", outer, " 0 1 0 ",
                      -2 * outer, " 0Z");
  std::string defs =
      cat(turnedBrass(), "<clipPath id=\"band\"><path clip-rule=\"evenodd\" d=\"", band, "\"/></clipPath>");
  // The saw's edge catches the lamp on the band's outer rim.
  std::string edge =
      circle(outer - 0.4, "fill=\"none\" stroke=\"rgb(250,230,180)\" stroke-width=\"0.6\" opacity=\"0.5\"");
  std::string body =
      cat("<g transform=\"translate(", s / 2, " ", s / 2, ")\"><g clip-path=\"url(#band)\">", card(), edge, "</g></g>");
  return art::picture(cat("images/1_13/", index + 1, ".png"), s, s, document(s, s, defs, body));
}

// The desk under the card: wood in the lamp's pool, and the card's shadow.
art::Recipe desk() {
  const Point pivot{kWidth / 2 + rings().centre.x, kHeight / 2 + rings().centre.y};
  std::string defs = cat(woodFilter("wood", {30, 17, 11}, {86, 52, 32}, 113), grainFilter("grain", 0.08, 114),
                         vignette("edge", {4, 2, 1}, 0.85),
                         "<radialGradient id=\"lamp\" cx=\"0.3\" cy=\"0.22\" r=\"0.8\">"
                         "<stop offset=\"0\" stop-color=\"rgb(255,196,120)\" stop-opacity=\"0.3\"/>"
                         "<stop offset=\"0.6\" stop-color=\"rgb(255,170,90)\" stop-opacity=\"0.05\"/>"
                         "<stop offset=\"1\" stop-color=\"rgb(255,170,90)\" stop-opacity=\"0\"/></radialGradient>",
                         "<filter id=\"shadow\" x=\"-0.3\" y=\"-0.3\" width=\"1.6\" height=\"1.6\"><feGaussianBlur "
                         "stdDeviation=\"6\"/></filter>");
  std::string body =
      cat("<g filter=\"url(#grain)\"><rect width=\"", kWidth, "\" height=\"", kHeight, "\" filter=\"url(#wood)\"/>",
          "<rect width=\"", kWidth, "\" height=\"", kHeight, "\" fill=\"url(#lamp)\"/>",
          // The card's shadow, and darker under it, where the cuts show through.
          "<circle cx=\"", pivot.x + 4, "\" cy=\"", pivot.y + 8, "\" r=\"", outerRadius(outermost()),
          "\" fill=\"rgb(6,3,2)\" opacity=\"0.75\" filter=\"url(#shadow)\"/>", "<circle cx=\"", pivot.x, "\" cy=\"",
          pivot.y, "\" r=\"", outerRadius(outermost()) - 1, "\" fill=\"rgb(12,7,4)\"/>", "<rect width=\"", kWidth,
          "\" height=\"", kHeight, "\" fill=\"url(#edge)\"/></g>");
  return art::picture("images/1_13/bg.jpg", kWidth, kHeight, document(kWidth, kHeight, defs, body), art::Format::Jpeg);
}

}  // namespace

std::vector<art::Recipe> levelPicturesRing() {
  std::vector<art::Recipe> all{desk()};
  for (std::size_t i = 0; i < rings().bands.size(); ++i) all.push_back(ring(i));
  return all;
}
