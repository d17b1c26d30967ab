// Levels 2_23 and 2_24. 2_23: the receiver's recording drum in its case, the
// chart on it cut into four rings that the level turns apart; across the
// chart, before it was cut, the night desk ruled the answer in tall pencil
// capitals, a quarter of each letter on each ring. 2_24: the night camera's
// photograph up the mast, whose landing plates spell the answer from the foot.
//
// Drawn for a screen 480 points high: the unit is 54.75 points, the frame
// 296.11 x 438, a ring's copy 584 x 54.75; the level scales them all alike.
// The frame's window is the middle half of its height, where the rings run.
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kUnit = 54.75;
constexpr double kBackWidth = 384, kBackHeight = 568;
constexpr double kFrameHeight = 8 * kUnit, kFrameWidth = kBackWidth * kFrameHeight / kBackHeight;
constexpr double kRing = kUnit, kTurn = kUnit * 32 / 3;  // a ring's height and the chart's length round the drum
constexpr double kWindowTop = 2 * kUnit, kWindowBottom = 6 * kUnit;
constexpr int kRings = 4;
// How far round each ring has been turned from where the word lines up, in turns.
constexpr std::array<double, kRings> kTurnedBy{0.13, 0.71, 0.38, 0.86};

constexpr Rgb kChart{238, 230, 212};
constexpr Rgb kPencil{62, 62, 72};
constexpr Rgb kEmberInk{190, 60, 18};
constexpr Rgb kEnamel{14, 14, 16};
constexpr Rgb kBrassDark{58, 44, 24}, kBrassLight{214, 186, 132};

// ---- ruled capitals -------------------------------------------------------------
// Each letter is a few pencil strokes on a grid 4 wide and 6 high.
using Stroke = std::vector<Point>;
std::vector<Stroke> capital(char letter) {
  const std::vector<Stroke> round{
      {{0.6, 0}, {3.4, 0}, {4, 0.6}, {4, 5.4}, {3.4, 6}, {0.6, 6}, {0, 5.4}, {0, 0.6}, {0.6, 0}}};
  const Stroke bowl{{0, 6}, {0, 0}, {3.2, 0}, {4, 0.8}, {4, 2.4}, {3.2, 3.2}, {0, 3.2}};
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A':
      return {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4}, {3.3, 4}}};
    case 'B':
      return {{{0, 3},
               {0, 0},
               {2.7, 0},
               {3.7, 0.9},
               {3.7, 2.1},
               {2.8, 3},
               {0, 3},
               {0, 6},
               {3, 6},
               {4, 5.1},
               {4, 3.9},
               {3, 3}}};
    case 'C':
      return {{{4, 0.6}, {3.4, 0}, {0.6, 0}, {0, 0.6}, {0, 5.4}, {0.6, 6}, {3.4, 6}, {4, 5.4}}};
    case 'D':
      return {{{0, 0}, {0, 6}, {2.6, 6}, {4, 4.6}, {4, 1.4}, {2.6, 0}, {0, 0}}};
    case 'E':
      return {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
    case 'F':
      return {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}};
    case 'G':
      return {{{4, 0.6}, {3.4, 0}, {0.6, 0}, {0, 0.6}, {0, 5.4}, {0.6, 6}, {3.4, 6}, {4, 5.4}, {4, 3.4}, {2.2, 3.4}}};
    case 'H':
      return {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
    case 'I':
      return {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}};
    case 'J':
      return {{{1.5, 0}, {4, 0}}, {{3, 0}, {3, 5.2}, {2.2, 6}, {0.8, 6}, {0, 5.2}, {0, 4.4}}};
    case 'K':
      return {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6}}, {{1.3, 2.8}, {4, 6}}};
    case 'L':
      return {{{0, 0}, {0, 6}, {4, 6}}};
    case 'M':
      return {{{0, 6}, {0, 0}, {2, 3.5}, {4, 0}, {4, 6}}};
    case 'N':
      return {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
    case 'O':
      return round;
    case 'P':
      return {bowl};
    case 'Q':
      return {round[0], {{2.4, 4.4}, {4.2, 6.4}}};
    case 'R':
      return {bowl, {{1.8, 3.2}, {4, 6}}};
    case 'S':
      return {{{4, 0.6},
               {3.4, 0},
               {0.6, 0},
               {0, 0.6},
               {0, 2.4},
               {0.6, 3},
               {3.4, 3},
               {4, 3.6},
               {4, 5.4},
               {3.4, 6},
               {0.6, 6},
               {0, 5.4}}};
    case 'T':
      return {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
    case 'U':
      return {{{0, 0}, {0, 5.4}, {0.6, 6}, {3.4, 6}, {4, 5.4}, {4, 0}}};
    case 'V':
      return {{{0, 0}, {2, 6}, {4, 0}}};
    case 'W':
      return {{{0, 0}, {1, 6}, {2, 2.4}, {3, 6}, {4, 0}}};
    case 'X':
      return {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}};
    case 'Y':
      return {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}};
    case 'Z':
      return {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}};
    default:
      throw std::runtime_error(std::string("level 23's answer has a letter the drum cannot take: ") + letter);
  }
}

