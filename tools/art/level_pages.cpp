// The star chart of level 1_8 and the scroll pages of levels 9 to 11: a
// printed plate of the winter sky on pale paper, the computer's page headers,
// and the layers of the glitching backdrop the pages lie on.
//
// The star chart is 303.2 x 477.1 points, centred 30 points above the screen's
// middle; the stars the level marks are drawn where its marks fall, from the
// chart as the content lays it out, so that each mark lands on a star of the plate.
#include <cmath>
#include <numbers>
#include <random>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kPageWidth = 384, kPageHeight = 658;
constexpr Rgb kChartInk{62, 58, 66};      // the plate's printing ink
constexpr Rgb kChartLine{150, 146, 150};  // its fine grid

const qv::content::Layout::Chart& chartLayout() {
  const qv::content::Level& level = art::content::level(1, 8);
  return art::content::needed(level.layout.chart, level, "layout.chart");
}

// Where a mark of the level lies on the chart picture.
Point onChart(const qv::content::Layout::StarMark& m) {
  return {chartLayout().size.x / 2 - chartLayout().centre.x + m.at.x,
          chartLayout().size.y / 2 - chartLayout().centre.y + m.at.y};
}

// A printed star: a dot whose size tells its brightness, a fine ring round the bright ones.
Element printedStar(Point at, double magnitude) {
  const double r = 0.45 + 1.9 * magnitude;
  Element out = group(circle(at, r).fill(kChartInk));
  if (magnitude > 0.55) out.add(circle(at, r + 1.3).fill("none").stroke(kChartInk, 0.35));
  return out;
}

// The plate: a page of a star atlas, the winter sky in a ruled frame, its
// circles of declination and hour lines drawn from a pole below the page, a
// faint band of the galaxy, and stars printed by brightness. No figures on
// the plate, so that nothing competes with the labels; its name stands below.
art::Recipe starChart() {
  const double kChartWidth = chartLayout().size.x, kChartHeight = chartLayout().size.y;
  // The picture's top is at the canvas's y -28.6, so the leaf starts 35 points
  // down and the plate's frame 44: a margin of paper and one of the desk clear
  // of the top of the squarest screens, and the frame still above mark 1's label.
  const double left = 5, top = 44, right = kChartWidth - 5, bottom = 418;
  const Point pole{kChartWidth / 2, 760};
  Picture chart(kChartWidth, kChartHeight);
  const Ref plate = chart.add("plate", ClipPath{.shapes = {rect(left, top, right - left, bottom - top)}});
  const Ref glow = chart.add("band", softBlur(16, 0.2));
  const Ref paper = chart.add("paper", paperFilter(808));
  const Ref ink = chart.add("ink", inkFilter(81));
  Element grid = group();
  for (double r = 360; r <= 760; r += 70)
    grid.add(circle(pole, r).fill("none").stroke(kChartLine, 0.4).dash("1.2 2.2"));
  for (int h = -5; h <= 5; ++h) {
    const double a = -std::numbers::pi / 2 + h * 0.085;
    grid.add(line({pole.x + 330 * std::cos(a), pole.y + 330 * std::sin(a)},
                  {pole.x + 800 * std::cos(a), pole.y + 800 * std::sin(a)})
                 .fill("none")
                 .stroke(kChartLine, 0.35));
  }
  // The galaxy's band crosses the plate from the lower left to the upper right.
  Element band =
      path(Path().move({-30, bottom - 40}).curve({90, bottom - 150}, {190, top + 170}, {kChartWidth + 30, top + 40}))
          .fill("none")
          .stroke("#8f8b96", 52)
          .opacity(0.12)
          .filter(glow);
  Element stars = group();
  for (const Star& s : starField(1208, kChartWidth, kChartHeight, 560))
    if (s.at.x > left + 3 && s.at.x < right - 3 && s.at.y > top + 3 && s.at.y < bottom - 3)
      stars.add(printedStar(s.at, s.brightness * 0.55));
  // The marked stars are among the plate's brighter ones.
  std::mt19937 rng(88);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const auto& m : chartLayout().marks) stars.add(printedStar(onChart(m), 0.32 + 0.2 * unit(rng)));

  Element frame =
      group(rect(left, top, right - left, bottom - top).fill("none").stroke(kChartInk, 1),
            rect(left - 3, top - 3, right - left + 6, bottom - top + 6).fill("none").stroke(kChartInk, 0.4));
  // The frame's scale: a tick every few points, a longer one every fifth.
  for (int t = 0; left + t * 5.5 <= right; ++t) {
    const double x = left + t * 5.5, len = t % 5 == 0 ? 3 : 1.6;
    frame.add(line({x, top}, {x, top + len}).fill("none").stroke(kChartInk, 0.35),
              line({x, bottom}, {x, bottom - len}).fill("none").stroke(kChartInk, 0.35));
  }
  // Its lettering, and the leaf's foot below it, end well above the squarest
  // screens' answer bar (y 466 here), so the desk shows between the two.
  Element lettering =
      group(text("THE WINTER SKY", {kChartWidth / 2, 434}, faces::garamond, 12, "middle", 3).fill(kChartInk),
            text("as seen from the ridge, looking up", {kChartWidth / 2, 445.5}, faces::garamond, 8.5)
                .fill(kChartInk)
                .set("font-style", "italic")
                .opacity(0.8));
  // The plate is a leaf of coated atlas paper lying on the desk's grey: whiter
  // than the ground, so the brown labels keep their contrast, lit from the
  // upper left, with a pressed edge and a soft shadow along its foot where it
  // lifts a little from the desk.
  const double sheetTop = 35, sheetBottom = 454;
  const Ref lift = chart.add("lift", softBlur(2.4, 0.2));
  chart.draw(path(Path()
                      .move({3, sheetBottom - 6})
                      .quad({kChartWidth / 2, sheetBottom + 2.5}, {kChartWidth - 3, sheetBottom - 6})
                      .v(sheetBottom + 3)
                      .h(3)
                      .close())
                 .fill("#000")
                 .opacity(0.22)
                 .filter(lift));
  const Element leaf = rect(0.6, sheetTop, kChartWidth - 1.2, sheetBottom - sheetTop).rx(1.2);
  chart.draw(Element(leaf).fill(Rgb{255, 255, 252}));
  chart.draw(Element(leaf).fill(Rgb{252, 250, 244}).filter(paper).opacity(0.1));
  chart.draw(Element(leaf).fill(
      chart.add("lamp", LinearGradient{.from = {0, 0}, .to = {1, 1}, .stops = {{0, "#fff", 0.35}, {0.6, "#fff", 0}}})));
  chart.draw(Element(leaf).fill("none").stroke(Rgb{150, 146, 140}, 0.7).strokeOpacity(0.55));
  chart.draw(line({1.2, sheetTop + 0.7}, {kChartWidth - 1.2, sheetTop + 0.7}).stroke("#fff", 0.8).opacity(0.8));
  chart.draw(group(band, group(grid).filter(ink)).clip(plate));
  chart.draw(group(frame, stars, lettering).filter(ink));
  return art::picture("images/1_8/stars.png", chart);
}

