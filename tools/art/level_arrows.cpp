// Chapter 2's loop and tiles: the receiver's scope with its trace and the
// arrows over it (2_9), the arrow keys and their cabinet (2_10), and the
// instrument panel cut into fifteen turning squares (2_12).
//
// The scope's trace is computed from 2_10's entry: its ten presses are the
// trace's steps, one lattice cell each, and an arrow rides on every step. The
// three decoy layers put arrows of the same make on cells the trace never
// touches. The overlays are drawn 1.1 times as large in the game, about the
// picture's middle, so they are drawn here that much smaller.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr Rgb kEnamel{16, 17, 18};
constexpr Rgb kEngraved{58, 40, 18};
constexpr Rgb kPhosphor{120, 255, 150};
constexpr Rgb kPhosphorDim{40, 140, 70};
constexpr Rgb kCream{236, 230, 214};

// ---- the scope (2_9) ----------------------------------------------------------

constexpr double kScopeW = 384, kScopeH = 576;
constexpr Point kScopeMiddle{kScopeW / 2, kScopeH / 2};
// The glass, inside the bezel; the graticule's lattice.
constexpr double kGlassX = 40, kGlassY = 96, kGlassW = 304, kGlassH = 368, kCell = 60;
constexpr double kOverlayScale = 1.1;

struct Step {
  Point from, to;
  char way;
};

Point stepOf(char way) {
  switch (way) {
    case 'l':
      return {-1, 0};
    case 'r':
      return {1, 0};
    case 'u':
      return {0, -1};
    case 'd':
      return {0, 1};
    default:
      throw std::runtime_error(std::string("2_10's sequence holds an unknown direction ") + way);
  }
}

