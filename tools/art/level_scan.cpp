// The tall scanned record and the layered screens of chapter 2: the pilot
// balloon's ascent record under the scan line (2_19), the receiver's letter
// dial (2_20), the star plate of the heading (2_21) and the receiver's scope
// in its layers (2_22).
//
// A background of 384 x 658 points shows its middle on the 320 x 480 canvas:
// the canvas point (x, y) lies at (x + 32, y + 89) in it. The scope's layers
// are 445 x 658 and stand 30 points left of the middle, so there the canvas
// point (x, y) lies at (x + 92.5, y + 89).
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr Rgb kPaper{226, 216, 192};  // the record's paper under the lamp
constexpr Rgb kRule{196, 120, 92};    // the chart's printed rules, a faded ember
constexpr Rgb kInk{38, 32, 28};
constexpr Rgb kPencil{70, 70, 80};
constexpr Rgb kEnamel{12, 13, 14};
constexpr Rgb kBrassDark{92, 70, 38}, kBrassLight{226, 198, 140};
constexpr Rgb kCream{232, 220, 190};
constexpr Rgb kPhosphor{90, 255, 160};
constexpr Rgb kWoodDark{22, 12, 7}, kWoodLight{66, 39, 22};

Filter brushedBrass(int seed) { return twoTone({150, 118, 68}, {212, 182, 122}, "0.003 0.7", 3, seed); }

RadialGradient capShine() {
  return {.centre = {0.35, 0.3}, .radius = 0.8, .stops = {{0, "rgb(250,232,190)"}, {1, kBrassDark}}};
}

// A screw head of brass, its slot at `turn` degrees.
Element screw(Picture& picture, Point at, double radius, double turn) {
  const Ref shine = picture.add("screw", capShine());
  return group(circle(at, radius).fill(shine).stroke(kBrassDark, 0.6),
               line({at.x - radius * 0.8, at.y}, {at.x + radius * 0.8, at.y})
                   .stroke(Rgb{40, 28, 14}, radius * 0.3)
                   .transform(rotate(turn, at)));
}

// The dark desk, its grain running down the picture and over any bleed above
// and below its `height`, lit from the top left.
Element desk(Picture& picture, double width, double height, int seed) {
  const Ref wood = picture.add("wood", woodFilter(kWoodDark, kWoodLight, seed));
  const Ref lamp = picture.add(
      "lamp", RadialGradient{.centre = {0.3, 0.25}, .radius = 0.8, .stops = {{0, "#ffd9a0", 0.16}, {1, "#ffd9a0", 0}}});
  const double top = picture.top();
  return group(rect(0, top, width, height - 2 * top).filter(wood), rect(0, top, width, height - 2 * top).fill(lamp));
}

void finish(Picture& picture, Element body, int seed) {
  const Ref grain = picture.add("grain", grainFilter(0.021, seed));
  const Ref dark = picture.add("vignette", vignette({0, 0, 0}, 0.55));
  picture.draw(body.filter(grain));
  picture.draw(rect(0, picture.top(), picture.width(), picture.height()).fill(dark));
}

int letterNumber(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  throw std::runtime_error(std::string("no letter number for '") + c + "'");
}

std::vector<int> numbersIn(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> out;
  for (int n = 0; in >> n;) out.push_back(n);
  return out;
}

// ---- 2_19: the pilot balloon's ascent record -------------------------------------------

constexpr double kTallWidth = 384, kTallHeight = 1970;
// The paper's edges, the ground line at the release and the cloud base, in picture units.
constexpr double kSheetLeft = 16, kSheetRight = 368;
constexpr double kGround = 1770, kCloudBase = 380;
constexpr double kStepMetres = 250, kStepUnits = 70;  // one major rule

