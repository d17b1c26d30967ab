// The night outside the station, at three hours: the title's backgrounds.
//
// The picture is 440 x 658 points, centred on the 320 x 480 canvas, so the
// canvas point (x, y) lies at (x + 60, y + 89) here. Where the lettering and
// the buttons stand the sky is kept calm: no bright star, no mast.
#include <algorithm>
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
  // The lamps of the valley town beyond the ridges, warm on the haze above them.
  double townX, townLight;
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
     1,
     300,
     0.34},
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
     -0.35,
     128,
     0.5},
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
     -1,
     128,
     0.3},
};

constexpr double kHorizon = 478;             // where the sky meets the far ridges
constexpr double kSkyFloor = kHorizon + 60;  // the sky's layers reach down behind the ridges

Point turned(Point p, double degrees) {
  double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  double dx = p.x - kPole.x, dy = p.y - kPole.y;
  return {kPole.x + dx * c - dy * s, kPole.y + dx * s + dy * c};
}

// Each layer returns its shapes and adds what they use to `picture`.
Element sky(const Hour& hour, Picture& picture) {
  const Ref colours = picture.add("sky", LinearGradient{.to = {0, 1},
                                                        .stops = {{0, hour.zenith},
                                                                  {0.38, hour.middle},
                                                                  {0.64, hour.low},
                                                                  {kHorizon / kHeight, hour.horizon},
                                                                  {1, hour.horizon}}});
  const Ref glow = picture.add("glow", RadialGradient{.stops = {{0, hour.glow, hour.glowOpacity},
                                                                {0.45, hour.glow, hour.glowOpacity * 0.35},
                                                                {1, hour.glow, 0}}});
  // Sodium light low on the haze: a broad amber dome, hot only where it sinks behind the far range.
  const Rgb amber{255, 152, 72}, ember{255, 108, 40};
  const Ref town = picture.add("town", RadialGradient{.stops = {{0, ember, hour.townLight},
                                                                {0.3, amber, hour.townLight * 0.5},
                                                                {0.65, amber, hour.townLight * 0.14},
                                                                {1, amber, 0}}});
  return group(rect(0, 0, kWidth, kHeight).fill(colours), ellipse({hour.glowX, kHorizon + 24}, 360, 150).fill(glow),
               ellipse({hour.townX, kHorizon + 14}, 230, 84).fill(town));
}

// A colour matrix that paints `tint`, its alpha from the red channel as `alpha`.
std::string tinted(Rgb tint, std::string_view alpha) {
  return cat("0 0 0 0 ", tint.r / 255, "  0 0 0 0 ", tint.g / 255, "  0 0 0 0 ", tint.b / 255, "  ", alpha);
}

// Soft high haze, strongest low in the sky, as over a valley at night.
Element haze(const Hour& hour, Picture& picture) {
  Rgb tint = mix(hour.low, palette::steel, 0.5);
  const Ref veil =
      picture.add("haze", Filter{.steps = {noise("0.0045 0.011", 4, 7), colourMatrix(tinted(tint, "1.3 0 0 0 -0.52"))},
                                 .region = Region{0, 0, 1, 1}});
  const Ref fade = picture.add(
      "hazeFade", LinearGradient{.to = {0, 1}, .stops = {{0, "#fff", 0}, {0.75, "#fff", 0.6}, {1, "#fff", 0.45}}});
  const Ref mask = picture.add(
      "hazeMask", Mask{.region = {0, 0, kWidth, kSkyFloor}, .content = {rect(0, 0, kWidth, kSkyFloor).fill(fade)}});
  return group(rect(0, 0, kWidth, kSkyFloor).filter(veil)).mask(mask);
}

// The band as a line on the picture: its centre at height y.
double bandCentre(const Hour& hour, double y) {
  return hour.bandX + (kHorizon - y) * std::tan(hour.bandTilt * std::numbers::pi / 180);
}

