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
#include <random>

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
  copy.draw(text("A NEW GAME FROM BRACKENLAMP", {mid, 8}, faces::mono, 9, "middle", 1.1).fill(kAmber));
  copy.draw(text("Every lamp on the coast has gone dark.", {mid, 26}, faces::garamond, 12)
                .fill(palette::mist)
                .set("font-style", "italic"));
  copy.draw(text("Light them again, one lens at a time.", {mid, 40.5}, faces::garamond, 12)
                .fill(palette::mist)
                .set("font-style", "italic"));
  return picture("images/copy_vorlasse_main.png", copy);
}

// The other game's own picture, a framed print of its world: a headland at
// night under a clear sky, the last lighthouse on it lit again, its beam
// laid out over a black tide and broken in the swell. The frame is brass
// lit from the upper left, the print sits on the page with a soft shadow.
Recipe keyArt() {
  constexpr double width = 208, height = 122;
  constexpr double fx = 4, fy = 3, fw = 200, fh = 112;                    // the frame
  constexpr double ix = fx + 5, iy = fy + 5, iw = fw - 10, ih = fh - 10;  // the print inside it
  constexpr double horizon = iy + ih * 0.62;
  constexpr Point lamp{ix + iw * 0.78, iy + ih * 0.30};
  Picture art(width, height);
  const Ref shadow = art.add("shadow", softBlur(2.6, 0.2));
  const Ref brass = art.add("brass", LinearGradient{.from = {0, 0},
                                                    .to = {1, 1},
                                                    .stops = {{0, Rgb{226, 196, 132}},
                                                              {0.35, Rgb{170, 136, 80}},
                                                              {0.7, Rgb{120, 92, 52}},
                                                              {1, Rgb{84, 62, 34}}}});
  const Ref sky = art.add(
      "sky", LinearGradient{.to = {0, 1}, .stops = {{0, Rgb{3, 9, 18}}, {0.7, Rgb{10, 30, 46}}, {1, Rgb{34, 52, 62}}}});
  const Ref sea = art.add("sea", LinearGradient{.to = {0, 1}, .stops = {{0, Rgb{12, 26, 36}}, {1, Rgb{2, 6, 11}}}});
  const Ref halo = art.add("halo", RadialGradient{.stops = {{0, kHot, 1}, {0.18, kAmber, 0.8}, {1, kHalo, 0}}});
  const Ref beamLight = art.add(
      "beamLight",
      LinearGradient{.from = {1, 0}, .to = {0, 0}, .stops = {{0, kHot, 0.6}, {0.45, kAmber, 0.2}, {1, kAmber, 0}}});
  const Ref printClip = art.add("print", ClipPath{.shapes = {rect(ix, iy, iw, ih)}});
  const Ref grain = art.add("grain", grainFilter(0.0245, 61));
  const Ref shade = art.add("shade", vignette(Rgb{0, 0, 0}, 0.55));
  const Ref titleGlow = art.add("titleGlow", softBlur(2.2, 0.3));

  // The shadow, then the frame with a bevel: light on its upper left edge.
  art.draw(rect(fx + 1.5, fy + 3, fw, fh).rx(2).fill(Rgb{0, 0, 0}).opacity(0.55).filter(shadow));
  art.draw(rect(fx, fy, fw, fh).rx(2).fill(brass));
  art.draw(
      rect(fx + 0.4, fy + 0.4, fw - 0.8, fh - 0.8).rx(1.8).fill("none").stroke(Rgb{255, 236, 190}, 0.6).opacity(0.5));
  art.draw(rect(ix - 1.2, iy - 1.2, iw + 2.4, ih + 2.4).fill(Rgb{52, 38, 20}));

  Element print = group();
  print.add(rect(ix, iy, iw, ih).fill(sky));
  Element stars = group();
  for (const Star& st : starField(1707, iw, horizon - iy, 60))
    stars.add(circle({ix + st.at.x, iy + st.at.y}, 0.12 + st.radius * 0.7)
                  .fill(st.warm ? Rgb{255, 236, 200} : Rgb{220, 236, 255})
                  .opacity(0.15 + 0.6 * st.brightness));
  print.add(stars);

  // The far shore, then the sea, the beam over it and its broken reflection.
  std::mt19937 rng(1707);
  print.add(
      path(areaBelow(ridge(rng, ix - 4, ix + iw * 0.6, horizon - 3, 4, 3, 0.55, 5), horizon + 1)).fill(Rgb{9, 20, 30}));
  print.add(rect(ix, horizon, iw, iy + ih - horizon).fill(sea));
  print.add(polygon({lamp, {ix - 6, lamp.y - 13}, {ix - 6, lamp.y + 9}}).fill(beamLight).opacity(0.55));
  // The beam's light broken on the swell: short glints in rows that spread
  // and fade towards the viewer, under the beam's path.
  std::mt19937 swell(1708);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int row = 0; row < 9; ++row) {
    const double y = horizon + 2 + row * (2.2 + row * 0.55);
    const double fade = 1 - row / 10.0;
    for (int k = 0; k < 4; ++k) {
      const double x = ix + 14 + (lamp.x - 40 - ix - 14) * unit(swell), w = 2 + row * 0.9 + 3 * unit(swell);
      print.add(rect(x - w / 2, y, w, 0.45 + row * 0.07).rx(0.3).fill(kAmber).opacity(0.6 * fade * fade));
    }
  }

  // The headland and its lighthouse: a white tower with a band of red,
  // lit from the lamp above and the left, dark on the right.
  print.add(polygon({{lamp.x - 40, iy + ih + 2},
                     {lamp.x - 30, lamp.y + 36},
                     {lamp.x - 18, lamp.y + 28},
                     {lamp.x - 7, lamp.y + 25.5},
                     {lamp.x + 9, lamp.y + 24.8},
                     {lamp.x + 20, lamp.y + 27.5},
                     {ix + iw + 2, lamp.y + 30},
                     {ix + iw + 2, iy + ih + 2}})
                .fill(Rgb{5, 10, 15}));
  print.add(polyline({{lamp.x - 30, lamp.y + 36}, {lamp.x - 18, lamp.y + 28}, {lamp.x - 7, lamp.y + 25.5}})
                .fill("none")
                .stroke(kAmber, 0.5)
                .opacity(0.35));
  const double base = lamp.y + 25, top = lamp.y + 3.5;
  print.add(polygon({{lamp.x - 4.6, base}, {lamp.x + 4.6, base}, {lamp.x + 2.8, top}, {lamp.x - 2.8, top}})
                .fill(Rgb{200, 196, 186}));
  print.add(polygon({{lamp.x + 0.4, base}, {lamp.x + 4.6, base}, {lamp.x + 2.8, top}, {lamp.x + 0.2, top}})
                .fill(Rgb{60, 64, 70})
                .opacity(0.75));
  print.add(polygon({{lamp.x - 3.9, base - 8},
                     {lamp.x + 3.9, base - 8},
                     {lamp.x + 3.5, base - 12.5},
                     {lamp.x - 3.5, base - 12.5}})
                .fill(Rgb{150, 40, 24}));
  print.add(rect(lamp.x - 3.6, top - 1.2, 7.2, 1.4).fill(Rgb{30, 30, 32}));
  print.add(path(Path{}
                     .move({lamp.x - 2.6, lamp.y - 2.6})
                     .line({lamp.x, lamp.y - 5.4})
                     .line({lamp.x + 2.6, lamp.y - 2.6})
                     .close())
                .fill(Rgb{30, 30, 32}));
  print.add(circle(lamp, 16).fill(halo).opacity(0.85));
  print.add(circle(lamp, 1.5).fill(kHot));

  // The print is the game's poster: its name leads, set in its lamplit
  // capitals across the sky left of the tower, over a hairline and a glow.
  const Point titleAt{ix + iw * 0.37, iy + 26};
  print.add(text(kName, titleAt, faces::garamond, 19, "middle", 4.2).fill(kHalo).opacity(0.55).filter(titleGlow));
  print.add(text(kName, titleAt, faces::garamond, 19, "middle", 4.2).fill(kAmber));
  print.add(line({titleAt.x - 30, titleAt.y + 7}, {titleAt.x + 30, titleAt.y + 7}).stroke(kAmber, 0.5).opacity(0.7));
  art.draw(group(print, rect(ix, iy, iw, ih).fill(shade)).clip(printClip).filter(grain));
  // The glass over the print: a faint sheen from the upper left.
  art.draw(polygon({{ix, iy}, {ix + iw * 0.42, iy}, {ix, iy + ih * 0.55}}).fill(Rgb{255, 255, 255}).opacity(0.05));
  return picture("images/vorlasse_art.png", art);
}