art::Recipe ascentRecord() {
  const qv::content::Level& level = art::content::level(2, 19);
  const std::string& heading = art::content::needed(level.title, level, "title");
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  // The fixes are the answer's letter numbers in the order of the climb; the heading lists them sorted.
  std::vector<int> fixes;
  for (char c : answer) fixes.push_back(letterNumber(c));
  std::vector<int> sorted = fixes;
  std::sort(sorted.begin(), sorted.end());
  if (numbersIn(heading) != sorted)
    throw std::runtime_error("level 19's heading is not its fixes' letter numbers in order of size");

  Picture record(kTallWidth, kTallHeight);
  Element body = desk(record, kTallWidth, kTallHeight, 19);
  const Ref paper = record.add("paper", paperFilter(191));
  const Ref shadow = record.add("shadow", softBlur(5, 0.05));
  body.add(rect(kSheetLeft + 3, 8, kSheetRight - kSheetLeft, kTallHeight - 16).fill("#000").opacity(0.6).filter(shadow),
           rect(kSheetLeft, 4, kSheetRight - kSheetLeft, kTallHeight - 8).fill(kPaper).filter(paper));

  // The printed rules: fine every fifth of a step, strong every step, labelled in metres.
  Element rules = group();
  // The chart stands well in from the paper's left edge, so its heights' labels keep clear of it.
  constexpr double kChartLeft = 80, kChartRight = 356;
  for (double y = kGround, metres = 0; y > 140; y -= kStepUnits / 5, metres += kStepMetres / 5) {
    const bool major = std::fmod(metres, kStepMetres) < 1;
    rules.add(line({kChartLeft, y}, {kChartRight, y}).stroke(kRule, major ? 0.9 : 0.35).opacity(major ? 0.8 : 0.6));
    if (major && metres > 0)
      rules.add(
          text(cat(static_cast<int>(metres), " m"), {kChartLeft - 6, y + 4}, faces::courier, 11, "end").fill(kRule));
  }
  for (double x = kChartLeft; x <= kChartRight + 0.1; x += 14.5)
    rules.add(line({x, 140}, {x, kGround}).stroke(kRule, 0.35).opacity(0.5));
  body.add(rules);

  // The heading of the form, in print.
  body.add(text("VEYLE RIDGE STATION", {192, 44}, faces::garamond, 13, "middle", 3).fill(kInk),
           text("Pilot balloon, ascent record", {192, 72}, faces::garamond, 20).set("font-style", "italic").fill(kInk),
           line({60, 86}, {324, 86}).stroke(kInk, 0.7),
           text("night shift  ·  calm  ·  theodolite on the north mark", {192, 104}, faces::courier, 11).fill(kInk));

  // The cloud base at the top of the chart, where the balloon was lost.
  const Ref cloudBlur = record.add("cloud", softBlur(9, 0.3));
  Element clouds = group();
  std::mt19937 rng(1907);
  std::uniform_real_distribution<double> across(kChartLeft, kChartRight), size(16, 34), lift(-40, 20);
  for (int i = 0; i < 26; ++i)
    clouds.add(ellipse({across(rng), kCloudBase - 50 + lift(rng)}, size(rng) * 1.8, size(rng)));
  body.add(
      clouds.fill(Rgb{120, 124, 132}).opacity(0.35).filter(cloudBlur),
      line({kChartLeft, kCloudBase}, {kChartRight, kCloudBase}).stroke(kPencil, 1.1).dash("6 4"),
      text("cloud base, lost to sight", {kChartRight - 4, kCloudBase - 8}, faces::script, 17, "end").fill(kPencil));

  // The ridge and the hut at the foot, where the balloon was let go.
  std::mt19937 hills(1919);
  std::vector<Point> crest = ridge(hills, kSheetLeft, kSheetRight, kGround + 34, 4, 16, 0.55, 5);
  body.add(path(areaBelow(crest, kTallHeight - 4)).fill(Rgb{56, 52, 50}).opacity(0.85),
           rect(236, kGround + 4, 36, 26).fill(Rgb{40, 36, 34}),
           path(Path().move({232, kGround + 6}).line({254, kGround - 8}).line({276, kGround + 6}).close())
               .fill(Rgb{40, 36, 34}),
           line({262, kGround + 4}, {262, kGround - 70}).stroke(Rgb{40, 36, 34}, 2),
           line({252, kGround - 64}, {272, kGround - 64}).stroke(Rgb{40, 36, 34}, 1.5));

  // The track: from the release up to the cloud base, drifting with the upper air.
  const Point release{196, kGround};
  std::vector<Point> track{release};
  const int count = static_cast<int>(fixes.size());
  const double rise = (kGround - kCloudBase) / (count + 1);
  std::vector<Point> fixAt;
  for (int i = 1; i <= count + 1; ++i) {
    const double drift = 52 * std::sin(i * 1.3) + 10 * i;
    const Point p{std::clamp(196 + drift, kChartLeft + 40, kChartRight - 40), kGround - rise * i};
    if (i <= count) fixAt.push_back(p);
    track.push_back(p);
  }
  Path smooth;
  smooth.move(track[0]);
  for (std::size_t i = 1; i < track.size(); ++i) {
    const Point a = track[i - 1], b = track[i];
    smooth.curve({a.x, a.y - rise * 0.45}, {b.x, b.y + rise * 0.45}, b);
  }
  const Ref ink = record.add("ink", inkFilter(192));
  body.add(path(smooth).fill("none").stroke(palette::ember, 2.2).opacity(0.85).filter(ink));
  // Each fix: a cross on the track and its number pencilled in a ring beside it.
  for (int i = 0; i < count; ++i) {
    const Point p = fixAt[i];
    const double side = (i % 2 == 0) ? 1 : -1;
    const Point label{p.x + side * 44, p.y + 6};
    body.add(line({p.x - 6, p.y - 6}, {p.x + 6, p.y + 6}).stroke(kInk, 1.4),
             line({p.x - 6, p.y + 6}, {p.x + 6, p.y - 6}).stroke(kInk, 1.4),
             line({p.x + side * 9, p.y}, {label.x - side * 18, label.y - 6}).stroke(kPencil, 0.9),
             ellipse({label.x, label.y - 8}, 18, 16).fill("none").stroke(kPencil, 1.2),
             text(std::to_string(fixes[i]), label, faces::script, 24).fill(kPencil));
  }
  // The release, marked in pencil, and her arrow pointing the way the balloon went.
  body.add(circle(release, 4).fill(kInk),
           text("let go", {release.x - 14, release.y + 2}, faces::script, 18, "end").fill(kPencil),
           path(Path()
                    .move({release.x - 64, release.y - 20})
                    .quadBy({-6, -40}, {4, -86})
                    .moveBy({-8, 10})
                    .lineBy({8, -10})
                    .lineBy({7, 11}))
               .fill("none")
               .stroke(kPencil, 1.3)
               .round(),
           text("up from here", {release.x - 70, release.y - 118}, faces::script, 18).fill(kPencil));
  finish(record, body, 193);
  return art::picture("images/2_19/bg.jpg", record, art::Format::Jpeg);
}

