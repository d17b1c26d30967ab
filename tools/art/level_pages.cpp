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

const qv::content::Layout::Chart& chart() {
  const qv::content::Level& level = art::content::level(1, 8);
  return art::content::needed(level.layout.chart, level, "layout.chart");
}

// Where a mark of the level lies on the chart picture.
Point onChart(const qv::content::Layout::StarMark& m) {
  return {chart().size.x / 2 - chart().centre.x + m.at.x, chart().size.y / 2 - chart().centre.y + m.at.y};
}

std::string circle(Point c, double r, std::string_view attributes) {
  return cat("<circle cx=\"", c.x, "\" cy=\"", c.y, "\" r=\"", r, "\" ", attributes, "/>");
}

// A printed star: a dot whose size tells its brightness, a fine ring round the bright ones.
std::string printedStar(Point at, double magnitude) {
  const double r = 0.45 + 1.9 * magnitude;
  std::string out = circle(at, r, cat("fill=\"", css(kChartInk), "\""));
  if (magnitude > 0.55)
    out += circle(at, r + 1.3, cat("fill=\"none\" stroke=\"", css(kChartInk), "\" stroke-width=\"0.35\""));
  return out;
}

// The plate: a page of a star atlas, the winter sky in a ruled frame, its
// circles of declination and hour lines drawn from a pole below the page, a
// faint band of the galaxy, and stars printed by brightness. No figures on
// the plate, so that nothing competes with the labels; its name stands below.
art::Recipe starChart() {
  const double kChartWidth = chart().size.x, kChartHeight = chart().size.y;
  const double left = 5, top = 26, right = kChartWidth - 5, bottom = 424;
  const Point pole{kChartWidth / 2, 760};
  std::string defs = cat("<clipPath id=\"plate\"><rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left,
                         "\" height=\"", bottom - top, "\"/></clipPath>",
                         "<filter id=\"band\" x=\"-0.2\" y=\"-0.2\" width=\"1.4\" height=\"1.4\"><feGaussianBlur "
                         "stdDeviation=\"16\"/></filter>",
                         paperFilter("paper", 808), inkFilter("ink", 81));
  const std::string lineInk = cat("fill=\"none\" stroke=\"", css(kChartLine), "\"");
  std::string grid;
  for (double r = 360; r <= 760; r += 70)
    grid += circle(pole, r, cat(lineInk, " stroke-width=\"0.4\" stroke-dasharray=\"1.2 2.2\""));
  for (int h = -5; h <= 5; ++h) {
    const double a = -std::numbers::pi / 2 + h * 0.085;
    grid += cat("<line x1=\"", pole.x + 330 * std::cos(a), "\" y1=\"", pole.y + 330 * std::sin(a), "\" x2=\"",
                pole.x + 800 * std::cos(a), "\" y2=\"", pole.y + 800 * std::sin(a), "\" ", lineInk,
                " stroke-width=\"0.35\"/>");
  }
  // The galaxy's band crosses the plate from the lower left to the upper right.
  std::string band =
      cat("<path d=\"M -30 ", bottom - 40, " C 90 ", bottom - 150, " 190 ", top + 170, " ", kChartWidth + 30, " ",
          top + 40, "\" fill=\"none\" stroke=\"#8f8b96\" stroke-width=\"52\" opacity=\"0.2\" filter=\"url(#band)\"/>");
  std::string stars;
  for (const Star& s : starField(1208, kChartWidth, kChartHeight, 560))
    if (s.at.x > left + 3 && s.at.x < right - 3 && s.at.y > top + 3 && s.at.y < bottom - 3)
      stars += printedStar(s.at, s.brightness * 0.55);
  // The marked stars are among the plate's brighter ones.
  std::mt19937 rng(88);
  std::uniform_real_distribution<double> unit(0, 1);
  for (const auto& m : chart().marks) stars += printedStar(onChart(m), 0.32 + 0.2 * unit(rng));

  const std::string ink = cat("fill=\"none\" stroke=\"", css(kChartInk), "\"");
  std::string frame = cat("<rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left, "\" height=\"", bottom - top,
                          "\" ", ink, " stroke-width=\"1\"/>");
  frame += cat("<rect x=\"", left - 3, "\" y=\"", top - 3, "\" width=\"", right - left + 6, "\" height=\"",
               bottom - top + 6, "\" ", ink, " stroke-width=\"0.4\"/>");
  // The frame's scale: a tick every few points, a longer one every fifth.
  for (int t = 0; left + t * 5.5 <= right; ++t) {
    const double x = left + t * 5.5, len = t % 5 == 0 ? 3 : 1.6;
    frame += cat("<line x1=\"", x, "\" y1=\"", top, "\" x2=\"", x, "\" y2=\"", top + len, "\" ", ink,
                 " stroke-width=\"0.35\"/>");
    frame += cat("<line x1=\"", x, "\" y1=\"", bottom, "\" x2=\"", x, "\" y2=\"", bottom - len, "\" ", ink,
                 " stroke-width=\"0.35\"/>");
  }
  std::string lettering = text("THE WINTER SKY", {kChartWidth / 2, 448}, faces::garamond, 12,
                               cat("fill=\"", css(kChartInk), "\""), "middle", 3) +
                          text("as seen from the ridge, looking up", {kChartWidth / 2, 463}, faces::garamond, 8.5,
                               cat("fill=\"", css(kChartInk), "\" font-style=\"italic\" opacity=\"0.8\""));
  std::string body =
      cat("<rect x=\"", left - 3, "\" y=\"", top - 3, "\" width=\"", right - left + 6, "\" height=\"", bottom - top + 6,
          "\" fill=\"", css(mix(palette::mist, palette::gold, 0.06)), "\" filter=\"url(#paper)\" opacity=\"0.5\"/>",
          "<g clip-path=\"url(#plate)\">", band, "<g filter=\"url(#ink)\">", grid, "</g></g>",
          "<g filter=\"url(#ink)\">", frame, stars, lettering, "</g>");
  return art::picture("images/1_8/stars.png", kChartWidth, kChartHeight,
                      document(kChartWidth, kChartHeight, defs, body));
}

