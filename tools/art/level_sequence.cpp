// Chapter 1's sequence locks: the flash photograph of the instrument wall
// (1_17), the circles that mark and flash a press, the hidden zones' block,
// and the flat circle the compass buttons are made of (1_25).
//
// The photograph is 384 x 658 points; the level places its zones at offsets
// from the screen's middle, which is (192, 329) here, and each instrument is
// drawn over its own zone, as the content lays the zones out.
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};
Point fromMiddle(double dx, double dy) { return {kMiddle.x + dx, kMiddle.y + dy}; }

// The wall's zones in the order of the round, one instrument over each.
using Zone = qv::content::Layout::Zone;
const std::vector<Zone>& zones() {
  const std::vector<Zone>& all = art::content::level(1, 17).layout.zones;
  if (all.size() != 5) throw std::runtime_error("level 17's wall has five instruments, one for each of five zones");
  return all;
}
// A point on the zone's upright middle line, `dy` below its middle.
Point inZone(const Zone& zone, double dy) { return fromMiddle(zone.at.x, zone.at.y + dy); }

constexpr Rgb kEngraved{58, 40, 18};
constexpr Rgb kBlack{18, 16, 15};
constexpr Rgb kWall{52, 66, 66};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }
Point polar(Point c, double r, double degrees) {
  return {c.x + r * std::sin(radians(degrees)), c.y - r * std::cos(radians(degrees))};
}
std::string circleAt(Point c, double r, std::string_view attributes) {
  return cat("<circle cx=\"", c.x, "\" cy=\"", c.y, "\" r=\"", r, "\" ", attributes, "/>");
}
std::string rectAt(double x, double y, double w, double h, std::string_view attributes) {
  return cat("<rect x=\"", x, "\" y=\"", y, "\" width=\"", w, "\" height=\"", h, "\" ", attributes, "/>");
}

// An engraved brass name plate under an instrument, with its two screws.
std::string plate(std::string_view name, Point centre, double width) {
  const double h = 15;
  return cat(rectAt(centre.x - width / 2, centre.y - h / 2, width, h,
                    "rx=\"2\" fill=\"url(#brassPlate)\" stroke=\"rgb(92,68,34)\" stroke-width=\"0.7\""),
             circleAt({centre.x - width / 2 + 5, centre.y}, 1.6, "fill=\"rgb(120,92,50)\""),
             circleAt({centre.x + width / 2 - 5, centre.y}, 1.6, "fill=\"rgb(120,92,50)\""),
             text(name, {centre.x, centre.y + 3.6}, faces::garamond, 9.5, cat("fill=\"", css(kEngraved), "\""),
                  "middle", 1.6));
}

// The ticks of a dial from `from` to `to` degrees, every `step`, the longer every `major`.
std::string dialTicks(Point c, double r, double from, double to, double step, int major, double width) {
  std::string d;
  int i = 0;
  for (double a = from; a <= to + 0.01; a += step, ++i) {
    Point p = polar(c, r, a), q = polar(c, r - (i % major == 0 ? 7 : 4), a);
    d += cat("M", p.x, " ", p.y, "L", q.x, " ", q.y);
  }
  return cat("<path d=\"", d, "\" stroke=\"", css(kBlack), "\" stroke-width=\"", width, "\"/>");
}

std::string needle(Point c, double length, double degrees, Rgb colour) {
  Point tip = polar(c, length, degrees), tail = polar(c, length * 0.25, degrees + 180);
  Point l = polar(c, 2.2, degrees - 90), r = polar(c, 2.2, degrees + 90);
  return cat("<path d=\"M", tail.x, " ", tail.y, "L", l.x, " ", l.y, "L", tip.x, " ", tip.y, "L", r.x, " ", r.y,
             "Z\" fill=\"", css(colour), "\"/>", circleAt(c, 3, "fill=\"url(#brassPlate)\""));
}

// A round instrument in a brass bezel: white face, glass catching the flash.
std::string roundFace(Point c, double r) {
  return cat(circleAt(c, r + 5, "fill=\"url(#bezel)\""), circleAt(c, r, "fill=\"rgb(236,230,214)\""),
             circleAt(c, r, "fill=\"url(#faceShade)\""));
}
std::string glass(Point c, double r) {
  return cat("<ellipse cx=\"", c.x - r * 0.45, "\" cy=\"", c.y - r * 0.5, "\" rx=\"", r * 0.26, "\" ry=\"", r * 0.13,
             "\" transform=\"rotate(-40 ", c.x - r * 0.45, " ", c.y - r * 0.5, ")\" fill=\"#fff\" opacity=\"0.4\"/>");
}

