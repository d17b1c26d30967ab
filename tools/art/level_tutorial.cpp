// The tutorial's pictures: the terminal's glass and its two overlays (1_1,
// with the red wash and the flicker that the glitch backdrop lays over it),
// its buttons, the circles, arrow and sliding bar of the pale sheet with the
// six numerals that tell the sequence (1_2, 1_3), the flash of a press
// (1_17), and the card of sums with its rings and digits (1_5).
//
// The tutorial is flat, quiet and exact: night glass, mist paper, one accent.
#include <array>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
// The digits the player sets and the card's inked results stand out in bold.
constexpr Face kMonoBold{"JetBrains Mono", 700};

std::string rect(double x, double y, double w, double h, std::string_view attributes) {
  return cat("<rect x=\"", x, "\" y=\"", y, "\" width=\"", w, "\" height=\"", h, "\" ", attributes, "/>");
}
std::string circle(Point c, double r, std::string_view attributes) {
  return cat("<circle cx=\"", c.x, "\" cy=\"", c.y, "\" r=\"", r, "\" ", attributes, "/>");
}
std::string radial(std::string_view id, Rgb inner, double innerOpacity, Rgb outer, double outerOpacity,
                   double from = 0) {
  return cat("<radialGradient id=\"", id, "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">", "<stop offset=\"", from,
             "\" stop-color=\"", css(inner), "\" stop-opacity=\"", innerOpacity, "\"/>",
             "<stop offset=\"1\" stop-color=\"", css(outer), "\" stop-opacity=\"", outerOpacity,
             "\"/></radialGradient>");
}

// --- 1_1: the terminal --------------------------------------------------------------

// The terminal's glass: deep night, lit from within, with fine scan lines.
art::Recipe terminalGlass() {
  std::string defs = cat(radial("lit", mix(palette::steel, palette::night, 0.35), 1, palette::night, 1),
                         "<pattern id=\"scan\" width=\"4\" height=\"2\" patternUnits=\"userSpaceOnUse\">",
                         rect(0, 0, 4, 0.7, cat("fill=\"", css(palette::cyan), "\" opacity=\"0.07\"")), "</pattern>",
                         grainFilter("grain", 0.05, 111), vignette("vignette", {0, 8, 14}, 0.85));
  std::string body = rect(0, 0, kWidth, kHeight, "fill=\"url(#lit)\"");
  body += rect(0, 0, kWidth, kHeight, "fill=\"url(#scan)\"");
  // A faint frame of the display's usable area, inside the canvas.
  body += rect(44, 104, kWidth - 88, kHeight - 208,
               cat("rx=\"14\" fill=\"none\" stroke=\"", css(palette::cyan), "\" stroke-opacity=\"0.08\""));
  std::string all =
      cat("<g filter=\"url(#grain)\">", body, "</g>", rect(0, 0, kWidth, kHeight, "fill=\"url(#vignette)\""));
  return art::picture("images/1_1/blue_bkg_lines.png", kWidth, kHeight, document(kWidth, kHeight, defs, all));
}

// A red wash that gathers at the edges of the glass; clear in the middle.
art::Recipe redWash() {
  std::string defs =
      cat("<radialGradient id=\"wash\" cx=\"0.5\" cy=\"0.5\" r=\"0.7\">", "<stop offset=\"0.4\" stop-color=\"",
          css(palette::accentRed), "\" stop-opacity=\"0\"/>", "<stop offset=\"1\" stop-color=\"",
          css(palette::accentRed), "\" stop-opacity=\"0.45\"/>", "</radialGradient>");
  return art::picture("images/1_1/red_wash.png", kWidth, kHeight,
                      document(kWidth, kHeight, defs, rect(0, 0, kWidth, kHeight, "fill=\"url(#wash)\"")));
}