// The answer ruled across the chart, centred on `middle`, letters `height` tall.
Element ruledWord(const std::string& word, Point middle, double width, double height, double pen) {
  const double n = static_cast<double>(word.size());
  const double pitch = width / (n - 0.35), letter = pitch * 0.65;
  Element out = group();
  for (std::size_t i = 0; i < word.size(); ++i) {
    const double left = middle.x - width / 2 + pitch * static_cast<double>(i), top = middle.y - height / 2;
    for (const Stroke& stroke : capital(word[i])) {
      std::vector<Point> at;
      for (Point p : stroke) at.push_back({left + p.x / 4 * letter, top + p.y / 6 * height});
      out.add(polyline(at).fill("none").stroke(kPencil, pen).round());
    }
  }
  return out;
}

// ---- 2_23: the chart and its rings -----------------------------------------------

// The pen's trace: one day's level, periodic round the drum, crossing all four rings.
double traceAt(double x) {
  const double t = 2 * std::numbers::pi * x / kTurn;
  return 2 * kRing + 1.62 * kRing * (0.58 * std::sin(t + 0.4) + 0.3 * std::sin(3 * t + 1.3) + 0.12 * std::sin(7 * t));
}

// The chart as it was before the rings were turned, 4 units high, from x0 to
// x0 + one turn, drawn for `from` to `to` so that it wraps.
Element chart(Picture& picture, const std::string& word, double from, double to) {
  Element out = group(rect(from, 0, to - from, kRings * kRing).fill(kChart));
  const Rgb fine = mix(kEmberInk, kChart, 0.78), heavy = mix(kEmberInk, kChart, 0.5);
  // Twelve minutes a fine line, an hour a heavy one: 24 hours round the drum.
  const double minute = kTurn / (24 * 5);
  for (int i = static_cast<int>(std::floor(from / minute)); i * minute <= to; ++i) {
    const bool hour = i % 5 == 0;
    out.add(line({i * minute, 0}, {i * minute, kRings * kRing}).stroke(hour ? heavy : fine, hour ? 0.8 : 0.35));
  }
  for (int ring = 0; ring < kRings; ++ring)
    for (int k = 1; k < 5; ++k) {
      const double y = ring * kRing + k * kRing / 5;
      out.add(line({from, y}, {to, y}).stroke(fine, 0.35));
    }
  // The word, where the window shows it when the rings line up.
  for (double turn = std::floor(from / kTurn) * kTurn; turn <= to; turn += kTurn) {
    const Ref ink = picture.add("pencil", inkFilter(231));
    out.add(ruledWord(word, {turn + kTurn / 2, 2 * kRing}, kFrameWidth * 0.8, 3.3 * kRing, 3.4).filter(ink));
  }
  std::vector<Point> trace;
  for (double x = from; x <= to + 0.5; x += 1.5) trace.push_back({x, traceAt(x)});
  out.add(polyline(trace).fill("none").stroke(kEmberInk, 1.6).round().opacity(0.9));
  return out;
}

// Ring `i` (0 at the top), turned by its fraction: a copy of one turn of the chart.
art::Recipe ringPicture(int i, const std::string& word) {
  Picture ring(kTurn, kRing);
  const double shift = kTurnedBy[static_cast<std::size_t>(i)] * kTurn;
  ring.draw(chart(ring, word, shift - 4, shift + kTurn + 4).transform(translate(-shift, -i * kRing)));
  // The groove between rings, and the light on the ring's lower lip.
  const Ref groove = ring.add("groove", LinearGradient{.from = {0, 0},
                                                       .to = {0, 1},
                                                       .stops = {{0, "#000", 0.55},
                                                                 {0.05, "#000", 0.12},
                                                                 {0.12, "#000", 0},
                                                                 {0.9, "#fff", 0},
                                                                 {0.97, "#fff", 0.18},
                                                                 {1, "#000", 0.3}}});
  ring.draw(rect(0, 0, kTurn, kRing).fill(groove));
  return art::picture("images/2_23/" + std::to_string(i + 1) + ".png", ring);
}