// The computer's heading over a page, as large as its strip lets it: the
// machine's name reversed out of a lit block, then what the page is and its
// number, over a rule. The still one is dim; the blinking one over it carries
// the glow, so the heading breathes between the two.
art::Recipe pageHeader(int page, bool glowing) {
  constexpr double w = 176.47058823529412, h = 21.764705882352942;
  constexpr Face kMonoBold{"JetBrains Mono", 700};
  const std::string path = cat("images/1_9/header_0", page, glowing ? ".png" : "-2.png");
  Picture header(w, h);
  const Ref glow = header.add("glow", glowFilter(2, 1.1));
  const Rgb lit = glowing ? palette::cyan : mix(palette::cyan, palette::night, 0.42);
  const double block = 60;
  Element heading = group(rect(0.5, 1.5, block, h - 3).rx(1.5).fill(lit),
                          text(cat("READ SCAN"), {block + 6, h / 2 + 4.3}, faces::mono, 12, "start", 0.3).fill(lit),
                          text(cat(page, "/3"), {w - 2, h / 2 + 4.3}, kMonoBold, 12.5, "end").fill(lit),
                          rect(block + 6, h - 2.2, w - block - 8, 0.8).fill(lit).opacity(0.7));
  if (glowing) heading.filter(glow);
  header.draw(heading);
  // The name, dark in the lit block: the screen's own reversed type.
  header.draw(text("VESPER", {0.5 + block / 2, h / 2 + 4.2}, kMonoBold, 11.5, "middle", 0.6).fill(palette::night));
  // The block's lit face: the beam's lines cross it too.
  header.draw(
      rect(0.5, 1.5, block, h - 3)
          .fill(header.add(
              "beam",
              Pattern{.width = 4, .height = 2, .content = {rect(0, 1.2, 4, 0.8).fill(palette::night).opacity(0.18)}})));
  return art::picture(path, header);
}