// The flicker, drawn additively: black adds nothing, the soft rolling bands
// and the glow of the tube's middle add light.
art::Recipe flicker() {
  std::string defs =
      cat(radial("tube", {120, 190, 200}, 1, {0, 0, 0}, 1),
          "<linearGradient id=\"band\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
          "<stop offset=\"0\" stop-color=\"#000\"/><stop offset=\"0.5\" stop-color=\"#9fe\"/>",
          "<stop offset=\"1\" stop-color=\"#000\"/></linearGradient>",
          "<filter id=\"static\" x=\"0\" y=\"0\" width=\"1\" height=\"1\">",
          "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.004 0.6\" numOctaves=\"2\" seed=\"12\"/>",
          "<feColorMatrix values=\"0 0 0 0.5 -0.2  0 0 0 0.7 -0.25  0 0 0 0.7 -0.25  0 0 0 0 1\"/></filter>");
  std::string body = rect(0, 0, kWidth, kHeight, "fill=\"#000\"");
  body += rect(0, 0, kWidth, kHeight, "fill=\"url(#tube)\" opacity=\"0.55\"");
  for (double y : {150.0, 372.0, 520.0}) body += rect(0, y, kWidth, 46, "fill=\"url(#band)\" opacity=\"0.35\"");
  body += rect(0, 0, kWidth, kHeight, "filter=\"url(#static)\" opacity=\"0.6\"");
  return art::picture("images/1_1/flicker.jpg", kWidth, kHeight, document(kWidth, kHeight, defs, body),
                      art::Format::Jpeg);
}

// The yes button: a lit cyan disc inside a turning ring of graduations.
art::Recipe yesButton() {
  const double s = 80;
  const Point c{s / 2, s / 2};
  std::string defs = cat(radial("disc", {170, 255, 250}, 1, palette::cyan, 1, 0.2), glowFilter("glow", 3, 0.8));
  std::string cyan = css(palette::cyan);
  std::string ticks;
  for (int i = 0; i < 60; ++i) {
    bool major = i % 5 == 0;
    ticks += cat("<line x1=\"", c.x, "\" y1=\"", major ? 3.0 : 4.5, "\" x2=\"", c.x, "\" y2=\"8\" transform=\"rotate(",
                 i * 6, " ", c.x, " ", c.y, ")\" stroke=\"", cyan, "\" stroke-width=\"", major ? 1.2 : 0.6, "\"/>");
  }
  std::string body =
      cat("<g filter=\"url(#glow)\">", ticks,
          circle(c, 30, cat("fill=\"none\" stroke=\"", cyan, "\" stroke-width=\"0.8\" stroke-opacity=\"0.6\"")),
          circle(c, 22, "fill=\"url(#disc)\""), "</g>");
  return art::picture("images/1_1/outer_circle.png", s, s, document(s, s, defs, body));
}

// The arm button, and the small no button: a soft disc that fades to its edge.
art::Recipe softButton() {
  const double s = 80;
  const Point c{s / 2, s / 2};
  std::string defs = radial("soft", palette::cyan, 0.95, palette::cyan, 0, 0.35);
  std::string body = circle(c, 38, "fill=\"url(#soft)\"") + circle(c, 21,
                                                                   cat("fill=\"none\" stroke=\"", css({200, 255, 252}),
                                                                       "\" stroke-width=\"1\" stroke-opacity=\"0.8\""));
  return art::picture("images/1_1/faded.png", s, s, document(s, s, defs, body));
}

// --- 1_2, 1_3: the pale sheet ------------------------------------------------------

// A circle of night ink on the pale sheet, with a fine inner line; the lower
// circle of the sequence has a second line, so the two read as a pair.
art::Recipe sheetCircle(std::string path, bool paired) {
  const double s = 90;
  const Point c{s / 2, s / 2};
  std::string defs = cat(radial("ink", mix(palette::night, palette::steel, 0.45), 1, palette::night, 1, 0.1),
                         "<filter id=\"shade\" x=\"-0.3\" y=\"-0.3\" width=\"1.6\" height=\"1.6\">",
                         "<feGaussianBlur stdDeviation=\"2\"/></filter>");
  std::string line =
      cat("fill=\"none\" stroke=\"", css(palette::mist), "\" stroke-opacity=\"0.25\" stroke-width=\"0.8\"");
  std::string body = circle({c.x, c.y + 1.5}, 40, "fill=\"#000\" opacity=\"0.25\" filter=\"url(#shade)\"") +
                     circle(c, 40, "fill=\"url(#ink)\"") + circle(c, 35, line);
  if (paired) body += circle(c, 31, line);
  return art::picture(std::move(path), s, s, document(s, s, defs, body));
}