// The instrument room's wall behind the case: painted steel under the lamp.
art::Recipe wall() {
  Picture wall(kBackWidth, kBackHeight);
  const Ref paint = wall.add("paint", twoTone(mix(palette::night, kEnamel, 0.3),
                                              mix(palette::steel, palette::night, 0.55), "0.02 0.05", 4, 2301));
  const Ref lamp = wall.add(
      "lamp", RadialGradient{.centre = {0.42, 0.3}, .radius = 0.75, .stops = {{0, "#ffd9a0", 0.1}, {1, "#ffd9a0", 0}}});
  const Ref grain = wall.add("grain", grainFilter(0.028, 2302));
  const Ref dark = wall.add("vignette", vignette({0, 0, 0}, 0.7));
  Element body =
      group(rect(0, 0, kBackWidth, kBackHeight).filter(paint), rect(0, 0, kBackWidth, kBackHeight).fill(lamp));
  // The panel's seams and rivets, far from where the case stands.
  for (double x : {14.0, kBackWidth - 14}) {
    body.add(line({x, 0}, {x, kBackHeight}).stroke("#000", 1.2).opacity(0.5));
    for (double y = 20; y < kBackHeight; y += 46)
      body.add(circle({x + (x < 100 ? 7 : -7), y}, 1.6).fill(mix(palette::steel, palette::mist, 0.2)).opacity(0.5));
  }
  wall.draw(body.filter(grain));
  wall.draw(rect(0, 0, kBackWidth, kBackHeight).fill(dark));
  return art::picture("images/2_23/bg.jpg", wall, art::Format::Jpeg);
}

// A brass screw head, its slot turned by `turn` degrees.
Element screw(Picture& picture, Point at, double turn) {
  const Ref brass = picture.add(
      "screw", RadialGradient{.centre = {0.35, 0.3}, .radius = 0.7, .stops = {{0, kBrassLight}, {1, kBrassDark}}});
  return group(circle(at, 3.2).fill(brass),
               line({at.x - 2.6, at.y}, {at.x + 2.6, at.y}).stroke(kBrassDark, 0.9).transform(rotate(turn, at)));
}

// The case: black enamel housings above and below the window, brass lips on
// the window's edges, a name plate above and the clock drive's plate below.
art::Recipe drumCase() {
  Picture frame(kFrameWidth, kFrameHeight);
  const double w = kFrameWidth, h = kFrameHeight;
  const Ref enamel = frame.add(
      "enamel", LinearGradient{.from = {0, 0},
                               .to = {0.3, 1},
                               .stops = {{0, mix(kEnamel, palette::steel, 0.35)}, {0.5, kEnamel}, {1, Rgb{6, 6, 8}}}});
  const Ref brass = frame.add(
      "brass",
      LinearGradient{.from = {0, 0},
                     .to = {0, 1},
                     .stops = {{0, kBrassLight}, {0.5, mix(palette::gold, kBrassLight, 0.3)}, {1, kBrassDark}}});
  const Ref plate = frame.add(
      "plate",
      LinearGradient{.from = {0, 0},
                     .to = {1, 1},
                     .stops = {{0, mix(kBrassLight, palette::mist, 0.2)}, {0.6, palette::gold}, {1, kBrassDark}}});
  const Ref grain = frame.add("grain", grainFilter(0.035, 2311));
  const Ref shadow = frame.add("shadow", softBlur(4, 0.2));
  Element body = group(rect(0, 0, w, h).fill(enamel));
  // The window: the drum's dark recess, which the rings cover, and its lips.
  body.add(rect(0, kWindowTop, w, kWindowBottom - kWindowTop).fill("#050505"));
  body.add(rect(0, kWindowTop - 5, w, 5).fill(brass), rect(0, kWindowBottom, w, 5).fill(brass));
  body.add(rect(0, kWindowBottom + 5, w, 8).fill("#000").opacity(0.5).filter(shadow));
  // The outer bezel.
  body.add(rect(2, 2, w - 4, h - 4).rx(6).fill("none").stroke(brass, 3.5));
  // The name plate.
  const double plateW = w * 0.7, plateH = 46, plateX = (w - plateW) / 2, plateY = 26;
  body.add(rect(plateX + 2, plateY + 3, plateW, plateH).rx(3).fill("#000").opacity(0.6).filter(shadow),
           rect(plateX, plateY, plateW, plateH).rx(3).fill(plate),
           rect(plateX + 3, plateY + 3, plateW - 6, plateH - 6).rx(2).fill("none").stroke(kBrassDark, 0.6));
  const Rgb engraved{40, 30, 16};
  body.add(text("VEYLE RIDGE STATION", {w / 2, plateY + 18}, faces::garamond, 10.5, "middle", 2.2).fill(engraved),
           text("receiver 2 · recording drum", {w / 2, plateY + 35}, faces::garamond, 10, "middle", 0.6)
               .set("font-style", "italic")
               .fill(engraved));
  body.add(screw(frame, {plateX - 10, plateY + plateH / 2}, 30),
           screw(frame, {plateX + plateW + 10, plateY + plateH / 2}, 110));
  // The clock drive below: its plate and winding arbor.
  const double driveY = kWindowBottom + 30;
  body.add(rect(w / 2 - 70, driveY, 140, 30).rx(3).fill(plate),
           text("ONE TURN · 24 HOURS", {w / 2, driveY + 19}, faces::garamond, 9.5, "middle", 1.4).fill(engraved));
  const Ref arbor =
      frame.add("arbor", RadialGradient{.centre = {0.4, 0.35},
                                        .radius = 0.6,
                                        .stops = {{0, mix(kBrassLight, palette::mist, 0.3)}, {1, kBrassDark}}});
  body.add(circle({w / 2, driveY + 62}, 11).fill(arbor), rect(w / 2 - 2, driveY + 54, 4, 16).fill("#1a140a"));
  for (Point at : {Point{14, 14}, Point{w - 14, 14}, Point{14, h - 14}, Point{w - 14, h - 14}})
    body.add(screw(frame, at, at.x * 3 + at.y));
  frame.draw(body.filter(grain));
  return art::picture("images/2_23/bg2.jpg", frame, art::Format::Jpeg);
}

