// The night outside the station, at three hours: the title's backgrounds.
//
// The picture is 440 x 658 points, centred on the 320 x 480 canvas, so the
// canvas point (x, y) lies at (x + 60, y + 89) here. Where the lettering and
// the buttons stand the sky is kept calm: no bright star, no mast.
#include <cmath>
#include <numbers>

#include "svg.hpp"
#include "timing.hpp"
#include "title.hpp"

namespace art::title {
namespace {

using namespace svg;

constexpr double kWidth = 440, kHeight = 658;

struct Rect {
  double left, top, right, bottom;
  bool holds(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};
// The lettering, and the column of buttons, with room for their glow.
constexpr Rect kLettering{96, 160, 344, 268};
constexpr Rect kButtons{166, 296, 274, 575};

// The sky turns about a pole above the top left, so the stars stand a little
// differently at each hour of the one night; the band of light swings west.
constexpr Point kPole{-170, -300};

struct Hour {
  const char* path;
  Rgb zenith, middle, low, horizon;  // the sky from the top down to the ridges
  Rgb glow;                          // light below the horizon
  double glowX, glowOpacity;
  double skyTurn;                               // degrees the sky has turned since dusk
  double faintest;                              // stars dimmer than this are lost in the sky's light
  double starLight;                             // how bright the stars are at all
  double bandLight;                             // the faint band of light across the sky
  double bandX, bandTilt;                       // where the band meets the horizon, and its lean in degrees
  Rgb far, farther, middleRidge, near, ground;  // ridges, back to front; the mast stands on the ground
  double mist;                                  // opacity of the mist in the valleys
  double vaneTurn;                              // the vane's heading: 1 points right, -1 left, 0 at us
};

constexpr Hour kHours[] = {
    // Late dusk: the last ember of the day low in the west, few stars yet.
    {"images/bg1.jpg",
     {2, 11, 22},
     {5, 30, 48},
     {18, 62, 80},
     {112, 84, 70},
     {255, 85, 20},
     120,
     0.55,
     0,
     0.3,
     0.85,
     0.2,
     120,
     -10,
     {70, 72, 84},
     {46, 52, 64},
     {30, 36, 48},
     {13, 18, 26},
     {3, 6, 10},
     0.2,
     1},
    // Deep night: the whole sky out, the band of light at its clearest.
    {"images/bg2.jpg",
     {1, 7, 15},
     {0, 22, 37},
     {8, 44, 62},
     {18, 58, 76},
     {41, 140, 170},
     230,
     0.1,
     -10,
     0.0,
     1.0,
     0.45,
     110,
     -16,
     {28, 44, 58},
     {20, 34, 46},
     {12, 24, 34},
     {6, 12, 19},
     {2, 5, 8},
     0.14,
     -0.35},
    // Before dawn: steel-blue light rising in the east, the stars going out.
    {"images/bg3.jpg",
     {3, 15, 28},
     {9, 38, 58},
     {30, 76, 100},
     {92, 130, 150},
     {150, 190, 210},
     340,
     0.45,
     -20,
     0.18,
     0.85,
     0.25,
     95,
     -22,
     {74, 92, 108},
     {54, 70, 86},
     {34, 48, 62},
     {15, 24, 34},
     {3, 7, 12},
     0.26,
     -1},
};

constexpr double kHorizon = 478;             // where the sky meets the far ridges
constexpr double kSkyFloor = kHorizon + 60;  // the sky's layers reach down behind the ridges

Point turned(Point p, double degrees) {
  double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  double dx = p.x - kPole.x, dy = p.y - kPole.y;
  return {kPole.x + dx * c - dy * s, kPole.y + dx * s + dy * c};
}

// Each layer returns its shapes and adds what they use to `defs`.
std::string sky(const Hour& hour, std::string& defs) {
  auto stop = [](double offset, Rgb colour) {
    return cat("<stop offset=\"", offset, "\" stop-color=\"", css(colour), "\"/>");
  };
  defs +=
      cat("<linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">", stop(0, hour.zenith),
          stop(0.38, hour.middle), stop(0.64, hour.low), stop(kHorizon / kHeight, hour.horizon), stop(1, hour.horizon),
          "</linearGradient>", "<radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">",
          "<stop offset=\"0\" stop-color=\"", css(hour.glow), "\" stop-opacity=\"", hour.glowOpacity,
          "\"/><stop offset=\"0.45\" stop-color=\"", css(hour.glow), "\" stop-opacity=\"", hour.glowOpacity * 0.35,
          "\"/><stop offset=\"1\" stop-color=\"", css(hour.glow), "\" stop-opacity=\"0\"/></radialGradient>");
  return cat("<rect width=\"", kWidth, "\" height=\"", kHeight, "\" fill=\"url(#sky)\"/>", "<ellipse cx=\"", hour.glowX,
             "\" cy=\"", kHorizon + 24, "\" rx=\"360\" ry=\"150\" fill=\"url(#glow)\"/>");
}

// Soft high haze, strongest low in the sky, as over a valley at night.
std::string haze(const Hour& hour, std::string& defs) {
  Rgb tint = mix(hour.low, palette::steel, 0.5);
  defs += cat("<filter id=\"haze\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
              "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.0045 0.011\" numOctaves=\"4\" "
              "seed=\"7\"/>",
              "<feColorMatrix type=\"matrix\" values=\"0 0 0 0 ", tint.r / 255, "  0 0 0 0 ", tint.g / 255,
              "  0 0 0 0 ", tint.b / 255, "  1.3 0 0 0 -0.52\"/></filter>",
              "<linearGradient id=\"hazeFade\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
              "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0\"/>",
              "<stop offset=\"0.75\" stop-color=\"#fff\" stop-opacity=\"0.6\"/>",
              "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0.45\"/></linearGradient>",
              "<mask id=\"hazeMask\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"", kWidth, "\" height=\"",
              kSkyFloor, "\"><rect width=\"", kWidth, "\" height=\"", kSkyFloor, "\" fill=\"url(#hazeFade)\"/></mask>");
  return cat("<g mask=\"url(#hazeMask)\"><rect width=\"", kWidth, "\" height=\"", kSkyFloor,
             "\" filter=\"url(#haze)\"/></g>");
}

// The band as a line on the picture: its centre at height y.
double bandCentre(const Hour& hour, double y) {
  return hour.bandX + (kHorizon - y) * std::tan(hour.bandTilt * std::numbers::pi / 180);
}

// A faint band of light, mottled, rising from the western horizon on the left.
std::string band(const Hour& hour, std::string& defs) {
  defs += cat("<filter id=\"bandLight\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
              "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.016 0.028\" numOctaves=\"5\" "
              "seed=\"23\"/>",
              "<feColorMatrix type=\"matrix\" values=\"0 0 0 0 0.8  0 0 0 0 0.87  0 0 0 0 0.95  "
              "1.1 0 0 0 -0.22\"/></filter>",
              "<filter id=\"bandSoft\" x=\"-1\" y=\"-0.5\" width=\"3\" height=\"2\">",
              "<feGaussianBlur stdDeviation=\"28\"/></filter>",
              "<mask id=\"bandMask\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"", kWidth, "\" height=\"",
              kSkyFloor, "\"><rect x=\"", hour.bandX - 34, "\" y=\"-200\" width=\"68\" ", "height=\"", kHorizon + 200,
              "\" fill=\"#fff\" filter=\"url(#bandSoft)\" transform=\"rotate(", hour.bandTilt, " ", hour.bandX, " ",
              kHorizon, ")\"/></mask>");
  return cat("<g mask=\"url(#bandMask)\" opacity=\"", hour.bandLight, "\"><rect width=\"", kWidth, "\" height=\"",
             kSkyFloor, "\" filter=\"url(#bandLight)\"/></g>");
}

std::string stars(const Hour& hour, std::string& defs) {
  defs +=
      "<radialGradient id=\"halo\"><stop offset=\"0\" stop-color=\"#dfeaff\" "
      "stop-opacity=\"0.3\"/><stop offset=\"1\" stop-color=\"#dfeaff\" "
      "stop-opacity=\"0\"/></radialGradient>";
  // Drawn about the pole on a square wide enough for every turn of the sky.
  constexpr double kReach = 1150;
  std::string body;
  for (const Star& star : starField(1977, 2 * kReach, 2 * kReach, 40000)) {
    Point at = turned({star.at.x + kPole.x - kReach, star.at.y + kPole.y - kReach}, hour.skyTurn);
    if (at.x < -2 || at.x > kWidth + 2 || at.y < -2 || at.y > kHorizon) continue;
    if (star.brightness < hour.faintest) continue;
    double light = star.brightness * hour.starLight * smoothstep(kHorizon - 10, kHorizon - 190, at.y);
    double radius = star.radius;
    if (kLettering.holds(at) || kButtons.holds(at)) {
      light = std::min(light, 0.3);
      radius = std::min(radius, 0.42);
    }
    if (light < 0.04) continue;
    const char* colour = star.warm ? "#ffe6c8" : "#e8f0ff";
    if (light > 0.8)
      body += cat("<circle cx=\"", at.x, "\" cy=\"", at.y, "\" r=\"", radius * 3.2, "\" fill=\"url(#halo)\" opacity=\"",
                  light, "\"/>");
    body += cat("<circle cx=\"", at.x, "\" cy=\"", at.y, "\" r=\"", radius, "\" fill=\"", colour, "\" opacity=\"",
                std::min(1.0, light), "\"/>");
  }
  // The band is a cloud of stars too faint to tell apart, thickest at its heart.
  std::mt19937 rng(2024);
  std::normal_distribution<double> across(0, 20);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 1400; ++i) {
    double y = unit(rng) * kHorizon;
    Point at{bandCentre(hour, y) + across(rng), y};
    double light =
        (0.15 + 0.5 * std::pow(unit(rng), 3)) * hour.bandLight * 2 * smoothstep(kHorizon - 10, kHorizon - 160, y);
    if (kLettering.holds(at) || kButtons.holds(at)) light *= 0.4;
    if (light < 0.05 || at.x < -2) continue;
    body += cat("<circle cx=\"", at.x, "\" cy=\"", at.y, "\" r=\"", 0.25 + 0.2 * unit(rng),
                "\" fill=\"#dde8ff\" opacity=\"", std::min(1.0, light), "\"/>");
  }
  return body;
}

struct Ridge {
  unsigned seed;
  double y;
  int spans;
  double relief, roughness;
};
// The far range has peaks; each nearer one is lower and rounder.
constexpr Ridge kFar{11, kHorizon + 4, 5, 30, 0.62};
constexpr Ridge kFarther{17, kHorizon + 20, 4, 20, 0.6};
constexpr Ridge kMiddle{29, kHorizon + 36, 3, 14, 0.56};
constexpr Ridge kNear{5, kHorizon + 52, 3, 9, 0.52};
constexpr Ridge kGround{3, kHorizon + 66, 2, 6, 0.5};
constexpr double kMastX = 322;  // canvas x 262

std::vector<Point> line(const Ridge& r) {
  std::mt19937 rng(r.seed);
  return ridge(rng, -20, kWidth + 20, r.y, r.spans, r.relief, r.roughness, 8);
}

// The ground swells into the low rise the mast stands on.
std::vector<Point> groundLine() {
  std::vector<Point> points = line(kGround);
  for (Point& p : points) p.y -= 11 * std::exp(-std::pow((p.x - kMastX) / 46, 2));
  return points;
}

double heightAt(const std::vector<Point>& points, double x) {
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i].x >= x) {
      double t = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
      return points[i - 1].y + (points[i].y - points[i - 1].y) * t;
    }
  return points.back().y;
}

