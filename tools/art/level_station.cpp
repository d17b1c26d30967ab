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

std::string rect(double x, double y, double w, double h, std::string_view attributes) {
  return cat("<rect x=\"", x, "\" y=\"", y, "\" width=\"", w, "\" height=\"", h, "\" ", attributes, "/>");
}
std::string line(Point a, Point b, std::string_view attributes) {
  return cat("<line x1=\"", a.x, "\" y1=\"", a.y, "\" x2=\"", b.x, "\" y2=\"", b.y, "\" ", attributes, "/>");
}

// The dark desk, its grain running down the picture, the lamp to the top left.
std::string desk(std::string& defs, int seed) {
  defs += woodFilter("wood", kWoodDark, kWoodLight, seed);
  defs += cat("<radialGradient id=\"lamp\" cx=\"0.3\" cy=\"0.28\" r=\"0.8\">",
              "<stop offset=\"0\" stop-color=\"#ffd9a0\" stop-opacity=\"0.15\"/>",
              "<stop offset=\"1\" stop-color=\"#ffd9a0\" stop-opacity=\"0\"/></radialGradient>");
  return rect(0, 0, kWidth, kHeight, "filter=\"url(#wood)\"") + rect(0, 0, kWidth, kHeight, "fill=\"url(#lamp)\"");
}

// A sheet of paper with its soft shadow on the desk.
std::string sheet(std::string& defs, double x, double y, double w, double h, Rgb tone, int seed) {
  std::string id = cat("paper", seed);
  defs += paperFilter(id, seed);
  defs +=
      "<filter id=\"shadow\" x=\"-0.2\" y=\"-0.2\" width=\"1.4\" height=\"1.4\">"
      "<feGaussianBlur stdDeviation=\"5\"/></filter>";
  return rect(x + 3, y + 6, w, h, "fill=\"#000\" opacity=\"0.6\" filter=\"url(#shadow)\"") +
         rect(x, y, w, h, cat("fill=\"", css(tone), "\" filter=\"url(#", id, ")\""));
}

// Grain over everything drawn so far, and the dark corners of a lamp-lit desk.
std::string finish(std::string& defs, std::string_view body, int seed) {
  defs += grainFilter("grain", 0.03, seed) + vignette("vignette", {0, 0, 0}, 0.6);
  return cat("<g filter=\"url(#grain)\">", body, "</g>", rect(0, 0, kWidth, kHeight, "fill=\"url(#vignette)\""));
}

std::string italic(std::string_view content, Point at, double size, Rgb colour, std::string_view anchor = "middle") {
  return text(content, at, faces::garamond, size, cat("font-style=\"italic\" fill=\"", css(colour), "\""), anchor);
}

// --- 1_18: the reply slip ------------------------------------------------------------