// The computer's heading over a page: its name and the page's number, in the
// page's cyan. The still one is dim; the blinking one over it carries the glow.
art::Recipe pageHeader(int page, bool glowing) {
  constexpr double w = 176.47058823529412, h = 21.764705882352942;
  const std::string path = cat("images/1_9/header_0", page, glowing ? ".png" : "-2.png");
  std::string defs = glowFilter("glow", 2.2, 1.2);
  const std::string attributes = cat("fill=\"", css(glowing ? palette::cyan : mix(palette::cyan, palette::night, 0.45)),
                                     "\"", glowing ? " filter=\"url(#glow)\"" : "");
  std::string body =
      cat("<rect x=\"0.5\" y=\"3\" width=\"3\" height=\"", h - 6, "\" ", attributes, "/>",
          text(cat("VESPER  READ SCAN  ", page, "/3"), {9, h / 2 + 3.4}, faces::mono, 9.5, attributes, "start", 1.4),
          "<rect x=\"9\" y=\"", h - 3, "\" width=\"", w - 12, "\" height=\"0.6\" ", attributes, " opacity=\"0.6\"/>");
  return art::picture(path, w, h, document(w, h, defs, body));
}

// The composite's second paint: a mid-grey field (neutral under vivid light)
// crossed by soft horizontal streaks and a slow mottle, so that the blue below
// burns and dims in bands like a tired screen; towards the edges it warms, and
// the vivid light burns the blue there into a red glow like an old tube's.
art::Recipe baseOverlay() {
  std::string defs =
      cat("<filter id=\"mottle\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.004 0.06\" numOctaves=\"3\" seed=\"31\"/>",
          "<feColorMatrix type=\"saturate\" values=\"0\"/>",
          "<feComponentTransfer><feFuncR type=\"linear\" slope=\"0.7\" intercept=\"0.15\"/><feFuncG type=\"linear\" "
          "slope=\"0.7\" intercept=\"0.15\"/>",
          "<feFuncB type=\"linear\" slope=\"0.7\" intercept=\"0.15\"/><feFuncA type=\"linear\" slope=\"0\" "
          "intercept=\"1\"/></feComponentTransfer></filter>",
          "<radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.45\" r=\"0.72\">",
          "<stop offset=\"0.45\" stop-color=\"#c27060\" stop-opacity=\"0\"/>",
          "<stop offset=\"1\" stop-color=\"#d2644e\" stop-opacity=\"0.85\"/></radialGradient>");
  std::string body =
      cat("<rect width=\"", kPageWidth, "\" height=\"", kPageHeight, "\" fill=\"#808080\"/>", "<rect width=\"",
          kPageWidth, "\" height=\"", kPageHeight, "\" filter=\"url(#mottle)\" opacity=\"0.45\"/>");
  for (int y = 0; y < int(kPageHeight); y += 3)
    body += cat("<rect y=\"", y, "\" width=\"", kPageWidth, "\" height=\"1\" fill=\"#5a5a5a\" opacity=\"0.25\"/>");
  body += cat("<rect width=\"", kPageWidth, "\" height=\"", kPageHeight, "\" fill=\"url(#glow)\"/>");
  return art::picture("images/1_9/base_overlay.jpg", kPageWidth, kPageHeight,
                      document(kPageWidth, kPageHeight, defs, body), art::Format::Jpeg);
}

