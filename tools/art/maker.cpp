// The maker's mark: a bracken frond drawn in one line, its stem rising and
// curling over into a crozier that holds a small light at its heart, the studio's
// name under it. The curl's curvature grows along the line, faster and faster,
// which is how a fern's crozier tightens towards its tip.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "svg.hpp"
#include "timing.hpp"
#include "title.hpp"

namespace art::title {
namespace {

using namespace svg;

constexpr std::string_view kName = "BRACKENLAMP";
constexpr double kSettled = 2.1;  // turns of the crozier at rest

struct Frond {
  std::vector<Point> line;  // from the foot of the stem to the tip
  Point heart;              // the centre the tip is curling about, where the light is
};

// The frond in its own units, its foot at the origin. `turns` is how far the
// crozier is still rolled; `grown` (0 to 1) how much of the line has grown.
Frond frond(double turns, double grown = 1) {
  constexpr double kStem = 72, kCurl = 240, kStep = 0.5;
  const double total = kStem + kCurl;
  // Curvature rises as the curl's length to the power 1.5, turning `turns` in all.
  const double rate = 2 * std::numbers::pi * turns * 2.5 / std::pow(kCurl, 2.5);
  double heading = -std::numbers::pi / 2 - 0.16;  // up, leaning a little left
  Point at{0, 0};
  double curvature = 0;
  Frond f;
  f.line.push_back(at);
  for (double s = 0; s < total * grown; s += kStep) {
    curvature = s < kStem ? 0.0017 : rate * std::pow(s - kStem, 1.5);
    heading += curvature * kStep;
    at = {at.x + std::cos(heading) * kStep, at.y + std::sin(heading) * kStep};
    f.line.push_back(at);
  }
  // The centre of the circle the line is turning on at its tip.
  double radius = 1 / std::max(curvature, 1e-3);
  f.heart = {at.x - std::sin(heading) * radius, at.y + std::cos(heading) * radius};
  return f;
}

// The frond as drawn: moved and scaled so that its settled form fills `box`.
struct Placement {
  double scale;
  Point offset;
  Point place(Point p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
};

Placement fit(double left, double top, double height) {
  const Frond settled = frond(kSettled);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Point& p : settled.line) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  double scale = height / (maxY - minY);
  return {scale, {left - minX * scale, top - minY * scale}};
}

// The mark at one moment: the line, and the lamp at its heart lit to `light`.
Element mark(Picture& picture, const Frond& f, const Placement& at, double weight, double light) {
  std::vector<Point> line;
  for (const Point& p : f.line) line.push_back(at.place(p));
  Point heart = at.place(f.heart);
  Element body = group(path(through(line)).fill("none").stroke(palette::mist, weight).round());
  if (light > 0) {
    const Ref lamp = picture.add("lamp", RadialGradient{.stops = {{0, mix(palette::ember, palette::mist, 0.35), 0.7},
                                                                  {0.25, palette::ember, 0.28},
                                                                  {1, palette::ember, 0}}});
    body.add(circle(heart, weight * 6.5 * light).fill(lamp),
             circle(heart, weight * 1.25).fill(mix(palette::mist, palette::ember, 0.55)).opacity(light));
  }
  return body;
}

Element name(Point at, double size, double tracking, std::string_view anchor, double opacity) {
  // Letter spacing also follows the last letter: move a centred name back by half of it.
  if (anchor == "middle") at.x += tracking / 2;
  return text(kName, at, faces::garamond, size, anchor, tracking).fill(palette::mist).opacity(opacity);
}

Picture onBlack(double width, double height) {
  Picture picture(width, height);
  picture.draw(rect(0, 0, width, height).fill("#000"));
  return picture;
}

// The still mark, on the full 384 x 576 splash.
Recipe still() {
  constexpr double kWidth = 384, kHeight = 576;
  Placement at = fit(160, 196, 140);
  Picture splash = onBlack(kWidth, kHeight);
  splash.draw(mark(splash, frond(kSettled), at, 2.2, 1));
  splash.draw(name({kWidth / 2, 392}, 17, 6.5, "middle", 0.92));
  return picture("images/qx.png", splash);
}

// The intro: the frond grows and unrolls, its lamp lights, the name comes up.
std::vector<Recipe> intro() {
  constexpr double kWidth = 210.67, kHeight = 106;
  constexpr int kFrames = 18;
  Placement at = fit(24, 16, 74);
  std::vector<Recipe> frames;
  for (int n = 1; n <= kFrames; ++n) {
    double t = (n - 1) / 15.0;  // the last three frames hold still
    double grown = smoothstep(0, 0.55, t);
    double turns = kSettled + 1.6 * (1 - smoothstep(0.25, 0.8, t));
    double light = smoothstep(0.45, 0.8, t);
    double named = smoothstep(0.6, 1, t);
    Picture frame = onBlack(kWidth, kHeight);
    frame.draw(mark(frame, frond(turns, std::max(grown, 0.04)), at, 1.3, light));
    frame.draw(name({74 + 5 * (1 - named), 57.5}, 10.5, 2.4, "start", named));
    frames.push_back(picture(cat("images/sprites/dunvi/dunvi_intro_", n, ".jpg"), frame, Format::Jpeg));
  }
  return frames;
}

}  // namespace

std::vector<Recipe> makerPictures() {
  std::vector<Recipe> all = intro();
  all.push_back(still());
  return all;
}

}  // namespace art::title