// The way to the other game's store page: a plate of the print's brass lying
// on the desk, the word cut into it in dark letters, lit from the upper left
// like the frame above it.
Recipe downloadButton() {
  constexpr double width = 142.86, height = 27.62;
  constexpr double x = 2, y = 1.4, w = width - 4, h = height - 4.6;
  Picture plate(width, height);
  const Ref shadow = plate.add("shadow", softBlur(1.3, 0.2));
  const Ref brass = plate.add(
      "brass", LinearGradient{.from = {0, 0},
                              .to = {0.25, 1},
                              .stops = {{0, Rgb{238, 212, 152}}, {0.45, Rgb{204, 170, 106}}, {1, Rgb{164, 128, 72}}}});
  const Ref brushed = plate.add("brushed", twoTone({150, 116, 64}, {246, 222, 168}, "0.004 0.9", 2, 63));
  const Ref grain = plate.add("grain", grainFilter(0.021, 64));
  constexpr Rgb kCut{44, 30, 12}, kCutLight{255, 240, 200};
  constexpr svg::Face kMonoSemiBold{faces::mono.family, 600};
  const Point at{width / 2, y + h / 2 + 3.9};
  plate.draw(rect(x + 0.6, y + 1.8, w, h).rx(3).fill(Rgb{0, 0, 0}).opacity(0.6).filter(shadow));
  plate.draw(
      group(rect(x, y, w, h).rx(3).fill(brass), rect(x, y, w, h).rx(3).filter(brushed).fill("#000").opacity(0.18),
            rect(x + 0.4, y + 0.4, w - 0.8, h - 0.8).rx(2.7).fill("none").stroke(kCutLight, 0.6).opacity(0.6),
            rect(x + 2.6, y + 2.6, w - 5.2, h - 5.2).rx(1.6).fill("none").stroke(kCut, 0.5).opacity(0.45),
            text("download", {at.x + 0.35, at.y + 0.45}, kMonoSemiBold, 12, "middle", 1.2).fill(kCutLight).opacity(0.5),
            text("download", at, kMonoSemiBold, 12, "middle", 1.2).fill(kCut))
          .filter(grain));
  return picture("images/btn_download.png", plate);
}

