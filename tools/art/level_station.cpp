// Four desk pictures of chapter 1: the reply slip (1_18), the receiver's strip
// chart (1_19), the site plan and its buildings (1_21), and the rubber stamp on
// the steel-blue blotter (1_23).
//
// Every background is 384 x 658 points; the 320 x 480 canvas shows its middle,
// so the canvas point (x, y) lies at (x + 32, y + 89) here, and what the level
// places at an offset from the screen's middle lies at (192, 329) plus it.
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "source_svg.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};

Point fromMiddle(double dx, double dy) { return {kMiddle.x + dx, kMiddle.y + dy}; }

constexpr Rgb kInk{38, 32, 28};       // the plan's and the slip's drawing ink
constexpr Rgb kPencil{74, 74, 82};    // the night desk's pencil
constexpr Rgb kPaper{232, 222, 200};  // old paper under the lamp
constexpr Rgb kWoodDark{22, 12, 7}, kWoodLight{66, 39, 22};

// The dark desk, its grain running down the picture and on over its bleed, the
// lamp to the top left.
Element desk(Picture& picture, int seed) {
  const Ref wood = picture.add("wood", woodFilter(kWoodDark, kWoodLight, seed));
  const Ref lamp = picture.add(
      "lamp", RadialGradient{.centre = {0.3, 0.28}, .radius = 0.8, .stops = {{0, "#ffd9a0", 0.15}, {1, "#ffd9a0", 0}}});
  const double top = picture.top(), height = picture.height();
  return group(rect(0, top, kWidth, height).filter(wood), rect(0, top, kWidth, height).fill(lamp));
}

// A sheet of paper with its soft shadow on the desk.
Element sheet(Picture& picture, double x, double y, double w, double h, Rgb tone, int seed) {
  const Ref paper = picture.add("paper", paperFilter(seed));
  const Ref shadow = picture.add("shadow", softBlur(5, 0.2));
  return group(rect(x + 3, y + 6, w, h).fill("#000").opacity(0.6).filter(shadow),
               rect(x, y, w, h).fill(tone).filter(paper));
}

// `body` under grain, and over it the dark corners of a lamp-lit desk.
void finish(Picture& picture, Element body, int seed) {
  const Ref grain = picture.add("grain", grainFilter(0.021, seed));
  const Ref vignetted = picture.add("vignette", vignette({0, 0, 0}, 0.6));
  picture.draw(body.filter(grain));
  picture.draw(rect(0, picture.top(), kWidth, picture.height()).fill(vignetted));
}

Element italic(std::string_view content, Point at, double size, Rgb colour, std::string_view anchor = "middle") {
  return text(content, at, faces::garamond, size, anchor).set("font-style", "italic").fill(colour);
}

// --- 1_18: the reply slip ------------------------------------------------------------

// A finger pull, a brass-lined recess worn where a hand takes it, in a picture
// that slides aside: the same on every picture the player may pull.
Element fingerPull(Picture& picture, Point centre) {
  const double w = 13, h = 56, x = centre.x, y = centre.y;
  const Ref brass = picture.add(
      "brass",
      LinearGradient{.stops = {{0, "#5a4325"}, {0.35, mix(palette::gold, palette::mist, 0.5)}, {1, "#6a5030"}}});
  const Ref hollow = picture.add(
      "hollow",
      LinearGradient{.from = {0, 0}, .to = {1, 0}, .stops = {{0, "#050302"}, {0.7, "#120c06"}, {1, "#1c3a14"}}});
  const Ref shadow = picture.add("pullShadow", softBlur(2, 0.5));
  return group(
      rect(x - w / 2 - 3, y - h / 2 - 2, w + 6, h + 6).rx(7).fill("#000").opacity(0.5).filter(shadow),
      rect(x - w / 2 - 2, y - h / 2 - 2, w + 4, h + 4).rx(7).fill(brass),
      rect(x - w / 2, y - h / 2, w, h).rx(5).fill(hollow),
      line({x - w / 2 + 1.5, y - h / 2 + 6}, {x - w / 2 + 1.5, y + h / 2 - 6}).stroke("#fff2d0", 0.6).opacity(0.35));
}