// Mist lying in a valley: a soft drifting sheet centred on height `y`.
std::string mist(const Hour& hour, double y, double depth, int seed, std::string& defs) {
  std::string id = cat("mist", seed);
  Rgb tint = mix(hour.horizon, palette::mist, 0.35);
  defs +=
      cat("<filter id=\"", id, "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.006 0.05\" numOctaves=\"3\" seed=\"", seed, "\"/>",
          "<feColorMatrix type=\"matrix\" values=\"0 0 0 0 ", tint.r / 255, "  0 0 0 0 ", tint.g / 255, "  0 0 0 0 ",
          tint.b / 255, "  1.4 0 0 0 -0.35\"/>", "<feComposite in2=\"SourceGraphic\" operator=\"in\"/></filter>",
          "<linearGradient id=\"", id, "Fade\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
          "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0\"/>",
          "<stop offset=\"0.6\" stop-color=\"#fff\" stop-opacity=\"1\"/>",
          "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0.5\"/></linearGradient>");
  return cat("<rect y=\"", y - depth, "\" width=\"", kWidth, "\" height=\"", depth * 1.4, "\" fill=\"url(#", id,
             "Fade)\" filter=\"url(#", id, ")\" opacity=\"", hour.mist, "\"/>");
}

std::string area(const std::vector<Point>& points, Rgb colour) {
  return cat("<path d=\"", areaBelow(points, kHeight + 2), "\" fill=\"", css(colour), "\"/>");
}