// The trace's steps in lattice cells, centred on the glass and on its graticule lines.
struct Trace {
  std::vector<Step> steps;
  Point origin;  // the lattice point (0, 0) in picture units
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

Trace trace() {
  const std::vector<std::string>& presses = art::content::level(2, 10).clue.sequence;
  if (presses.size() != 10) throw std::runtime_error("2_10's trace has ten steps");
  std::vector<std::pair<int, int>> cells{{0, 0}};
  for (const std::string& press : presses) {
    if (press.size() != 1) throw std::runtime_error("2_10's presses are single letters");
    Point d = stepOf(press[0]);
    cells.emplace_back(cells.back().first + static_cast<int>(d.x), cells.back().second + static_cast<int>(d.y));
  }
  if (std::set<std::pair<int, int>>(cells.begin(), cells.end()).size() != cells.size())
    throw std::runtime_error("2_10's trace crosses or retraces itself, so the scope could not show its order");
  Trace t;
  for (auto [x, y] : cells) {
    t.minX = std::min(t.minX, x), t.maxX = std::max(t.maxX, x);
    t.minY = std::min(t.minY, y), t.maxY = std::max(t.maxY, y);
  }
  // The lattice's lines are the graticule's: every kCell from the glass's middle.
  const Point middle{kGlassX + kGlassW / 2, kGlassY + kGlassH / 2};
  const double cx = std::round((t.minX + t.maxX) / 2.0), cy = std::round((t.minY + t.maxY) / 2.0);
  t.origin = {middle.x - cx * kCell, middle.y - cy * kCell};
  if ((t.maxX - t.minX + 1) * kCell > kGlassW || (t.maxY - t.minY + 1) * kCell > kGlassH)
    throw std::runtime_error("2_10's trace does not fit the scope's glass");
  auto at = [&t](std::pair<int, int> c) { return Point{t.origin.x + c.first * kCell, t.origin.y + c.second * kCell}; };
  for (size_t i = 0; i < presses.size(); ++i) t.steps.push_back({at(cells[i]), at(cells[i + 1]), presses[i][0]});
  return t;
}

// An arrow of light pointing `way`, centred at `c`: shaft and head.
Element arrowMark(Point c, char way, double length) {
  const Point d = stepOf(way), n{-d.y, d.x};
  const double half = length / 2, head = length * 0.42, wing = length * 0.3, shaft = length * 0.09;
  auto p = [&](double along, double across) {
    return Point{c.x + d.x * along + n.x * across, c.y + d.y * along + n.y * across};
  };
  return polygon({p(half, 0), p(half - head, wing), p(half - head, shaft), p(-half, shaft), p(-half, -shaft),
                  p(half - head, -shaft), p(half - head, -wing)});
}

// The overlays' arrows in the picture's units, drawn smaller about the middle as the game enlarges them.
Element asOverlay(const Element& content) {
  return group(content).transform(translate(kScopeMiddle.x, kScopeMiddle.y) * scale(1 / kOverlayScale) *
                                  translate(-kScopeMiddle.x, -kScopeMiddle.y));
}

Element arrowsOf(Picture& layer, const std::vector<std::pair<Point, char>>& marks) {
  const Ref glow = layer.add("glow", glowFilter(2.2, 1));
  const Ref halo = layer.add("halo", softBlur(3, 0.6));
  Element lit = group();
  Element dark = group();
  for (auto [c, way] : marks) {
    dark.add(arrowMark(c, way, 30).fill("#000").opacity(0.75).filter(halo));
    lit.add(arrowMark(c, way, 26).fill(mix(kPhosphor, {255, 255, 255}, 0.45)).stroke(kPhosphor, 1.2).join("round"));
  }
  return asOverlay(group(dark, group(lit).filter(glow)));
}

art::Recipe scopePicture() {
  const Trace t = trace();
  Picture scope(kScopeW, kScopeH);
  const Ref bezel = scope.add(
      "bezel", LinearGradient{.to = {0.4, 1},
                              .stops = {{0, "rgb(232,200,132)"}, {0.5, "rgb(160,120,62)"}, {1, "rgb(96,68,32)"}}});
  const Ref brass =
      scope.add("brass", LinearGradient{.to = {0, 1}, .stops = {{0, "rgb(236,206,140)"}, {1, "rgb(170,132,70)"}}});
  const Ref phosphorGlass = scope.add(
      "phosphorGlass", RadialGradient{.centre = {0.5, 0.46},
                                      .radius = 0.7,
                                      .stops = {{0, "rgb(14,52,30)"}, {0.7, "rgb(6,26,14)"}, {1, "rgb(2,8,4)"}}});
  const Ref curve = scope.add(
      "curve", RadialGradient{.centre = {0.35, 0.22}, .radius = 0.55, .stops = {{0, "#fff", 0.16}, {1, "#fff", 0}}});
  const Ref glow = scope.add("glow", glowFilter(2.5, 1.1));
  const Ref grain = scope.add("grain", grainFilter(0.035, 291));
  const Ref shadow = scope.add("shadow", softBlur(6, 0.2));

  // No enamel of its own: the cabinet's, under it, shows all round the bezel
  // and on over the bleed without a seam.
  Element body = group();
  // The bezel and its screws.
  body.add(
      rect(kGlassX - 18, kGlassY - 18, kGlassW + 36, kGlassH + 36).rx(22).fill("#000").opacity(0.7).filter(shadow));
  body.add(rect(kGlassX - 16, kGlassY - 16, kGlassW + 32, kGlassH + 32).rx(20).fill(bezel));
  body.add(rect(kGlassX - 4, kGlassY - 4, kGlassW + 8, kGlassH + 8).rx(14).fill("rgb(30,22,10)"));
  for (Point s : {Point{kGlassX - 6, kGlassY - 6}, Point{kGlassX + kGlassW + 6, kGlassY - 6},
                  Point{kGlassX - 6, kGlassY + kGlassH + 6}, Point{kGlassX + kGlassW + 6, kGlassY + kGlassH + 6}})
    body.add(circle(s, 3.2).fill("rgb(120,92,50)"),
             path(Path().move({s.x - 2.2, s.y}).hBy(4.4)).stroke("rgb(60,44,20)", 0.8));
  body.add(rect(kGlassX, kGlassY, kGlassW, kGlassH).rx(12).fill(phosphorGlass));

  // The graticule: a line through every lattice point, finer ticks between.
  Path lines, ticks;
  const double left = kGlassX + 6, right = kGlassX + kGlassW - 6, top = kGlassY + 6, bottom = kGlassY + kGlassH - 6;
  for (double x = t.origin.x - std::floor((t.origin.x - left) / kCell) * kCell; x <= right; x += kCell)
    lines.move({x, top}).v(bottom);
  for (double y = t.origin.y - std::floor((t.origin.y - top) / kCell) * kCell; y <= bottom; y += kCell)
    lines.move({left, y}).h(right);
  const double mx = kGlassX + kGlassW / 2, my = kGlassY + kGlassH / 2;
  for (double x = left; x <= right; x += kCell / 5) ticks.move({x, my - 2.5}).vBy(5);
  for (double y = top; y <= bottom; y += kCell / 5) ticks.move({mx - 2.5, y}).hBy(5);
  body.add(path(lines).stroke(kPhosphorDim, 0.7).opacity(0.55), path(ticks).stroke(kPhosphorDim, 0.6).opacity(0.6));

  // The trace, from the aerial's mark to the lock.
  std::vector<Point> points{t.steps.front().from};
  for (const Step& s : t.steps) points.push_back(s.to);
  const Point in = points.front(), out = points.back();
  Element trace = group(polyline(points).fill("none").stroke(kPhosphor, 2.6).round(),
                        circle(out, 6).fill("none").stroke(kPhosphor, 2), circle(out, 2.4).fill(kPhosphor));
  // The aerial: a mast and its three waves, where the trace comes in.
  const Point mast{in.x, in.y + 14};
  trace.add(path(Path()
                     .move({mast.x, mast.y + 14})
                     .v(mast.y)
                     .move({mast.x - 7, mast.y + 14})
                     .line(mast)
                     .line({mast.x + 7, mast.y + 14}))
                .fill("none")
                .stroke(kPhosphor, 1.6)
                .round());
  for (int i = 1; i <= 2; ++i)
    trace.add(path(Path()
                       .move({mast.x - 5.0 * i, mast.y - 3.0 * i})
                       .quad({mast.x, mast.y - 7.0 * i}, {mast.x + 5.0 * i, mast.y - 3.0 * i}))
                  .fill("none")
                  .stroke(kPhosphor, 1.2));
  trace.add(path(Path().move(in).v(mast.y)).stroke(kPhosphor, 2.6).round());
  trace.add(text("RX IN", {in.x, mast.y + 27}, faces::mono, 9, "middle", 1).fill(kPhosphor));
  trace.add(text("LOCK", {out.x, out.y - 12}, faces::mono, 9, "middle", 1).fill(kPhosphor));
  body.add(group(trace).filter(glow));
  body.add(
      text("CH 2  ·  TRACE", {kGlassX + 12, kGlassY + 20}, faces::mono, 9, "start", 1).fill(kPhosphor).opacity(0.8));
  body.add(text("SWEEP 10 STEPS", {kGlassX + kGlassW - 12, kGlassY + 20}, faces::mono, 9, "end", 1)
               .fill(kPhosphor)
               .opacity(0.8));
  body.add(rect(kGlassX, kGlassY, kGlassW, kGlassH).rx(12).fill(curve));

  // The name plate above; below the glass the cabinet is bare, for the answer
  // bar rests over it on the shorter screens.
  const Point plate{kScopeW / 2, 72};
  body.add(rect(plate.x - 92, plate.y - 10, 184, 20).rx(3).fill(brass).stroke("rgb(92,68,34)", 0.7),
           text("RECEIVER  ·  SCOPE", {plate.x, plate.y + 4}, faces::garamond, 11, "middle", 2.2).fill(kEngraved));
  scope.draw(group(body).filter(grain));
  return art::picture("images/2_9/important_graphic.png", scope);
}

art::Recipe trueArrows() {
  std::vector<std::pair<Point, char>> marks;
  for (const Step& s : trace().steps) marks.push_back({{(s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2}, s.way});
  Picture layer(kScopeW, kScopeH);
  layer.draw(arrowsOf(layer, marks));
  return art::picture("images/2_9/correct_arrows.png", layer);
}

// Twelve decoys on lattice edges that no step of the trace touches, four to a layer.
std::vector<std::vector<std::pair<Point, char>>> decoys() {
  const Trace t = trace();
  std::vector<Point> traced;
  for (const Step& s : t.steps) traced.insert(traced.end(), {s.from, s.to});
  std::vector<std::pair<Point, char>> free;
  const double margin = 22;
  for (int gx = -6; gx <= 6; ++gx)
    for (int gy = -6; gy <= 6; ++gy)
      for (char way : {'r', 'd'}) {
        const Point a{t.origin.x + gx * kCell, t.origin.y + gy * kCell};
        const Point d = stepOf(way), b{a.x + d.x * kCell, a.y + d.y * kCell}, mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (mid.x < kGlassX + margin || mid.x > kGlassX + kGlassW - margin || mid.y < kGlassY + 34 ||
            mid.y > kGlassY + kGlassH - margin)
          continue;
        bool touches = false;
        for (Point p : traced) touches = touches || std::hypot(p.x - mid.x, p.y - mid.y) < kCell * 0.6;
        if (!touches) free.push_back({mid, way});
      }
  std::mt19937 rng(2910);
  std::shuffle(free.begin(), free.end(), rng);
  if (free.size() < 12) throw std::runtime_error("the scope has too little glass beside 2_10's trace for its decoys");
  const std::array<char, 4> ways{'l', 'r', 'u', 'd'};
  std::vector<std::vector<std::pair<Point, char>>> layers(3);
  for (size_t i = 0; i < 12; ++i) layers[i % 3].push_back({free[i].first, ways[(i + rng()) % 4]});
  return layers;
}

std::vector<art::Recipe> falseArrows() {
  std::vector<art::Recipe> out;
  const auto layers = decoys();
  for (size_t i = 0; i < layers.size(); ++i) {
    Picture layer(kScopeW, kScopeH);
    layer.draw(arrowsOf(layer, layers[i]));
    out.push_back(art::picture(cat("images/2_9/incorrect_arrow_0", static_cast<int>(i + 1), ".png"), layer));
  }
  return out;
}

// The receiver's cabinet behind the scope: black enamel, its louvres and rivets.
art::Recipe cabinet(const std::string& name, bool keyBed) {
  constexpr double w = 384, h = 658;
  Picture back = Picture::bleeding(w, h, kScreenBleed);
  const Ref enamel = back.add(
      "enamel",
      RadialGradient{.centre = {0.5, 0.42}, .radius = 0.75, .stops = {{0, "rgb(44,44,46)"}, {1, "rgb(8,8,9)"}}});
  const Ref brass =
      back.add("brass", LinearGradient{.to = {0, 1}, .stops = {{0, "rgb(236,206,140)"}, {1, "rgb(150,112,56)"}}});
  const Ref grain = back.add("grain", grainFilter(0.056, keyBed ? 2101 : 2901));
  const Ref soft = back.add("soft", softBlur(5, 0.2));
  // The enamel runs on over the bleed, and its rivets with it.
  Element body = group(rect(0, back.top(), w, back.height()).fill(enamel));
  Path louvres;
  for (double y = 40; y < 120; y += 9) louvres.move({70, y}).h(w - 70);
  for (double y = h - 120; y < h - 40; y += 9) louvres.move({70, y}).h(w - 70);
  body.add(path(louvres).stroke("#000", 3.2).opacity(0.7), path(louvres).stroke("rgb(90,90,92)", 0.8).opacity(0.5));
  for (double x : {24.0, w - 24})
    for (double y = 30; y < h + kScreenBleed; y += 80)
      body.add(circle({x, y}, 2.6).fill("rgb(70,70,72)"), circle({x - 0.6, y - 0.6}, 1).fill("rgb(150,150,150)"));
  if (keyBed) {
    // The key bed: a brass strip under the four keys, its plate and the dark scope above.
    const double y = h / 2;
    body.add(rect(48, y - 34, w - 96, 68).rx(34).fill("#000").opacity(0.7).filter(soft),
             rect(50, y - 32, w - 100, 64).rx(32).fill(brass),
             rect(56, y - 26, w - 112, 52).rx(26).fill("rgb(26,22,16)"));
    body.add(rect(w / 2 - 70, y + 48, 140, 18).rx(3).fill(brass).stroke("rgb(92,68,34)", 0.7),
             text("TRACE KEYS", {w / 2, y + 61}, faces::garamond, 10, "middle", 2.4).fill(kEngraved));
    // The read-out window: the scope's trace has come through to the keys, and
    // what they key is read below, in the bar; the window itself never changes.
    const Rgb lit = mix(kPhosphorDim, kPhosphor, 0.5);
    body.add(rect(80, y - 190, w - 160, 120).rx(12).fill("rgb(6,22,12)").stroke(brass, 6),
             text("TRACE HELD", {w / 2, y - 138}, faces::mono, 12, "middle", 2).fill(kPhosphor),
             text("KEY IT STEP BY STEP", {w / 2, y - 116}, faces::mono, 9, "middle", 1.5).fill(lit),
             text("READ IT BELOW", {w / 2, y - 98}, faces::mono, 9, "middle", 1.5).fill(lit),
             polygon({{w / 2 - 5, y - 90}, {w / 2 + 5, y - 90}, {w / 2, y - 84}}).fill(lit));
  }
  back.draw(group(body).filter(grain));
  return art::picture(name, back, art::Format::Jpeg);
}

// ---- the arrow keys (2_10) ----------------------------------------------------

// A round brass key, its engraving lit green: an arrow, or the "!" that leads on.
art::Recipe key(const std::string& name, std::optional<char> way) {
  constexpr double side = 88;
  const Point c{side / 2, side / 2};
  Picture k(side, side);
  const Ref rim =
      k.add("rim", RadialGradient{.centre = {0.35, 0.3},
                                  .radius = 0.8,
                                  .stops = {{0, "rgb(246,222,160)"}, {0.7, "rgb(160,120,60)"}, {1, "rgb(90,64,30)"}}});
  const Ref cap = k.add(
      "cap",
      RadialGradient{.centre = {0.4, 0.35}, .radius = 0.7, .stops = {{0, "rgb(52,50,46)"}, {1, "rgb(14,14,14)"}}});
  const Ref glow = k.add("glow", glowFilter(2.4, 1));
  k.draw(circle(c, 42).fill(rim));
  k.draw(circle(c, 34).fill(cap).stroke("rgb(60,44,20)", 1.5));
  Element mark =
      way ? arrowMark(c, *way, 40).fill(kPhosphor)
          : group(rect(c.x - 4.5, c.y - 22, 9, 29).rx(4).fill(kPhosphor), circle({c.x, c.y + 17}, 5).fill(kPhosphor));
  k.draw(group(mark).filter(glow));
  k.draw(ellipse({c.x - 12, c.y - 18}, 12, 5).transform(rotate(-30, {c.x - 12, c.y - 18})).fill("#fff").opacity(0.18));
  return art::picture("images/2_10/" + name + ".png", k);
}

// ---- the instrument panel (2_12) ------------------------------------------------

constexpr double kPanelW = 384, kPanelH = 659, kTile = 55;
// Tile i's middle: left of and above the screen's middle by these, the grid 15 points low.
constexpr std::array<Point, 15> kTilePlaces{{{84.5, 188.5},
                                             {-3.8, 188.6},
                                             {-92, 188.9},
                                             {84.7, 104.1},
                                             {-4, 104.1},
                                             {-92.5, 104},
                                             {84.3, 19.6},
                                             {-4, 19.4},
                                             {-92.4, 19.5},
                                             {84.6, -65.2},
                                             {-4, -65},
                                             {-92, -65},
                                             {84.6, -149.7},
                                             {-4, -149.8},
                                             {-92.4, -149.7}}};
Point tileMiddle(size_t i) { return {kPanelW / 2 - kTilePlaces[i].x, kPanelH / 2 - kTilePlaces[i].y + 15}; }

struct Gauge {
  const char* label;
  const char* low;
  const char* high;
  double needle;  // degrees from upright
};
// Each square holds one gauge; its lettering and its scale's numbers show which way is up.
constexpr std::array<Gauge, 15> kGauges{{{"ALT", "0", "90", -40},
                                         {"AZ", "0", "360", 55},
                                         {"DEC", "-90", "+90", 10},
                                         {"HOUR", "0", "24", -70},
                                         {"MIN", "0", "60", 30},
                                         {"SEC", "0", "60", 80},
                                         {"BARO", "28", "31", -20},
                                         {"TEMP", "-20", "40", 45},
                                         {"HUMID", "0", "100", -60},
                                         {"WIND", "0", "12", 65},
                                         {"VOLT", "0", "250", -5},
                                         {"AMP", "0", "5", -85},
                                         {"FREQ", "1", "30", 25},
                                         {"GAIN", "0", "10", -45},
                                         {"SIGNAL", "0", "9", 72}}};

struct PanelPaint {
  Ref enamel, brass, bezel, face, glow;
};

Element gauge(const PanelPaint& p, Point c, const Gauge& g) {
  const double r = 21;
  Element out = group(circle(c, r + 4).fill(p.bezel), circle(c, r).fill(p.face));
  Path ticks;
  for (int i = 0; i <= 10; ++i) {
    const double a = -120 + 24 * i;
    ticks.move(polar(c, r - 2, a)).line(polar(c, r - (i % 5 == 0 ? 7 : 4.5), a));
  }
  out.add(path(ticks).stroke("rgb(24,22,20)", 0.9));
  const Point lo = polar(c, r - 11, -104), hi = polar(c, r - 11, 104);
  out.add(text(g.low, {lo.x + 1, lo.y + 2.5}, faces::mono, 5.5, "middle").fill("rgb(24,22,20)"),
          text(g.high, {hi.x - 1, hi.y + 2.5}, faces::mono, 5.5, "middle").fill("rgb(24,22,20)"));
  out.add(text(g.label, {c.x, c.y + 15}, faces::garamond, 6.5, "middle", 0.6).fill(kEngraved));
  // A red mark at the top of every scale: up.
  out.add(polygon({polar(c, r - 1, 0), polar(c, r - 6, -5), polar(c, r - 6, 5)}).fill("rgb(190,40,24)"));
  const Point tip = polar(c, r - 4, g.needle), tail = polar(c, 5, g.needle + 180);
  out.add(path(Path().move(tail).line(tip)).stroke("rgb(18,18,18)", 1.3).cap("round"), circle(c, 2.2).fill(p.brass));
  out.add(ellipse({c.x - 7, c.y - 9}, 7, 3).transform(rotate(-35, {c.x - 7, c.y - 9})).fill("#fff").opacity(0.35));
  return out;
}

// The whole panel: enamel board, brass rails between the squares, the station's plate and the gauges.
Element panel(Picture& pic, bool sockets) {
  const PanelPaint p{
      pic.add("enamel", LinearGradient{.to = {0.2, 1}, .stops = {{0, "rgb(36,36,38)"}, {1, "rgb(12,12,13)"}}}),
      pic.add("brass", LinearGradient{.to = {0, 1}, .stops = {{0, "rgb(236,206,140)"}, {1, "rgb(160,122,64)"}}}),
      pic.add("bezel",
              RadialGradient{.centre = {0.35, 0.3},
                             .radius = 0.8,
                             .stops = {{0, "rgb(246,222,160)"}, {0.7, "rgb(160,120,60)"}, {1, "rgb(90,64,30)"}}}),
      pic.add("face",
              RadialGradient{.stops = {{0, "rgb(240,234,216)"}, {0.85, "rgb(226,216,192)"}, {1, "rgb(180,168,140)"}}}),
      pic.add("glow", glowFilter(2, 0.8))};
  const Ref grain = pic.add("grain", grainFilter(0.049, 1212));
  // The board runs on over the bleed of the whole panel's picture.
  Element body = group(rect(0, -kScreenBleed, kPanelW, kPanelH + 2 * kScreenBleed).fill(p.enamel));
  // The rails: brass bars along each row and column of squares, screwed at the crossings.
  Path rails;
  for (size_t row = 0; row < 5; ++row)
    rails.move({tileMiddle(row * 3).x - 40, tileMiddle(row * 3).y}).h(tileMiddle(row * 3 + 2).x + 40);
  for (size_t col = 0; col < 3; ++col)
    rails.move({tileMiddle(col).x, tileMiddle(col).y - 40}).v(tileMiddle(12 + col).y + 40);
  body.add(path(rails).stroke("#000", 9).opacity(0.6), path(rails).stroke(p.brass, 5),
           path(rails).stroke("#fff", 1).opacity(0.25));
  // The station's plate over the grid.
  const Point plate{kPanelW / 2, tileMiddle(1).y - 46};
  body.add(
      rect(plate.x - 96, plate.y - 9, 192, 18).rx(3).fill(p.brass).stroke("rgb(92,68,34)", 0.7),
      text("STATION INSTRUMENT PANEL", {plate.x, plate.y + 3.5}, faces::garamond, 9, "middle", 1.6).fill(kEngraved));
  for (size_t i = 0; i < kTilePlaces.size(); ++i) {
    const Point c = tileMiddle(i);
    if (sockets) {
      body.add(rect(c.x - kTile / 2 - 3, c.y - kTile / 2 - 3, kTile + 6, kTile + 6).rx(5).fill("rgb(4,4,4)"),
               rect(c.x - kTile / 2 - 3, c.y - kTile / 2 - 3, kTile + 6, kTile + 6)
                   .rx(5)
                   .fill("none")
                   .stroke(p.brass, 1)
                   .opacity(0.6));
      continue;
    }
    body.add(
        rect(c.x - kTile / 2, c.y - kTile / 2, kTile, kTile).rx(4).fill("rgb(28,28,30)").stroke("rgb(70,60,40)", 0.8));
    for (Point s : {Point{-22, -22}, Point{22, -22}, Point{-22, 22}, Point{22, 22}})
      body.add(circle({c.x + s.x, c.y + s.y}, 1.6).fill("rgb(130,100,56)"));
    body.add(gauge(p, c, kGauges[i]));
  }
  return group(body).filter(grain);
}

art::Recipe panelPicture(const std::string& name, bool sockets) {
  Picture pic = Picture::bleeding(kPanelW, kPanelH, kScreenBleed);
  pic.draw(panel(pic, sockets));
  return art::picture(name, pic);
}

// Square i: the panel as it shows through the square, with a bevel that marks the square's edge.
art::Recipe tile(size_t i) {
  const Point c = tileMiddle(i);
  Picture pic(kTile, kTile);
  const Ref bevel = pic.add(
      "bevel",
      LinearGradient{.from = {0, 0}, .to = {1, 1}, .stops = {{0, "#fff", 0.35}, {0.5, "#fff", 0}, {1, "#000", 0.5}}});
  pic.draw(group(panel(pic, false)).transform(translate(kTile / 2 - c.x, kTile / 2 - c.y)));
  pic.draw(rect(0.75, 0.75, kTile - 1.5, kTile - 1.5).rx(4).fill("none").stroke(bevel, 1.5));
  return art::picture(cat("images/2_12/", static_cast<int>(i + 1), ".png"), pic);
}

}  // namespace

std::vector<art::Recipe> levelPicturesLoop() {
  std::vector<art::Recipe> out{cabinet("images/2_9/bg.jpg", false), scopePicture(), trueArrows()};
  for (art::Recipe& r : falseArrows()) out.push_back(std::move(r));
  out.push_back(cabinet("images/2_10/bg.jpg", true));
  for (auto [name, way] :
       std::array<std::pair<const char*, char>, 4>{{{"left", 'l'}, {"right", 'r'}, {"up", 'u'}, {"down", 'd'}}})
    out.push_back(key(name, way));
  out.push_back(key("exclaim", std::nullopt));
  out.push_back(panelPicture("images/2_12/bg.png", true));
  out.push_back(panelPicture("images/2_12/bg2.png", false));
  for (size_t i = 0; i < kTilePlaces.size(); ++i) out.push_back(tile(i));
  return out;
}