// The scan line: a narrow bright band, clear at both sides, stretched to the screen's height.
art::Recipe scanLine() {
  Picture bar(20, 480);
  const Ref band = bar.add("band", LinearGradient{.stops = {{0, palette::cyan, 0},
                                                            {0.35, palette::cyan, 0.35},
                                                            {0.5, palette::mist, 0.9},
                                                            {0.65, palette::cyan, 0.35},
                                                            {1, palette::cyan, 0}}});
  bar.draw(rect(0, 0, 20, 480).fill(band));
  return art::picture("images/2_19/scan_line1.png", bar);
}

// ---- 2_20: the receiver's letter dial -------------------------------------------------

constexpr double kWidth = 384, kHeight = 658;

art::Recipe letterDial() {
  const qv::content::Level& level = art::content::level(2, 20);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  for (std::size_t i = 0; i < answer.size(); ++i)
    if (answer.find(answer[i]) != i) throw std::runtime_error("level 20's hands would overlap: a letter repeats");

  Picture dial = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  Element body = desk(dial, kWidth, kHeight, 20);
  const Point centre{192, 300};  // canvas (160, 211)
  const Ref brass = dial.add("brass", brushedBrass(201));
  const Ref shadow = dial.add("shadow", softBlur(6, 0.2));
  const Ref enamel = dial.add(
      "enamel", RadialGradient{.centre = {0.4, 0.35}, .radius = 0.7, .stops = {{0, Rgb{34, 36, 38}}, {1, kEnamel}}});
  // The instrument's plate, the bezel and the enamel face.
  body.add(rect(26, 120, 332, 420).rx(10).fill("#000").opacity(0.7).filter(shadow).transform(translate(4, 8)),
           rect(26, 120, 332, 420).rx(10).fill(Rgb{30, 30, 32}).stroke(kBrassDark, 1.5),
           circle(centre, 150).filter(brass), circle(centre, 150).fill("none").stroke(kBrassDark, 1.2),
           circle(centre, 138).fill(enamel).stroke(Rgb{60, 48, 30}, 1.5));
  for (Point at : {Point{42, 136}, Point{342, 136}, Point{42, 524}, Point{342, 524}})
    body.add(screw(dial, at, 6, at.x * 0.7 + at.y));
  // The ring of letters and its ticks.
  Element ring = group();
  for (int i = 0; i < 26; ++i) {
    const double a = i * 360.0 / 26;
    ring.add(line(polar(centre, 132, a), polar(centre, 124, a)).stroke(kCream, 1.2),
             text(std::string(1, static_cast<char>('A' + i)), polar(centre, 110, a), faces::garamond, 17)
                 .fill(kCream)
                 .set("dominant-baseline", "central"),
             line(polar(centre, 132, a + 180.0 / 26), polar(centre, 128, a + 180.0 / 26)).stroke(kCream, 0.6));
  }
  body.add(ring, circle(centre, 96).fill("none").stroke(kCream, 0.5).opacity(0.5));
  // The hands, from the shortest to the longest in the answer's order, each at its letter.
  const Ref handShadow = dial.add("handShadow", softBlur(1.6, 0.4));
  Element hands = group(), shadows = group();
  for (std::size_t i = 0; i < answer.size(); ++i) {
    const double length = 34 + 9.5 * static_cast<double>(i), a = (letterNumber(answer[i]) - 1) * 360.0 / 26;
    const Point tip = polar(centre, length, a), left = polar(centre, 4, a - 90), right = polar(centre, 4, a + 90);
    const Point tail = polar(centre, 14, a + 180);
    Element needle = polygon({tail, left, tip, right});
    shadows.add(polygon({tail, left, tip, right}).transform(translate(2, 3)));
    hands.add(needle.fill(i % 2 ? Rgb{200, 170, 110} : Rgb{170, 190, 205}).stroke(Rgb{20, 18, 16}, 0.6));
  }
  body.add(shadows.fill("#000").opacity(0.6).filter(handShadow), hands);
  const Ref cap = dial.add("cap", capShine());
  body.add(circle(centre, 9).fill(cap).stroke(kBrassDark, 0.8));
  // The maker's plate under the dial.
  body.add(rect(112, 470, 160, 44).rx(3).filter(brass),
           rect(112, 470, 160, 44).rx(3).fill("none").stroke(kBrassDark, 1),
           text("LETTER DIAL", {192, 490}, faces::garamond, 14, "middle", 3).fill(Rgb{48, 34, 16}),
           text("receiver no. 2  ·  Veyle Ridge", {192, 506}, faces::garamond, 10).fill(Rgb{48, 34, 16}));
  finish(dial, body, 202);
  return art::picture("images/2_20/bg.png", dial);
}

