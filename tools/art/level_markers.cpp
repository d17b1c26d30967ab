// The marker board: the two round markers that the level's markers share
// with the triangle and arrow sheets, and level 1_24's chalk sky board, with a
// chalk letter beside every marker and the board's key.
//
// The background is 384 x 658 points and the 320 x 480 canvas shows its
// middle: the canvas point (x, y) lies at (x + 32, y + 89) here.
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "buttons_style.hpp"
#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

// --- the round markers --------------------------------------------------------------

constexpr double kMarker = 5;

art::Recipe solidMarker() {
  using art::buttons::Ink;
  return art::picture("images/markers/circle_solid.png",
                      art::buttons::documentSvg(kMarker, kMarker, Ink::Accent, 0, art::buttons::dot({2.5, 2.5}, 2.1)));
}

art::Recipe openMarker() {
  using art::buttons::Ink;
  return art::picture("images/markers/circle_open.png",
                      art::buttons::documentSvg(kMarker, kMarker, Ink::Accent, 0,
                                                circle({2.5, 2.5}, 1.75).fill("none").stroke("currentColor", 1.1)));
}

// --- 1_24: the sky board ------------------------------------------------------------

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};

// The level's markers, as the content lays them out: each at its place from
// the screen's middle, turned clockwise by its turn.
using Marker = qv::content::Layout::Marker;
using Kind = qv::content::Layout::MarkerKind;
const qv::content::Layout::Field& board() {
  const qv::content::Level& level = art::content::level(1, 24);
  return art::content::needed(level.layout.field, level, "layout.field");
}

Point place(const Marker& m) {
  const qv::content::Point at = board().placeOf(m);
  return {kMiddle.x + at.x, kMiddle.y + at.y};
}

// Where each marker's chalk letter stands. An arrow's lies just ahead of its
// head; a ring's just beyond the far end of its travel (to the right when
// unturned, else down), where it swings onto it; a star's or a hut's beside it.
Point letterPlace(const Marker& m) {
  Point at = place(m);
  switch (m.kind) {
    case Kind::arrow:
      if (m.turn == 0) return {at.x + 13, at.y};
      return {at.x, at.y + (m.turn > 0 ? 13 : -12)};
    case Kind::ring:
      if (m.turn == 0) return {at.x + board().ringTravel + 10, at.y};
      return {at.x, at.y + board().ringTravel + 11};
    default:
      break;
  }
  // Up and to the right; to the left near the board's right edge, or where an
  // arrow's letter stands close by, so that no arrow seems to point at it.
  auto crowded = [&](Point p) {
    for (const Marker& other : board().markers)
      if (other.kind == Kind::arrow && std::hypot(letterPlace(other).x - p.x, letterPlace(other).y - p.y) < 20)
        return true;
    return false;
  };
  Point right{at.x + 10, at.y - 8};
  return at.x > 300 || crowded(right) ? Point{at.x - 10, at.y - 8} : right;
}

// The letters of the stars and huts, in table order: none of them is read.
constexpr std::string_view kIdleLetters = "roaswuclpmd";
// The rows whose letters spell the answer, left to right as they stand.
constexpr std::array<int, 6> kReadRows{9, 14, 11, 12, 13, 10};

constexpr Rgb kSlate{30, 36, 38}, kChalk{228, 226, 214};
constexpr Rgb kWoodDark{34, 20, 10}, kWoodLight{92, 60, 34};

Element chalkLetter(char letter, Point at, double size) {
  // Lettering sits on its baseline: lower it so that its middle stands at `at`.
  return text(std::string(1, letter), {at.x, at.y + size * 0.22}, faces::garamond, size);
}

// The letters every marker carries, computed from the answer.
std::string letters() {
  const qv::content::Level& level = art::content::level(1, 24);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  const std::vector<Marker>& markers = board().markers;
  if (answer.size() != kReadRows.size())
    throw std::runtime_error("level 24's answer must have one letter for each of its " +
                             std::to_string(kReadRows.size()) + " read markers");
  if (markers.size() != kIdleLetters.size() + kReadRows.size())
    throw std::runtime_error("level 24's board has a letter for each of " +
                             std::to_string(kIdleLetters.size() + kReadRows.size()) + " markers, not " +
                             std::to_string(markers.size()));
  std::vector<char> letterOf(markers.size());
  for (std::size_t i = 0; i < kReadRows.size(); ++i)
    letterOf[kReadRows[i]] = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[i])));
  std::size_t idle = 0;
  for (auto& c : letterOf)
    if (!c) c = kIdleLetters.at(idle++);
  // The read letters must stand left to right in the answer's order.
  for (std::size_t i = 1; i < kReadRows.size(); ++i)
    if (letterPlace(markers[kReadRows[i]]).x <= letterPlace(markers[kReadRows[i - 1]]).x)
      throw std::runtime_error("level 24's read letters do not stand left to right");
  return std::string(letterOf.begin(), letterOf.end());
}

