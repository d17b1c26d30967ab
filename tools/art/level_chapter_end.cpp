// The end of a chapter: the pieces laid over the red glass of the night desk's
// letter. The shadow the letter scrolls under, the dark strip at the left with
// its six lamps, the turning start ring with its lit twin, and the two
// pictures each chapter gives its own: the upright line of type that names
// the chapter, and the label that stands still over the ring.
#include <cmath>
#include <numbers>

#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr Rgb kGlassDeep{6, 2, 2};  // the red glass at its edges
constexpr Rgb kLamp{255, 37, 8};    // the accent red
constexpr Rgb kLampCore{255, 196, 170};

std::string stops(std::initializer_list<std::pair<double, double>> offsetOpacity, Rgb colour) {
  std::string out;
  for (auto [offset, opacity] : offsetOpacity)
    out += cat("<stop offset=\"", offset, "\" stop-color=\"", css(colour), "\" stop-opacity=\"", opacity, "\"/>");
  return out;
}

// A rectangle over the whole of a w x h picture.
std::string cover(double w, double h, std::string_view attributes) {
  return cat("<rect width=\"", w, "\" height=\"", h, "\" ", attributes, "/>");
}

// The glass darkens toward the bottom, so the letter sinks out of sight under the ring.
art::Recipe shadow() {
  constexpr double w = 384, h = 140;
  const std::string defs = cat("<linearGradient id=\"sink\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
                               stops({{0, 0}, {0.3, 0.45}, {0.62, 0.86}, {1, 0.97}}, kGlassDeep), "</linearGradient>");
  return art::picture("images/1_26/shadow.png", w, h, document(w, h, defs, cover(w, h, "fill=\"url(#sink)\"")));
}

// The strip at the left: darkest at the top corner, clearing toward the letter and down the screen.
art::Recipe cornerFade() {
  constexpr double w = 80, h = 480;
  const std::string defs = cat("<linearGradient id=\"across\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">",
                               stops({{0, 0.8}, {0.55, 0.42}, {1, 0}}, kGlassDeep), "</linearGradient>",
                               "<linearGradient id=\"down\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
                               stops({{0, 1}, {0.45, 0.7}, {1, 0}}, {255, 255, 255}), "</linearGradient>",
                               "<mask id=\"fall\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"", w,
                               "\" height=\"", h, "\">", cover(w, h, "fill=\"url(#down)\""), "</mask>");
  return art::picture("images/1_26/fade.png", w, h,
                      document(w, h, defs, cover(w, h, "fill=\"url(#across)\" mask=\"url(#fall)\"")));
}

// One of the computer's status lamps: a red bead with a hot core and its halo,
// then a hairline trace with two ticks, as on a fault panel.
art::Recipe lamp() {
  constexpr double w = 63, h = 18, cx = 10, cy = 9;
  const std::string defs =
      cat(glowFilter("halo", 2.4, 1.4), "<radialGradient id=\"bead\" cx=\"0.42\" cy=\"0.4\" r=\"0.6\">",
          stops({{0, 1}}, kLampCore), stops({{0.45, 1}}, kLamp), stops({{1, 1}}, mix(kLamp, kGlassDeep, 0.45)),
          "</radialGradient>");
  const std::string trace =
      cat("<g stroke=\"", css(palette::stone), "\" stroke-width=\"0.5\" opacity=\"0.55\">", "<line x1=\"18\" y1=\"", cy,
          "\" x2=\"58\" y2=\"", cy, "\"/>", "<line x1=\"18\" y1=\"", cy - 2, "\" x2=\"18\" y2=\"", cy + 2, "\"/>",
          "<line x1=\"40\" y1=\"", cy - 1.2, "\" x2=\"40\" y2=\"", cy + 1.2, "\"/></g>");
  const std::string bead =
      cat("<g filter=\"url(#halo)\"><circle cx=\"", cx, "\" cy=\"", cy, "\" r=\"2.9\" fill=\"url(#bead)\"/></g>");
  return art::picture("images/1_26/dot.png", w, h, document(w, h, defs, trace + bead));
}