art::Recipe replySlip() {
  const qv::content::Level& level = art::content::level(1, 18);
  const std::string& heading = art::content::needed(level.title, level, "title");
  // The picture stands aside as the level lays it out, 50 points left of the middle, so the
  // screen's middle is at x = 242 here and its right edge shows the code screen behind.
  const double kSlipCentre = kMiddle.x - art::content::needed(level.layout.aside, level, "layout.aside");

  std::string defs, body = desk(defs, 18);
  const double left = kSlipCentre - 112, top = 168, w = 224, h = 318;
  body += sheet(defs, left, top, w, h, kPaper, 181);
  defs += inkFilter("ink", 182);
  std::string ink = css(kInk);
  std::string print = cat("<g filter=\"url(#ink)\" fill=\"", ink, "\">");
  print += rect(left + 9, top + 9, w - 18, h - 18, cat("fill=\"none\" stroke=\"", ink, "\" stroke-width=\"0.6\""));
  print += text("VEYLE RIDGE STATION", {kSlipCentre, top + 36}, faces::garamond, 10, "", "middle", 2.4);
  print += italic("Reply to VESPER", {kSlipCentre, top + 58}, 17, kInk);
  print += line({left + 30, top + 70}, {left + w - 30, top + 70}, cat("stroke=\"", ink, "\" stroke-width=\"0.6\""));
  // The form's printed fields, filled in on the typewriter.
  struct Field {
    const char* label;
    std::string value;
  };
  const std::array<Field, 3> fields{{{"from", "night desk"}, {"to", "VESPER"}, {"shift", "night"}}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    double y = top + 96 + 22 * static_cast<double>(i);
    print += italic(fields[i].label, {left + 58, y}, 12, kInk, "end");
    print += line({left + 64, y + 3}, {left + w - 24, y + 3},
                  cat("stroke=\"", ink, "\" stroke-width=\"0.4\" stroke-dasharray=\"1 2\""));
    print += text(fields[i].value, {left + 70, y}, faces::courier, 12, "", "start");
  }
  // The entry itself: the heading, as it stands, in a ruled box.
  print += italic("entry, as it stands", {kSlipCentre, top + 176}, 11, kInk);
  print += rect(left + 34, top + 186, w - 68, 50, cat("fill=\"none\" stroke=\"", ink, "\" stroke-width=\"0.8\""));
  print += text(heading, {kSlipCentre, top + 220}, faces::courier, 26, "", "middle", 1);
  print += "</g>";
  body += print;
  // Her pencil note, pointing off the slip to the screen it lies on.
  std::string pencil = css(kPencil);
  body += cat(
      "<g transform=\"rotate(-4 ", kSlipCentre, " ", top + 276, ")\">",
      text("it decodes underneath", {kSlipCentre - 14, top + 278}, faces::script, 17, cat("fill=\"", pencil, "\"")),
      "<path d=\"M", left + w - 30, " ", top + 272, " q 24 -2 48 -6 m -8 -5 l 9 5 -8 6\" ", "fill=\"none\" stroke=\"",
      pencil, "\" stroke-width=\"1.3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></g>");

  std::string all = finish(defs, body, 183);
  // The brass rail along the desk's cut edge: where the picture ends and the
  // screen behind begins.
  defs +=
      "<linearGradient id=\"rail\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
      "<stop offset=\"0\" stop-color=\"#2a1d0e\"/><stop offset=\"0.45\" stop-color=\"" +
      css(mix(palette::gold, palette::mist, 0.35)) + "\"/><stop offset=\"1\" stop-color=\"#3b2b16\"/></linearGradient>";
  all += rect(kWidth - 5, 0, 5, kHeight, "fill=\"url(#rail)\"");
  return art::picture("images/1_18/bg.jpg", kWidth, kHeight, document(kWidth, kHeight, defs, all), art::Format::Jpeg);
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
std::string tornStrip(std::string& defs, double left, double right, double top, double bottom, Rgb tone, int seed) {
  std::string id = cat("paper", seed);
  defs += paperFilter(id, seed);
  defs +=
      "<filter id=\"shadow\" x=\"-0.2\" y=\"-0.2\" width=\"1.4\" height=\"1.4\">"
      "<feGaussianBlur stdDeviation=\"5\"/></filter>";
  constexpr std::array<double, 9> kTeeth{2.5, 0.4, 3.1, 1.2, 2.2, 0.2, 3.4, 1.6, 0.8};
  const double step = (bottom - top) / 16;
  std::string d = cat("M ", left + kTeeth[0], " ", top, " H ", right - kTeeth[3]);
  for (int i = 1; i <= 16; ++i) d += cat(" L ", right - kTeeth[(i * 5 + 3) % 9], " ", top + i * step);
  d += cat(" H ", left + kTeeth[7]);
  for (int i = 15; i >= 0; --i) d += cat(" L ", left + kTeeth[(i * 7 + 2) % 9], " ", top + i * step);
  d += " Z";
  return cat("<path d=\"", d, "\" transform=\"translate(3 6)\" fill=\"#000\" opacity=\"0.6\" filter=\"url(#shadow)\"/>",
             "<path d=\"", d, "\" fill=\"", css(tone), "\" filter=\"url(#", id, ")\"/>");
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

  std::string defs, body = desk(defs, 19);
  const double top = 262, h = 136, bottom = top + h;
  constexpr Rgb kChart{238, 230, 214};
  body += tornStrip(defs, left, right, top, bottom, kChart, 191);
  // The printed grid: fine lines every unit, heavier every five, in pale ember.
  const double start = kMiddle.x - units * unit / 2;
  std::string grid = css(mix(palette::ember, kChart, 0.62));
  const double gridLeft = left + 6, gridRight = right - 6;
  for (int i = -40; i < units + 40; ++i) {
    double x = start + i * unit;
    if (x < gridLeft || x > gridRight) continue;
    bool major = i % 5 == 0;
    body +=
        line({x, top + 22}, {x, bottom - 22}, cat("stroke=\"", grid, "\" stroke-width=\"", major ? 0.7 : 0.3, "\""));
  }
  for (double y = top + 22; y <= bottom - 21; y += (h - 44) / 6)
    body += line({gridLeft, y}, {gridRight, y}, cat("stroke=\"", grid, "\" stroke-width=\"0.4\""));
  // Sprocket holes down both margins, showing the desk through them.
  for (double x = left + 8; x < right - 10; x += 12)
    for (double y : {top + 8, bottom - 12})
      body += rect(x, y, 5, 4, cat("rx=\"1.2\" fill=\"", css(kWoodDark), "\" opacity=\"0.85\""));
  body += text("VEYLE RIDGE  ·  RECEIVER 2  ·  CARRIER LEVEL", {kMiddle.x, top + 19}, faces::garamond, 7,
               cat("fill=\"", css(mix(palette::ember, kInk, 0.4)), "\""), "middle", 1.6);

  // The pen's trace, stepping up for each mark and back down after it.
  const double low = bottom - 38, high = top + 42;
  std::string path = cat("M ", gridLeft + 4, " ", low, " H ", start);
  double x = start;
  for (const Span& span : spans) {
    x += span.units * unit;
    if (span.on) path += cat(" V ", high, " H ", x, " V ", low);
    else path += cat(" H ", x);
  }
  path += cat(" H ", gridRight - 4);
  defs += inkFilter("ink", 192);
  body += cat("<path d=\"", path, "\" fill=\"none\" stroke=\"", css({196, 58, 14}),
              "\" stroke-width=\"2.6\" stroke-linejoin=\"round\" stroke-linecap=\"round\" filter=\"url(#ink)\"/>");
  body += text("the carrier, as it came in", {kMiddle.x + 70, bottom + 38}, faces::script, 16,
               cat("fill=\"", css(mix(kPencil, kPaper, 0.25)), "\""));

  std::string all = finish(defs, body, 193);
  return art::picture("images/1_19/bg.jpg", kWidth, kHeight, document(kWidth, kHeight, defs, all), art::Format::Jpeg);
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

// One bay of a building seen from above: a pitched slate roof, ridge down the
// middle, with its shadow. Bays dropped side by side make the long roofs.
art::Recipe buildingBay() {
  const double kBayWidth = plan().bay.x, kBayHeight = plan().bay.y, kRoofHeight = kBayHeight;
  const Rgb lit = mix(palette::stone, palette::mist, 0.25), shade = mix(palette::stone, kInk, 0.45);
  std::string defs;
  std::string body = rect(kRoofWidth, 0, 1, kRoofHeight, "fill=\"#000\" opacity=\"0.35\"");
  body += rect(0, 0, kRoofWidth / 2, kRoofHeight, cat("fill=\"", css(lit), "\""));
  body += rect(kRoofWidth / 2, 0, kRoofWidth / 2, kRoofHeight, cat("fill=\"", css(shade), "\""));
  for (double y = 3.25; y < kRoofHeight; y += 3.25)  // the courses of slate
    body += line({1, y}, {kRoofWidth - 1, y}, cat("stroke=\"", css(kInk), "\" stroke-width=\"0.3\" opacity=\"0.35\""));
  body +=
      line({kRoofWidth / 2, 0}, {kRoofWidth / 2, kRoofHeight}, cat("stroke=\"", css(kInk), "\" stroke-width=\"0.9\""));
  body += rect(0.4, 0.4, kRoofWidth - 0.8, kRoofHeight - 0.8,
               cat("fill=\"none\" stroke=\"", css(kInk), "\" stroke-width=\"0.8\""));
  return art::picture("images/1_21/cube.png", kBayWidth, kBayHeight, document(kBayWidth, kBayHeight, defs, body));
}

art::Recipe cableLength() {
  const double kCableWidth = plan().cable.x, kCableGap = plan().cable.y;
  return art::picture(
      "images/1_21/line.png", kCableWidth, kCableGap,
      document(kCableWidth, kCableGap, "", rect(0, 0, kCableWidth, kCableGap, cat("fill=\"", css(kInk), "\""))));
}

// The ridge's contours, falling from the summit beyond the top left.
std::string contours() {
  std::string out;
  const Rgb brown = mix({150, 100, 60}, kPaper, 0.5);
  for (int k = 0; k < 14; ++k) {
    std::vector<Point> points;
    for (double x = -20; x <= kWidth + 20; x += 8)
      points.push_back({x, -60 + 52 * k + 0.42 * x + 16 * std::sin(x / 74 + k * 0.7) + 7 * std::sin(x / 29 + k * 1.9)});
    out += cat("<path d=\"", polyline(points), "\" fill=\"none\" stroke=\"", css(brown), "\" stroke-width=\"",
               k % 5 == 0 ? 1.1 : 0.6, "\"/>");
  }
  return out;
}

// The operator's night round in pencil, for 1_25: from the gate up to the mast
// in straight legs, one per press of the level's sequence, each with a chevron
// that shows the way she walked.
std::string nightRound() {
  const std::vector<std::string>& sequence = art::content::level(1, 25).clue.sequence;
  // How far each leg runs, in plan points: the round keeps to the paths between the buildings.
  constexpr std::array<double, 6> kLegs{34, 113, 285, 159, 24, 43};
  if (sequence.size() != kLegs.size())
    throw std::runtime_error("level 25's round needs a clue.sequence of " + std::to_string(kLegs.size()) + " legs");
  Point at{144, 446}, start = at;
  std::string path = cat("M ", at.x, " ", at.y), chevrons;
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
    path += cat(" L ", at.x, " ", at.y);
    double turn = step.x > 0 ? 90 : step.x < 0 ? 270 : step.y > 0 ? 180 : 0;
    chevrons += cat("<path transform=\"translate(", mid.x, " ", mid.y, ") rotate(", turn,
                    ")\" d=\"M -3.5 2.5 L 0 -1.5 L 3.5 2.5\"/>");
  }
  const Point mast = fromMiddle(-45, -226);
  if (std::abs(at.x - (mast.x - 6)) > 1 || std::abs(at.y - mast.y) > 1)
    throw std::runtime_error("level 25's round no longer ends at the mast");
  std::string pencil = css(kPencil);
  return cat("<g fill=\"none\" stroke=\"", pencil,
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.9\">", "<path d=\"", path,
             "\" stroke-width=\"1.5\" stroke-dasharray=\"0.1 4\"/>", "<g stroke-width=\"1.3\">", chevrons, "</g></g>",
             "<circle cx=\"", start.x, "\" cy=\"", start.y, "\" r=\"2.6\" fill=\"", pencil, "\"/>",
             "<g transform=\"rotate(-6 ", start.x - 58, " ", start.y + 24, ")\">",
             text("my round", {start.x - 58, start.y + 24}, faces::script, 15, cat("fill=\"", pencil, "\"")), "</g>");
}

// The plan, and over it what a level pencils on it.
art::Recipe sitePlan(std::string path, std::string_view pencilled) {
  const qv::content::Layout::Plan& layout = plan();
  const double kBayWidth = layout.bay.x, kBayHeight = layout.bay.y, kRoofHeight = kBayHeight;
  const double kCableGap = layout.cable.y;
  std::string defs, body = desk(defs, 21);
  body += sheet(defs, 22, 36, kWidth - 44, kHeight - 70, kPaper, 211);
  body += contours();
  defs += inkFilter("ink", 212);
  std::string ink = css(kInk);
  std::string plan = "<g filter=\"url(#ink)\">";
  plan += rect(34, 48, kWidth - 68, kHeight - 94, cat("fill=\"none\" stroke=\"", ink, "\" stroke-width=\"0.8\""));
  // The track up from the valley, ending at the gate below the station house.
  // It starts above the answer bar on every screen, so nothing seems to hide under it.
  const std::string track = "M 204 514 C 186 492 168 472 150 452 L 144 446";
  plan += cat("<path d=\"", track, "\" fill=\"none\" stroke=\"", ink,
              "\" stroke-width=\"7\" stroke-linecap=\"round\"/>", "<path d=\"", track, "\" fill=\"none\" stroke=\"",
              css(kPaper), "\" stroke-width=\"5.4\" stroke-linecap=\"round\"/>");
  plan += italic("to the valley", {212, 512}, 9, kInk, "start");
  // Each building's plot, hatched, where its bays come to rest.
  defs += cat("<pattern id=\"hatch\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\" ",
              "patternTransform=\"rotate(45)\"><rect width=\"4\" height=\"4\" fill=\"", css(mix(kPaper, kInk, 0.08)),
              "\"/><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"4\" stroke=\"", ink,
              "\" stroke-width=\"0.5\" opacity=\"0.5\"/></pattern>");
  for (const qv::content::Point& bay : layout.bays) {
    Point c = fromMiddle(bay.x, bay.y);
    plan += rect(c.x - kBayWidth / 2, c.y - kBayHeight / 2, kRoofWidth, kRoofHeight,
                 cat("fill=\"url(#hatch)\" stroke=\"", ink, "\" stroke-width=\"0.5\""));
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
  std::string cable;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Point gapAt = fromMiddle(layout.cables[i].x, layout.cables[i].y);
    const double x = gapAt.x, gap = gapAt.y;
    if (gap - kCableGap / 2 < runs[i].from || gap + kCableGap / 2 > runs[i].to)
      throw std::runtime_error("level 21's cable length " + std::to_string(i + 1) + " falls outside its cable");
    cable += rect(x - 0.5, runs[i].from, 1, gap - kCableGap / 2 - runs[i].from, "");
    cable += rect(x - 0.5, gap + kCableGap / 2, 1, runs[i].to - gap - kCableGap / 2, "");
  }
  // Drawn crisp, outside the ink filter, so that the dropped lengths join them exactly.
  std::string crisp = cat("<g fill=\"", ink, "\">", cable, "</g>");
  // The mast: a triangle of lattice with its three guys.
  plan += cat("<path d=\"M ", mast.x, " ", mast.y - 6, " l 5.5 9.5 h -11 z\" fill=\"none\" stroke=\"", ink,
              "\" stroke-width=\"0.9\"/>");
  for (Point anchor : {Point{-24, 12}, Point{24, 12}, Point{0, -26}}) {
    Point end{mast.x + anchor.x, mast.y + anchor.y};
    plan += line(mast, end, cat("stroke=\"", ink, "\" stroke-width=\"0.4\" stroke-dasharray=\"2 1.5\""));
    plan += cat("<circle cx=\"", end.x, "\" cy=\"", end.y, "\" r=\"1.4\" fill=\"", ink, "\"/>");
  }
  plan += italic("mast", {mast.x + 12, mast.y + 4}, 11, kInk, "start");
  plan += italic("wind hut", {fromMiddle(-74, 0).x, fromMiddle(0, -113 - 24).y}, 10, kInk);
  plan += italic("station house", {fromMiddle(-45 - kBayWidth / 2 - 4, 0).x, fromMiddle(0, 28).y}, 10, kInk, "end");
  // Every group of bays carries its name, so the plan reads as buildings and nothing else.
  plan += italic("aerial hut", {fromMiddle(31 + kBayWidth / 2 + 4, 0).x, fromMiddle(0, -153).y}, 10, kInk, "start");
  plan += italic("stores", {fromMiddle(43 + kBayWidth / 2 + 4, 0).x, fromMiddle(0, 30).y}, 10, kInk, "start");
  plan += italic("generator", {fromMiddle(43 - kBayWidth / 2 - 4, 0).x, fromMiddle(0, 124).y}, 10, kInk, "end");
  plan += italic("gate", {134, 462}, 10, kInk, "end");
  // North, and the plan's title block.
  plan += cat("<path d=\"M 316 150 l 7 22 -7 -5 -7 5 z\" fill=\"", ink, "\"/>");
  plan += text("N", {316, 146}, faces::garamond, 11, cat("fill=\"", ink, "\""));
  plan += rect(262, 408, 82, 76, cat("fill=\"none\" stroke=\"", ink, "\" stroke-width=\"0.7\""));
  plan += text("VEYLE RIDGE", {303, 428}, faces::garamond, 9.5, cat("fill=\"", ink, "\""), "middle", 1.2);
  plan += italic("site plan", {303, 446}, 12, kInk);
  plan += text("1 : 500", {303, 464}, faces::garamond, 8, cat("fill=\"", ink, "\""));
  for (int i = 0; i < 4; ++i)
    plan += rect(277 + 13 * i, 472, 13, 3,
                 cat("fill=\"", i % 2 ? css(kPaper) : ink, "\" stroke=\"", ink, "\" stroke-width=\"0.4\""));
  plan += "</g>";
  body += plan;

  std::string all = finish(defs, body, 213) + crisp + std::string(pencilled);
  return art::picture(std::move(path), kWidth, kHeight, document(kWidth, kHeight, defs, all));
}

// --- 1_23: the rubber stamp -----------------------------------------------------------

constexpr double kStamp = 200;
constexpr Point kHub{kStamp / 2, kStamp / 2};

// The stamp seen from below: the word it prints stands raised round the hub,
// mirrored, so that it reads clockwise only on the paper. A star marks where
// the word begins.
art::Recipe stampFace() {
  const qv::content::Level& level = art::content::level(1, 23);
  std::string word = art::content::needed(level.answer, level, "answer");
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  const Rgb rubber{150, 72, 48}, inked{40, 28, 44};
  std::string defs = cat(
      "<radialGradient id=\"rubber\" cx=\"0.4\" cy=\"0.36\" r=\"0.7\"><stop offset=\"0\" stop-color=\"",
      css(mix(rubber, palette::mist, 0.12)), "\"/><stop offset=\"1\" stop-color=\"", css(mix(rubber, kInk, 0.45)),
      "\"/></radialGradient>",
      // Raised rubber: lit on the lamp's side, its shadow on the other.
      "<filter id=\"raised\" x=\"-0.2\" y=\"-0.2\" width=\"1.4\" height=\"1.4\">",
      "<feOffset in=\"SourceAlpha\" dx=\"1.2\" dy=\"1.6\" result=\"down\"/>",
      "<feGaussianBlur in=\"down\" stdDeviation=\"0.8\" result=\"shadow\"/>",
      "<feFlood flood-color=\"#000\" flood-opacity=\"0.75\"/><feComposite in2=\"shadow\" operator=\"in\" "
      "result=\"dark\"/>",
      "<feOffset in=\"SourceAlpha\" dx=\"-0.7\" dy=\"-0.7\" result=\"up\"/>",
      "<feFlood flood-color=\"#ffd8c0\" flood-opacity=\"0.55\"/><feComposite in2=\"up\" operator=\"in\" "
      "result=\"light\"/>",
      "<feMerge><feMergeNode in=\"dark\"/><feMergeNode in=\"light\"/><feMergeNode "
      "in=\"SourceGraphic\"/></feMerge></filter>",
      "<filter id=\"rough\"><feTurbulence type=\"fractalNoise\" baseFrequency=\"0.8\" numOctaves=\"2\" seed=\"231\"/>",
      "<feColorMatrix values=\"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 0.35 0\"/>",
      "<feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter>");
  std::string body = cat("<circle cx=\"", kHub.x, "\" cy=\"", kHub.y + 2, "\" r=\"80\" fill=\"#000\" opacity=\"0.5\"/>",
                         "<circle cx=\"", kHub.x, "\" cy=\"", kHub.y, "\" r=\"79\" fill=\"url(#rubber)\"/>",
                         "<circle cx=\"", kHub.x, "\" cy=\"", kHub.y, "\" r=\"79\" filter=\"url(#rough)\"/>");
  // The raised parts, laid out as they print, then turned over.
  const std::size_t slots = word.size() + 1;
  std::string type =
      cat("<circle cx=\"", kHub.x, "\" cy=\"", kHub.y, "\" r=\"30\" fill=\"none\" stroke-width=\"3\" stroke=\"",
          css(inked), "\"/><circle cx=\"", kHub.x, "\" cy=\"", kHub.y, "\" r=\"4\"/>");
  type += cat("<path transform=\"translate(", kHub.x, " ", kHub.y - 52,
              ")\" d=\"M0 -7 L2 -2 7 0 2 2 0 7 -2 2 -7 0 -2 -2z\"/>");
  for (std::size_t i = 0; i < word.size(); ++i) {
    double degrees = 360.0 * static_cast<double>(i + 1) / static_cast<double>(slots);
    type += cat("<g transform=\"rotate(", degrees, " ", kHub.x, " ", kHub.y, ")\">",
                text(std::string(1, word[i]), {kHub.x, kHub.y - 41}, faces::garamond, 30, ""), "</g>");
  }
  body += cat("<g filter=\"url(#raised)\" fill=\"", css(inked), "\"><g transform=\"translate(", kStamp,
              " 0) scale(-1 1)\">", type, "</g></g>");
  return art::picture("images/1_23/type.png", kStamp, kStamp, document(kStamp, kStamp, defs, body));
}

// The inking roller's steel rim round the stamp: knurled, with one smear of
// ink, so that its slow turn shows.
art::Recipe inkingRing() {
  std::string defs =
      cat("<radialGradient id=\"steel\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">",
          "<stop offset=\"0.8\" stop-color=\"#2b3a44\"/><stop offset=\"0.88\" stop-color=\"#9fb0b8\"/>",
          "<stop offset=\"0.94\" stop-color=\"#5d6e78\"/><stop offset=\"1\" stop-color=\"#1c262d\"/></radialGradient>");
  std::string body = cat("<circle cx=\"", kHub.x, "\" cy=\"", kHub.y,
                         "\" r=\"89\" fill=\"none\" stroke=\"url(#steel)\" stroke-width=\"18\"/>");
  for (int i = 0; i < 90; ++i)
    body += cat(
        "<g transform=\"rotate(", i * 4, " ", kHub.x, " ", kHub.y, ")\">",
        line({kHub.x, kHub.y - 97}, {kHub.x, kHub.y - 92}, "stroke=\"#0e161b\" stroke-width=\"0.8\" opacity=\"0.7\""),
        "</g>");
  body += cat("<path d=\"M ", kHub.x + 60, " ", kHub.y - 61, " A 85.5 85.5 0 0 1 ", kHub.x + 83, " ", kHub.y - 20,
              "\" fill=\"none\" stroke=\"#2a1c30\" stroke-width=\"5\" stroke-linecap=\"round\" opacity=\"0.4\"/>");
  body += cat("<circle cx=\"", kHub.x, "\" cy=\"", kHub.y,
              "\" r=\"81\" fill=\"none\" stroke=\"#0b1216\" stroke-width=\"1\"/>");
  return art::picture("images/1_23/ring.png", kStamp, kStamp, document(kStamp, kStamp, defs, body));
}

// The steel-blue blotter that several levels lay their pictures on: felt,
// lit in the middle, with nothing on it to be mistaken for a clue.
art::Recipe blueBlotter() {
  std::string defs =
      cat("<radialGradient id=\"light\" cx=\"0.5\" cy=\"0.42\" r=\"0.7\"><stop offset=\"0\" stop-color=\"",
          css(mix(palette::steel, palette::cyan, 0.06)), "\"/><stop offset=\"1\" stop-color=\"",
          css(mix(palette::night, palette::steel, 0.25)), "\"/></radialGradient>",
          "<filter id=\"felt\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.9\" numOctaves=\"3\" seed=\"9\"/>",
          "<feColorMatrix values=\"0 0 0 0 0.9  0 0 0 0 0.95  0 0 0 0 1  0 0 0 -0.25 0.14\"/></filter>",
          "<filter id=\"mottle\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.012\" numOctaves=\"4\" seed=\"19\"/>",
          "<feColorMatrix values=\"0 0 0 0 0  0 0 0 0 0.03  0 0 0 0 0.06  0.5 0 0 0 -0.2\"/></filter>");
  std::string body = rect(0, 0, kWidth, kHeight, "fill=\"url(#light)\"") +
                     rect(0, 0, kWidth, kHeight, "filter=\"url(#mottle)\"") +
                     rect(0, 0, kWidth, kHeight, "filter=\"url(#felt)\"");
  std::string all = finish(defs, body, 91);
  return art::picture("images/1_9/blue_bkg.png", kWidth, kHeight, document(kWidth, kHeight, defs, all));
}

}  // namespace

std::vector<art::Recipe> levelPicturesStation() {
  return {replySlip(),
          stripChart(),
          sitePlan("images/1_21/bg.png", ""),
          sitePlan("images/1_25/bg.png", nightRound()),
          buildingBay(),
          cableLength(),
          stampFace(),
          inkingRing(),
          blueBlotter()};
}