// Those letters, each chalked by its marker.
constexpr double kLetterSize = 21;
Element chalkLetters() {
  const std::string letterOf = letters();
  const std::vector<Marker>& markers = board().markers;
  Element out = group();
  for (std::size_t i = 0; i < markers.size(); ++i)
    out.add(chalkLetter(letterOf[i], letterPlace(markers[i]), kLetterSize));
  return out;
}

// The key's symbols, drawn round `at` in chalk: a five-pointed star, an arrow
// pointing right, a ring, a hut. Each is the size of the key's at 1 and is
// drawn larger round the board's markers, which lie at their middles.
Element starSymbol(Point at, double size) {
  Path d;
  for (int i = 0; i < 10; ++i) {
    const Point p = polar(at, size * (i % 2 ? 1.1 : 2.7), -90 + 36 * i);
    if (i == 0) d.move(p);
    else d.line(p);
  }
  return path(d.close()).stroke("none");
}
Element arrowSymbol(Point at, double size, double turn) {
  return path(Path()
                  .move({at.x - 4.5 * size, at.y})
                  .h(at.x + 2.6 * size)
                  .move({at.x - 0.6 * size, at.y - 3 * size})
                  .line({at.x + 2.8 * size, at.y})
                  .line({at.x - 0.6 * size, at.y + 3 * size}))
      .fill("none")
      .strokeWidth(1.2)
      .transform(rotate(turn, at));
}
Element ringSymbol(Point at, double size) { return circle(at, 2.4 * size).fill("none").strokeWidth(1.1); }
Element hutSymbol(Point at, double size) {
  return path(Path()
                  .move({at.x, at.y - 3.4 * size})
                  .line({at.x + 3.2 * size, at.y + 2.6 * size})
                  .h(at.x - 3.2 * size)
                  .close())
      .fill("none")
      .strokeWidth(1.1);
}

// The key's symbol chalked round every marker, so that each stands out on the
// slate as the key draws it while a star fades between its twinkles; a ring's
// swing is chalked too, faint and dotted, out to the letter it swings onto.
Element chalkSymbols() {
  Element out = group();
  for (const Marker& m : board().markers) {
    const Point at = place(m);
    switch (m.kind) {
      case Kind::arrow:
        out.add(arrowSymbol(at, 1.6, m.turn));
        break;
      case Kind::ring: {
        const double travel = board().ringTravel;
        const Point end = m.turn == 0 ? Point{at.x + travel, at.y} : Point{at.x, at.y + travel};
        out.add(ringSymbol(at, 2), line(at, end).fill("none").strokeWidth(1).dash("0.1 3.2").opacity(0.8),
                ringSymbol(end, 1.2).opacity(0.55));
        break;
      }
      case Kind::triangle:
        out.add(hutSymbol(at, 2));
        break;
      default:
        out.add(starSymbol(at, 1.6));
        break;
    }
  }
  return out;
}

// The board's key, chalked in its top left corner: what each marker stands for.
// Its box keeps a hand's breadth of slate from the frame (x 41 here), as far as
// the heading keeps from the box, and stays short of the hut marker on its right.
Element key() {
  const double left = 58, top = 149;
  Element out = group(rect(left - 7, top - 13, 122, 67).rx(3).fill("none").stroke(kChalk, 0.9).opacity(0.7));
  struct Entry {
    Element symbol;
    std::string words;
  };
  const double sx = left + 5;
  auto y = [&](int i) { return top + 13.5 * i; };
  const std::array<Entry, 4> entries{{
      {starSymbol({sx, y(0) - 3.5}, 1.5), "stars"},
      {arrowSymbol({sx, y(1) - 3.5}, 1.1, 0), "the vane's bearings"},
      {ringSymbol({sx, y(2) - 3.5}, 1.2), "lights that drifted"},
      {hutSymbol({sx, y(3) - 3.5}, 1.3), "huts"},
  }};
  for (const Entry& e : entries) out.add(e.symbol);
  // The words are gone over twice with the chalk, so that their thin italic strokes stay whole.
  for (int i = 0; i < 4; ++i)
    out.add(text(entries[i].words, {left + 15, y(i)}, faces::garamond, 12, "start")
                .set("font-style", "italic")
                .strokeWidth(0.45));
  // She underlined what she read the night by: what points and what travels.
  Element strokes = group();
  for (int i : {1, 2}) {
    const double base = y(i) + 3;
    strokes.add(path(Path()
                         .move({left + 14, base + 0.4})
                         .curve({left + 45, base - 0.6}, {left + 75, base + 0.5}, {left + 104, base - 0.5})));
  }
  out.add(strokes.fill("none").strokeWidth(0.9));
  return out.fill(kChalk).stroke(kChalk).round();
}

