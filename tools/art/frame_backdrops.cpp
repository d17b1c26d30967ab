// The grounds of the frame's own screens, in the materials of the desk: the
// walnut desk with its leather blotter under the chapter menu and the
// promotion, the red enamel sign of the rate prompt and its deeper
// twin with a fired border for the chapter gate, the settings card printed on
// a sheet of paper with its wooden rail, and the enamel plate each chapter
// button is set in, sealed in wax while its chapter is closed, and the
// operator's pocket watch left on the blotter under the menu. All of them
// take their light from the lamp at the upper left.
//
// The grounds are 384 x 700 points, drawn centred on the canvas: enough to
// reach every edge of a screen from 3:4 to 19.5:9 without being stretched.
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "pictures.hpp"
#include "svg.hpp"

namespace art::frame {
namespace {

using namespace svg;

constexpr double kWidth = 384, kHeight = 700;
// The settings card's print: taller than the tallest screen by its margins.
constexpr double kCardPrintHeight = 700;
// The printed box beside each volume slider, centred with the slider after it
// (the game's `kSliderX`) on the card.
constexpr double kVolumeMarkX = 45.5;

// The lamp's warm pool, high on the left.
RadialGradient lampPool(double strength) {
  return {.centre = {0.22, 0.2},
          .radius = 0.85,
          .stops = {
              {0, Rgb{255, 200, 130}, strength}, {0.6, Rgb{255, 170, 90}, strength * 0.2}, {1, Rgb{255, 170, 90}, 0}}};
}

// The walnut desk under the chapter menu and the promotion: dark enough that
// the mist of the menus' lines reads on it at every point, warm where the
// lamp falls, with a blotter of dark leather let into it down the middle,
// under the column of plates and the promotion's print. Gilt tooling runs
// along the blotter's edges; the vane is tooled at its head, where the tall
// screens show it above the first plate, and a compass rose at its foot,
// under the back button. The lamp's pool is drawn over the leather so what
// lies on it stands in the light.
Recipe desk() {
  // Picture units are canvas points shifted by the picture's margin round the canvas.
  constexpr double dx = (kWidth - 320) / 2, dy = (kHeight - 480) / 2;
  constexpr double cx = 160 + dx, half = 128, left = cx - half, right = cx + half;
  Picture p(kWidth, kHeight);
  const Ref wood = p.add("wood", woodFilter({18, 11, 8}, {58, 36, 24}, 41));
  const Ref hide = p.add("hide", twoTone({28, 11, 8}, {50, 22, 16}, "0.18 0.12", 2, 51));
  const Ref crease = p.add("crease", twoTone({20, 7, 5}, {58, 26, 19}, "0.02 0.008", 2, 52));
  const Ref lamp = p.add("lamp", lampPool(0.16));
  const Ref column =
      p.add("column", RadialGradient{.centre = {0.5, 0.32},
                                     .radius = 0.55,
                                     .stops = {{0, Rgb{255, 196, 120}, 0.07}, {1, Rgb{255, 170, 90}, 0}}});
  const Ref edge = p.add("edge", vignette({3, 2, 1}, 0.9));
  const Ref inset = p.add("inset", LinearGradient{.stops = {{0, Rgb{0, 0, 0}, 0.6}, {1, Rgb{0, 0, 0}, 0}}});
  const Ref grain = p.add("grain", grainFilter(0.042, 42));
  const Rgb gilt{196, 160, 96};
  constexpr double top = 0, bottom = kHeight;  // the runner runs off both ends

  // The tooled vane: a shaft, its pointer and its fin, with a dot on the pivot.
  auto vane = [&](double y, Rgb ink) {
    return group(
        line({cx - 26, y}, {cx + 22, y}).stroke(ink, 0.9),
        polygon({{cx + 18, y - 4}, {cx + 28, y}, {cx + 18, y + 4}}).fill(ink),
        polygon({{cx - 30, y - 5}, {cx - 22, y - 5}, {cx - 18, y}, {cx - 22, y + 5}, {cx - 30, y + 5}, {cx - 26, y}})
            .fill(ink),
        circle({cx, y}, 2.2).fill("none").stroke(ink, 0.8), line({cx - 44, y}, {cx - 36, y}).stroke(ink, 0.6),
        line({cx + 34, y}, {cx + 44, y}).stroke(ink, 0.6));
  };
  // The tooled rose: four long points and four short ones in a fine ring.
  auto rose = [&](Point at, Rgb ink) {
    Element r = group(circle(at, 15).fill("none").stroke(ink, 0.6), circle(at, 12.6).fill("none").stroke(ink, 0.4));
    for (int i = 0; i < 8; ++i) {
      const double reach = i % 2 ? 8 : 13, waist = i % 2 ? 1.6 : 2.4;
      const double a = i * 45;
      r.add(polygon({polar(at, reach, a), polar(at, waist, a + 45), at, polar(at, waist, a - 45)})
                .fill(ink)
                .opacity(i % 2 ? 0.7 : 1));
    }
    return r;
  };
  auto tooling = [&](Rgb ink) {
    return group(line({left + 5, top}, {left + 5, bottom}).stroke(ink, 0.8),
                 line({right - 5, top}, {right - 5, bottom}).stroke(ink, 0.8),
                 line({left + 8, top}, {left + 8, bottom}).stroke(ink, 0.4),
                 line({right - 8, top}, {right - 8, bottom}).stroke(ink, 0.4), vane(dy - 26, ink),
                 rose({cx, dy + 436}, ink));
  };
  // Pressed into the leather: a dark groove under the gilt, offset down and right.
  const Element tooled =
      group(tooling({0, 0, 0}).transform(translate(0.5, 0.7)).opacity(0.5), tooling(gilt)).opacity(0.85);
  p.draw(group(rect(0, 0, kWidth, kHeight).filter(wood).fill("#000"),
               // The runner's bed: a shadow where the wood's lip stands over it.
               rect(left, top, 2 * half, bottom - top).fill(Rgb{8, 4, 2}),
               rect(left + 1.2, top, 2 * half - 2.4, bottom - top).filter(hide).fill("#000"),
               rect(left + 1.2, top, 2 * half - 2.4, bottom - top).filter(crease).fill("#000").opacity(0.35),
               rect(left, top, 7, bottom - top).fill(inset),
               rect(right - 2.4, top, 2.4, bottom - top).fill(Rgb{255, 220, 170}).opacity(0.12), tooled,
               rect(0, 0, kWidth, kHeight).fill(lamp), rect(0, 0, kWidth, kHeight).fill(column),
               rect(0, 0, kWidth, kHeight).fill(edge))
             .filter(grain));
  return picture("images/frame_desk.jpg", p, Format::Jpeg);
}

// The fired glaze's own surface: a fine orange peel that catches the lamp in
// points of light, drawn as the light a bumpy surface sends back. Only the
// highlights are kept, so the glaze never turns paler between them.
Filter orangePeel(int seed) {
  return {.steps = {noise("0.07", 3, seed).set("result", "bumps"),
                    Element("feSpecularLighting")
                        .set("in", "bumps")
                        .set("surfaceScale", 3)
                        .set("specularConstant", 0.9)
                        .set("specularExponent", 28)
                        .set("lighting-color", "#fff0e0")
                        .set("result", "light")
                        .add(Element("feDistantLight").set("azimuth", 225).set("elevation", 38)),
                    Element("feComposite").set("in", "light").set("in2", "SourceAlpha").set("operator", "in")},
          .region = Region{0, 0, 1, 1},
          .srgb = true};
}

// Specks of iron oxide caught in the glaze as it fired: a few dark flecks,
// the peaks of a fine noise and nothing else.
Filter specks(Rgb colour, int seed) {
  return {.steps = {noise("0.9", 1, seed),
                    colourMatrix(cat("0 0 0 0 ", num(colour.r / 255.0), "  0 0 0 0 ", num(colour.g / 255.0),
                                     "  0 0 0 0 ", num(colour.b / 255.0), "  60 0 0 0 -44.5")),
                    Element("feComposite").set("in2", "SourceAlpha").set("operator", "in")},
          .region = Region{0, 0, 1, 1},
          .srgb = true};
}

// Vitreous enamel in a deep vermilion, fired on steel: the slow waves of the
// glaze where it ran, its orange peel catching the lamp, a few specks fired
// into it, the lamp's broad gloss at the top left and the sign's edges darker.
// The red stays dark enough that white lettering keeps 4.5:1 on its lightest
// points, the peel's highlights among them.
//
// The gate's sign is fired a shade deeper, towards oxblood. The cream line
// fired round its notice and the screws that hold it to the wall follow the
// screen's edges, so the game draws them over the sign.
Recipe enamel(bool gate) {
  Picture p(kWidth, kHeight);
  const Ref base = p.add(
      "base", gate ? LinearGradient{.to = {0.6, 1},
                                    .stops = {{0, Rgb{160, 26, 14}}, {0.5, Rgb{142, 21, 11}}, {1, Rgb{104, 14, 7}}}}
                   : LinearGradient{.to = {0.6, 1},
                                    .stops = {{0, Rgb{184, 32, 12}}, {0.5, Rgb{170, 27, 10}}, {1, Rgb{134, 20, 7}}}});
  const Ref ripple = p.add("ripple", twoTone({140, 20, 7}, {220, 50, 20}, "0.012 0.03", 3, 43));
  const Ref peel = p.add("peel", orangePeel(49));
  const Ref fleck = p.add("fleck", specks({70, 10, 4}, 50));
  const Ref gloss =
      p.add("gloss", RadialGradient{.centre = {0.2, 0.16},
                                    .radius = 0.7,
                                    .stops = {{0, Rgb{255, 236, 220}, 0.08}, {1, Rgb{255, 236, 220}, 0}}});
  const Ref edge = p.add("edge", vignette({60, 6, 2}, 0.7));
  const Ref grain = p.add("grain", grainFilter(0.0245, 44));
  Element sign = group(rect(0, 0, kWidth, kHeight).fill(base),
                       rect(0, 0, kWidth, kHeight).filter(ripple).fill("#000").opacity(0.22));
  if (!gate) sign.add(rect(0, 0, kWidth, kHeight).filter(fleck).fill("#000").opacity(0.7));
  if (!gate) sign.add(rect(0, 0, kWidth, kHeight).filter(peel).fill("#000").opacity(0.14));
  sign.add(rect(0, 0, kWidth, kHeight).fill(gloss));
  sign.add(rect(0, 0, kWidth, kHeight).fill(edge));
  // The gate's sign is fired smooth, its glaze clear of peel, specks and
  // grain, which keeps the extra sign light in the asset tree.
  p.draw(gate ? sign : sign.filter(grain));
  return picture(gate ? "images/frame_gate.jpg" : "images/frame_enamel.jpg", p, Format::Jpeg);
}

// A sheet of good paper under the lamp: mist with fibre, warmer and lighter
// where the light falls, shaded away from it. The station printed its
// settings card on it in steel ink: a mark beside each volume (a note for the
// music, a speaker for the sounds), each in a printed box. The card's ruled
// frame, its head and its stamp are printed over it apart (`cardPrint`), so
// that they meet the screen's edges on every shape.
Recipe paper() {
  constexpr double dx = (kWidth - 320) / 2, dy = (kHeight - 480) / 2;  // canvas point to picture unit
  Picture p(kWidth, kHeight);
  const Ref fibre = p.add("fibre", paperFilter(45));
  const Ref lamp = p.add("lamp", lampPool(0.1));
  const Ref shade = p.add(
      "shade", LinearGradient{
                   .to = {1, 1},
                   .stops = {{0, Rgb{255, 255, 255}, 0.12}, {0.5, Rgb{255, 255, 255}, 0}, {1, Rgb{40, 30, 20}, 0.12}}});
  const Ref ink = p.add("ink", inkFilter(55));
  const Ref grain = p.add("grain", grainFilter(0.028, 46));
  const Rgb steel = palette::steel;

  Element print = group();
  // Beside the music's slider a note, beside the sounds' a speaker, each in a printed box.
  const double markX = dx + kVolumeMarkX, musicY = dy + 58, soundY = dy + 106;
  for (double y : {musicY, soundY}) print.add(rect(markX - 11, y - 11, 22, 22).rx(2).fill("none").stroke(steel, 0.8));
  print.add(
      group(ellipse({markX - 3, musicY + 4.5}, 3.2, 2.4).fill(steel).transform(rotate(-20, {markX - 3, musicY + 4.5})),
            line({markX - 0.2, musicY + 4}, {markX - 0.2, musicY - 6}).stroke(steel, 1.2),
            path(Path().move({markX - 0.2, musicY - 6}).quad({markX + 3, musicY - 4}, {markX + 4.6, musicY - 1}))
                .fill("none")
                .stroke(steel, 1.2)
                .cap("round")));
  print.add(group(polygon({{markX - 6, soundY - 2.6},
                           {markX - 3, soundY - 2.6},
                           {markX + 1, soundY - 6},
                           {markX + 1, soundY + 6},
                           {markX - 3, soundY + 2.6},
                           {markX - 6, soundY + 2.6}})
                      .fill(steel),
                  path(Path().move({markX + 3.4, soundY - 3}).quad({markX + 5.4, soundY}, {markX + 3.4, soundY + 3}))
                      .fill("none")
                      .stroke(steel, 1)
                      .cap("round"),
                  path(Path().move({markX + 5.6, soundY - 5.4}).quad({markX + 9, soundY}, {markX + 5.6, soundY + 5.4}))
                      .fill("none")
                      .stroke(steel, 1)
                      .cap("round")));

  p.draw(group(rect(0, 0, kWidth, kHeight).fill(Rgb{240, 238, 232}),
               rect(0, 0, kWidth, kHeight).fill(Rgb{244, 242, 236}).filter(fibre).opacity(0.45),
               group(print).opacity(0.8).filter(ink), rect(0, 0, kWidth, kHeight).fill(lamp),
               rect(0, 0, kWidth, kHeight).fill(shade))
             .filter(grain));
  return picture("images/frame_paper.jpg", p, Format::Jpeg);
}

// The settings card's print, on clear ground: a ruled frame ticked every 12
// points, the vane at the head between double rules, and at the foot a rule
// and the station's round stamp in faded red. It is taller than any screen;
// the game shows its upper part from the screen's top edge and its lower part
// up from the bottom edge, and the walnut rail hides where the two meet.
Recipe cardPrint() {
  constexpr double w = 320, h = kCardPrintHeight;
  Picture p(w, h);
  const Ref ink = p.add("ink", inkFilter(55));
  const Rgb steel = palette::steel;
  constexpr double left = 8, right = 312, top = 8, bottom = h - 8;

  Element print = group();
  // A scale of 12 points ticked along the inner rule, longer every fifth,
  // counted from the top along the sides and from each corner along the ends.
  for (double x = left + 12; x < right - 1; x += 12) {
    const double tick = std::fmod(x - left, 60) < 1 ? 4 : 2;
    print.add(line({x, top + 3}, {x, top + 3 + tick}).stroke(steel, 0.4));
    print.add(line({x, bottom - 3}, {x, bottom - 3 - tick}).stroke(steel, 0.4));
  }
  for (double d = 12; d < h / 2; d += 12) {
    const double tick = std::fmod(d, 60) < 1 ? 4 : 2;
    for (double y : {top + d, bottom - d}) {
      print.add(line({left + 3, y}, {left + 3 + tick, y}).stroke(steel, 0.4));
      print.add(line({right - 3, y}, {right - 3 - tick, y}).stroke(steel, 0.4));
    }
  }
  print.add(rect(left, top, right - left, bottom - top).fill("none").stroke(steel, 1.1));
  print.add(rect(left + 3, top + 3, right - left - 6, bottom - top - 6).fill("none").stroke(steel, 0.4));
  // The head: double rules either side of the vane.
  const double head = 22, mid = 160;
  for (double side : {-1.0, 1.0}) {
    print.add(line({mid + side * 36, head - 1.6}, {mid + side * 134, head - 1.6}).stroke(steel, 0.8));
    print.add(line({mid + side * 36, head + 1.6}, {mid + side * 134, head + 1.6}).stroke(steel, 0.4));
  }
  print.add(group(line({mid - 20, head}, {mid + 16, head}).stroke(steel, 1),
                  polygon({{mid + 13, head - 3.6}, {mid + 22, head}, {mid + 13, head + 3.6}}).fill(steel),
                  polygon({{mid - 24, head - 4.4},
                           {mid - 17, head - 4.4},
                           {mid - 13.5, head},
                           {mid - 17, head + 4.4},
                           {mid - 24, head + 4.4},
                           {mid - 20.5, head}})
                      .fill(steel),
                  circle({mid, head}, 2).fill(Rgb{240, 238, 232}).stroke(steel, 0.9)));
  // The foot: a rule across under the back button's row, and the stamp.
  print.add(line({left + 14, h - 80}, {right - 14, h - 80}).stroke(steel, 0.5).opacity(0.7));
  const Point stamp{262, h - 48};
  const Rgb red{176, 52, 40};
  Element seal =
      group(circle(stamp, 22).fill("none").stroke(red, 1.6), circle(stamp, 18.5).fill("none").stroke(red, 0.6));
  for (int i = 0; i < 24; ++i) seal.add(line(polar(stamp, 19.6, i * 15), polar(stamp, 21, i * 15)).stroke(red, 0.6));
  for (int i = 0; i < 8; ++i) {
    const double reach = i % 2 ? 6.5 : 13, waist = i % 2 ? 1.4 : 2.2;
    seal.add(polygon({polar(stamp, reach, i * 45), polar(stamp, waist, i * 45 + 45), stamp,
                      polar(stamp, waist, i * 45 - 45)})
                 .fill(red));
  }
  print.add(group(seal).opacity(0.55).transform(rotate(-12, stamp)));
  p.draw(group(print).opacity(0.8).filter(ink));
  return picture("images/frame_card.png", p);
}

// The rail the settings' page buttons stand on: a strip of the same walnut,
// its top edge caught by the lamp, casting a soft shadow on the paper below.
Recipe rail() {
  constexpr double w = kWidth, h = 92, top = 4, bar = 80;
  Picture p(w, h);
  const Ref wood = p.add("wood", woodFilter({18, 11, 8}, {58, 36, 24}, 47));
  const Ref lamp = p.add("lamp", LinearGradient{.stops = {{0, Rgb{255, 200, 130}, 0.14}, {1, Rgb{255, 170, 90}, 0}}});
  const Ref soft = p.add("soft", softBlur(2.4, 0.3));
  const Ref grain = p.add("grain", grainFilter(0.056, 48));
  p.draw(rect(0, top + 3, w, bar).fill(Rgb{20, 12, 6}).opacity(0.55).filter(soft));
  p.draw(group(rect(0, top, w, bar).filter(wood).fill("#000"), rect(0, top, w, bar).fill(lamp),
               rect(0, top, w, 0.8).fill(Rgb{255, 220, 170}).opacity(0.35),
               rect(0, top + bar - 1, w, 1).fill(Rgb{0, 0, 0}).opacity(0.5))
             .filter(grain));
  return picture("images/frame_rail.png", p);
}

// A slip of the settings' paper laid across the desk, as wide as the rail and
// as tall, for the page that shows the studio's other work: its fibre, the
// lamp along its top edge and its shadow on the wood below.
Recipe paperBand() {
  constexpr double w = kWidth, h = 92, top = 4, bar = 80;
  Picture p(w, h);
  const Ref fibre = p.add("fibre", paperFilter(53));
  const Ref lamp = p.add("lamp", LinearGradient{.stops = {{0, Rgb{255, 214, 160}, 0.12}, {1, Rgb{255, 200, 140}, 0}}});
  const Ref soft = p.add("soft", softBlur(2.4, 0.3));
  const Ref grain = p.add("grain", grainFilter(0.028, 54));
  p.draw(rect(0, top + 3, w, bar).fill(Rgb{20, 12, 6}).opacity(0.6).filter(soft));
  p.draw(group(rect(0, top, w, bar).fill(Rgb{240, 238, 232}),
               rect(0, top, w, bar).fill(Rgb{244, 242, 236}).filter(fibre).opacity(0.45),
               rect(0, top, w, bar).fill(lamp), rect(0, top, w, 0.8).fill(Rgb{255, 255, 255}).opacity(0.5),
               rect(0, top + bar - 0.8, w, 0.8).fill(Rgb{120, 100, 80}).opacity(0.4))
             .filter(grain));
  return picture("images/frame_paper_band.png", p);
}

// A seal of red wax pressed over the lower right of a plate's rim, the
// mark of a chapter not yet open: a round blob with a soft lip, a padlock
// stamped into it and the lamp caught on its upper left.
Element waxSeal(Picture& p, Point at) {
  constexpr double r = 9;
  const Ref wax =
      p.add("wax", RadialGradient{.centre = {0.36, 0.3},
                                  .radius = 0.75,
                                  .stops = {{0, Rgb{196, 44, 30}}, {0.55, Rgb{140, 22, 14}}, {1, Rgb{86, 10, 6}}}});
  const Ref soft = p.add("sealShadow", softBlur(1.2, 0.4));
  // The blob: a ring of uneven lobes joined by smooth curves through their midpoints.
  constexpr double lobes[] = {1.04, 0.95, 1.0, 1.07, 0.97, 0.93, 1.03, 0.98, 1.06, 0.94, 1.01};
  constexpr int n = std::size(lobes);
  std::vector<Point> rim;
  for (int i = 0; i < n; ++i) rim.push_back(polar(at, r * lobes[i], i * 360.0 / n + 8));
  auto midpoint = [&](int i) {
    const Point a = rim[i % n], b = rim[(i + 1) % n];
    return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
  };
  Path blob;
  blob.move(midpoint(0));
  for (int i = 1; i <= n; ++i) blob.quad(rim[i % n], midpoint(i));
  blob.close();
  const Rgb deep{48, 4, 2}, lit{236, 120, 96};
  constexpr double k = r / 7.2;  // the padlock is drawn for a seal of 7.2 and scaled with it
  Element lock = group(
      // The shackle, then the body, stamped: shade on their upper edges, light on their lower ones.
      path(Path()
               .move({at.x - 2.2, at.y - 0.4})
               .v(at.y - 2.4)
               .arc(2.2, 2.2, 0, false, true, {at.x + 2.2, at.y - 2.4})
               .v(at.y - 0.4))
          .fill("none")
          .stroke(deep, 1.1)
          .cap("round"),
      rect(at.x - 3.2, at.y - 0.6, 6.4, 4.8).rx(0.8).fill(deep),
      line({at.x - 3, at.y + 4.5}, {at.x + 3, at.y + 4.5}).stroke(lit, 0.5).opacity(0.6),
      circle({at.x, at.y + 1.5}, 0.8).fill(lit).opacity(0.8));
  lock.transform(matrix(k, 0, 0, k, at.x * (1 - k), at.y * (1 - k)));
  return group(path(blob).fill(Rgb{0, 0, 0}).opacity(0.55).transform(translate(0.8, 1.4)).filter(soft),
               path(blob).fill(wax), circle(at, r * 0.66).fill("none").stroke(Rgb{70, 8, 4}, 0.7).opacity(0.7),
               circle({at.x - 0.3, at.y - 0.3}, r * 0.66).fill("none").stroke(lit, 0.4).opacity(0.35), lock,
               ellipse({at.x - r * 0.42, at.y - r * 0.56}, 2.4, 1.2)
                   .fill(Rgb{255, 230, 210})
                   .opacity(0.35)
                   .transform(rotate(-35, {at.x - r * 0.42, at.y - r * 0.56})));
}

// The enamel plate a chapter button is set in: a night-blue disc with a brass
// bezel, glossed at the top left, on a soft shadow; a chapter not yet open
// has its plate sealed in wax.
Recipe plate(bool sealed) {
  constexpr double size = 84;
  constexpr Point c{size / 2, size / 2 - 1};
  Picture p(size, size);
  const Ref soft = p.add("soft", softBlur(2.2, 0.25));
  const Ref bezel = p.add("bezel", enamelBezel(Plate::Round));
  const Ref face = p.add("face", nightEnamel(Plate::Round));
  const Ref gloss = p.add(
      "gloss", LinearGradient{.to = {0.4, 1}, .stops = {{0, Rgb{255, 255, 255}, 0.16}, {1, Rgb{255, 255, 255}, 0}}});
  p.draw(circle({c.x + 1.5, c.y + 3}, 38).fill(Rgb{0, 0, 0}).opacity(0.6).filter(soft));
  p.draw(circle(c, 38).fill(bezel));
  p.draw(circle(c, 37.4).fill("none").stroke(Rgb{255, 236, 190}, 0.6).opacity(0.45));
  p.draw(circle(c, 34.6).fill(Rgb{60, 44, 22}));
  p.draw(circle(c, 34).fill(face));
  p.draw(ellipse({c.x - 6, c.y - 14}, 22, 14).fill(gloss));
  if (sealed) p.draw(waxSeal(p, polar(c, 42, 135)));  // on the bezel's rim, clear of the button's ring
  return picture(sealed ? "images/chapter_plate_sealed.png" : "images/chapter_plate.png", p);
}

// The night operator's pocket watch, left open on the blotter at the foot of
// the chapter menu: a brass case with its bow and crown, a mist enamel dial
// with steel hours and hands, the lamp caught on the case at the upper left,
// and its chain run out in a loose curve beside it. It is drawn without
// grain, which on so small a thing shows only as speckle and costs the
// shared pictures bytes.
Recipe pocketWatch() {
  constexpr double size = 96, r = 30;
  constexpr Point c{size / 2 - 4, size / 2 + 6};
  Picture p(size, size);
  const Ref soft = p.add("soft", softBlur(2.6, 0.25));
  const Ref brass = p.add(
      "brass", LinearGradient{.from = {0, 0},
                              .to = {1, 1},
                              .stops = {{0, Rgb{236, 208, 146}}, {0.4, Rgb{176, 140, 82}}, {1, Rgb{82, 58, 28}}}});
  const Ref dial = p.add(
      "dial", RadialGradient{
                  .centre = {0.4, 0.36}, .radius = 0.8, .stops = {{0, Rgb{242, 236, 222}}, {1, Rgb{198, 188, 168}}}});
  const Ref gloss = p.add(
      "gloss", LinearGradient{.to = {0.4, 1}, .stops = {{0, Rgb{255, 255, 255}, 0.35}, {1, Rgb{255, 255, 255}, 0}}});
  const Rgb steel = palette::steel, deep{52, 36, 16}, lit{255, 238, 196};
  const Point bow = polar(c, r + 6, 20);

  // The chain: links along a curve from the bow down to the right, in shadow first.
  Element chain = group();
  Element chainShadow = group();
  auto along = [&](double t) {
    return Point{bow.x + 5 + 24 * t + 6 * std::sin(t * 3.1), bow.y + 3 + 44 * t * t + 10 * t};
  };
  constexpr int links = 24;
  for (int i = 0; i < links; ++i) {
    const double t = i / (links - 1.0);
    const Point at = along(t), next = along(t + 0.01);
    const double turn = std::atan2(next.y - at.y, next.x - at.x) * 180 / std::numbers::pi;
    // Links alternate: one lies flat and shows its ring, the next stands on edge.
    const double across = i % 2 ? 0.5 : 1.3;
    chainShadow.add(ellipse({at.x + 1.2, at.y + 2}, 1.9, across)
                        .fill(Rgb{0, 0, 0})
                        .transform(rotate(turn, {at.x + 1.2, at.y + 2})));
    chain.add(ellipse(at, 1.9, across)
                  .fill("none")
                  .stroke(i % 2 ? Rgb{150, 118, 66} : Rgb{204, 170, 108}, 0.8)
                  .transform(rotate(turn, at)));
  }
  p.draw(group(chainShadow).opacity(0.5).filter(soft));
  p.draw(circle({c.x + 2, c.y + 3.5}, r + 1).fill(Rgb{0, 0, 0}).opacity(0.6).filter(soft));
  p.draw(chain);

  Element watch = group(
      // The bow and the crown above the case.
      circle(bow, 5.2).fill("none").stroke(deep, 2.6), circle(bow, 5.2).fill("none").stroke(Rgb{200, 166, 104}, 1.6),
      rect(polar(c, r + 1, 20).x - 3, polar(c, r + 1, 20).y - 3.5, 6, 5)
          .rx(1)
          .fill(brass)
          .transform(rotate(20, polar(c, r + 1, 20))),
      circle(c, r).fill(brass), circle(c, r - 0.5).fill("none").stroke(lit, 0.7).opacity(0.5),
      circle(c, r - 3.6).fill(deep), circle(c, r - 4.2).fill(dial),
      circle(c, r - 7).fill("none").stroke(steel, 0.4).opacity(0.7));
  for (int i = 0; i < 60; ++i) {
    const bool hour = i % 5 == 0;
    watch.add(line(polar(c, r - 7, i * 6), polar(c, r - (hour ? 10.5 : 8.4), i * 6)).stroke(steel, hour ? 1.1 : 0.4));
  }
  // Ten past ten, the hands' own rest.
  watch.add(line(polar(c, 3, 125), polar(c, 13, 305)).stroke(steel, 1.6).cap("round"),
            line(polar(c, 3, 240), polar(c, 19, 60)).stroke(steel, 1).cap("round"), circle(c, 1.6).fill(steel),
            circle(c, 0.6).fill(lit));
  watch.add(ellipse({c.x - 8, c.y - 12}, 14, 8).fill(gloss).transform(rotate(-30, {c.x - 8, c.y - 12})));
  p.draw(watch);
  return picture("images/frame_watch.png", p);
}

}  // namespace
}  // namespace art::frame

std::vector<art::Recipe> frameBackdropPictures() {
  using namespace art::frame;
  return {desk(), enamel(false), enamel(true), paper(),     cardPrint(),
          rail(), paperBand(),   plate(false), plate(true), pocketWatch()};
}
