// Chapter 2's opening host and its end: the faded circles on the receiver's
// dark glass, the white square that every coloured square is tinted from,
// the thin line at the screen's edge, level 2_3's enamel word plate painted
// in the squares' colours, level 2_4's star plate with its trail, and the
// chapter end's upright type and the label over its start ring.
//
// A background is 384 x 658 points and the 320 x 480 canvas shows its
// middle: the canvas point (x, y) lies at (x + 32, y + 89) there.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

// --- the circles, the square and the line ---------------------------------------------

// A dial button gone dim: black enamel in a worn brass bezel, its ticks faded.
art::Recipe fadedCircle() {
  constexpr double s = 90, c = s / 2;
  Picture dial(s, s);
  const Ref enamel = dial.add("enamel", RadialGradient{.centre = {0.42, 0.38},
                                                       .radius = 0.6,
                                                       .stops = {{0, mix(palette::steel, palette::night, 0.55)},
                                                                 {0.85, mix(palette::night, {0, 0, 0}, 0.35)},
                                                                 {1, palette::night, 0}}});
  const Ref bezel = dial.add("bezel", LinearGradient{.from = {0.2, 0},
                                                     .to = {0.8, 1},
                                                     .stops = {{0, mix(palette::gold, palette::mist, 0.35)},
                                                               {0.5, palette::gold},
                                                               {1, mix(palette::gold, palette::night, 0.6)}}});
  dial.draw(circle({c, c}, 42).fill(enamel));
  dial.draw(circle({c, c}, 39.5).fill("none").stroke(bezel, 2).opacity(0.5));
  dial.draw(circle({c, c}, 35).fill("none").stroke(palette::steel, 0.7).opacity(0.8));
  Element ticks = group();
  for (int i = 0; i < 24; ++i) {
    const double a = i * 15.0, inner = i % 6 == 0 ? 29 : 31.5, outer = 33.5;
    ticks.add(line(polar({c, c}, inner, a), polar({c, c}, outer, a)));
  }
  dial.draw(ticks.stroke(palette::stone, 0.8).opacity(0.3));
  // A fingertip's print worn into the middle of the enamel, where every press
  // has landed: the ridges of a whorl, each broken where the skin's lines part.
  Element print = group();
  for (int k = 0; k < 7; ++k) {
    const double rx = 2.2 + 2.15 * k, ry = 3 + 2.7 * k, gap = 0.5 + 0.12 * k;  // the gap, in radians
    const double a0 = -M_PI / 2 + gap + 0.9 * k, a1 = a0 + 2 * M_PI - 2 * gap;
    auto at = [&](double a) { return Point{c + rx * std::cos(a), c + 2 + ry * std::sin(a)}; };
    print.add(path(Path().move(at(a0)).arc(rx, ry, 0, true, true, at(a1))));
  }
  dial.draw(print.fill("none").stroke(mix(palette::gold, palette::mist, 0.3), 1).round().opacity(0.42));
  // Two marks on the bezel, above and below, that the dial's twin answers:
  // stacked, the lower mark of one and the upper mark of the other point at
  // each other, two halves of one control.
  Element pair = group();
  for (double dir : {-1.0, 1.0}) {
    const double tip = c + dir * 41.5, base = c + dir * 36.5;
    pair.add(polygon({{c, tip}, {c - 3.4, base}, {c + 3.4, base}}));
  }
  dial.draw(pair.fill(mix(palette::gold, palette::mist, 0.35)).opacity(0.6));
  return art::picture("images/2_1/faded.png", dial);
}

// White and opaque to its edges, so that the game can tint it any colour and
// stretch it into a backdrop that hides what lies under it.
art::Recipe whiteSquare() {
  Picture square(14, 14);
  square.draw(rect(0, 0, 14, 14).fill("#fff"));
  return art::picture("images/2_1/white.png", square);
}