art::Recipe skyBoard() {
  Picture board = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const double top = board.top(), height = board.height();
  // Slate: fine grain, lighter where chalk has been rubbed out.
  const Ref slate = board.add(
      "slate",
      Filter{.steps = {noise("0.8", 3, 241), colourMatrix("0 0 0 0 0.85  0 0 0 0 0.88  0 0 0 0 0.9  0 0 0 -0.3 0.16")},
             .region = Region{0, 0, 1, 1}});
  const Ref smear =
      board.add("smear", Filter{.steps = {noise("0.006 0.02", 3, 242),
                                          colourMatrix("0 0 0 0 0.9  0 0 0 0 0.9  0 0 0 0 0.88  0.55 0 0 0 -0.24")},
                                .region = Region{0, 0, 1, 1}});
  // Chalk: its edges broken up, and specks of the slate showing through; the
  // key is pressed harder, with fewer specks, as its small words must read.
  auto chalk = [&](std::string_view name, double scale, std::string_view holes) {
    return board.add(name,
                     Filter{.steps = {noise("1.6", 2, 243).set("result", "n"),
                                      Element("feDisplacementMap")
                                          .set("in", "SourceGraphic")
                                          .set("in2", "n")
                                          .set("scale", scale)
                                          .set("result", "d"),
                                      colourMatrix(holes).set("in", "n").set("result", "holes"),
                                      Element("feComposite").set("in", "d").set("in2", "holes").set("operator", "in")},
                            .region = Region{-0.1, -0.1, 1.2, 1.2}});
  };
  const Ref chalky = chalk("chalk", 0.9, "0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -2.2 1.75");
  const Ref pressed = chalk("pressed", 0.5, "0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.2 1.5");
  const Ref light = board.add("light", RadialGradient{.centre = {0.45, 0.4},
                                                      .radius = 0.75,
                                                      .stops = {{0, mix(kSlate, palette::steel, 0.25)},
                                                                {1, mix(kSlate, palette::night, 0.6)}}});
  const Ref wood = board.add("wood", woodFilter(kWoodDark, kWoodLight, 244));

  // The frame stands just inside the canvas at the sides, so every screen shows it.
  const double frame = 9, inLeft = 32 + frame, inRight = 32 + 320 - frame;
  Element body =
      group(rect(0, top, kWidth, height).filter(wood), rect(inLeft, top, inRight - inLeft, height).fill(light),
            rect(inLeft, top, inRight - inLeft, height).filter(smear),
            rect(inLeft, top, inRight - inLeft, height).filter(slate));
  // The frame's inner edge: a shadow on the slate and a lit bevel on the wood.
  for (double x : {inLeft, inRight}) {
    body.add(rect(x - 1.2, top, 1.2, height).fill("#e6c9a0").opacity(0.25));
    body.add(rect(x == inLeft ? x : x - 3, top, 3, height).fill("#000").opacity(0.35));
  }

  // Her heading, centred across the top of the board: below the squarest screens' top
  // edge (y 89 here), short of the highest ring's swing and above the key.
  body.add(group(chalkLetters(), text("the sky, as I marked it", {kMiddle.x, 118}, faces::script, 17))
               .filter(chalky)
               .fill(kChalk)
               .opacity(0.92));
  body.add(group(chalkSymbols()).fill(kChalk).stroke(kChalk).round().filter(pressed).opacity(0.85));
  body.add(key().filter(pressed));

  const Ref grain = board.add("grain", grainFilter(0.0245, 245));
  const Ref vignetted = board.add("vignette", vignette({0, 0, 0}, 0.55));
  board.draw(body.filter(grain));
  board.draw(rect(0, top, kWidth, height).fill(vignetted));
  return art::picture("images/1_24/bg.png", board);
}

}  // namespace

std::vector<art::Recipe> levelPicturesMarkers() { return {solidMarker(), openMarker(), skyBoard()}; }