// The start ring at `size` points: a dark disc, a bezel of sixty ticks with a
// longer one every five, and a red index so that its slow turn can be seen.
// Held down it lights up.
std::string ring(double size, bool lit) {
  const double c = size / 2, k = size / 70;
  const Rgb tick = lit ? palette::mist : palette::stone;
  std::string ticks;
  for (int i = 0; i < 60; ++i) {
    const double a = i * std::numbers::pi / 30, inner = (i % 5 == 0 ? 26.2 : 28.0) * k, outer = 30.2 * k;
    ticks += cat("<line x1=\"", c + inner * std::sin(a), "\" y1=\"", c - inner * std::cos(a), "\" x2=\"",
                 c + outer * std::sin(a), "\" y2=\"", c - outer * std::cos(a), "\"/>");
  }
  const std::string defs = cat(
      glowFilter("lit", 1.6, lit ? 1.3 : 0.6), "<radialGradient id=\"disc\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">",
      stops({{0, lit ? 0.9 : 0.75}, {0.8, lit ? 0.8 : 0.6}, {1, 0}}, lit ? mix(kGlassDeep, kLamp, 0.16) : kGlassDeep),
      "</radialGradient>");
  const std::string index = cat("<path d=\"M", c, " ", c - 31.6 * k, " l", 2.6 * k, " ", 4.2 * k, " h", -5.2 * k,
                                " z\" fill=\"", css(kLamp), "\"/>");
  return document(size, size, defs,
                  cat("<circle cx=\"", c, "\" cy=\"", c, "\" r=\"", c, "\" fill=\"url(#disc)\"/>",
                      "<g filter=\"url(#lit)\" fill=\"none\" stroke=\"", css(tick), "\">", "<circle cx=\"", c,
                      "\" cy=\"", c, "\" r=\"", 33.4 * k, "\" stroke-width=\"0.6\" opacity=\"0.7\"/>", "<circle cx=\"",
                      c, "\" cy=\"", c, "\" r=\"", 22.4 * k, "\" stroke-width=\"0.5\" opacity=\"0.5\"/>",
                      "<g stroke-width=\"0.7\" opacity=\"", lit ? 0.95 : 0.8, "\">", ticks, "</g></g>", index));
}

// Chapter 1's own pictures: its name set upright down the strip, and the way
// on, up and into chapter II, over the ring.
art::Recipe chapterType() {
  constexpr double w = 12, h = 96;
  const std::string fill = cat("fill=\"", css(palette::stone), "\"");
  const std::string line = text("I \xC2\xB7 THE DESK", {0, 0}, faces::mono, 7, fill, "middle", 1.3);
  return art::picture(
      "images/1_26/type.png", w, h,
      document(w, h, "", cat("<g transform=\"translate(", w / 2 + 2.5, " ", h / 2, ") rotate(-90)\">", line, "</g>")));
}

art::Recipe buttonLabel() {
  constexpr double s = 70, c = s / 2;
  const std::string chevron = cat("<path d=\"M", c - 5.5, " ", c - 6, " L", c, " ", c - 11.5, " L", c + 5.5, " ", c - 6,
                                  "\" fill=\"none\" stroke=\"", css(palette::mist),
                                  "\" stroke-width=\"1.3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
  const std::string numeral =
      text("II", {c, c + 9.5}, faces::garamond, 15, cat("fill=\"", css(palette::mist), "\""), "middle", 1.2);
  return art::picture("images/1_26/button_label.png", s, s, document(s, s, "", chevron + numeral));
}

}  // namespace

std::vector<art::Recipe> chapterEndPictures() {
  return {shadow(),
          cornerFade(),
          lamp(),
          art::picture("images/1_26/start_button.png", 70, 70, ring(70, false)),
          art::picture("images/1_26/button.png", 69, 69, ring(69, true)),
          chapterType(),
          buttonLabel()};
}