// The line at the screen's edge: a hairline of the scope's green-blue with a soft halo.
art::Recipe edgeLine() {
  constexpr double w = 3, h = 480;
  Picture strip(w, h);
  const Ref along = strip.add(
      "along",
      LinearGradient{.to = {0, 1},
                     .stops = {{0, palette::cyan, 0.25}, {0.5, palette::cyan, 0.75}, {1, palette::cyan, 0.25}}});
  strip.draw(rect(0, 0, w, h).fill(palette::steel).opacity(0.45));
  strip.draw(rect(1, 0, 1, h).fill(along));
  return art::picture("images/2_1/right.png", strip);
}

// --- 2_3: the word plate ---------------------------------------------------------------

// The six squares' colours, left to right, as the level tints them.
constexpr std::array<Rgb, 6> kSquares{
    {{214, 211, 205}, {255, 85, 20}, {14, 73, 98}, {141, 129, 115}, {135, 112, 78}, {255, 85, 20}}};

bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The colour of each letter of the caption: that of the squares that stand
// for it in the answer. Every square's letter is on the plate, one colour
// stands for one letter, and one letter for one colour.
std::vector<Rgb> plateColours(const std::string& caption, const std::string& answer) {
  if (answer.size() != kSquares.size())
    throw std::runtime_error("level 3's answer needs one letter for each of its " + std::to_string(kSquares.size()) +
                             " squares");
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (std::size_t i = 0; i < kSquares.size(); ++i)
    for (std::size_t j = 0; j < kSquares.size(); ++j)
      if (same(kSquares[i], kSquares[j]) != (answer[i] == answer[j]))
        throw std::runtime_error("level 3's squares " + std::to_string(i + 1) + " and " + std::to_string(j + 1) +
                                 " must share a colour exactly when they share a letter");
  std::vector<Rgb> out;
  for (char c : caption) {
    const auto at = answer.find(lower(c));
    if (at == std::string::npos)
      throw std::runtime_error(std::string("level 3's plate letter ") + c + " is not in the answer");
    out.push_back(kSquares[at]);
  }
  for (char c : answer)
    if (std::ranges::none_of(caption, [&](char p) { return lower(p) == c; }))
      throw std::runtime_error(std::string("level 3's answer letter ") + c + " is not on the plate");
  return out;
}

art::Recipe wordPlate() {
  const qv::content::Level& level = art::content::level(2, 3);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  const auto caption = level.clue.texts.find("caption");
  if (caption == level.clue.texts.end()) throw std::runtime_error("level 3 has no caption for its plate");
  const std::vector<Rgb> colours = plateColours(caption->second, answer);

  constexpr double w = 400.0 / 3, h = 80.0 / 3;
  Picture plate(w, h);
  const Ref enamel = plate.add(
      "enamel",
      LinearGradient{.to = {0, 1}, .stops = {{0, Rgb{22, 26, 28}}, {0.5, Rgb{8, 10, 12}}, {1, Rgb{3, 4, 5}}}});
  const Ref rim = plate.add("rim", LinearGradient{.to = {0, 1},
                                                  .stops = {{0, mix(palette::gold, palette::mist, 0.4)},
                                                            {0.5, palette::gold},
                                                            {1, mix(palette::gold, palette::night, 0.5)}}});
  const Ref grain = plate.add("grain", grainFilter(0.035, 231));
  plate.draw(rect(0.6, 0.6, w - 1.2, h - 1.2).rx(3).fill(enamel).stroke(rim, 1.1).filter(grain));
  // Two screws hold it, one at each end.
  for (double x : {6.0, w - 6.0})
    plate.draw(group(circle({x, h / 2}, 2).fill(rim), line({x - 1.3, h / 2 - 1.3}, {x + 1.3, h / 2 + 1.3}))
                   .stroke(mix(palette::gold, {0, 0, 0}, 0.5), 0.5));
  // Each letter painted in its colour, edged in pale enamel so that the darkest still reads.
  const double step = 19, first = w / 2 - step * (static_cast<double>(colours.size()) - 1) / 2;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Point at{first + step * static_cast<double>(i), h / 2 + 6.2};
    const std::string letter(1, caption->second[i]);
    plate.draw(text(letter, at, faces::mono, 17.5).fill("none").stroke(palette::stone, 1.4).opacity(0.8));
    plate.draw(text(letter, at, faces::mono, 17.5).fill(colours[i]));
  }
  return art::picture("images/2_1/type.png", plate);
}