// ---- 2_21: the star plate of the heading ------------------------------------------------

art::Recipe starPlate() {
  const qv::content::Level& level = art::content::level(2, 21);
  const std::string& heading = art::content::needed(level.title, level, "title");
  Picture plate = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  Element body = desk(plate, kWidth, kHeight, 21);
  const Ref brass = plate.add("brass", brushedBrass(211));
  const Ref shadow = plate.add("shadow", softBlur(6, 0.2));
  const Ref glass = plate.add(
      "glass",
      LinearGradient{.from = {0, 0}, .to = {1, 1}, .stops = {{0, Rgb{206, 214, 212}}, {1, Rgb{150, 162, 164}}}});
  constexpr double left = 62, top = 140, w = 260, h = 330;
  body.add(
      rect(left - 14, top - 14, w + 28, h + 28).fill("#000").opacity(0.7).filter(shadow).transform(translate(4, 8)),
      rect(left - 14, top - 14, w + 28, h + 28).rx(4).filter(brass),
      rect(left - 14, top - 14, w + 28, h + 28).rx(4).fill("none").stroke(kBrassDark, 1.2),
      rect(left, top, w, h).fill(glass).stroke(Rgb{70, 60, 40}, 1));
  // A negative: the stars are dark grains on the clear glass, a few with small halos.
  Element stars = group();
  for (const Star& s : starField(2121, w - 16, h - 16, 420))
    stars.add(circle({left + 8 + s.at.x, top + 8 + s.at.y}, 0.3 + s.radius + s.brightness * s.brightness * 2.2)
                  .fill(Rgb{22, 24, 26})
                  .opacity(0.35 + 0.6 * s.brightness));
  body.add(stars);
  // The reseau lines scratched into the emulsion.
  for (double x = left + 52; x < left + w; x += 52)
    body.add(line({x, top + 2}, {x, top + h - 2}).stroke(Rgb{60, 64, 66}, 0.4).opacity(0.6));
  for (double y = top + 55; y < top + h; y += 55)
    body.add(line({left + 2, y}, {left + w - 2, y}).stroke(Rgb{60, 64, 66}, 0.4).opacity(0.6));
  body.add(screw(plate, {left - 6, top - 6}, 4, 30), screw(plate, {left + w + 6, top - 6}, 4, 80),
           screw(plate, {left - 6, top + h + 6}, 4, 120), screw(plate, {left + w + 6, top + h + 6}, 4, 10));
  // The paper tag tied to the frame, with the plate's name typed on it.
  const Ref paper = plate.add("paper", paperFilter(212));
  body.add(group(rect(126, 482, 132, 40).fill("#000").opacity(0.5).filter(shadow).transform(translate(2, 4)),
                 rect(126, 482, 132, 40).fill(kPaper).filter(paper),
                 text(heading, {192, 508}, faces::courier, 18, "middle", 1).fill(kInk))
               .transform(rotate(-2, {192, 502})),
           text("VESPER has the key", {318, 112}, faces::script, 19, "end").fill(Rgb{200, 196, 186}).opacity(0.8));
  finish(plate, body, 213);
  return art::picture("images/2_21/bg.png", plate);
}