art::Recipe replySlip() {
  const qv::content::Level& level = art::content::level(1, 18);
  const std::string& heading = art::content::needed(level.title, level, "title");
  // The picture stands aside as the level lays it out, 50 points left of the middle, so the
  // screen's middle is at x = 242 here and its right edge shows the code screen behind.
  const double kSlipCentre = kMiddle.x - art::content::needed(level.layout.aside, level, "layout.aside");

  Picture slip = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  Element body = desk(slip, 18);
  const double left = kSlipCentre - 112, top = 168, w = 224, h = 318;
  body.add(sheet(slip, left, top, w, h, kPaper, 181));
  Element print = group(rect(left + 9, top + 9, w - 18, h - 18).fill("none").stroke(kInk, 0.6),
                        text("VEYLE RIDGE STATION", {kSlipCentre, top + 36}, faces::garamond, 10, "middle", 2.4),
                        italic("Reply to VESPER", {kSlipCentre, top + 58}, 17, kInk),
                        line({left + 30, top + 70}, {left + w - 30, top + 70}).stroke(kInk, 0.6));
  // The form's printed fields, filled in on the typewriter.
  struct Field {
    const char* label;
    std::string value;
  };
  const std::array<Field, 3> fields{{{"from", "night desk"}, {"to", "VESPER"}, {"shift", "night"}}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    double y = top + 96 + 22 * static_cast<double>(i);
    print.add(italic(fields[i].label, {left + 58, y}, 12, kInk, "end"),
              line({left + 64, y + 3}, {left + w - 24, y + 3}).stroke(kInk, 0.4).dash("1 2"),
              text(fields[i].value, {left + 70, y}, faces::courier, 12, "start"));
  }
  // The entry itself: the heading, as it stands, in a ruled box.
  print.add(italic("entry, as it stands", {kSlipCentre, top + 176}, 11, kInk),
            rect(left + 34, top + 186, w - 68, 50).fill("none").stroke(kInk, 0.8),
            text(heading, {kSlipCentre, top + 220}, faces::courier, 26, "middle", 1));
  body.add(print.filter(slip.add("ink", inkFilter(182))).fill(kInk));
  // Her pencil note, pointing off the slip to the screen it lies on, and under it how
  // to reach that screen: the desk top slides to the left.
  body.add(group(text("it decodes underneath", {kSlipCentre - 14, top + 274}, faces::script, 17).fill(kPencil),
                 path(Path()
                          .move({left + w - 30, top + 268})
                          .quadBy({24, -2}, {48, -6})
                          .moveBy({-8, -5})
                          .lineBy({9, 5})
                          .lineBy({-8, 6}))
                     .fill("none")
                     .stroke(kPencil, 1.3)
                     .round(),
                 text("pull the desk aside", {kSlipCentre + 8, top + 296}, faces::script, 15).fill(kPencil),
                 path(Path()
                          .move({kSlipCentre - 52, top + 291})
                          .quadBy({-14, 1}, {-30, -1})
                          .moveBy({7, -5})
                          .lineBy({-7, 5})
                          .lineBy({7, 5}))
                     .fill("none")
                     .stroke(kPencil, 1.2)
                     .round())
               .transform(rotate(-4, {kSlipCentre, top + 276})));

  // The screen's light leaks under the desk's cut edge onto the wood.
  const Ref leak = slip.add(
      "leak",
      LinearGradient{.stops = {{0, "rgb(30,255,40)", 0}, {0.6, "rgb(30,255,40)", 0.05}, {1, "rgb(30,255,40)", 0.3}}});
  body.add(rect(kWidth - 46, slip.top(), 41, slip.height()).fill(leak));
  // The desk top's finger pull at its cut edge, level with the screen's middle.
  body.add(fingerPull(slip, {kWidth - 17, kMiddle.y}));

  finish(slip, body, 183);
  // The brass rail along the desk's cut edge: where the picture ends and the
  // screen behind begins.
  const Ref rail = slip.add(
      "rail",
      LinearGradient{.stops = {{0, "#2a1d0e"}, {0.45, mix(palette::gold, palette::mist, 0.35)}, {1, "#3b2b16"}}});
  slip.draw(rect(kWidth - 5, slip.top(), 5, slip.height()).fill(rail));
  return art::picture("images/1_18/bg.jpg", slip, art::Format::Jpeg);
}

// --- 1_19: the receiver's strip chart ------------------------------------------------