// The mark on the upper circle: a dashed red ring that turns.
art::Recipe markRing() {
  const double s = 84;
  std::string body = circle(
      {s / 2, s / 2}, 40,
      cat("fill=\"none\" stroke=\"", css(palette::accentRed), "\" stroke-width=\"2.2\" stroke-dasharray=\"9 5.5\""));
  return art::picture("images/1_2/ring.png", s, s, document(s, s, "", body));
}

// The arrow that points the way: a red chevron, pointing down at rest.
art::Recipe arrow() {
  const double s = 20;
  std::string body = cat("<path d=\"M3 6 L10 14 L17 6\" fill=\"none\" stroke=\"", css(palette::accentRed),
                         "\" stroke-width=\"2.6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
  return art::picture("images/1_2/arrow.png", s, s, document(s, s, "", body));
}

// The bar that slides in and leaves the numerals behind: a band of night with
// a bright leading edge, 900 by 158 in its own units.
art::Recipe slidingBar() {
  const double w = 900, h = 158;
  std::string defs = cat("<linearGradient id=\"band\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
                         "<stop offset=\"0\" stop-color=\"", css(mix(palette::night, palette::steel, 0.6)),
                         "\"/><stop offset=\"1\" stop-color=\"", css(palette::night), "\"/></linearGradient>");
  std::string body = rect(0, 0, w, h, "rx=\"6\" fill=\"url(#band)\"");
  body += rect(0, 6, 10, h - 12, cat("rx=\"3\" fill=\"", css(palette::cyan), "\""));
  body += rect(16, 14, w - 16, 2, cat("fill=\"", css(palette::cyan), "\" opacity=\"0.25\""));
  body += rect(16, h - 16, w - 16, 2, cat("fill=\"", css(palette::cyan), "\" opacity=\"0.25\""));
  return art::picture("images/1_2/bar.png", w, h, document(w, h, defs, body));
}

// Numeral n of the sequence, with a small chevron above it when press n is
// the upper circle and below it when it is the lower one. The marks come from
// the level's sequence, so the picture and the lock cannot disagree.
std::vector<art::Recipe> numerals() {
  const std::vector<std::string>& sequence = art::content::level(1, 3).clue.sequence;
  if (sequence.size() != 6) throw std::runtime_error("chapter 1, level 3: clue.sequence needs six presses");
  const double w = 12, h = 26;
  std::vector<art::Recipe> out;
  for (size_t i = 0; i < sequence.size(); ++i) {
    const std::string& press = sequence[i];
    if (press != "upper" && press != "lower")
      throw std::runtime_error("chapter 1, level 3: a press is \"upper\" or \"lower\", not \"" + press + "\"");
    bool upper = press == "upper";
    std::string chevron = upper ? "M2.5 5.5 L6 2 L9.5 5.5" : "M2.5 20.5 L6 24 L9.5 20.5";
    std::string body =
        text(std::to_string(i + 1), {w / 2, 17.2}, faces::mono, 12.5, cat("fill=\"", css(palette::mist), "\""));
    body += cat("<path d=\"", chevron, "\" fill=\"none\" stroke=\"", css(palette::cyan),
                "\" stroke-width=\"1.6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    out.push_back(art::picture(cat("images/1_2/", i + 1, ".png"), w, h, document(w, h, "", body)));
  }
  return out;
}

// --- 1_5: the card of sums ---------------------------------------------------------------

constexpr std::array<const char*, 4> kSums{
    "4 \xe2\x88\x92 3 =", "2 \xc3\x97 0 =", "6 \xc3\xb7 6 =", "9 \xe2\x88\x92 9 ="};
constexpr Rgb kPaper{226, 228, 224};

// The card: a pale middle between two bands of steel, each sum written in
// front of the place where its ring sits, as the level lays the card out.
// `results` inks the answers in.
art::Recipe sumCard(std::string path, bool results) {
  const qv::content::Level& level = art::content::level(1, 5);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  if (answer.size() != 4) throw std::runtime_error("chapter 1, level 5: the answer needs four digits");
  const qv::content::Layout::Card& card = art::content::needed(level.layout.card, level, "layout.card");
  const double kCardW = card.size.x, kCardH = card.size.y;
  const std::vector<qv::content::Point>& kRingAt = card.rings;
  if (kRingAt.size() != kSums.size())
    throw std::runtime_error("chapter 1, level 5: the card needs a ring for each sum");
  const Point mid{kCardW / 2, kCardH / 2};
  std::string defs = cat(
      "<linearGradient id=\"paper\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"", css(kPaper),
      "\"/><stop offset=\"1\" stop-color=\"", css(mix(kPaper, palette::stone, 0.25)),
      "\"/></linearGradient><clipPath id=\"card\">", rect(6, 6, kCardW - 12, kCardH - 12, "rx=\"10\""), "</clipPath>");
  Rgb band = mix(palette::steel, palette::night, 0.35);
  std::string body = rect(6, 6, kCardW - 12, kCardH - 12, "rx=\"10\" fill=\"url(#paper)\"");
  body += cat("<g clip-path=\"url(#card)\">", rect(0, 0, kCardW, 106, cat("fill=\"", css(band), "\"")),
              rect(0, kCardH - 106, kCardW, 106, cat("fill=\"", css(band), "\"")), "</g>");
  body += text("SELF TEST", {mid.x, 28}, faces::mono, 9, cat("fill=\"", css(palette::gold), "\""), "middle", 3);
  body += text("EACH RESULT IS 0 OR 1", {mid.x, kCardH - 18}, faces::mono, 8.5,
               cat("fill=\"", css(palette::gold), "\""), "middle", 1.5);
  for (size_t i = 0; i < kRingAt.size(); ++i) {
    Point ring{mid.x + kRingAt[i].x, mid.y + kRingAt[i].y};
    bool onBand = i == 0 || i == 3;
    Rgb ink = onBand ? palette::mist : palette::night;
    body += text(kSums[i], {ring.x - 25, ring.y + 7}, faces::mono, 20, cat("fill=\"", css(ink), "\""), "end");
    // The blank where the ring sits.
    body +=
        circle(ring, 15, cat("fill=\"none\" stroke=\"", css(ink), "\" stroke-opacity=\"0.3\" stroke-width=\"0.8\""));
    if (results)
      body += text(std::string(1, answer[i]), {ring.x, ring.y + 7.5}, kMonoBold, 21,
                   cat("fill=\"", css(onBand ? palette::gold : palette::night), "\""));
  }
  return art::picture(std::move(path), kCardW, kCardH, document(kCardW, kCardH, defs, body));
}

// A ring of the card: gold, broken in four, so its turning shows.
art::Recipe cardRing() {
  const double s = 38;
  std::string body =
      circle({s / 2, s / 2}, 16.5,
             cat("fill=\"none\" stroke=\"", css(palette::gold), "\" stroke-width=\"2.4\" stroke-dasharray=\"20 5.9\""));
  return art::picture("images/1_5/ring.png", s, s, document(s, s, "", body));
}

// The gold ripple of a tap.
art::Recipe ripple() {
  const double s = 44;
  std::string defs = glowFilter("glow", 1.5, 0.9);
  std::string body = circle({s / 2, s / 2}, 19,
                            cat("fill=\"none\" stroke=\"", css(mix(palette::gold, {255, 230, 170}, 0.5)),
                                "\" stroke-width=\"2\" filter=\"url(#glow)\""));
  return art::picture("images/1_5/ringGold.png", s, s, document(s, s, defs, body));
}

// A digit of a ring, white, to be tinted by the level.
art::Recipe ringDigit(int digit) {
  const double w = 18, h = 17;
  std::string body = text(std::to_string(digit), {w / 2, 14}, kMonoBold, 17, "fill=\"#fff\"");
  return art::picture(cat("images/1_5/", digit, ".png"), w, h, document(w, h, "", body));
}

}  // namespace

std::vector<art::Recipe> levelPicturesTutorial() {
  std::vector<art::Recipe> all{terminalGlass(),
                               redWash(),
                               flicker(),
                               yesButton(),
                               softButton(),
                               sheetCircle("images/1_2/circle.png", false),
                               sheetCircle("images/1_3/circle.png", true),
                               markRing(),
                               arrow(),
                               slidingBar(),
                               sumCard("images/1_5/numbers.png", false),
                               sumCard("images/1_5/numbers2.png", true),
                               cardRing(),
                               ripple(),
                               ringDigit(0),
                               ringDigit(1)};
  for (art::Recipe& r : numerals()) all.push_back(std::move(r));
  return all;
}