// Over the case and under the rings: the index marks on the lips, which give
// the line to set the rings by, and the glass's sheen on the housings.
art::Recipe caseGlass() {
  Picture glass(kFrameWidth, kFrameHeight);
  const double w = kFrameWidth;
  const Ref sheen = glass.add(
      "sheen", LinearGradient{.from = {0, 0},
                              .to = {1, 0.6},
                              .stops = {{0, "#fff", 0}, {0.35, "#fff", 0.07}, {0.42, "#fff", 0}, {1, "#fff", 0}}});
  glass.draw(rect(0, 0, w, kWindowTop - 5).fill(sheen));
  glass.draw(rect(0, kWindowBottom + 5, w, kFrameHeight - kWindowBottom - 5).fill(sheen));
  const Rgb mark = mix(kBrassLight, palette::mist, 0.35);
  glass.draw(polygon({{w / 2 - 6, kWindowTop - 14}, {w / 2 + 6, kWindowTop - 14}, {w / 2, kWindowTop - 3}})
                 .fill(mark)
                 .stroke(kBrassDark, 0.8));
  glass.draw(polygon({{w / 2 - 6, kWindowBottom + 14}, {w / 2 + 6, kWindowBottom + 14}, {w / 2, kWindowBottom + 3}})
                 .fill(mark)
                 .stroke(kBrassDark, 0.8));
  return art::picture("images/2_23/static.png", glass);
}

// ---- 2_24: up the mast -------------------------------------------------------------