std::string_view morse(char letter) {
  static const std::map<char, std::string_view> code{
      {'a', ".-"},   {'b', "-..."}, {'c', "-.-."}, {'d', "-.."},  {'e', "."},    {'f', "..-."}, {'g', "--."},
      {'h', "...."}, {'i', ".."},   {'j', ".---"}, {'k', "-.-"},  {'l', ".-.."}, {'m', "--"},   {'n', "-."},
      {'o', "---"},  {'p', ".--."}, {'q', "--.-"}, {'r', ".-."},  {'s', "..."},  {'t', "-"},    {'u', "..-"},
      {'v', "...-"}, {'w', ".--"},  {'x', "-..-"}, {'y', "-.--"}, {'z', "--.."}};
  auto found = code.find(static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
  if (found == code.end()) throw std::runtime_error(std::string("level 19's answer has no Morse for '") + letter + "'");
  return found->second;
}

// The carrier as on and off spans in units: a dot is 1 on, a dash 3, with 1
// off between marks. Letters stand 5 apart rather than the usual 3: through
// the noise a wider gap is what tells the letters apart at a glance.
struct Span {
  bool on;
  int units;
};
std::vector<Span> carrier(std::string_view word) {
  std::vector<Span> spans;
  for (char letter : word) {
    if (!spans.empty()) spans.push_back({false, 5});
    bool first = true;
    for (char mark : morse(letter)) {
      if (!first) spans.push_back({false, 1});
      spans.push_back({true, mark == '-' ? 3 : 1});
      first = false;
    }
  }
  return spans;
}

// A length of chart paper torn off at both ends: a straight top and bottom
// edge, and ragged ends whose teeth come from a fixed sequence.
Element tornStrip(Picture& picture, double left, double right, double top, double bottom, Rgb tone, int seed) {
  const Ref paper = picture.add("paper", paperFilter(seed));
  const Ref shadow = picture.add("shadow", softBlur(5, 0.2));
  constexpr std::array<double, 9> kTeeth{2.5, 0.4, 3.1, 1.2, 2.2, 0.2, 3.4, 1.6, 0.8};
  const double step = (bottom - top) / 16;
  Path outline;
  outline.move({left + kTeeth[0], top}).h(right - kTeeth[3]);
  for (int i = 1; i <= 16; ++i) outline.line({right - kTeeth[(i * 5 + 3) % 9], top + i * step});
  outline.h(left + kTeeth[7]);
  for (int i = 15; i >= 0; --i) outline.line({left + kTeeth[(i * 7 + 2) % 9], top + i * step});
  outline.close();
  return group(path(outline).transform(translate(3, 6)).fill("#000").opacity(0.6).filter(shadow),
               path(outline).fill(tone).filter(paper));
}

// The rest of the chart's roll: a cylinder of the same paper, as long as the
// strip is wide, lit from the lamp's side, its sprocket holes running round it
// by either end and its printed grid between them, its card core showing at
// the ends. Drawn lying across, its ends left and right.
Element chartRoll(Picture& picture, Point centre, double length, double r, Rgb tone, Rgb grid) {
  const double left = centre.x - length / 2, right = centre.x + length / 2;
  const Rgb paper = mix(tone, Rgb{200, 170, 130}, 0.25);
  const Ref round = picture.add("roll", LinearGradient{.to = {0, 1},
                                                       .stops = {{0, mix(paper, {0, 0, 0}, 0.45)},
                                                                 {0.28, mix(paper, palette::mist, 0.15)},
                                                                 {0.55, paper},
                                                                 {1, mix(paper, {0, 0, 0}, 0.6)}}});
  const Ref shade = picture.add(
      "rollShade", LinearGradient{.to = {0, 1},
                                  .stops = {{0, "#000", 0.45}, {0.28, "#000", 0}, {0.6, "#000", 0}, {1, "#000", 0.6}}});
  const Ref shadow = picture.add("rollShadow", softBlur(6, 0.2));
  Element out =
      group(rect(left + 4, centre.y - r + 12, length, 2 * r).rx(r * 0.3).fill("#000").opacity(0.65).filter(shadow),
            rect(left, centre.y - r, length, 2 * r).fill(round));
  // Round the roll the grid's lines and the holes crowd together towards its edges.
  for (double a = -75; a <= 75; a += 15) {
    const double y = centre.y + r * std::sin(a * std::numbers::pi / 180);
    out.add(line({left + 14, y}, {right - 14, y}).stroke(grid, a == 0 ? 0.7 : 0.4).opacity(0.8));
    for (double x : {left + 7, right - 10})
      out.add(rect(x, y - 1.6 * std::cos(a * std::numbers::pi / 180), 3, 3.2 * std::cos(a * std::numbers::pi / 180))
                  .rx(0.8)
                  .fill(kWoodDark)
                  .opacity(0.8));
  }
  for (double x = left + 14; x <= right - 14; x += 6)
    out.add(line({x, centre.y - r + 1}, {x, centre.y + r - 1}).stroke(grid, 0.3).opacity(0.6));
  out.add(rect(left, centre.y - r, length, 2 * r).fill(shade));
  // The ends: the wound paper round a card core.
  for (double x : {left, right})
    out.add(ellipse({x, centre.y}, 4.5, r).fill(mix(paper, {0, 0, 0}, x == left ? 0.1 : 0.4)),
            ellipse({x, centre.y}, 3.2, r * 0.72).fill("none").stroke(mix(paper, {0, 0, 0}, 0.5), 0.4),
            ellipse({x, centre.y}, 2, r * 0.38).fill(Rgb{120, 84, 48}),
            ellipse({x, centre.y}, 1.1, r * 0.24).fill(kWoodDark));
  return out;
}

// A pencil lying on the desk: six-sided, lit along one face, sharpened to a lead.
Element pencil(Picture& picture, Point tail, double length, double turn) {
  const double w = 6.5;
  const Ref faces = picture.add(
      "pencil",
      LinearGradient{
          .to = {0, 1},
          .stops = {{0, Rgb{120, 40, 24}}, {0.3, Rgb{196, 78, 44}}, {0.5, Rgb{150, 52, 30}}, {1, Rgb{70, 22, 14}}}});
  const Ref shadow = picture.add("pencilShadow", softBlur(2.5, 0.3));
  const double x = tail.x, y = tail.y - w / 2, cone = 15;
  Element body = group(
      rect(x + 2, y + 4, length, w).fill("#000").opacity(0.6).filter(shadow), rect(x, y, 9, w).fill(Rgb{150, 124, 70}),
      rect(x + 9, y, length - 9 - cone, w).fill(faces),
      line({x + 9, y + w * 0.33}, {x + length - cone, y + w * 0.33}).stroke("#000", 0.3).opacity(0.4),
      line({x + 9, y + w * 0.66}, {x + length - cone, y + w * 0.66}).stroke("#000", 0.3).opacity(0.4),
      line({x + 2, y}, {x + 2, y + w}).stroke(Rgb{90, 70, 36}, 0.6),
      line({x + 6, y}, {x + 6, y + w}).stroke(Rgb{90, 70, 36}, 0.6),
      path(Path().move({x + length - cone, y}).line({x + length, tail.y}).line({x + length - cone, y + w}).close())
          .fill(Rgb{214, 176, 126}),
      path(Path()
               .move({x + length - 5, tail.y - 1})
               .line({x + length, tail.y})
               .line({x + length - 5, tail.y + 1})
               .close())
          .fill(Rgb{46, 46, 52}));
  return body.transform(rotate(turn, tail));
}

art::Recipe stripChart() {
  const qv::content::Level& level = art::content::level(1, 19);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  std::vector<Span> spans = carrier(answer);
  int units = 0;
  for (const Span& span : spans) units += span.units;
  // The strip lies within every screen's width (the canvas's 320 points), and the
  // trace within it with a flat lead at either end, so the message reads whole.
  const double left = kMiddle.x - 152, right = kMiddle.x + 152;
  const double unit = std::min(8.0, 244.0 / units);

  Picture chart = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  Element body = desk(chart, 19);
  const double top = 262, h = 136, bottom = top + h;
  constexpr Rgb kChart{238, 230, 214};
  body.add(tornStrip(chart, left, right, top, bottom, kChart, 191));
  // The printed grid: fine lines every unit, heavier every five, in pale ember.
  const double start = kMiddle.x - units * unit / 2;
  const Rgb grid = mix(palette::ember, kChart, 0.62);
  const double gridLeft = left + 6, gridRight = right - 6;
  for (int i = -40; i < units + 40; ++i) {
    double x = start + i * unit;
    if (x < gridLeft || x > gridRight) continue;
    bool major = i % 5 == 0;
    body.add(line({x, top + 22}, {x, bottom - 22}).stroke(grid, major ? 0.7 : 0.3));
  }
  for (double y = top + 22; y <= bottom - 21; y += (h - 44) / 6)
    body.add(line({gridLeft, y}, {gridRight, y}).stroke(grid, 0.4));
  // Sprocket holes down both margins, showing the desk through them.
  for (double x = left + 8; x < right - 10; x += 12)
    for (double y : {top + 8, bottom - 12}) body.add(rect(x, y, 5, 4).rx(1.2).fill(kWoodDark).opacity(0.85));
  body.add(text("VEYLE RIDGE  ·  RECEIVER 2  ·  CARRIER LEVEL", {kMiddle.x, top + 19}, faces::garamond, 9, "middle", 1)
               .fill(mix(palette::ember, kInk, 0.8)));

  // The pen's trace, stepping up for each mark and back down after it.
  const double low = bottom - 38, high = top + 42;
  Path trace;
  trace.move({gridLeft + 4, low}).h(start);
  double x = start;
  for (const Span& span : spans) {
    x += span.units * unit;
    if (span.on) trace.v(high).h(x).v(low);
    else trace.h(x);
  }
  trace.h(gridRight - 4);
  body.add(path(trace).fill("none").stroke(Rgb{196, 58, 14}, 2.6).round().filter(chart.add("ink", inkFilter(192))));
  // Her note on a slip torn from the chart's end, in pencil.
  body.add(tornStrip(chart, kMiddle.x - 16, kMiddle.x + 154, bottom + 19, bottom + 47, kChart, 194));
  body.add(text("the carrier, as it came in", {kMiddle.x + 70, bottom + 38}, faces::script, 16)
               .fill(mix(kPencil, kInk, 0.5)));

  // The roll stands on end at the strip's left, the strip running out from
  // under it: it hides only the trace's lead, and keeps inside the narrowest
  // screens' left edge.
  const Point rollAt{left + 12, (top + bottom) / 2};
  body.add(chartRoll(chart, rollAt, h + 6, 14, kChart, grid).transform(rotate(-90, rollAt)));
  body.add(pencil(chart, {left + 14, bottom + 56}, 118, -8));

  finish(chart, body, 193);
  return art::picture("images/1_19/bg.jpg", chart, art::Format::Jpeg);
}

// --- 1_21: the site plan --------------------------------------------------------------

// Where the level drops its building bays and its lengths of cable, and their pictures' sizes.
const qv::content::Layout::Plan& plan() {
  const qv::content::Level& level = art::content::level(1, 21);
  return art::content::needed(level.layout.plan, level, "layout.plan");
}
// Bays stand 30 apart across and a bay's height down: a bay's roof is 30 wide, and the
// last point of its picture is the shadow it casts on its neighbour.
constexpr double kRoofWidth = 30;

// One bay of a building seen from above, drawn on the plan in its own ink: the
// roof's outline and its ridge, the slope towards the lamp hatched lightly and
// the far slope closely, with a cross-hatched shadow along its eave. Bays
// dropped side by side make the long roofs, their ridges running on.
art::Recipe buildingBay() {
  const double kBayWidth = plan().bay.x, kBayHeight = plan().bay.y, kRoofHeight = kBayHeight;
  const double kRidge = kRoofWidth / 2;
  Picture bay(kBayWidth, kBayHeight);
  // Hatching at 45 degrees: lines across a square tile, turned.
  auto hatching = [&](std::string_view name, double step, double width, double turn) {
    return bay.add(name, Pattern{.width = step,
                                 .height = step,
                                 .content = {line({0, 0}, {0, step}).stroke(kInk, width)},
                                 .transform = rotate(turn)});
  };
  const Ref light = hatching("light", 2.6, 0.45, 45);
  const Ref close = hatching("close", 1.5, 0.55, 45);
  const Ref across = hatching("across", 1.9, 0.4, -45);
  const Ref ink = bay.add("ink", inkFilter(214));
  // The shadow the roof casts on its neighbour, in the last point of the picture.
  Element shadow = group(rect(kRoofWidth, 1.5, kBayWidth - kRoofWidth, kRoofHeight - 1.5).fill(close),
                         rect(kRoofWidth, 1.5, kBayWidth - kRoofWidth, kRoofHeight - 1.5).fill(across));
  Element roof = group(rect(1.2, 0, kRidge - 1.2, kRoofHeight).fill(light).opacity(0.55),
                       rect(kRidge, 0, kRidge, kRoofHeight).fill(close).opacity(0.85),
                       rect(kRidge + kRidge * 0.55, 0, kRidge * 0.45, kRoofHeight).fill(across).opacity(0.7),
                       // The ridge, and the eaves' outline drawn a little heavier than the plan's plots.
                       line({kRidge, 0}, {kRidge, kRoofHeight}).stroke(kInk, 1.1),
                       line({0.6, 0}, {0.6, kRoofHeight}).stroke(kInk, 1.1),
                       line({kRoofWidth - 0.6, 0}, {kRoofWidth - 0.6, kRoofHeight}).stroke(kInk, 1.1),
                       line({0, 0.4}, {kRoofWidth, 0.4}).stroke(kInk, 0.5).opacity(0.6),
                       line({0, kRoofHeight - 0.4}, {kRoofWidth, kRoofHeight - 0.4}).stroke(kInk, 0.5).opacity(0.6));
  // The paper under the roof is left crisp, so that bays set end to end join without a seam.
  bay.draw(rect(0, 0, kRoofWidth, kRoofHeight).fill(mix(kPaper, palette::mist, 0.3)));
  bay.draw(group(shadow.opacity(0.6), roof).filter(ink));
  return art::picture("images/1_21/cube.png", bay);
}

art::Recipe cableLength() {
  const double kCableWidth = plan().cable.x, kCableGap = plan().cable.y;
  Picture length(kCableWidth, kCableGap);
  length.draw(rect(0, 0, kCableWidth, kCableGap).fill(kInk));
  return art::picture("images/1_21/line.png", length);
}

// The ridge's contours, falling from the summit beyond the top left.
Element contours() {
  Element out = group();
  const Rgb brown = mix({150, 100, 60}, kPaper, 0.5);
  for (int k = 0; k < 14; ++k) {
    std::vector<Point> points;
    for (double x = -20; x <= kWidth + 20; x += 8)
      points.push_back({x, -60 + 52 * k + 0.42 * x + 16 * std::sin(x / 74 + k * 0.7) + 7 * std::sin(x / 29 + k * 1.9)});
    out.add(path(through(points)).fill("none").stroke(brown, k % 5 == 0 ? 1.1 : 0.6));
  }
  return out;
}

// The operator's night round in pencil, for 1_25: from the gate up to the mast
// in straight legs, one per press of the level's sequence, each with a chevron
// that shows the way she walked.
Element nightRound() {
  const std::vector<std::string>& sequence = art::content::level(1, 25).clue.sequence;
  // How far each leg runs, in plan points: the round keeps to the paths between the buildings.
  constexpr std::array<double, 6> kLegs{34, 113, 285, 159, 24, 43};
  if (sequence.size() != kLegs.size())
    throw std::runtime_error("level 25's round needs a clue.sequence of " + std::to_string(kLegs.size()) + " legs");
  Point at{144, 446}, start = at;
  Path round;
  round.move(at);
  Element chevrons = group();
  for (std::size_t i = 0; i < kLegs.size(); ++i) {
    const std::string& way = sequence[i];
    Point step = way == "n"   ? Point{0, -1}
                 : way == "s" ? Point{0, 1}
                 : way == "e" ? Point{1, 0}
                 : way == "w" ? Point{-1, 0}
                              : Point{0, 0};
    if (step.x == 0 && step.y == 0)
      throw std::runtime_error("level 25's round has a leg \"" + way + "\" that is no direction");
    // Near each leg's end, where the compass buttons leave the plan in view.
    Point mid{at.x + step.x * kLegs[i] * 0.8, at.y + step.y * kLegs[i] * 0.8};
    at = {at.x + step.x * kLegs[i], at.y + step.y * kLegs[i]};
    round.line(at);
    double turn = step.x > 0 ? 90 : step.x < 0 ? 270 : step.y > 0 ? 180 : 0;
    chevrons.add(path("M -3.5 2.5 L 0 -1.5 L 3.5 2.5").transform(translate(mid.x, mid.y) * rotate(turn)));
  }
  const Point mast = fromMiddle(-45, -226);
  if (std::abs(at.x - (mast.x - 6)) > 1 || std::abs(at.y - mast.y) > 1)
    throw std::runtime_error("level 25's round no longer ends at the mast");
  return group(group(path(round).strokeWidth(1.5).dash("0.1 4"), chevrons.strokeWidth(1.3))
                   .fill("none")
                   .stroke(kPencil)
                   .round()
                   .opacity(0.9),
               circle(start, 2.6).fill(kPencil),
               group(text("my round", {start.x - 58, start.y + 24}, faces::script, 15).fill(kPencil))
                   .transform(rotate(-6, {start.x - 58, start.y + 24})));
}

// The plan, and over it what a level pencils on it.
// The site plan; `pulled` gives it the desk's finger pull at the screen's right
// edge, where the plan slides aside.
art::Recipe sitePlan(std::string file, const Element& pencilled, bool pulled) {
  const qv::content::Layout::Plan& layout = plan();
  const double kBayWidth = layout.bay.x, kBayHeight = layout.bay.y, kRoofHeight = kBayHeight;
  const double kCableGap = layout.cable.y;
  Picture site = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  Element body = desk(site, 21);
  body.add(sheet(site, 22, 36, kWidth - 44, kHeight - 70, kPaper, 211));
  // The contours are drawn on the sheet, not on the desk that the tallest screens show round it.
  body.add(group(contours()).clip(site.add("onSheet", ClipPath{.shapes = {rect(22, 36, kWidth - 44, kHeight - 70)}})));
  // The plan's neat line stands 8 points inside the narrowest screens' edges (x 40
  // and 344 here); its top lies above the squarest screens' top, and nothing
  // drawn near that edge runs past it.
  Element plan = group(rect(40, 48, kWidth - 80, kHeight - 94).fill("none").stroke(kInk, 0.8));
  // The track up from the valley, ending at the gate below the station house.
  // It starts above the answer bar on every screen, so nothing seems to hide under it.
  const Path track("M 204 514 C 186 492 168 472 150 452 L 144 446");
  plan.add(path(track).fill("none").stroke(kInk, 7).cap("round"),
           path(track).fill("none").stroke(kPaper, 5.4).cap("round"));
  plan.add(italic("to the valley", {212, 512}, 9, kInk, "start"));
  // Each building's plot, hatched, where its bays come to rest.
  const Ref hatch = site.add("hatch", Pattern{.width = 4,
                                              .height = 4,
                                              .content = {rect(0, 0, 4, 4).fill(mix(kPaper, kInk, 0.08)),
                                                          line({0, 0}, {0, 4}).stroke(kInk, 0.5).opacity(0.5)},
                                              .transform = rotate(45)});
  for (const qv::content::Point& bay : layout.bays) {
    Point c = fromMiddle(bay.x, bay.y);
    plan.add(rect(c.x - kBayWidth / 2, c.y - kBayHeight / 2, kRoofWidth, kRoofHeight).fill(hatch).stroke(kInk, 0.5));
  }
  // The cables between the mast and the buildings, each missing the length that the level
  // drops into its gap: down from the mast to the station house and on to the gate, and from
  // the aerial hut to the stores.
  const Point mast = fromMiddle(-45, -226);
  struct Run {
    double from, to;
  };
  const std::array<Run, 3> runs{{{mast.y + 6, fromMiddle(0, -72 - kBayHeight / 2).y},
                                 {fromMiddle(0, 45 + kBayHeight / 2).y, 446},
                                 {fromMiddle(0, -137 + kBayHeight / 2).y, fromMiddle(0, 7 - kBayHeight / 2).y}}};
  if (layout.cables.size() != runs.size())
    throw std::runtime_error("level 21's plan draws " + std::to_string(runs.size()) +
                             " cables, each missing a length; " + "its layout gives " +
                             std::to_string(layout.cables.size()));
  Element cable = group();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Point gapAt = fromMiddle(layout.cables[i].x, layout.cables[i].y);
    const double x = gapAt.x, gap = gapAt.y;
    if (gap - kCableGap / 2 < runs[i].from || gap + kCableGap / 2 > runs[i].to)
      throw std::runtime_error("level 21's cable length " + std::to_string(i + 1) + " falls outside its cable");
    cable.add(rect(x - 0.5, runs[i].from, 1, gap - kCableGap / 2 - runs[i].from));
    cable.add(rect(x - 0.5, gap + kCableGap / 2, 1, runs[i].to - gap - kCableGap / 2));
  }
  // The mast: a triangle of lattice with its guys, which stand below it so that
  // none runs past the top of the squarest screens.
  plan.add(path(Path().move({mast.x, mast.y - 6}).lineBy({5.5, 9.5}).hBy(-11).close()).fill("none").stroke(kInk, 0.9));
  for (Point anchor : {Point{-24, 12}, Point{24, 12}}) {
    Point end{mast.x + anchor.x, mast.y + anchor.y};
    plan.add(line(mast, end).stroke(kInk, 0.4).dash("2 1.5"), circle(end, 1.4).fill(kInk));
  }
  plan.add(italic("mast", {mast.x + 12, mast.y + 4}, 11, kInk, "start"));
  plan.add(italic("wind hut", {fromMiddle(-74, 0).x, fromMiddle(0, -113 - 24).y}, 10, kInk));
  // The labels beside the lower bays of their buildings, so that 1_25's circles leave them clear.
  plan.add(italic("station house", {fromMiddle(-45 - kBayWidth / 2 - 4, 0).x, fromMiddle(0, 44).y}, 10, kInk, "end"));
  // Every group of bays carries its name, so the plan reads as buildings and nothing else.
  plan.add(italic("aerial hut", {fromMiddle(31 + kBayWidth / 2 + 4, 0).x, fromMiddle(0, -153).y}, 10, kInk, "start"));
  plan.add(italic("stores", {fromMiddle(43 + kBayWidth / 2 + 10, 0).x, fromMiddle(0, 46).y}, 10, kInk, "start"));
  plan.add(italic("generator", {fromMiddle(43 - kBayWidth / 2 - 4, 0).x, fromMiddle(0, 124).y}, 10, kInk, "end"));
  plan.add(italic("gate", {134, 462}, 10, kInk, "end"));
  // North, and the plan's title block, as far inside the neat line as the scale bar is inside the block.
  plan.add(path("M 316 150 l 7 22 -7 -5 -7 5 z").fill(kInk));
  plan.add(text("N", {316, 146}, faces::garamond, 11).fill(kInk));
  constexpr double blockLeft = 252, blockMiddle = blockLeft + 41;
  plan.add(rect(blockLeft, 408, 82, 76).fill("none").stroke(kInk, 0.7));
  plan.add(text("VEYLE RIDGE", {blockMiddle, 428}, faces::garamond, 9.5, "middle", 1.2).fill(kInk));
  plan.add(italic("site plan", {blockMiddle, 446}, 12, kInk));
  plan.add(text("1 : 500", {blockMiddle, 464}, faces::garamond, 8).fill(kInk));
  for (int i = 0; i < 4; ++i)
    plan.add(rect(blockLeft + 15 + 13 * i, 472, 13, 3).fill(i % 2 ? kPaper : kInk).stroke(kInk, 0.4));
  body.add(plan.filter(site.add("ink", inkFilter(212))));

  // The board the plan is pinned to slides like the desk of the first screen: its pull
  // stands inside the plan's neat line by the right edge of the narrowest screen,
  // clear of the plan's labels.
  if (pulled) body.add(fingerPull(site, {kMiddle.x + 160 - 24, kMiddle.y}));
  finish(site, body, 213);
  // Drawn crisp, outside the ink filter, so that the dropped lengths join them exactly.
  site.draw(cable.fill(kInk));
  site.draw(pencilled);
  return art::picture(std::move(file), site);
}