// ---- 2_22: the receiver's scope in its layers -------------------------------------------

constexpr double kScopeWidth = 445;
// The screen's graticule: ten squares across and eight up, on canvas x 35..285 and y 80..280.
constexpr double kCell = 25, kGridLeft = 35 + 92.5, kGridTop = 80 + 89;
constexpr int kColumns = 10, kRows = 8;
constexpr double kBaseline = kGridTop + kRows * kCell;
constexpr std::array<char, 7> kChannels{'A', 'B', 'C', 'D', 'E', 'F', 'G'};
double channelX(std::size_t i) { return kGridLeft + 20 + static_cast<double>(i) * 35; }

// Each channel's peak in whole squares: the heading's five add up to the answer.
std::array<int, 7> peaks() {
  const qv::content::Level& level = art::content::level(2, 22);
  const std::string& heading = art::content::needed(level.title, level, "title");
  const int answer = std::stoi(art::content::needed(level.answer, level, "answer"));
  std::vector<std::size_t> named;
  for (char c : heading)
    if (c >= 'A' && c <= 'Z') {
      auto at = std::find(kChannels.begin(), kChannels.end(), c);
      if (at == kChannels.end()) throw std::runtime_error("level 22's heading names no channel " + std::string(1, c));
      named.push_back(static_cast<std::size_t>(at - kChannels.begin()));
    }
  if (named.size() != 5) throw std::runtime_error("level 22's heading must name five channels");
  std::array<int, 7> heights{};
  heights.fill(3);
  for (std::size_t i = 0; i < kChannels.size(); ++i)
    if (std::find(named.begin(), named.end(), i) == named.end()) heights[i] = i % 2 ? 6 : 2;
  constexpr std::array<int, 5> kSpread{1, -2, 1, 0, 0};
  int sum = 0;
  for (std::size_t k = 0; k < named.size(); ++k) {
    const int h = answer / 5 + (static_cast<int>(k) < answer % 5 ? 1 : 0) + kSpread[k];
    if (h < 1 || h > kRows - 1) throw std::runtime_error("level 22's answer gives a peak off the graticule");
    heights[named[k]] = h;
    sum += h;
  }
  if (sum != answer) throw std::runtime_error("level 22's peaks do not add up to its answer");
  return heights;
}