// A faint band of light, mottled, rising from the western horizon on the left.
Element band(const Hour& hour, Picture& picture) {
  const Ref light = picture.add(
      "bandLight", Filter{.steps = {noise("0.016 0.028", 5, 23),
                                    colourMatrix("0 0 0 0 0.8  0 0 0 0 0.87  0 0 0 0 0.95  1.1 0 0 0 -0.22")},
                          .region = Region{0, 0, 1, 1}});
  const Ref soft = picture.add("bandSoft", Filter{.steps = {blur(28)}, .region = Region{-1, -0.5, 3, 2}});
  const Ref mask =
      picture.add("bandMask", Mask{.region = {0, 0, kWidth, kSkyFloor},
                                   .content = {rect(hour.bandX - 34, -200, 68, kHorizon + 200)
                                                   .fill("#fff")
                                                   .filter(soft)
                                                   .transform(rotate(hour.bandTilt, {hour.bandX, kHorizon}))}});
  return group(rect(0, 0, kWidth, kSkyFloor).filter(light)).mask(mask).opacity(hour.bandLight);
}

Element stars(const Hour& hour, Picture& picture) {
  const Ref halo = picture.add("halo", RadialGradient{.stops = {{0, "#dfeaff", 0.3}, {1, "#dfeaff", 0}}});
  // Drawn about the pole on a square wide enough for every turn of the sky.
  constexpr double kReach = 1150;
  Element body = group();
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
    if (light > 0.8) body.add(circle(at, radius * 3.2).fill(halo).opacity(light));
    body.add(circle(at, radius).fill(colour).opacity(std::min(1.0, light)));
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
    body.add(circle(at, 0.25 + 0.2 * unit(rng)).fill("#dde8ff").opacity(std::min(1.0, light)));
  }
  return body;
}

struct Ridge {
  unsigned seed;
  double y;
  int spans;
  double relief, roughness;
  double pass = 0;  // how much of its relief the pass in the middle takes away, 0 to 1
};
// The far range has peaks; each nearer one is lower and rounder. A pass opens
// in the middle, where the settings button stands, so the button stands in
// the sky and the ranges' peaks rise either side of it.
constexpr Ridge kFar{11, kHorizon + 4, 5, 30, 0.62, 0.8};
constexpr Ridge kFarther{17, kHorizon + 20, 4, 20, 0.6, 0.7};
constexpr Ridge kMiddle{29, kHorizon + 36, 3, 14, 0.56, 0.5};
constexpr Ridge kNear{5, kHorizon + 52, 3, 9, 0.52};
constexpr Ridge kGround{3, kHorizon + 66, 2, 6, 0.5};
constexpr double kMastX = 322;  // canvas x 262
constexpr double kPassX = 220;  // canvas x 160