art::Recipe mastPhotograph() {
  const qv::content::Level& level = art::content::level(2, 24);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  const double w = kFrameWidth, h = kFrameHeight;
  Picture photo(w, h);
  constexpr Rgb kPrint{226, 220, 204};
  const Ref paper = photo.add("paper", paperFilter(2401));
  photo.draw(rect(0, 0, w, h).fill(kPrint).filter(paper));
  // The print's picture: the night sky, the lattice climbing into it.
  const double margin = 12, bottomMargin = 44;
  const double left = margin, top = margin, right = w - margin, bottom = h - bottomMargin;
  const Ref window = photo.add("print", ClipPath{.shapes = {rect(left, top, right - left, bottom - top)}});
  const Ref sky = photo.add(
      "sky", LinearGradient{
                 .from = {0, 0},
                 .to = {0, 1},
                 .stops = {{0, Rgb{2, 6, 14}}, {0.7, palette::night}, {1, mix(palette::steel, palette::night, 0.4)}}});
  Element scene = group(rect(left, top, right - left, bottom - top).fill(sky));
  for (const Star& s : starField(2402, right - left, bottom - top, 520))
    scene.add(circle({left + s.at.x, top + s.at.y}, s.radius * 1.6 + 0.25)
                  .fill(s.warm ? "#ffe6c8" : "#e8f0ff")
                  .opacity(0.25 + 0.75 * s.brightness));
  // The mast in perspective from its foot: the legs run to a point above the print.
  const Point vanish{w / 2 + 6, top - 70};
  const double foot = bottom + 30, spread = 150;
  auto along = [&](double side, double depth) {  // depth 1 at the foot, 0 at the vanishing point
    return Point{vanish.x + (w / 2 + side * spread - vanish.x) * depth, vanish.y + (foot - vanish.y) * depth};
  };
  const Rgb steel = mix(palette::stone, {20, 22, 26}, 0.65);
  const std::size_t n = answer.size();
  constexpr double kShrink = 0.78;
  std::vector<double> depths;
  for (std::size_t i = 0; i <= n; ++i) depths.push_back(0.86 * std::pow(kShrink, static_cast<double>(i)));
  Element mast = group();
  for (double side : {-1.0, 1.0}) mast.add(line(along(side, 1.1), along(side, 0.19)).stroke(steel, 5).cap("round"));
  for (std::size_t i = 0; i + 1 < depths.size(); ++i) {
    const double d0 = depths[i], d1 = depths[i + 1];
    const double pen = 3 * d0 + 0.6;
    mast.add(line(along(-1, d0), along(1, d1)).stroke(steel, pen),
             line(along(1, d0), along(-1, d1)).stroke(steel, pen));
    mast.add(line(along(-1.12, d0), along(1.12, d0)).stroke(mix(steel, palette::mist, 0.15), pen * 1.6));
  }
  // The Quorvane at the top, against the stars.
  const Point vane = along(0, 0.19);
  mast.add(line(vane, {vane.x, vane.y - 16}).stroke(steel, 2.2), polygon({{vane.x - 24, vane.y - 16},
                                                                          {vane.x + 14, vane.y - 19},
                                                                          {vane.x + 22, vane.y - 12},
                                                                          {vane.x - 20, vane.y - 13}})
                                                                     .fill(steel));
  scene.add(mast);
  // The landing plates, lit by the camera's flash, nearer ones larger.
  for (std::size_t i = 0; i < n; ++i) {
    const double d = depths[i];
    const Point at = along(0.0, d);
    const double side = 46 * d + 2;
    const Ref shade = photo.add(
        "enamelplate",
        LinearGradient{.from = {0, 0}, .to = {0, 1}, .stops = {{0, Rgb{246, 244, 236}}, {1, Rgb{196, 194, 186}}}});
    scene.add(rect(at.x - side / 2, at.y - side * 0.95, side, side)
                  .rx(side * 0.08)
                  .fill(shade)
                  .stroke(Rgb{30, 30, 34}, 0.8 + d));
    scene.add(text(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(answer[i])))),
                   {at.x, at.y - side * 0.22}, faces::mono, side * 0.72)
                  .set("font-weight", "700")
                  .fill(Rgb{16, 16, 20}));
  }
  // The flash's falloff towards the top, and the lens's dark corners.
  const Ref falloff = photo.add("falloff", vignette({0, 0, 0}, 0.55));
  scene.add(rect(left, top, right - left, bottom - top).fill(falloff));
  photo.draw(scene.clip(window));
  photo.draw(rect(left, top, right - left, bottom - top).fill("none").stroke(Rgb{40, 36, 30}, 0.6));
  // Her pencil on the print's margin.
  photo.draw(text("from the foot of the mast, 2 a.m.", {w / 2, h - 18}, faces::script, 15).fill(kPencil));
  const Ref grain = photo.add("grain", grainFilter(0.0245, 2403));
  photo.draw(rect(0, 0, w, h).fill("#808080").opacity(0.01).filter(grain));
  return art::picture("images/2_23/24.jpg", photo, art::Format::Jpeg);
}

}  // namespace

std::vector<art::Recipe> levelPicturesStrips() {
  const qv::content::Level& level = art::content::level(2, 23);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  std::vector<art::Recipe> all{wall(), drumCase(), caseGlass(), mastPhotograph()};
  for (int i = 0; i < kRings; ++i) all.push_back(ringPicture(i, answer));
  return all;
}
