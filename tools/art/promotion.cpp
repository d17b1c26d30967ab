// The promotion screen's pictures. Vorlasse, the studio's other game, is set
// on a tidal coast whose lighthouses have all gone dark; the player lights
// them again, one lens at a time. Its look is lamplight on a black sea: warm
// amber capitals in a book face, where this game is cool mist in a mono face.
//
// Its title plays once, 38 pictures long: the name lies dark until a beam of
// lamplight sweeps along it from the left; each letter catches the light and
// rises into place as the beam reaches it, the beam passes on out of the
// picture, the lamp flashes once behind the word and the glow settles. The last
// picture is the title at rest, where the flip-book stops.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "buttons_style.hpp"
#include "pictures.hpp"
#include "svg.hpp"
#include "timing.hpp"

namespace art::promotion {
namespace {

using namespace svg;

constexpr int kFrames = 38;
constexpr double kWidth = 133.33, kHeight = 20;

// Vorlasse's lamplight, from the dark glass to the lamp's hot core.
constexpr Rgb kDarkGlass{70, 46, 26}, kAmber{246, 196, 122}, kHot{255, 244, 218}, kHalo{255, 140, 48};

// The name in spaced capitals. The widths (in ems) are the face's capitals near
// enough to time the light on each letter; the face itself sets the spacing.
constexpr std::string_view kName = "VORLASSE";
constexpr double kCapWidth[] = {0.70, 0.77, 0.66, 0.58, 0.70, 0.49, 0.49, 0.60};
constexpr double kSize = 16, kTracking = 5.6;
constexpr double kCap = kSize * 0.65;
constexpr double kBaseline = kHeight / 2 + kCap / 2;

double wordWidth() {
  double w = 0;
  for (double c : kCapWidth) w += c * kSize;
  return w + kTracking * (kName.size() - 1);
}
double letterCentre(int i) {
  double x = kWidth / 2 - wordWidth() / 2;
  for (int j = 0; j < i; ++j) x += kCapWidth[j] * kSize + kTracking;
  return x + kCapWidth[i] * kSize / 2;
}

// The beam's sweep takes the first 70 of each 100 parts of the title's time.
constexpr double kSweepEnd = 0.7;
double beamX(double t) {
  const double from = letterCentre(0) - 12, to = letterCentre(7) + 12;
  return from + (to - from) * easeInOut(t / kSweepEnd);
}
double beamStrength(double t) { return t >= kSweepEnd ? 0 : std::pow(std::sin(std::numbers::pi * t / kSweepEnd), 0.7); }

// How far the light has reached letter i (it stays once reached), and how
// brightly the beam stands on it now.
double lit(int i, double t) { return smoothstep(letterCentre(i) - 9, letterCentre(i) + 3, beamX(t)); }
double caught(int i, double t) { return beamStrength(t) * std::exp(-std::pow((beamX(t) - letterCentre(i)) / 6.5, 2)); }

// The lamp's flash over the word once the beam has gone, and the glow at rest.
constexpr double kFlashAt = 0.83, kFlashWidth = 0.065;
double flash(double t) { return std::exp(-std::pow((t - kFlashAt) / kFlashWidth, 2)); }
double glow(double t) {
  double reached = 0;
  for (int i = 0; i < static_cast<int>(kName.size()); ++i) reached += lit(i, t);
  reached /= static_cast<double>(kName.size());
  return 0.28 * reached + 0.25 * beamStrength(t) + 0.3 * flash(t);
}

// The name as one line of text, so that the face sets each letter's advance,
// each letter a span with its own light, its own rise and the tracking before it.
std::string name(double t, bool forGlow) {
  std::string spans;
  double risen = 0;
  for (int i = 0; i < static_cast<int>(kName.size()); ++i) {
    const double l = lit(i, t), c = caught(i, t);
    const double rise = 2.6 * std::pow(1 - l, 1.4);
    Rgb colour = mix(mix(kDarkGlass, kAmber, l), kHot, std::min(1.0, 0.85 * c + 0.5 * flash(t)));
    double opacity = 0.1 + 0.9 * std::pow(l, 1.3);
    if (forGlow) colour = kHalo, opacity *= 0.9;
    spans += cat("<tspan dx=\"", i == 0 ? 0.0 : kTracking, "\" dy=\"", rise - risen, "\" fill=\"", css(colour),
                 "\" fill-opacity=\"", opacity, "\">", kName.substr(i, 1), "</tspan>");
    risen = rise;
  }
  return cat("<text x=\"", kWidth / 2, "\" y=\"", kBaseline, "\" font-family=\"", faces::garamond.family,
             "\" font-weight=\"", faces::garamond.weight, "\" font-size=\"", kSize, "\" text-anchor=\"middle\">", spans,
             "</text>");
}

// A soft bar of lamplight with a short hot core. It narrows and dims near the
// picture's ends, so that it never meets an edge at full width.
std::string beam(double t) {
  const double x = beamX(t), y = kHeight / 2 - 0.5;
  const double room = std::min(x, kWidth - x);
  const double s = beamStrength(t) * smoothstep(0, 10, room);
  if (s <= 0.01) return "";
  const double reach = std::clamp(room, 6.0, 26.0);
  return cat("<ellipse cx=\"", x, "\" cy=\"", y, "\" rx=\"", reach, "\" ry=\"4.2\" fill=\"url(#beam)\" opacity=\"",
             s * 0.85, "\"/><ellipse cx=\"", x, "\" cy=\"", y, "\" rx=\"", reach * 0.3,
             "\" ry=\"0.7\" fill=\"url(#beam)\" opacity=\"", s, "\"/>");
}

// The lamp turning full on the viewer once: a wide, soft bloom behind the word.
std::string lampFlash(double t) {
  const double f = flash(t);
  if (f < 0.02) return "";
  return cat("<ellipse cx=\"", kWidth / 2, "\" cy=\"", kHeight / 2 - 0.5, "\" rx=\"", 30 + 30 * f, "\" ry=\"",
             5 + 4 * f, "\" fill=\"url(#beam)\" opacity=\"", 0.55 * f, "\"/>");
}

std::string frameSvg(int n) {
  const double t = n / double(kFrames - 1);
  const std::string defs =
      cat("<filter id=\"halo\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"", kWidth, "\" height=\"",
          kHeight, "\"><feGaussianBlur stdDeviation=\"1.5\"/></filter>",
          "<radialGradient id=\"beam\"><stop offset=\"0\" stop-color=\"", css(kHot), "\" stop-opacity=\"0.75\"/>",
          "<stop offset=\"0.3\" stop-color=\"", css(kAmber), "\" stop-opacity=\"0.3\"/>",
          "<stop offset=\"1\" stop-color=\"", css(kHalo), "\" stop-opacity=\"0\"/></radialGradient>");
  std::string body = cat("<g opacity=\"", glow(t), "\" filter=\"url(#halo)\">", name(t, true), "</g>");
  body += lampFlash(t) + beam(t) + name(t, false);
  return document(kWidth, kHeight, defs, body);
}

std::vector<Recipe> titleFrames() {
  std::vector<Recipe> all;
  for (int n = 0; n < kFrames; ++n)
    all.push_back(picture("images/sprites/vorlasse/" + std::to_string(n) + ".png", kWidth, kHeight, frameSvg(n)));
  return all;
}

// Who made it, then the premise in one plain line, broken in two.
Recipe copy() {
  constexpr double width = 229, height = 45.5, mid = width / 2;
  std::string body = text("A NEW GAME FROM BRACKENLAMP", {mid, 7.5}, faces::mono, 6.5,
                          cat("fill=\"", css(kAmber), "\" opacity=\"0.85\""), "middle", 1.6);
  const std::string ink = cat("fill=\"", css(palette::mist), "\" font-style=\"italic\"");
  body += text("Every lamp on the coast has gone dark.", {mid, 26}, faces::garamond, 12, ink);
  body += text("Light them again, one lens at a time.", {mid, 40.5}, faces::garamond, 12, ink);
  return picture("images/copy_vorlasse_main.png", width, height, document(width, height, "", body));
}

// The way to the other game's store page, in the menus' own instrument line.
Recipe downloadButton() {
  using namespace art::buttons;
  constexpr double width = 142.86, height = 27.62;
  std::string body = cat("<rect x=\"0.8\" y=\"0.8\" width=\"", width - 1.6, "\" height=\"", height - 1.6,
                         "\" rx=\"5\" stroke-width=\"1.2\"/>",
                         text("download", {width / 2, height / 2 + 4.2}, faces::mono, 12,
                              "fill=\"currentColor\" stroke=\"none\"", "middle", 0.3));
  return picture("images/btn_download.png", width, height, documentSvg(width, height, Ink::Night, 0.6, body));
}

}  // namespace
}  // namespace art::promotion

std::vector<art::Recipe> promotionPictures() {
  using namespace art::promotion;
  std::vector<art::Recipe> all = titleFrames();
  all.push_back(copy());
  all.push_back(downloadButton());
  return all;
}