// Torn bands of red across the screen, as a signal that slips.
art::Recipe redBands() {
  std::mt19937 rng(409);
  std::uniform_real_distribution<double> unit(0, 1);
  std::string defs =
      "<filter id=\"soft\" x=\"-0.1\" y=\"-1\" width=\"1.2\" height=\"3\"><feGaussianBlur stdDeviation=\"3 "
      "1.2\"/></filter>";
  std::string body = "<g filter=\"url(#soft)\">";
  for (int i = 0; i < 18; ++i) {
    const double y = unit(rng) * kPageHeight, h = 2 + 16 * std::pow(unit(rng), 2), x = -20 + unit(rng) * 120;
    body += cat("<rect x=\"", x, "\" y=\"", y, "\" width=\"", kPageWidth - x + 20 - unit(rng) * 100, "\" height=\"", h,
                "\" fill=\"", css(mix(palette::accentRed, palette::ember, unit(rng))), "\" opacity=\"",
                0.15 + 0.3 * unit(rng), "\"/>");
  }
  body += "</g>";
  return art::picture("images/1_9/red_overlay_02.png", kPageWidth, kPageHeight,
                      document(kPageWidth, kPageHeight, defs, body));
}

// The rolling band of static: fine grain, brightest along the band's middle
// and fading out at its top and bottom edges, so that it has no hard edge as it rolls.
art::Recipe flicker() {
  constexpr double h = 130;
  std::string defs =
      cat("<filter id=\"static\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"turbulence\" baseFrequency=\"0.9 0.35\" numOctaves=\"2\" seed=\"57\"/>",
          "<feColorMatrix type=\"saturate\" values=\"0\"/>",
          "<feComponentTransfer><feFuncA type=\"linear\" slope=\"0\" intercept=\"1\"/></feComponentTransfer></filter>",
          "<linearGradient id=\"fade\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#000\"/>",
          "<stop offset=\"0.5\" stop-color=\"#000\" stop-opacity=\"0\"/><stop offset=\"1\" "
          "stop-color=\"#000\"/></linearGradient>");
  std::string body = cat("<rect width=\"", kPageWidth, "\" height=\"", h, "\" fill=\"#888\"/>", "<rect width=\"",
                         kPageWidth, "\" height=\"", h, "\" filter=\"url(#static)\"/>", "<rect width=\"", kPageWidth,
                         "\" height=\"", h, "\" fill=\"url(#fade)\"/>");
  return art::picture("images/1_9/flicker_overlay.jpg", kPageWidth, h, document(kPageWidth, h, defs, body),
                      art::Format::Jpeg);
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