std::vector<Point> line(const Ridge& r) {
  std::mt19937 rng(r.seed);
  std::vector<Point> points = ridge(rng, -20, kWidth + 20, r.y, r.spans, r.relief, r.roughness, 8);
  // The pass: the line's relief flattens towards its foot about the middle,
  // keeping its roughness in small.
  for (Point& p : points)
    if (p.y < r.y) p.y += (r.y - p.y) * r.pass * std::exp(-std::pow((p.x - kPassX) / 62, 2));
  return points;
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
Element mist(const Hour& hour, double y, double depth, int seed, Picture& picture) {
  Rgb tint = mix(hour.horizon, palette::mist, 0.35);
  const Ref sheet =
      picture.add("mist", Filter{.steps = {noise("0.006 0.05", 3, seed), colourMatrix(tinted(tint, "1.4 0 0 0 -0.35")),
                                           Element("feComposite").set("in2", "SourceGraphic").set("operator", "in")},
                                 .region = Region{0, 0, 1, 1}});
  const Ref fade = picture.add(
      "mistFade", LinearGradient{.to = {0, 1}, .stops = {{0, "#fff", 0}, {0.6, "#fff", 1}, {1, "#fff", 0.5}}});
  return rect(0, y - depth, kWidth, depth * 1.4).fill(fade).filter(sheet).opacity(hour.mist);
}

Element area(const std::vector<Point>& points, Rgb colour) { return path(areaBelow(points, kHeight + 2)).fill(colour); }

// The lattice mast with the vane on top, standing on the ground at `x`.
Element mast(const Hour& hour, double x, double base, Picture& picture) {
  constexpr double kTop = 418;  // canvas y 329: low, clear of the buttons
  const Rgb ink = hour.ground;
  const double height = base - kTop;
  auto half = [&](double y) { return 1.6 + 5.2 * (y - kTop) / height; };  // the legs taper

  Path lattice;
  constexpr int kBays = 9;
  for (int bay = 0; bay < kBays; ++bay) {
    double y0 = kTop + height * bay / kBays, y1 = kTop + height * (bay + 1) / kBays;
    lattice.move({x - half(y0), y0}).line({x + half(y1), y1}).move({x + half(y0), y0}).line({x - half(y1), y1});
    lattice.move({x - half(y1), y1}).line({x + half(y1), y1});
  }
  Element body = group(
      group(path(Path()
                     .move({x - half(kTop), kTop})
                     .line({x - half(base), base})
                     .move({x + half(kTop), kTop})
                     .line({x + half(base), base}))
                .strokeWidth(1),
            path(lattice).strokeWidth(0.38),
            // Guy wires to anchors on the slope.
            path(Path().move({x, kTop + 24}).line({x - 52, base + 6}).move({x, kTop + 24}).line({x + 50, base + 4}))
                .strokeWidth(0.3)
                .opacity(0.8),
            path(Path().move({x - 3, kTop}).line({x + 3, kTop}).move({x, kTop}).line({x, kTop - 15})).strokeWidth(0.7))
          .fill("none")
          .stroke(ink)
          .cap("round"));

  // The vane: pointer and tail fin, foreshortened by its heading, over a cross-arm.
  const double k = hour.vaneTurn, vy = kTop - 11;
  auto vx = [&](double along) { return x + along * k; };
  body.add(
      group(path(Path().move({vx(-11), vy}).line({vx(10), vy})),
            path(Path().move({vx(12.5), vy}).line({vx(8.5), vy - 2}).line({vx(8.5), vy + 2}).close()).strokeWidth(0.3),
            path(Path()
                     .move({vx(-13), vy - 4.5})
                     .line({vx(-7), vy - 0.4})
                     .line({vx(-7), vy + 0.4})
                     .line({vx(-12), vy + 2.5})
                     .close())
                .strokeWidth(0.3),
            path(Path().move({x - 6, kTop - 4.5}).line({x + 6, kTop - 4.5})).strokeWidth(0.45),
            circle({x - 6, kTop - 4.5}, 0.8).stroke("none"), circle({x + 6, kTop - 4.5}, 0.8).stroke("none"),
            circle({x, vy}, 0.9).stroke("none"))
          .fill(ink)
          .stroke(ink)
          .strokeWidth(0.55));

  // The warning light, tiny and red, with a little bloom.
  const Ref beacon =
      picture.add("beacon", RadialGradient{.stops = {{0, "rgb(255,37,8)", 0.55}, {1, "rgb(255,37,8)", 0}}});
  // The station's hut at the mast's foot, one window lit for the night desk.
  const double hx = x - 30, hw = 22, hh = 9;
  const Ref lamp =
      picture.add("window", RadialGradient{.stops = {{0, "rgb(255,170,90)", 0.4}, {1, "rgb(255,150,70)", 0}}});
  body.add(path(Path()
                    .move({hx - hw / 2, base + 2})
                    .v(base - hh)
                    .line({hx, base - hh - 4})
                    .line({hx + hw / 2, base - hh})
                    .v(base + 2)
                    .close())
               .fill(ink),
           ellipse({hx + 4, base - 4.6}, 9, 6).fill(lamp), rect(hx + 2.6, base - 6, 2.8, 2.2).fill("rgb(255,196,120)"),
           rect(hx + 2.6, base - 4.95, 2.8, 0.25).fill(ink), rect(hx + 3.86, base - 6, 0.25, 2.2).fill(ink));
  return body.add(circle({x + 3.4, kTop - 0.6}, 4.5).fill(beacon),
                  circle({x + 3.4, kTop - 0.6}, 1).fill(palette::accentRed),
                  circle({x + 3.4, kTop - 0.8}, 0.4).fill("#ffd2c4"));
}

// The ground in front: the near slope caught by the sky's light along its
// crest and sinking into the dark below, tussocks of grass along the crest
// and the track from the hut, worn pale, winding down and widening towards us.
Element foreground(const Hour& hour, const std::vector<Point>& crest, Picture& picture) {
  const Rgb rim = mix(hour.ground, hour.near, 0.7), deep = mix(hour.ground, Rgb{0, 0, 0}, 0.45);
  const Ref slope = picture.add("slope", LinearGradient{.from = {0, kGround.y - 12},
                                                        .to = {0, kHeight},
                                                        .stops = {{0, rim}, {0.3, hour.ground}, {1, deep}},
                                                        .userSpace = true});
  // Frost-bitten turf: a slow mottle across the slope, longer than it is tall.
  const Ref turf = picture.add(
      "turf", twoTone(mix(hour.ground, Rgb{0, 0, 0}, 0.3), mix(hour.ground, hour.near, 0.8), "0.012 0.05", 3, 78));
  const Path land = areaBelow(crest, kHeight + 2);
  Element body = group(path(land).fill(slope), path(land).filter(turf).fill("#000").opacity(0.45));
  // The hut's window throws a little warm light on the ground before it.
  const Ref spill =
      picture.add("spill", RadialGradient{.stops = {{0, Rgb{255, 180, 100}, 0.22}, {1, Rgb{255, 160, 80}, 0}}});
  // The track: from the hut's door down the slope to the lower left, as a
  // band between two curves that part as it comes nearer.
  const double door = kMastX - 24, top = heightAt(crest, door) + 1.5;
  auto edge = [&](double side, double t) {
    const double y = top + (kHeight + 4 - top) * t;
    const double x = door - 150 * t * t + 26 * std::sin(t * 3.4) + side * (0.8 + 26 * t * t);
    return Point{x, y};
  };
  std::vector<Point> track;
  for (int i = 0; i <= 24; ++i) track.push_back(edge(-1, i / 24.0));
  for (int i = 24; i >= 0; --i) track.push_back(edge(1, i / 24.0));
  const Ref worn = picture.add("worn", LinearGradient{.from = {0, top},
                                                      .to = {0, kHeight},
                                                      .stops = {{0, mix(hour.near, hour.horizon, 0.25), 0.9},
                                                                {1, mix(hour.ground, hour.near, 0.6), 0.8}},
                                                      .userSpace = true});
  body.add(polygon(track).fill(worn));
  body.add(ellipse({kMastX - 26, top + 5}, 26, 7).fill(spill));
  // Tussocks along the crest: short blades, lit at their tips.
  std::mt19937 rng(77);
  std::uniform_real_distribution<double> unit(0, 1);
  Element grass = group();
  for (int i = 0; i < 90; ++i) {
    const double x = unit(rng) * kWidth, y = heightAt(crest, x) + 1 + unit(rng) * 10;
    const double h = 1.4 + unit(rng) * 2.6, lean = (unit(rng) - 0.5) * 2;
    grass.add(svg::line({x, y}, {x + lean, y - h}).stroke(rim, 0.5).opacity(0.5 + 0.4 * unit(rng)));
  }
  body.add(group(grass).set("stroke-linecap", "round"));
  return body;
}

Picture night(const Hour& hour) {
  Picture picture(kWidth, kHeight);
  Element scene = group(sky(hour, picture), haze(hour, picture), band(hour, picture), stars(hour, picture));

  const Ridge* ranges[] = {&kFar, &kFarther, &kMiddle, &kNear};
  const Rgb colours[] = {hour.far, hour.farther, hour.middleRidge, hour.near};
  for (int i = 0; i < 4; ++i) {
    scene.add(area(line(*ranges[i]), colours[i]));
    // Mist gathers in the valley below each range, in front of its foot.
    double floor = i < 3 ? ranges[i + 1]->y : kGround.y;
    scene.add(mist(hour, floor - 2, 18 - 2 * i, 41 + i, picture));
  }
  std::vector<Point> ground = groundLine();
  scene.add(mast(hour, kMastX, heightAt(ground, kMastX) + 3, picture));
  scene.add(foreground(hour, ground, picture));

  picture.draw(scene.filter(picture.add("grain", grainFilter(0.0175, 5))));
  picture.draw(rect(0, 0, kWidth, kHeight).fill(picture.add("vignette", vignette({0, 3, 8}, 0.5))));
  return picture;
}

}  // namespace

std::vector<Recipe> nightSkies() {
  std::vector<Recipe> all;
  for (const Hour& hour : kHours) all.push_back(picture(hour.path, night(hour), Format::Jpeg));
  return all;
}

}  // namespace art::title