// The composite's second paint: a mid-grey field (neutral under vivid light)
// crossed by soft horizontal streaks and a slow mottle, so that the blue below
// burns and dims in bands like a tired screen; towards the edges it warms, and
// the vivid light burns the blue there into a red glow like an old tube's.
art::Recipe baseOverlay() {
  Picture overlay(kPageWidth, kPageHeight);
  auto linear = [](std::string_view channel, double slope, double intercept) {
    return Element(channel).set("type", "linear").set("slope", slope).set("intercept", intercept);
  };
  const Ref mottle = overlay.add(
      "mottle",
      Filter{.steps = {noise("0.004 0.06", 3, 31), Element("feColorMatrix").set("type", "saturate").set("values", 0),
                       Element("feComponentTransfer")
                           .add(linear("feFuncR", 0.7, 0.15), linear("feFuncG", 0.7, 0.15),
                                linear("feFuncB", 0.7, 0.15), linear("feFuncA", 0, 1))},
             .region = Region{0, 0, 1, 1}});
  const Ref glow = overlay.add(
      "glow",
      RadialGradient{.centre = {0.5, 0.45}, .radius = 0.72, .stops = {{0.45, "#c27060", 0}, {1, "#d2644e", 0.85}}});
  overlay.draw(rect(0, 0, kPageWidth, kPageHeight).fill("#808080"));
  overlay.draw(rect(0, 0, kPageWidth, kPageHeight).filter(mottle).opacity(0.45));
  for (int y = 0; y < int(kPageHeight); y += 3) overlay.draw(rect(0, y, kPageWidth, 1).fill("#5a5a5a").opacity(0.25));
  // The tube's mask: a fine lattice of phosphor cells, each a lighter dot in a
  // darker web, offset row by row, so that the page has a tooth of its own.
  const Ref cells = overlay.add("cells", Pattern{.width = 3,
                                                 .height = 3,
                                                 .content = {rect(0, 0, 3, 3).fill("#6e6e6e").opacity(0.35),
                                                             circle({0.75, 0.9}, 0.62).fill("#9c9c9c").opacity(0.45),
                                                             circle({2.25, 2.4}, 0.62).fill("#9c9c9c").opacity(0.45)}});
  overlay.draw(rect(0, 0, kPageWidth, kPageHeight).fill(cells));
  // The face bulges: the beam burns brightest in its middle, and the glass sinks
  // away into shade toward its sides and corners, where the red of the old tube gathers.
  overlay.draw(rect(0, 0, kPageWidth, kPageHeight)
                   .fill(overlay.add("bloom", RadialGradient{.centre = {0.5, 0.45},
                                                             .radius = 0.5,
                                                             .stops = {{0, "#b4b4b4", 0.3}, {1, "#b4b4b4", 0}}})));
  overlay.draw(rect(0, 0, kPageWidth, kPageHeight)
                   .fill(overlay.add(
                       "sink", RadialGradient{.centre = {0.5, 0.45},
                                              .radius = 0.75,
                                              .stops = {{0.35, "#333", 0}, {0.8, "#333", 0.45}, {1, "#333", 0.75}}})));
  overlay.draw(rect(0, 0, kPageWidth, kPageHeight).fill(glow));
  return art::picture("images/1_9/base_overlay.jpg", overlay, art::Format::Jpeg);
}

// Torn bands of red across the screen, as a signal that slips.
art::Recipe redBands() {
  std::mt19937 rng(409);
  std::uniform_real_distribution<double> unit(0, 1);
  Picture bands(kPageWidth, kPageHeight);
  const Ref soft = bands.add("soft", Filter{.steps = {Element("feGaussianBlur").set("stdDeviation", "3 1.2")},
                                            .region = Region{-0.1, -1, 1.2, 3}});
  Element torn = group();
  for (int i = 0; i < 18; ++i) {
    const double y = unit(rng) * kPageHeight, h = 2 + 16 * std::pow(unit(rng), 2), x = -20 + unit(rng) * 120;
    // Each band then takes its opacity, its colour and its length, in that order.
    const double opacity = 0.15 + 0.3 * unit(rng);
    const Rgb colour = mix(palette::accentRed, palette::ember, unit(rng));
    const double width = kPageWidth - x + 20 - unit(rng) * 100;
    torn.add(rect(x, y, width, h).fill(colour).opacity(opacity));
  }
  bands.draw(torn.filter(soft));
  return art::picture("images/1_9/red_overlay_02.png", bands);
}

// The rolling band of static: fine grain, brightest along the band's middle
// and fading out at its top and bottom edges, so that it has no hard edge as it rolls.
art::Recipe flicker() {
  constexpr double h = 130;
  Picture band(kPageWidth, h);
  const Ref noisy =
      band.add("static",
               Filter{.steps = {noise("0.9 0.35", 2, 57).set("type", "turbulence"),
                                Element("feColorMatrix").set("type", "saturate").set("values", 0),
                                Element("feComponentTransfer")
                                    .add(Element("feFuncA").set("type", "linear").set("slope", 0).set("intercept", 1))},
                      .region = Region{0, 0, 1, 1}});
  const Ref fade =
      band.add("fade", LinearGradient{.to = {0, 1}, .stops = {{0, "#000"}, {0.5, "#000", 0}, {1, "#000"}}});
  band.draw(rect(0, 0, kPageWidth, h).fill("#888"));
  band.draw(rect(0, 0, kPageWidth, h).filter(noisy));
  band.draw(rect(0, 0, kPageWidth, h).fill(fade));
  return art::picture("images/1_9/flicker_overlay.jpg", band, art::Format::Jpeg);
}

}  // namespace

std::vector<art::Recipe> levelPicturesPages() {
  std::vector<art::Recipe> all{starChart(), baseOverlay(), redBands(), flicker()};
  for (int page = 1; page <= 3; ++page) {
    all.push_back(pageHeader(page, false));
    all.push_back(pageHeader(page, true));
  }
  return all;
}
