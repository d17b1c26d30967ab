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
Element name(double t, bool forGlow) {
  Element letters("text");
  letters.set("x", kWidth / 2).set("y", kBaseline).set("font-family", faces::garamond.family);
  letters.set("font-weight", faces::garamond.weight).set("font-size", kSize).set("text-anchor", "middle");
  double risen = 0;
  for (int i = 0; i < static_cast<int>(kName.size()); ++i) {
    const double l = lit(i, t), c = caught(i, t);
    const double rise = 2.6 * std::pow(1 - l, 1.4);
    Rgb colour = mix(mix(kDarkGlass, kAmber, l), kHot, std::min(1.0, 0.85 * c + 0.5 * flash(t)));
    double opacity = 0.1 + 0.9 * std::pow(l, 1.3);
    if (forGlow) colour = kHalo, opacity *= 0.9;
    letters.add(Element("tspan")
                    .set("dx", i == 0 ? 0.0 : kTracking)
                    .set("dy", rise - risen)
                    .fill(colour)
                    .fillOpacity(opacity)
                    .text(kName.substr(i, 1)));
    risen = rise;
  }
  return letters;
}

// A soft bar of lamplight with a short hot core. It narrows and dims near the
// picture's ends, so that it never meets an edge at full width.
Element beam(const Ref& light, double t) {
  const double x = beamX(t), y = kHeight / 2 - 0.5;
  const double room = std::min(x, kWidth - x);
  const double s = beamStrength(t) * smoothstep(0, 10, room);
  if (s <= 0.01) return group();
  const double reach = std::clamp(room, 6.0, 26.0);
  return group(ellipse({x, y}, reach, 4.2).fill(light).opacity(s * 0.85),
               ellipse({x, y}, reach * 0.3, 0.7).fill(light).opacity(s));
}

// The lamp turning full on the viewer once: a wide, soft bloom behind the word.
Element lampFlash(const Ref& light, double t) {
  const double f = flash(t);
  if (f < 0.02) return group();
  return ellipse({kWidth / 2, kHeight / 2 - 0.5}, 30 + 30 * f, 5 + 4 * f).fill(light).opacity(0.55 * f);
}

Picture frameSvg(int n) {
  const double t = n / double(kFrames - 1);
  Picture frame(kWidth, kHeight);
  const Ref halo =
      frame.add("halo", Filter{.steps = {blur(1.5)}, .region = Region{0, 0, kWidth, kHeight}, .userSpace = true});
  const Ref light = frame.add("beam", RadialGradient{.stops = {{0, kHot, 0.75}, {0.3, kAmber, 0.3}, {1, kHalo, 0}}});
  frame.draw(group(name(t, true)).opacity(glow(t)).filter(halo));
  frame.draw(lampFlash(light, t));
  frame.draw(beam(light, t));
  frame.draw(name(t, false));
  return frame;
}

std::vector<Recipe> titleFrames() {
  std::vector<Recipe> all;
  for (int n = 0; n < kFrames; ++n)
    all.push_back(picture("images/sprites/vorlasse/" + std::to_string(n) + ".png", frameSvg(n)));
  return all;
}

// Who made it, then the premise in one plain line, broken in two.
Recipe copy() {
  constexpr double width = 229, height = 45.5, mid = width / 2;
  Picture copy(width, height);
  copy.draw(
      text("A NEW GAME FROM BRACKENLAMP", {mid, 7.5}, faces::mono, 6.5, "middle", 1.6).fill(kAmber).opacity(0.85));
  copy.draw(text("Every lamp on the coast has gone dark.", {mid, 26}, faces::garamond, 12)
                .fill(palette::mist)
                .set("font-style", "italic"));
  copy.draw(text("Light them again, one lens at a time.", {mid, 40.5}, faces::garamond, 12)
                .fill(palette::mist)
                .set("font-style", "italic"));
  return picture("images/copy_vorlasse_main.png", copy);
}

// The way to the other game's store page, in the menus' own instrument line.
Recipe downloadButton() {
  using namespace art::buttons;
  constexpr double width = 142.86, height = 27.62;
  const Element body = group(rect(0.8, 0.8, width - 1.6, height - 1.6).rx(5).strokeWidth(1.2),
                             words("download", {width / 2, height / 2 + 4.2}, faces::mono, 12, 0.3));
  return picture("images/btn_download.png", documentSvg(width, height, Ink::Night, 0.6, body));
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