// The trace across the screen: flat on the baseline, with a narrow peak over each channel.
Path trace(const std::array<int, 7>& heights) {
  std::vector<Point> points;
  for (double x = kGridLeft + 2; x <= kGridLeft + kColumns * kCell - 2; x += 0.5) {
    double y = kBaseline - 1;
    for (std::size_t i = 0; i < heights.size(); ++i) {
      const double d = (x - channelX(i)) / 3.2;
      y -= heights[i] * kCell * std::exp(-d * d / 2);
    }
    points.push_back({x, y});
  }
  return through(points);
}

constexpr double kScreenLeft = kGridLeft - 12, kScreenTop = kGridTop - 12;
constexpr double kScreenWidth = kColumns * kCell + 24, kScreenHeight = kRows * kCell + 24;

art::Recipe scopeBackground() {
  const std::array<int, 7> heights = peaks();
  Picture scope = Picture::bleeding(kScopeWidth, kHeight, kScreenBleed);
  const Ref enamel = scope.add(
      "enamel", RadialGradient{.centre = {0.55, 0.35}, .radius = 0.8, .stops = {{0, Rgb{36, 38, 40}}, {1, kEnamel}}});
  const Ref brass = scope.add("brass", brushedBrass(221));
  const Ref tube = scope.add(
      "tube", RadialGradient{.centre = {0.5, 0.5}, .radius = 0.7, .stops = {{0, Rgb{8, 40, 26}}, {1, Rgb{2, 12, 8}}}});
  const Ref glow = scope.add("glow", glowFilter(2.4, 1.5));
  Element body = group(rect(0, scope.top(), kScopeWidth, scope.height()).fill(enamel));
  // The panel's brass bezel round the tube, and the tube's glass.
  body.add(rect(kScreenLeft - 16, kScreenTop - 16, kScreenWidth + 32, kScreenHeight + 32).rx(18).filter(brass),
           rect(kScreenLeft - 16, kScreenTop - 16, kScreenWidth + 32, kScreenHeight + 32)
               .rx(18)
               .fill("none")
               .stroke(kBrassDark, 1.5),
           rect(kScreenLeft, kScreenTop, kScreenWidth, kScreenHeight).rx(12).fill(tube).stroke(Rgb{0, 0, 0}, 2));
  for (Point at : {Point{kScreenLeft - 6, kScreenTop - 6}, Point{kScreenLeft + kScreenWidth + 6, kScreenTop - 6},
                   Point{kScreenLeft - 6, kScreenTop + kScreenHeight + 6},
                   Point{kScreenLeft + kScreenWidth + 6, kScreenTop + kScreenHeight + 6}})
    body.add(screw(scope, at, 4.5, at.x + at.y));
  body.add(path(trace(heights)).fill("none").stroke(kPhosphor, 1.6).round().filter(glow));
  // The panel's name above the screen, a scale of squares engraved up the bezel's
  // left side, and the maker's plate low down: nothing on the face that turns.
  body.add(
      text("RECEIVER  ·  SCOPE", {kGridLeft + kColumns * kCell / 2, kScreenTop - 26}, faces::garamond, 12, "middle", 3)
          .fill(kBrassLight));
  // Cut deep and filled dark, with the brass's light catching the lower lip of each figure.
  for (int r = 0; r <= kRows; ++r) {
    const Point at{kScreenLeft - 8.5, kBaseline - r * kCell + 5};
    body.add(
        text(std::to_string(r), {at.x + 0.5, at.y + 0.8}, faces::garamond, 14, "middle")
            .set("font-weight", "600")
            .fill(Rgb{236, 206, 140})
            .opacity(0.55),
        text(std::to_string(r), at, faces::garamond, 14, "middle").set("font-weight", "600").fill(Rgb{38, 26, 12}));
  }
  body.add(rect(kGridLeft + 25, 466, 200, 30).rx(3).filter(brass),
           rect(kGridLeft + 25, 466, 200, 30).rx(3).fill("none").stroke(kBrassDark, 1),
           text("VEYLE RIDGE  ·  RECEIVER 2", {kGridLeft + 125, 485}, faces::garamond, 10, "middle", 1)
               .fill(Rgb{40, 30, 16}));
  Picture& out = scope;
  finish(out, body, 222);
  return art::picture("images/2_22/bg.jpg", scope, art::Format::Jpeg);
}