// Zone 1: the aneroid barometer.
std::string barometer(const Zone& zone) {
  Point c = inZone(zone, -4);
  double r = 44;
  std::string out = roundFace(c, r) + dialTicks(c, r - 4, -135, 135, 6.75, 5, 0.7);
  const std::array<const char*, 3> words{"RAIN", "CHANGE", "FAIR"};
  for (int i = 0; i < 3; ++i) {
    Point at = polar(c, r - 22, -90 + 90 * i);
    out += text(words[i], {at.x, at.y + 2.5}, faces::garamond, 6, cat("fill=\"", css(kBlack), "\""), "middle", 0.8);
  }
  out += needle(c, r - 8, 28, kBlack) + glass(c, r);
  return out + plate("BAROMETER", inZone(zone, 58), 96);
}

// Zone 2: the thermometer on its board, the column half way up.
std::string thermometer(const Zone& zone) {
  Point top = inZone(zone, -82);
  const double w = 46, h = 150;
  std::string out = rectAt(top.x - w / 2, top.y, w, h,
                           "rx=\"4\" fill=\"url(#boxwood)\" stroke=\"rgb(70,48,24)\" stroke-width=\"0.8\"");
  std::string ticks;
  for (int i = 0; i <= 24; ++i) {
    double y = top.y + 14 + i * 4.8;
    ticks += cat("M", top.x - 6, " ", y, "h", i % 4 == 0 ? -9 : -5);
  }
  out += cat("<path d=\"", ticks, "\" stroke=\"", css(kBlack), "\" stroke-width=\"0.6\"/>");
  for (int i = 0; i <= 6; ++i)
    out += text(std::to_string(40 - 10 * i), {top.x + 13, top.y + 16.5 + i * 19.2}, faces::garamond, 6.5,
                cat("fill=\"", css(kBlack), "\""), "middle");
  out += rectAt(top.x - 3, top.y + 8, 6, h - 26,
                "rx=\"3\" fill=\"rgb(232,236,236)\" stroke=\"rgb(150,150,150)\" stroke-width=\"0.5\"");
  out += rectAt(top.x - 1.3, top.y + 80, 2.6, h - 90, "fill=\"rgb(190,30,20)\"");
  out += circleAt({top.x, top.y + h - 12}, 6, "fill=\"rgb(190,30,20)\" stroke=\"rgb(120,20,12)\" stroke-width=\"0.6\"");
  out += rectAt(top.x - 1.8, top.y + 9, 1.2, h - 30, "fill=\"#fff\" opacity=\"0.7\"");
  return out + plate("THERMOMETER", inZone(zone, 78), 106);
}

// Zone 3: the rain gauge: a copper can with its measuring glass on a shelf.
std::string rainGauge(const Zone& zone) {
  Point base = inZone(zone, 17);
  std::string out = rectAt(base.x - 44, base.y, 88, 6, "fill=\"rgb(60,44,30)\"");
  out += cat("<path d=\"M", base.x - 40, " ", base.y - 70,
             "h40l-4 70h-32z\" fill=\"url(#copper)\" stroke=\"rgb(80,40,20)\" stroke-width=\"0.8\"/>", "<ellipse cx=\"",
             base.x - 20, "\" cy=\"", base.y - 70,
             "\" rx=\"20\" ry=\"4\" fill=\"rgb(60,30,16)\" stroke=\"rgb(200,130,80)\" stroke-width=\"0.8\"/>",
             "<path d=\"M", base.x - 30, " ", base.y - 44, "h20\" stroke=\"rgb(80,40,20)\" stroke-width=\"0.7\"/>");
  // The glass: graduated, a finger of rain in it.
  std::string grads;
  for (int i = 0; i < 10; ++i) grads += cat("M", base.x + 12, " ", base.y - 8 - i * 6, "h", i % 5 == 0 ? 8 : 5);
  out += cat(
      rectAt(base.x + 8, base.y - 64, 22, 64,
             "rx=\"2\" fill=\"rgb(200,220,224)\" opacity=\"0.35\" stroke=\"rgb(220,236,240)\" stroke-width=\"0.8\""),
      rectAt(base.x + 9, base.y - 22, 20, 21.5, "fill=\"rgb(120,160,180)\" opacity=\"0.55\""), "<path d=\"", grads,
      "\" stroke=\"rgb(30,40,44)\" stroke-width=\"0.6\"/>",
      rectAt(base.x + 10, base.y - 62, 2, 58, "fill=\"#fff\" opacity=\"0.6\""));
  return out + plate("RAIN GAUGE", inZone(zone, -71), 96);
}