// --- 1_23: the rubber stamp -----------------------------------------------------------

constexpr double kStamp = 200;
constexpr Point kHub{kStamp / 2, kStamp / 2};

// The stamp seen from below: the word it prints stands raised round the hub,
// mirrored, so that it reads clockwise only on the paper. A star marks where
// the word begins.
art::Recipe stampFace() {
  const qv::content::Level& level = art::content::level(1, 23);
  const std::string word = art::content::upper(art::content::needed(level.answer, level, "answer"));

  const Rgb rubber{150, 72, 48}, inked{40, 28, 44};
  Picture stamp(kStamp, kStamp);
  const Ref face = stamp.add(
      "rubber", RadialGradient{.centre = {0.4, 0.36},
                               .radius = 0.7,
                               .stops = {{0, mix(rubber, palette::mist, 0.12)}, {1, mix(rubber, kInk, 0.45)}}});
  // Raised rubber: lit on the lamp's side, its shadow on the other.
  const Ref raised = stamp.add(
      "raised",
      Filter{.steps = {Element("feOffset").set("in", "SourceAlpha").set("dx", 1.2).set("dy", 1.6).set("result", "down"),
                       blur(0.8).set("in", "down").set("result", "shadow"),
                       Element("feFlood").set("flood-color", "#000").set("flood-opacity", 0.75),
                       Element("feComposite").set("in2", "shadow").set("operator", "in").set("result", "dark"),
                       Element("feOffset").set("in", "SourceAlpha").set("dx", -0.7).set("dy", -0.7).set("result", "up"),
                       Element("feFlood").set("flood-color", "#ffd8c0").set("flood-opacity", 0.55),
                       Element("feComposite").set("in2", "up").set("operator", "in").set("result", "light"),
                       merge({"dark", "light", "SourceGraphic"})},
             .region = Region{-0.2, -0.2, 1.4, 1.4}});
  const Ref rough = stamp.add(
      "rough", Filter{.steps = {noise("0.8", 2, 231), colourMatrix("0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0.35 0"),
                                Element("feComposite").set("in2", "SourceAlpha").set("operator", "in")}});
  stamp.draw(circle({kHub.x, kHub.y + 2}, 80).fill("#000").opacity(0.5));
  stamp.draw(circle(kHub, 79).fill(face));
  stamp.draw(circle(kHub, 79).filter(rough));
  // The raised parts, laid out as they print, then turned over.
  const std::size_t slots = word.size() + 1;
  Element type = group(circle(kHub, 30).fill("none").stroke(inked, 3), circle(kHub, 4),
                       path("M0 -7 L2 -2 7 0 2 2 0 7 -2 2 -7 0 -2 -2z").transform(translate(kHub.x, kHub.y - 52)));
  for (std::size_t i = 0; i < word.size(); ++i) {
    double degrees = 360.0 * static_cast<double>(i + 1) / static_cast<double>(slots);
    type.add(group(text(std::string(1, word[i]), {kHub.x, kHub.y - 41}, faces::garamond, 30))
                 .transform(rotate(degrees, kHub)));
  }
  stamp.draw(group(type.transform(translate(kStamp, 0) * scale(-1, 1))).filter(raised).fill(inked));
  return art::picture("images/1_23/type.png", stamp);
}

