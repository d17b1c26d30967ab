// The four chapter buttons: a Roman numeral cut like a dial's, over a small
// mark of where the vane's bearing has led by then.
#include <cmath>
#include <numbers>
#include <numeric>

#include "buttons_style.hpp"

namespace art::buttons {
namespace {

constexpr double kNumeralTop = 21.5, kNumeralBottom = 34.5;
constexpr double kMarkY = 46;  // the centre line of the marks

// One letter of a numeral: its width and how to draw it from its left edge.
struct Letter {
  double width;
  Element (*draw)(double left);
};

// Letters end flat on the bars; a round cap would bulge through them.
Element flat(const Element& shape) { return svg::group(shape).cap("butt"); }

Element stem(double left) { return flat(line({left, kNumeralTop}, {left, kNumeralBottom})); }

Element vee(double left) {
  // The point stops short of the bar, so its round join does not pierce it.
  const double point = kNumeralBottom - 0.6;
  return flat(polyline({{left, kNumeralTop}, {left + 4, point}, {left + 8, kNumeralTop}}));
}

constexpr Letter kOne{0, stem};
constexpr Letter kFive{8, vee};

// Letters stand 4.6 apart between two fine bars, as on a clock face.
Element numeral(const std::vector<Letter>& letters) {
  constexpr double gap = 4.6, overhang = 2.6;
  const double width = std::accumulate(letters.begin(), letters.end(), gap * (letters.size() - 1),
                                       [](double sum, const Letter& l) { return sum + l.width; });
  double x = kCentre - width / 2;
  Element s = svg::group(line({x - overhang, kNumeralTop}, {x + width + overhang, kNumeralTop}, kFine),
                         line({x - overhang, kNumeralBottom}, {x + width + overhang, kNumeralBottom}, kFine));
  for (const Letter& l : letters) {
    s.add(l.draw(x));
    x += l.width + gap;
  }
  return s;
}

// Chapter one: the valley, a ridge line.
Element ridge() { return polyline({{25, 50}, {29.5, 45}, {32, 47}, {36, 41.5}, {39.5, 45.5}, {41.5, 44}, {45, 50}}); }

// Chapter two: the sky, a four-pointed star.
Element star() {
  std::vector<Point> points;
  for (int i = 0; i < 8; ++i) points.push_back(onDial(i * 45, i % 2 ? 1.5 : 5.2, {kCentre, kMarkY}));
  return filledPolygon(points);
}

// Chapter three: orbit, a tilted ellipse with the body that travels it.
Element orbit() {
  constexpr double rx = 9.5, ry = 3.4, tiltDegrees = -16;
  constexpr double tilt = tiltDegrees * std::numbers::pi / 180;
  constexpr double at = -40 * std::numbers::pi / 180;  // where the body stands
  const double x = rx * std::cos(at), y = ry * std::sin(at);
  const Point body{kCentre + x * std::cos(tilt) - y * std::sin(tilt), kMarkY + x * std::sin(tilt) + y * std::cos(tilt)};
  return svg::group(
      svg::ellipse({kCentre, kMarkY}, rx, ry).strokeWidth(kFine).transform(svg::rotate(tiltDegrees, {kCentre, kMarkY})),
      dot(body, 2));
}

// Chapter four: the vane itself, pointer and fin on a pivot.
Element vane() {
  const double y = kMarkY;
  return svg::group(
      line({28.5, y}, {41, y}), filledPolygon({{40.5, y - 3}, {46, y}, {40.5, y + 3}}),
      filledPolygon({{23.5, y - 3.4}, {27.5, y - 3.4}, {30, y}, {27.5, y + 3.4}, {23.5, y + 3.4}, {25.6, y}}),
      circle({kCentre, y}, 1.4, kFine));
}

struct Chapter {
  const char* name;
  std::vector<Letter> numeral;
  Element (*mark)();
};

}  // namespace

std::vector<Recipe> chapterButtons() {
  const std::vector<Chapter> chapters = {{"one", {kOne}, ridge},
                                         {"two", {kOne, kOne}, star},
                                         {"three", {kOne, kOne, kOne}, orbit},
                                         {"four", {kOne, kFive}, vane}};
  std::vector<Recipe> all;
  for (const Chapter& c : chapters) {
    const std::string path = std::string("images/") + c.name;
    const Element body = svg::group(circle({kCentre, kCentre}, kRingRadius), numeral(c.numeral), c.mark());
    for (Recipe& r : iconPair(path + ".png", path + "_reverse.png", 70, body)) all.push_back(std::move(r));
  }
  return all;
}

}  // namespace art::buttons