// --- 2_4: the star plate ---------------------------------------------------------------

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};

using Marker = qv::content::Layout::Marker;
using Kind = qv::content::Layout::MarkerKind;

const qv::content::Level& plateLevel() { return art::content::level(2, 4); }
const qv::content::Layout::Field& field() {
  return art::content::needed(plateLevel().layout.field, plateLevel(), "layout.field");
}
Point place(const Marker& m) {
  const qv::content::Point at = field().placeOf(m);
  return {kMiddle.x + at.x, kMiddle.y + at.y};
}

// The rows (from 0) that the trail passes through, from where it rises.
constexpr std::array<std::size_t, 4> kTrail{2, 14, 3, 16};
// The letters of every other marker, in table order: none of them is read.
constexpr std::string_view kIdleLetters = "tolnahdgucpmwkb";

// The trail: the straight line x = a + b y that lies closest to its markers.
struct Trail {
  double a, b;
  double x(double y) const { return a + b * y; }
  double distance(Point p) const { return std::abs(p.x - x(p.y)) / std::sqrt(1 + b * b); }
};

Trail trail() {
  double sy = 0, sx = 0, syy = 0, sxy = 0;
  const double n = kTrail.size();
  for (std::size_t row : kTrail) {
    const Point p = place(field().markers.at(row));
    sy += p.y;
    sx += p.x;
    syy += p.y * p.y;
    sxy += p.x * p.y;
  }
  const double b = (n * sxy - sx * sy) / (n * syy - sy * sy);
  return {(sx - b * sy) / n, b};
}

// Where a marker's pencilled letter stands: a ring's beside the middle of
// its swing, on the side away from the trail; any other's up and to its
// right, or to its left near the edge.
Point letterPlace(const Marker& m, const Trail& line) {
  const Point at = place(m);
  const double away = at.x >= line.x(at.y) ? 1 : -1;
  if (m.kind == Kind::ring)
    return m.turn == 0 ? Point{at.x - 10, at.y} : Point{at.x + 16 * away, at.y + field().ringTravel / 2};
  if (at.x > 300 + 32) return {at.x - 10, at.y - 8};
  return {at.x + 10, at.y - 9};
}

// The letter of every marker, computed from the answer, after checking that
// the trail passes through its own markers, in climbing order, and near no other.
std::string letters(const Trail& line) {
  const std::string& answer = art::content::needed(plateLevel().answer, plateLevel(), "answer");
  const auto& markers = field().markers;
  if (answer.size() != kTrail.size() || markers.size() != kTrail.size() + kIdleLetters.size())
    throw std::runtime_error("level 4 needs a letter for each of its " + std::to_string(kTrail.size()) +
                             " trail markers and " + std::to_string(kIdleLetters.size()) + " others");
  std::string out(markers.size(), '\0');
  for (std::size_t i = 0; i < kTrail.size(); ++i) {
    const Marker& m = markers[kTrail[i]];
    if (m.kind == Kind::ring) throw std::runtime_error("level 4's trail passes a ring, which does not stay put");
    if (line.distance(place(m)) > 4.5)
      throw std::runtime_error("level 4's trail misses its marker " + std::to_string(kTrail[i] + 1));
    if (i > 0 && place(m).y >= place(markers[kTrail[i - 1]]).y)
      throw std::runtime_error("level 4's trail markers do not climb in the answer's order");
    out[kTrail[i]] = answer[i];
  }
  std::size_t idle = 0;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    if (out[i]) continue;
    // A ring may swing close by the trail, but no other marker stands on it, and no other letter lies by it.
    if (line.distance(place(markers[i])) < (markers[i].kind == Kind::ring ? 6 : 9) ||
        line.distance(letterPlace(markers[i], line)) < 16)
      throw std::runtime_error("level 4's marker " + std::to_string(i + 1) + " stands on the trail");
    out[i] = kIdleLetters.at(idle++);
  }
  return out;
}