// Zone 4: the station clock.
std::string stationClock(const Zone& zone) {
  Point c = inZone(zone, -7);
  double r = 27;
  std::string out = roundFace(c, r) + dialTicks(c, r - 2, 0, 354, 6, 5, 0.6);
  out += needle(c, r - 8, 300, kBlack) + needle(c, r - 4, 12, kBlack) + glass(c, r);
  return out + plate("CLOCK", inZone(zone, 35), 70);
}

// Zone 5: the wind dial: a half round of bearings, its pointer on the vane.
std::string windDial(const Zone& zone) {
  Point c = inZone(zone, 24);
  double r = 58;
  std::string face = cat("M", c.x - r, " ", c.y, "A", r, " ", r, " 0 0 1 ", c.x + r, " ", c.y, "Z");
  std::string out = cat("<path d=\"M", c.x - r - 5, " ", c.y + 3, "A", r + 5, " ", r + 5, " 0 0 1 ", c.x + r + 5, " ",
                        c.y + 3, "Z\" fill=\"url(#bezel)\"/>", "<path d=\"", face, "\" fill=\"rgb(236,230,214)\"/>",
                        "<path d=\"", face, "\" fill=\"url(#faceShade)\"/>");
  out += dialTicks(c, r - 3, -90, 90, 7.5, 3, 0.7);
  const std::array<const char*, 5> marks{"W", "NW", "N", "NE", "E"};
  for (int i = 0; i < 5; ++i) {
    Point at = polar(c, r - 17, -90 + 45 * i);
    if (i == 0 || i == 4) at.y -= 7;  // clear of the bezel's foot
    out += text(marks[i], {at.x, at.y + 3}, faces::garamond, 7.5, cat("fill=\"", css(kBlack), "\""), "middle");
  }
  out += needle(c, r - 10, 40, {150, 30, 20}) + glass({c.x, c.y - 10}, r * 0.7);
  return out + plate("WIND DIAL", inZone(zone, 38), 90);
}

// A hard shadow to the lower right: the flash stands by the camera, a little up and left.
std::string withShadow(std::string_view item) {
  return cat("<g transform=\"translate(5 7)\" filter=\"url(#hard)\" opacity=\"0.7\">", item, "</g>", item);
}