// The lattice mast with the vane on top, standing on the ground at `x`.
std::string mast(const Hour& hour, double x, double base, std::string& defs) {
  constexpr double kTop = 418;  // canvas y 329: low, clear of the buttons
  const std::string ink = css(hour.ground);
  const double height = base - kTop;
  auto half = [&](double y) { return 1.6 + 5.2 * (y - kTop) / height; };  // the legs taper

  std::string lattice;
  constexpr int kBays = 9;
  for (int bay = 0; bay < kBays; ++bay) {
    double y0 = kTop + height * bay / kBays, y1 = kTop + height * (bay + 1) / kBays;
    lattice += cat("M", x - half(y0), " ", y0, " L", x + half(y1), " ", y1, " M", x + half(y0), " ", y0, " L",
                   x - half(y1), " ", y1, " M", x - half(y1), " ", y1, " L", x + half(y1), " ", y1, " ");
  }
  std::string body =
      cat("<g fill=\"none\" stroke=\"", ink, "\" stroke-linecap=\"round\">", "<path d=\"M", x - half(kTop), " ", kTop,
          " L", x - half(base), " ", base, " M", x + half(kTop), " ", kTop, " L", x + half(base), " ", base,
          "\" stroke-width=\"1\"/>", "<path d=\"", lattice, "\" stroke-width=\"0.38\"/>",
          // Guy wires to anchors on the slope.
          "<path d=\"M", x, " ", kTop + 24, " L", x - 52, " ", base + 6, " M", x, " ", kTop + 24, " L", x + 50, " ",
          base + 4, "\" stroke-width=\"0.3\" opacity=\"0.8\"/>", "<path d=\"M", x - 3, " ", kTop, " L", x + 3, " ",
          kTop, " M", x, " ", kTop, " L", x, " ", kTop - 15, "\" stroke-width=\"0.7\"/></g>");

  // The vane: pointer and tail fin, foreshortened by its heading, over a cross-arm.
  const double k = hour.vaneTurn, vy = kTop - 11;
  auto vx = [&](double along) { return x + along * k; };
  body +=
      cat("<g fill=\"", ink, "\" stroke=\"", ink, "\" stroke-width=\"0.55\">", "<path d=\"M", vx(-11), " ", vy, " L",
          vx(10), " ", vy, "\"/>", "<path d=\"M", vx(12.5), " ", vy, " L", vx(8.5), " ", vy - 2, " L", vx(8.5), " ",
          vy + 2, " Z\" stroke-width=\"0.3\"/>", "<path d=\"M", vx(-13), " ", vy - 4.5, " L", vx(-7), " ", vy - 0.4,
          " L", vx(-7), " ", vy + 0.4, " L", vx(-12), " ", vy + 2.5, " Z\" stroke-width=\"0.3\"/>", "<path d=\"M",
          x - 6, " ", kTop - 4.5, " L", x + 6, " ", kTop - 4.5, "\" stroke-width=\"0.45\"/>", "<circle cx=\"", x - 6,
          "\" cy=\"", kTop - 4.5, "\" r=\"0.8\" stroke=\"none\"/><circle cx=\"", x + 6, "\" cy=\"", kTop - 4.5,
          "\" r=\"0.8\" stroke=\"none\"/>", "<circle cx=\"", x, "\" cy=\"", vy, "\" r=\"0.9\" stroke=\"none\"/></g>");

  // The warning light, tiny and red, with a little bloom.
  defs +=
      "<radialGradient id=\"beacon\"><stop offset=\"0\" stop-color=\"rgb(255,37,8)\" "
      "stop-opacity=\"0.55\"/><stop offset=\"1\" stop-color=\"rgb(255,37,8)\" "
      "stop-opacity=\"0\"/></radialGradient>";
  body += cat("<circle cx=\"", x + 3.4, "\" cy=\"", kTop - 0.6, "\" r=\"4.5\" fill=\"url(#beacon)\"/>", "<circle cx=\"",
              x + 3.4, "\" cy=\"", kTop - 0.6, "\" r=\"1\" fill=\"", css(palette::accentRed), "\"/>", "<circle cx=\"",
              x + 3.4, "\" cy=\"", kTop - 0.8, "\" r=\"0.4\" fill=\"#ffd2c4\"/>");
  return body;
}