art::Recipe starPlate() {
  const Trail line = trail();
  const std::string letterOf = letters(line);
  Picture plate = Picture::bleeding(kWidth, kHeight, kScreenBleed);

  // The holder: black enamel with brass edges, the glass set into it inside the canvas and
  // above the answer bar of the least screen; the enamel runs on over the bleed, so the
  // tallest phone sees it to its edges.
  const double inset = 10, gx0 = 32 + inset, gx1 = 32 + 320 - inset, gy0 = 89 + 8, gy1 = 89 + 427;
  const Ref enamel = plate.add("enamel", twoTone({6, 8, 10}, {24, 26, 28}, "0.9", 2, 402));
  const Ref glass = plate.add("glass", RadialGradient{.centre = {0.45, 0.35},
                                                      .radius = 0.8,
                                                      .stops = {{0, mix(palette::steel, palette::night, 0.55)},
                                                                {0.6, palette::night},
                                                                {1, mix(palette::night, {0, 0, 0}, 0.6)}}});
  const Ref brass = plate.add("brass", LinearGradient{.from = {0, 0},
                                                      .to = {1, 1},
                                                      .stops = {{0, mix(palette::gold, palette::mist, 0.35)},
                                                                {0.45, palette::gold},
                                                                {1, mix(palette::gold, {0, 0, 0}, 0.5)}}});
  plate.draw(rect(0, plate.top(), kWidth, plate.height()).filter(enamel));
  plate.draw(rect(gx0 - 3, gy0 - 3, gx1 - gx0 + 6, gy1 - gy0 + 6).rx(4).fill("none").stroke(brass, 2.4));
  plate.draw(rect(gx0, gy0, gx1 - gx0, gy1 - gy0).rx(2).fill(glass));
  const Ref clip = plate.add("pane", ClipPath{.shapes = {rect(gx0, gy0, gx1 - gx0, gy1 - gy0).rx(2)}});

  // The emulsion: a field of faint stars, a graticule etched in it, and the ridge low down.
  Element sky = group();
  for (const Star& s : starField(2401, kWidth, kHeight, 420))
    sky.add(circle(s.at, s.radius * 1.1)
                .fill(s.warm ? Rgb{255, 236, 200} : palette::mist)
                .opacity(0.25 + 0.6 * s.brightness));
  Element grid = group();
  for (double x = kMiddle.x - 160; x <= kMiddle.x + 160; x += 40) grid.add(path(Path().move({x, gy0}).v(gy1)));
  for (double y = kMiddle.y - 240; y <= kMiddle.y + 280; y += 40) grid.add(path(Path().move({gx0, y}).h(gx1)));
  sky.add(grid.stroke(palette::steel, 0.5).opacity(0.55));
  std::mt19937 rng(2402);
  const std::vector<Point> ridgeLine = ridge(rng, gx0 - 4, gx1 + 4, 89 + 408, 6, 9, 0.55, 5);
  sky.add(path(areaBelow(ridgeLine, gy1 + 2)).fill(Rgb{2, 6, 9}));
  sky.add(polyline(ridgeLine).fill("none").stroke(palette::steel, 0.8).opacity(0.7));

  // The trail: one thin ember streak, from below the ridge up to the catalogue's
  // key, under which it runs on to the top of the glass.
  const double keyY = 89 + 22, keyFoot = keyY + 18;
  const Ref glow = plate.add("glow", glowFilter(2.2, 1.1));
  const Point from{line.x(gy1), gy1}, to{line.x(keyFoot), keyFoot};
  sky.add(group(::art::svg::line(from, to).stroke(palette::ember, 1.3).opacity(0.85)).filter(glow));
  plate.draw(sky.clip(clip));

  // Her pencilled catalogue letter beside each marker.
  Element pencil = group();
  const auto& markers = field().markers;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const Point at = letterPlace(markers[i], line);
    pencil.add(text(std::string(1, letterOf[i]), {at.x, at.y + 3.6}, faces::script, 13));
  }
  const Ref soft = plate.add("pencil", inkFilter(2403));
  plate.draw(pencil.fill(Rgb{218, 214, 204}).filter(soft));

  // The catalogue's key, on a paper slip gummed to the top of the glass: every
  // marker is one of its entries, whatever it does, and the streak is none.
  plate.draw(
      rect(gx0 + 8, keyY - 9, gx1 - gx0 - 16, keyFoot - keyY + 9).rx(1.5).fill(Rgb{226, 218, 196}).opacity(0.93));
  const Rgb keyInk{44, 36, 28};
  const Ref keyMarks = plate.add("keyGlow", glowFilter(0.6, 0.5));
  Element key = group();
  const std::array<const char*, 4> entries{"star", "variable", "drifting", "comet"};
  const double first = gx0 + 26, stride = (gx1 - gx0 - 44) / 4.0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Point mark{first + stride * static_cast<double>(i), keyY - 2};
    Element icon = i == 0   ? circle(mark, 2.1).fill(palette::accentRed)
                   : i == 1 ? circle(mark, 1.9).fill("none").stroke(palette::accentRed, 1.1)
                   : i == 2
                       ? polyline({{mark.x - 1.6, mark.y - 3}, {mark.x + 1.6, mark.y}, {mark.x - 1.6, mark.y + 3}})
                             .fill("none")
                             .stroke(palette::accentRed, 1.2)
                             .round()
                       : polygon({{mark.x, mark.y - 2.6}, {mark.x + 2.3, mark.y + 1.8}, {mark.x - 2.3, mark.y + 1.8}})
                             .fill(palette::accentRed);
    key.add(group(icon).filter(keyMarks),
            text(entries[i], {mark.x + 6, mark.y + 3.2}, faces::garamond, 10, "start").fill(keyInk));
  }
  key.add(group(::art::svg::line({first - 3, keyY + 11}, {first + 9, keyY + 9}).stroke(palette::ember, 1.3)),
          text("the streak: in no catalogue", {first + 14, keyY + 13}, faces::garamond, 10, "start")
              .set("font-style", "italic")
              .fill(keyInk));
  plate.draw(key);

  // The glass's sheen.
  const Ref sheen = plate.add(
      "sheen", LinearGradient{.from = {0, 0},
                              .to = {1, 1},
                              .stops = {{0, palette::mist, 0.07}, {0.4, palette::mist, 0}, {1, palette::mist, 0.03}}});
  plate.draw(rect(gx0, gy0, gx1 - gx0, gy1 - gy0).fill(sheen));
  const Ref grain = plate.add("grain", grainFilter(0.021, 2404));
  const Ref vignetted = plate.add("vignette", vignette({0, 0, 0}, 0.5));
  plate.draw(rect(0, plate.top(), kWidth, plate.height()).fill(vignetted).filter(grain));
  return art::picture("images/2_1/bg.png", plate);
}

// --- 2_26: the chapter's own pictures at its end ---------------------------------------------

art::Recipe chapterType() {
  constexpr double w = 12, h = 96;
  Picture type(w, h);
  // At 9 points the chapter's name fits the mark's 96 without its article.
  type.draw(group(text("II \xC2\xB7 INSTRUMENTS", {0, 0}, faces::mono, 9, "middle").fill(palette::mist))
                .transform(translate(w / 2 + 3.3, h / 2) * rotate(-90)));
  return art::picture("images/2_26/type.png", type);
}

}  // namespace

std::vector<art::Recipe> levelPicturesOpening() {
  return {fadedCircle(), whiteSquare(), edgeLine(), wordPlate(), starPlate(), chapterType(), chapterEndLabel(2, "III")};
}