art::Recipe instrumentWall() {
  std::string defs =
      cat("<filter id=\"boards\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.3 0.02\" numOctaves=\"3\" seed=\"171\"/>",
          "<feColorMatrix values=\"0 0 0 0 ", num(kWall.r / 255), "  0 0 0 0 ", num(kWall.g / 255), "  0 0 0 0 ",
          num(kWall.b / 255), "  0 0 0 -0.9 0.75\"/></filter>",
          "<radialGradient id=\"flash\" cx=\"0.52\" cy=\"0.44\" r=\"0.62\">",
          "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0.5\"/><stop offset=\"0.45\" stop-color=\"#fff\" "
          "stop-opacity=\"0.12\"/>",
          "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0.75\"/></radialGradient>",
          "<filter id=\"hard\" x=\"-0.2\" y=\"-0.2\" width=\"1.4\" height=\"1.4\"><feColorMatrix values=\"0 0 0 0 0  0 "
          "0 0 0 0  0 0 0 0 0  0 0 0 1 0\"/>",
          "<feGaussianBlur stdDeviation=\"1.6\"/></filter>",
          "<linearGradient id=\"brassPlate\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
          "stop-color=\"rgb(236,206,140)\"/>",
          "<stop offset=\"1\" stop-color=\"rgb(170,132,70)\"/></linearGradient>",
          "<radialGradient id=\"bezel\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\"><stop offset=\"0\" "
          "stop-color=\"rgb(246,222,160)\"/>",
          "<stop offset=\"0.7\" stop-color=\"rgb(160,120,60)\"/><stop offset=\"1\" "
          "stop-color=\"rgb(90,64,30)\"/></radialGradient>",
          "<radialGradient id=\"faceShade\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0.75\" stop-color=\"#000\" "
          "stop-opacity=\"0\"/>",
          "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0.25\"/></radialGradient>",
          "<linearGradient id=\"boxwood\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" "
          "stop-color=\"rgb(180,140,90)\"/>",
          "<stop offset=\"0.5\" stop-color=\"rgb(222,190,140)\"/><stop offset=\"1\" "
          "stop-color=\"rgb(160,120,74)\"/></linearGradient>",
          "<linearGradient id=\"copper\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"><stop offset=\"0\" "
          "stop-color=\"rgb(120,58,30)\"/>",
          "<stop offset=\"0.35\" stop-color=\"rgb(230,150,96)\"/><stop offset=\"1\" "
          "stop-color=\"rgb(100,48,24)\"/></linearGradient>",
          grainFilter("grain", 0.08, 172));
  // Painted boards, their joints every 48 points, a conduit along them.
  std::string joints;
  for (double x = 24; x < kWidth; x += 48) joints += cat("M", x, " 0V", kHeight);
  std::string wall = cat(rectAt(0, 0, kWidth, kHeight, cat("fill=\"", css(kWall), "\"")),
                         rectAt(0, 0, kWidth, kHeight, "filter=\"url(#boards)\""), "<path d=\"", joints,
                         "\" stroke=\"rgb(20,26,26)\" stroke-width=\"1.2\" opacity=\"0.8\"/>");
  std::string conduit = cat(rectAt(38, 0, 7, kHeight, "fill=\"rgb(120,124,120)\""),
                            rectAt(39.5, 0, 2, kHeight, "fill=\"#fff\" opacity=\"0.3\""));
  // The station's enamel sign where the wall has no instrument.
  Point sign = fromMiddle(-60, -168);
  std::string enamel =
      cat(rectAt(sign.x - 46, sign.y - 30, 92, 60,
                 "rx=\"5\" fill=\"rgb(236,232,220)\" stroke=\"rgb(14,73,98)\" stroke-width=\"3\""),
          text("VEYLE RIDGE", {sign.x, sign.y - 8}, faces::garamond, 11, "fill=\"rgb(14,73,98)\"", "middle", 1.5),
          "<path d=\"M", sign.x - 30, " ", sign.y, "h60\" stroke=\"rgb(14,73,98)\" stroke-width=\"0.8\"/>",
          text("INSTRUMENTS", {sign.x, sign.y + 14}, faces::garamond, 8.5, "fill=\"rgb(14,73,98)\"", "middle", 1.8));
  const std::vector<Zone>& zone = zones();
  std::string items = withShadow(conduit) + withShadow(enamel) + withShadow(barometer(zone[0])) +
                      withShadow(thermometer(zone[1])) + withShadow(rainGauge(zone[2])) +
                      withShadow(stationClock(zone[3])) + withShadow(windDial(zone[4]));
  std::string body =
      cat("<g filter=\"url(#grain)\">", wall, items, rectAt(0, 0, kWidth, kHeight, "fill=\"url(#flash)\""), "</g>");
  return art::picture("images/1_17/bg.png", kWidth, kHeight, document(kWidth, kHeight, defs, body));
}

// The circle that marks a zone and flashes over a press: a bright ring with a
// faint fill and a soft glow, drawn large so that it stays crisp at any size.
art::Recipe pressCircle(std::string_view colour, Rgb rgb) {
  constexpr double kSide = 100;
  Point c{kSide / 2, kSide / 2};
  // A dark edge under the ring keeps a white one plain on a white dial.
  std::string defs = cat(glowFilter("glow", 3, 0.9),
                         "<filter id=\"edge\" x=\"-0.2\" y=\"-0.2\" width=\"1.4\" height=\"1.4\"><feGaussianBlur "
                         "stdDeviation=\"2\"/></filter>");
  std::string body =
      cat(circleAt(c, 43, "fill=\"none\" stroke=\"#000\" stroke-width=\"11\" opacity=\"0.55\" filter=\"url(#edge)\""),
          circleAt(c, 44, cat("fill=\"", css(rgb), "\" opacity=\"0.22\"")), "<g filter=\"url(#glow)\">",
          circleAt(c, 43, cat("fill=\"none\" stroke=\"", css(rgb), "\" stroke-width=\"7\"")), "</g>");
  return art::picture(cat("images/1_17/circle_", colour, ".png"), kSide, kSide, document(kSide, kSide, defs, body));
}

// What the hidden zones are made of: a flat block, never seen through the photograph.
art::Recipe blueBlock() {
  return art::picture("images/blue_block.png", 16, 16,
                      document(16, 16, "", rectAt(0, 0, 16, 16, cat("fill=\"", css(palette::steel), "\""))));
}

}  // namespace

std::vector<art::Recipe> levelPicturesSequence() {
  return {instrumentWall(),
          pressCircle("white", {246, 244, 236}),
          pressCircle("blue", {70, 160, 255}),
          pressCircle("gold", {226, 190, 112}),
          pressCircle("orange", palette::ember),
          blueBlock()};
}