// The inking roller's steel rim round the stamp: knurled, with one smear of
// ink, so that its slow turn shows.
art::Recipe inkingRing() {
  Picture ring(kStamp, kStamp);
  const Ref steel = ring.add(
      "steel", RadialGradient{.stops = {{0.8, "#2b3a44"}, {0.88, "#9fb0b8"}, {0.94, "#5d6e78"}, {1, "#1c262d"}}});
  ring.draw(circle(kHub, 89).fill("none").stroke(steel, 18));
  for (int i = 0; i < 90; ++i)
    ring.draw(group(line({kHub.x, kHub.y - 97}, {kHub.x, kHub.y - 92}).stroke("#0e161b", 0.8).opacity(0.7))
                  .transform(rotate(i * 4, kHub)));
  // The smear is worn thin at both ends and soft at its edges, ink on steel rather than a cut.
  const Ref soft = ring.add("soft", softBlur(1.6, 0.3));
  ring.draw(path(Path().move({kHub.x + 30, kHub.y - 80}).arc(85.5, 85.5, 0, false, true, {kHub.x + 85, kHub.y - 8}))
                .fill("none")
                .stroke("#2a1c30", 3)
                .cap("round")
                .opacity(0.22)
                .filter(soft));
  ring.draw(path(Path().move({kHub.x + 52, kHub.y - 68}).arc(85.5, 85.5, 0, false, true, {kHub.x + 80, kHub.y - 30}))
                .fill("none")
                .stroke("#2a1c30", 5)
                .cap("round")
                .opacity(0.22)
                .filter(soft));
  ring.draw(circle(kHub, 81).fill("none").stroke("#0b1216", 1));
  return art::picture("images/1_23/ring.png", ring);
}