std::string night(const Hour& hour) {
  std::string defs;
  std::string scene = sky(hour, defs) + haze(hour, defs) + band(hour, defs) + stars(hour, defs);

  const Ridge* ranges[] = {&kFar, &kFarther, &kMiddle, &kNear};
  const Rgb colours[] = {hour.far, hour.farther, hour.middleRidge, hour.near};
  for (int i = 0; i < 4; ++i) {
    scene += area(line(*ranges[i]), colours[i]);
    // Mist gathers in the valley below each range, in front of its foot.
    double floor = i < 3 ? ranges[i + 1]->y : kGround.y;
    scene += mist(hour, floor - 2, 18 - 2 * i, 41 + i, defs);
  }
  std::vector<Point> ground = groundLine();
  scene += mast(hour, kMastX, heightAt(ground, kMastX) + 3, defs);
  scene += area(ground, hour.ground);

  defs += grainFilter("grain", 0.025, 5) + vignette("vignette", {0, 3, 8}, 0.5);
  std::string body = cat("<g filter=\"url(#grain)\">", scene, "</g><rect width=\"", kWidth, "\" height=\"", kHeight,
                         "\" fill=\"url(#vignette)\"/>");
  return document(kWidth, kHeight, defs, body);
}

}  // namespace

std::vector<Recipe> nightSkies() {
  std::vector<Recipe> all;
  for (const Hour& hour : kHours) all.push_back(picture(hour.path, kWidth, kHeight, night(hour), Format::Jpeg));
  return all;
}

}  // namespace art::title