// The phosphor's bloom and the tube's glare, lit only over the screen.
art::Recipe scopeOverlay() {
  const std::array<int, 7> heights = peaks();
  Picture overlay(kScopeWidth, kHeight);
  const Ref bloom = overlay.add("bloom", softBlur(6, 0.2));
  const Ref glare = overlay.add(
      "glare",
      RadialGradient{.centre = {0.35, 0.3}, .radius = 0.6, .stops = {{0, Rgb{40, 90, 70}, 0.9}, {1, "#000", 0}}});
  const Ref clip = overlay.add("screen", ClipPath{{rect(kScreenLeft, kScreenTop, kScreenWidth, kScreenHeight).rx(12)}});
  overlay.draw(group(rect(kScreenLeft, kScreenTop, kScreenWidth, kScreenHeight).fill(glare),
                     path(trace(heights)).fill("none").stroke(Rgb{30, 140, 80}, 5).filter(bloom))
                   .clip(clip));
  return art::picture("images/2_22/overlay.png", overlay);
}

// The graticule: squares, with finer marks along the middle axes.
art::Recipe scopeGrid() {
  Picture grid(kScopeWidth, kHeight);
  Element lines = group();
  for (int c = 0; c <= kColumns; ++c)
    lines.add(line({kGridLeft + c * kCell, kGridTop}, {kGridLeft + c * kCell, kBaseline}));
  for (int r = 0; r <= kRows; ++r)
    lines.add(line({kGridLeft, kGridTop + r * kCell}, {kGridLeft + kColumns * kCell, kGridTop + r * kCell}));
  const double midX = kGridLeft + kColumns * kCell / 2, midY = kGridTop + kRows * kCell / 2;
  for (double t = kGridLeft; t <= kGridLeft + kColumns * kCell; t += kCell / 5)
    lines.add(line({t, midY - 2}, {t, midY + 2}));
  for (double t = kGridTop; t <= kBaseline; t += kCell / 5) lines.add(line({midX - 2, t}, {midX + 2, t}));
  grid.draw(lines.stroke(Rgb{40, 150, 110}, 0.7));
  return art::picture("images/2_22/grid.png", grid);
}

// The channel letters under the screen, each below its trace's peak.
art::Recipe scopeModule() {
  Picture module(kScopeWidth, kHeight);
  const Ref brass = module.add("brass", brushedBrass(223));
  const double top = kScreenTop + kScreenHeight + 24;
  Element keys = group(rect(kGridLeft - 6, top, kColumns * kCell + 12, 40).rx(4).filter(brass),
                       rect(kGridLeft - 6, top, kColumns * kCell + 12, 40).rx(4).fill("none").stroke(kBrassDark, 1));
  for (std::size_t i = 0; i < kChannels.size(); ++i) {
    const double x = channelX(i);
    // Each channel's letter is engraved in the strip, a label and not a key to press.
    keys.add(text(std::string(1, kChannels[i]), {x, top + 26}, faces::garamond, 17, "middle").fill(Rgb{40, 30, 16}),
             line({x, top - 14}, {x, top - 2}).stroke(kBrassLight, 1));
  }
  module.draw(keys);
  return art::picture("images/2_22/module.png", module);
}

}  // namespace

std::vector<art::Recipe> levelPicturesScan() {
  return {ascentRecord(),    scanLine(),     letterDial(), starPlate(),
          scopeBackground(), scopeOverlay(), scopeGrid(),  scopeModule()};
}
