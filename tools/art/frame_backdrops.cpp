// The grounds of the frame's own screens, in the materials of the desk: the
// walnut desk under the chapter menu and the promotion, the red enamel sign of
// the chapter gate and the rate prompt, the paper sheet of the settings with
// its wooden rail, and the enamel plate each chapter button is set in. All of
// them take their light from the lamp at the upper left.
//
// The grounds are 384 x 700 points, drawn centred on the canvas: enough to
// reach every edge of a screen from 3:4 to 19.5:9 without being stretched.
#include "pictures.hpp"
#include "svg.hpp"

namespace art::frame {
namespace {

using namespace svg;

constexpr double kWidth = 384, kHeight = 700;

// The lamp's warm pool, high on the left.
RadialGradient lampPool(double strength) {
  return {.centre = {0.22, 0.2},
          .radius = 0.85,
          .stops = {
              {0, Rgb{255, 200, 130}, strength}, {0.6, Rgb{255, 170, 90}, strength * 0.2}, {1, Rgb{255, 170, 90}, 0}}};
}

// Dark walnut: deep enough that the mist of the menus' lines reads on it at
// every point, warm where the lamp falls.
Recipe desk() {
  Picture p(kWidth, kHeight);
  const Ref wood = p.add("wood", woodFilter({18, 11, 8}, {58, 36, 24}, 41));
  const Ref lamp = p.add("lamp", lampPool(0.16));
  const Ref edge = p.add("edge", vignette({3, 2, 1}, 0.9));
  const Ref grain = p.add("grain", grainFilter(0.08, 42));
  p.draw(group(rect(0, 0, kWidth, kHeight).filter(wood).fill("#000"), rect(0, 0, kWidth, kHeight).fill(lamp),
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
Recipe enamel() {
  Picture p(kWidth, kHeight);
  const Ref base = p.add(
      "base",
      LinearGradient{.to = {0.6, 1}, .stops = {{0, Rgb{184, 32, 12}}, {0.5, Rgb{170, 27, 10}}, {1, Rgb{134, 20, 7}}}});
  const Ref ripple = p.add("ripple", twoTone({140, 20, 7}, {220, 50, 20}, "0.012 0.03", 3, 43));
  const Ref peel = p.add("peel", orangePeel(49));
  const Ref fleck = p.add("fleck", specks({70, 10, 4}, 50));
  const Ref gloss =
      p.add("gloss", RadialGradient{.centre = {0.2, 0.16},
                                    .radius = 0.7,
                                    .stops = {{0, Rgb{255, 236, 220}, 0.08}, {1, Rgb{255, 236, 220}, 0}}});
  const Ref edge = p.add("edge", vignette({60, 6, 2}, 0.7));
  const Ref grain = p.add("grain", grainFilter(0.035, 44));
  p.draw(group(rect(0, 0, kWidth, kHeight).fill(base),
               rect(0, 0, kWidth, kHeight).filter(ripple).fill("#000").opacity(0.22),
               rect(0, 0, kWidth, kHeight).filter(fleck).fill("#000").opacity(0.7),
               rect(0, 0, kWidth, kHeight).filter(peel).fill("#000").opacity(0.14),
               rect(0, 0, kWidth, kHeight).fill(gloss), rect(0, 0, kWidth, kHeight).fill(edge))
             .filter(grain));
  return picture("images/frame_enamel.jpg", p, Format::Jpeg);
}

// A sheet of good paper under the lamp: mist with fibre, warmer and lighter
// where the light falls, shaded away from it.
Recipe paper() {
  Picture p(kWidth, kHeight);
  const Ref fibre = p.add("fibre", paperFilter(45));
  const Ref lamp = p.add("lamp", lampPool(0.1));
  const Ref shade = p.add(
      "shade", LinearGradient{
                   .to = {1, 1},
                   .stops = {{0, Rgb{255, 255, 255}, 0.12}, {0.5, Rgb{255, 255, 255}, 0}, {1, Rgb{40, 30, 20}, 0.12}}});
  const Ref grain = p.add("grain", grainFilter(0.04, 46));
  p.draw(group(rect(0, 0, kWidth, kHeight).fill(Rgb{240, 238, 232}),
               rect(0, 0, kWidth, kHeight).fill(Rgb{244, 242, 236}).filter(fibre).opacity(0.45),
               rect(0, 0, kWidth, kHeight).fill(lamp), rect(0, 0, kWidth, kHeight).fill(shade))
             .filter(grain));
  return picture("images/frame_paper.jpg", p, Format::Jpeg);
}

// The rail the settings' page buttons stand on: a strip of the same walnut,
// its top edge caught by the lamp, casting a soft shadow on the paper below.
Recipe rail() {
  constexpr double w = kWidth, h = 92, top = 4, bar = 80;
  Picture p(w, h);
  const Ref wood = p.add("wood", woodFilter({18, 11, 8}, {58, 36, 24}, 47));
  const Ref lamp = p.add("lamp", LinearGradient{.stops = {{0, Rgb{255, 200, 130}, 0.14}, {1, Rgb{255, 170, 90}, 0}}});
  const Ref soft = p.add("soft", softBlur(2.4, 0.3));
  const Ref grain = p.add("grain", grainFilter(0.08, 48));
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
  const Ref grain = p.add("grain", grainFilter(0.04, 54));
  p.draw(rect(0, top + 3, w, bar).fill(Rgb{20, 12, 6}).opacity(0.6).filter(soft));
  p.draw(group(rect(0, top, w, bar).fill(Rgb{240, 238, 232}),
               rect(0, top, w, bar).fill(Rgb{244, 242, 236}).filter(fibre).opacity(0.45),
               rect(0, top, w, bar).fill(lamp), rect(0, top, w, 0.8).fill(Rgb{255, 255, 255}).opacity(0.5),
               rect(0, top + bar - 0.8, w, 0.8).fill(Rgb{120, 100, 80}).opacity(0.4))
             .filter(grain));
  return picture("images/frame_paper_band.png", p);
}

// The enamel plate a chapter button is set in: a night-blue disc with a brass
// bezel, glossed at the top left, on a soft shadow.
Recipe plate() {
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
  return picture("images/chapter_plate.png", p);
}

}  // namespace
}  // namespace art::frame

std::vector<art::Recipe> frameBackdropPictures() {
  using namespace art::frame;
  return {desk(), enamel(), paper(), rail(), paperBand(), plate()};
}