// The stamp's ink pad on the night desk: a steel tin, lit from the lamp's side, holding the
// steel-blue felt the stamp stands on, so that the felt has an edge and a place on the desk.
// It is 1_23's background, under the name its level gives it.
art::Recipe inkPad() {
  Picture pad = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  Element body = desk(pad, 23);
  const double w = 300, h = 320, x = kMiddle.x - w / 2, y = kMiddle.y - h / 2, r = 18, rim = 11;
  const Ref shadow = pad.add("shadow", softBlur(7, 0.2));
  const Ref steel = pad.add(
      "steel",
      LinearGradient{.from = {0, 0}, .to = {1, 1}, .stops = {{0, "#b9c4c8"}, {0.45, "#6f7d84"}, {1, "#2a3338"}}});
  const Ref light = pad.add(
      "felt",
      RadialGradient{.centre = {0.42, 0.4}, .radius = 0.75, .stops = {{0, "rgb(20,92,114)"}, {1, "rgb(6,44,60)"}}});
  const Ref fibres = pad.add(
      "fibres",
      Filter{.steps = {noise("0.9", 3, 231), colourMatrix("0 0 0 0 0.9  0 0 0 0 0.95  0 0 0 0 1  0 0 0 -0.25 0.14"),
                       Element("feComposite").set("in2", "SourceAlpha").set("operator", "in")}});
  const Ref inner = pad.add("inner", softBlur(4, 0.1));
  body.add(rect(x + 4, y + 9, w, h).rx(r).fill("#000").opacity(0.65).filter(shadow));
  body.add(rect(x, y, w, h).rx(r).fill(steel));
  body.add(rect(x + 1, y + 1, w - 2, h - 2).rx(r - 1).fill("none").stroke("#dfe8ea", 0.8).opacity(0.5));
  // The rolled lip of the tin, and the felt pressed inside it.
  body.add(rect(x + rim - 2, y + rim - 2, w - 2 * rim + 4, h - 2 * rim + 4).rx(r - rim + 2).fill("#1a2226"));
  const double fx = x + rim, fy = y + rim, fw = w - 2 * rim, fh = h - 2 * rim;
  body.add(rect(fx, fy, fw, fh).rx(r - rim).fill(light));
  body.add(rect(fx, fy, fw, fh).rx(r - rim).fill("#fff").filter(fibres));
  // The lip's shadow falls on the felt along the lamp's side.
  body.add(group(rect(fx - 6, fy - 6, fw + 12, fh + 12).rx(r - rim + 6).fill("none").stroke("#000", 12))
               .opacity(0.55)
               .filter(inner));
  finish(pad, body, 233);
  return art::picture("images/1_9/blue_bkg.png", pad);
}

// The steel-blue blotter the scroll pages' backdrop glows through, kept as a
// plain picture: nothing on it is to be mistaken for a clue.
art::Recipe blueBlotter() { return art::picture("images/blue_blotter.png", art::sourceSvg("blue_blotter")); }

}  // namespace

std::vector<art::Recipe> levelPicturesStation() {
  return {replySlip(),
          stripChart(),
          sitePlan("images/1_21/bg.png", group(), true),
          sitePlan("images/1_25/bg.png", nightRound(), false),
          buildingBay(),
          cableLength(),
          stampFace(),
          inkingRing(),
          inkPad(),
          blueBlotter()};
}