// A panel of a lighthouse lens left on the desk below the print: a bull's-eye
// of glass ringed with the steps of its prisms, set in a riveted brass ring,
// catching the lamp at the upper left and the print's amber in its glass.
Recipe lens() {
  constexpr double size = 120, r = 50;
  constexpr Point c{size / 2, size / 2};
  Picture p(size, size);
  const Ref shadow = p.add("shadow", softBlur(3.2, 0.25));
  const Ref brass = p.add(
      "brass", LinearGradient{.from = {0, 0},
                              .to = {1, 1},
                              .stops = {{0, Rgb{232, 204, 142}}, {0.4, Rgb{170, 136, 80}}, {1, Rgb{78, 56, 28}}}});
  const Ref glass = p.add(
      "glass",
      RadialGradient{.centre = {0.36, 0.32},
                     .radius = 0.75,
                     .stops = {{0, Rgb{214, 196, 162}, 0.42}, {0.55, Rgb{92, 74, 54}, 0.4}, {1, Rgb{10, 8, 6}, 0.65}}});
  const Ref eye = p.add(
      "eye", RadialGradient{.centre = {0.4, 0.35},
                            .radius = 0.8,
                            .stops = {{0, kAmber, 0.45}, {0.5, Rgb{120, 80, 40}, 0.3}, {1, Rgb{40, 26, 14}, 0.2}}});
  const Ref sheen =
      p.add("sheen",
            LinearGradient{
                .from = {0, 0},
                .to = {0.7, 0.8},
                .stops = {{0, Rgb{255, 246, 230}, 0.3}, {0.45, Rgb{255, 246, 230}, 0.04}, {1, Rgb{255, 246, 230}, 0}}});
  const Ref grain = p.add("grain", grainFilter(0.021, 65));
  p.draw(circle({c.x + 3, c.y + 5}, r).fill(Rgb{0, 0, 0}).opacity(0.6).filter(shadow));
  Element body =
      group(circle(c, r).fill(brass), circle(c, r - 0.4).fill("none").stroke(Rgb{255, 236, 190}, 0.7).opacity(0.5),
            circle(c, r - 5.4).fill(Rgb{40, 28, 14}), circle(c, r - 6).fill(glass));
  // The prisms' steps: a lit edge and a dark one for each ring.
  for (double ring = 12; ring < r - 7; ring += 6.4) {
    body.add(circle({c.x - 0.4, c.y - 0.4}, ring).fill("none").stroke(Rgb{255, 236, 204}, 0.8).opacity(0.5));
    body.add(circle({c.x + 0.4, c.y + 0.5}, ring + 0.9).fill("none").stroke(Rgb{0, 0, 0}, 0.8).opacity(0.35));
  }
  body.add(circle(c, 11).fill(eye));
  for (int i = 0; i < 8; ++i) {
    const Point at = polar(c, r - 2.7, 22.5 + 45 * i);
    body.add(circle(at, 1.3).fill(Rgb{96, 70, 34}), circle({at.x - 0.3, at.y - 0.3}, 0.7).fill(Rgb{250, 228, 176}));
  }
  body.add(circle(c, r - 6).fill(sheen));
  p.draw(body.filter(grain));
  return picture("images/vorlasse_lens.png", p);
}

}  // namespace
}  // namespace art::promotion

std::vector<art::Recipe> promotionPictures() {
  using namespace art::promotion;
  std::vector<art::Recipe> all = titleFrames();
  all.push_back(keyArt());
  all.push_back(copy());
  all.push_back(downloadButton());
  all.push_back(lens());
  return all;
}
