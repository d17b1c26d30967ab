// The station computer's screen: the dark glass its text is drawn on, the
// raster laid over it with an overlay blend, the bands of light that sweep
// down it, the lit rows of its title and input line, and the housing that
// frames the tube. The game draws the text itself; these only give it a tube
// to live in.
//
// The pictures are 384 x 658 points, centred on the 320 x 480 canvas, so they
// fill every phone's screen.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures.hpp"
#include "recipe.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;
using art::Format;
using art::Recipe;

constexpr double kWidth = 384, kHeight = 658;
constexpr double kScanHeight = 24;

constexpr Rgb kPhosphorGreen{4, 249, 0};
constexpr Rgb kPhosphorRed{255, 0, 0};

// --- The raster --------------------------------------------------------------
//
// Grey about the middle: under an overlay blend 50% grey leaves the screen as
// it is, darker greys shade it and lighter ones lift it. One beam line every
// two points, drawn as a wave so that the larger sizes show soft lines rather
// than hard stripes; at 1x the wave falls on exactly one light and one dark row.

constexpr double kLinePitch = 2;

Picture interlacing() {
  constexpr double kMiddle = 0.47, kDepth = 0.25;
  constexpr int kSamples = 16;
  LinearGradient wave{.to = {0, kLinePitch}, .userSpace = true, .repeat = true};
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples;
    const double grey = 255 * (kMiddle + kDepth * std::sin(2 * std::numbers::pi * t));
    wave.stops.push_back({t, Rgb{grey, grey, grey}});
  }
  Picture raster(kWidth, kHeight);
  raster.draw(rect(0, 0, kWidth, kHeight).fill(raster.add("lines", wave)));
  // The glass bulges toward the viewer: a touch brighter at its heart...
  raster.draw(rect(0, 0, kWidth, kHeight)
                  .fill(raster.add(
                      "heart", RadialGradient{.centre = {0.5, 0.47},
                                              .stops = {{0, Rgb{255, 255, 255}, 0.1}, {1, Rgb{255, 255, 255}, 0}}})));
  // ...and falling away into shade at its corners.
  raster.draw(rect(0, 0, kWidth, kHeight).fill(raster.add("corners", vignette({0, 0, 0}, 0.42))));
  return raster;
}

// --- The sweep ---------------------------------------------------------------
//
// A band of light whose brightness falls off as a bell from its middle row,
// with a narrow hot core over a wide soft halo, like the glow of a beam.

Picture scanLine(Rgb light) {
  constexpr int kSamples = 48;                  // fine enough that the narrow core stays round at @4x
  constexpr double kCore = 0.045, kHalo = 0.2;  // widths as fractions of the height
  LinearGradient profile{.to = {0, 1}};
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples, d = t - 0.5;
    const double alpha = 0.55 * std::exp(-d * d / (2 * kCore * kCore)) + 0.35 * std::exp(-d * d / (2 * kHalo * kHalo));
    // The ends reach exactly nothing, so the band has no edge of its own.
    const double edge = std::min(1.0, std::min(t, 1 - t) * 8);
    profile.stops.push_back({t, light, alpha * edge});
  }
  Picture scan(kWidth, kScanHeight);
  scan.draw(rect(0, 0, kWidth, kScanHeight).fill(scan.add("band", profile)));
  return scan;
}

// --- The glass ---------------------------------------------------------------
//
// Black glass, lit faintly from behind by the phosphor: a soft glow at the
// centre, corners that sink to black, and a fine grain of lit specks. It stays
// dark enough that text of size 8 in full phosphor reads crisply over all of it.

struct Glass {
  const char* path;
  Format format;
  Rgb deep;      // the glass at its edges
  Rgb glow;      // the light at its centre
  Rgb phosphor;  // the colour of the grain
  int seed;
  // The station's own tube (tubeGlass): its curved face, the beam's lines, the
  // housing's shadow, the wear of the years and the room on it. The red level's
  // glass keeps its plainer face.
  bool tube;
};

constexpr Glass kGreenGlass{
    "images/code_screen/glass.jpg", Format::Jpeg, {2, 7, 4}, {16, 46, 22}, kPhosphorGreen, 18, true};
constexpr Glass kRedGlass{"images/1_26/bg.png", Format::Png, {6, 2, 2}, {26, 7, 6}, kPhosphorRed, 26, false};

// Specks of phosphor wherever the noise runs high, at most a few percent lit.
Filter grain(const Glass& glass) {
  const Rgb p = glass.phosphor;
  return {.steps = {noise("1.1", 2, glass.seed), colourMatrix(cat("0 0 0 0 ", p.r / 255, "  0 0 0 0 ", p.g / 255,
                                                                  "  0 0 0 0 ", p.b / 255, "  0.22 0 0 0 -0.085"))},
          .region = Region{0, 0, 1, 1},
          .srgb = true};
}

// The phosphor's specks over the whole glass: finest where the glass is lit,
// dying out toward the rim.
void drawGrain(Picture& screen, const Glass& glass) {
  const Ref fade =
      screen.add("grainFade", RadialGradient{.centre = {0.5, 0.47},
                                             .radius = 0.6,
                                             .stops = {{0, Rgb{255, 255, 255}}, {1, Rgb{255, 255, 255}, 0.35}}});
  const Ref mask = screen.add(
      "grainMask", Mask{.region = {0, 0, kWidth, kHeight}, .content = {rect(0, 0, kWidth, kHeight).fill(fade)}});
  screen.draw(group(rect(0, 0, kWidth, kHeight).filter(screen.add("grain", grain(glass)))).mask(mask));
}

// The station's tube. Its face bulges toward the viewer: the phosphor's glow
// is brightest in the middle and falls away in an ellipse, the beam's lines
// bow with the glass toward its top and bottom, and the housing's lip throws
// a soft shadow in along its sides and top. The phosphor has worn unevenly
// over the years, and over all of it lies the room: a glare high on the left,
// the glint of the glass's curve along its top, a faint band where it turns
// away at the right and the desk lamp's warm glow low in the glass. Everything stays dark enough that text of
// size 8 in full phosphor keeps more than 7:1 over the brightest of it.
//
// On a phone the screen shows the picture's middle 320 points across and its
// rows from 89 (or less on taller screens) to 569, so the shading is placed
// from the picture's middle.
Picture tubeGlass(const Glass& glass) {
  constexpr double kMidX = kWidth / 2, kMidY = kHeight * 0.47;
  Picture screen(kWidth, kHeight);
  const Rgb p = glass.phosphor;
  // The glow of the phosphor: a wide ellipse of lit glass sinking to the deep
  // rim, lifted a little where the beam has worked the longest.
  screen.draw(rect(0, 0, kWidth, kHeight)
                  .fill(screen.add("glow", RadialGradient{.centre = {0.5, 0.47},
                                                          .radius = 0.6,
                                                          .stops = {{0, mix(glass.glow, p, 0.04)},
                                                                    {0.3, glass.glow},
                                                                    {0.6, mix(glass.deep, glass.glow, 0.5)},
                                                                    {0.85, mix(glass.deep, glass.glow, 0.15)},
                                                                    {1, glass.deep}}})));
  drawGrain(screen, glass);

  // Years of the beam have worn the phosphor unevenly: broad, formless
  // clouds where it glows a little more or a little less, and a faint tan
  // where the glass itself has aged. Nothing in it keeps a line or an edge.
  {
    const Rgb tan{120, 96, 52};
    Filter wear{.steps = {noise("0.006 0.0085", 3, glass.seed + 5),
                          colourMatrix(cat("0 0 0 0 ", p.r / 255, "  0 0 0 0 ", p.g / 255, "  0 0 0 0 ", p.b / 255,
                                           "  0.55 0 0 0 -0.22"))},
                .region = Region{0, 0, 1, 1},
                .srgb = true};
    screen.draw(rect(0, 0, kWidth, kHeight).filter(screen.add("wear", wear)).opacity(0.22));
    screen.draw(
        rect(0, 0, kWidth, kHeight)
            .fill(screen.add(
                "aged", RadialGradient{.centre = {0.5, 0.5}, .radius = 0.55, .stops = {{0, tan, 0.05}, {1, tan, 0}}})));
  }

  // The beam's lines, one every two points, bowed with the face: flat at the
  // middle row, curving a little more toward the top and the bottom.
  {
    Path lines;
    for (double y = 1.1; y < kHeight; y += 2) {
      const double bow = 4.5 * (y - kMidY) / kMidY;  // how far the ends lie from the middle's row
      lines.move({-4, y + bow}).quad({kMidX, y - bow}, {kWidth + 4, y + bow});
    }
    screen.draw(path(lines).fill("none").stroke("#000", 0.85).opacity(0.3));
  }

  // The curve of the face: it turns away from the light toward its rim.
  screen.draw(rect(0, 0, kWidth, kHeight)
                  .fill(screen.add(
                      "curve", RadialGradient{.centre = {0.5, 0.47},
                                              .radius = 0.62,
                                              .stops = {{0.5, "#000", 0}, {0.8, "#000", 0.45}, {1, "#000", 0.85}}})));
  // The lip's shadow: in along both sides, where the housing stands before the
  // glass on every phone, and deeper from the top, which the room's light
  // reaches only past the housing.
  screen.draw(rect(0, 0, kWidth, kHeight)
                  .fill(screen.add("sides", LinearGradient{.stops = {{0, "#000", 0.75},
                                                                     {0.085, "#000", 0.55},
                                                                     {0.16, "#000", 0},
                                                                     {0.84, "#000", 0},
                                                                     {0.915, "#000", 0.5},
                                                                     {1, "#000", 0.7}}})));
  screen.draw(rect(0, 0, kWidth, kHeight)
                  .fill(screen.add("lidShade", LinearGradient{.to = {0, 1},
                                                              .stops = {{0, "#000", 0.55},
                                                                        {0.14, "#000", 0.3},
                                                                        {0.3, "#000", 0},
                                                                        {0.86, "#000", 0},
                                                                        {1, "#000", 0.35}}})));

  // The room on the glass: a broad soft glare high on the left, where the
  // face turns toward the window.
  const Ref paneBlur = screen.add("paneBlur", softBlur(6, 0.3));
  screen.draw(ellipse({118, 168}, 92, 58)
                  .transform(rotate(-28, {118, 168}))
                  .fill(screen.add(
                      "glare",
                      RadialGradient{
                          .stops = {{0, "#fff", 0.05}, {0.45, "#fff", 0.03}, {0.75, "#fff", 0.009}, {1, "#fff", 0}}})));
  // The glint along the top of the face, where it curves toward the light.
  screen.draw(path(Path().move({60, 150}).quad({kMidX, 96}, {kWidth - 60, 150}))
                  .fill("none")
                  .stroke("#fff", 7)
                  .cap("round")
                  .opacity(0.05)
                  .filter(screen.add("glintBlur", softBlur(4, 0.3))));
  // The far edge of the tube turns the room's light back in a faint band.
  screen.draw(path(Path().move({kWidth - 46, 150}).quad({kWidth - 38, kMidY}, {kWidth - 46, kHeight - 150}))
                  .fill("none")
                  .stroke("#fff", 6)
                  .opacity(0.04)
                  .filter(paneBlur));
  // The desk lamp below the screen, turned toward the papers, warms the lower
  // glass with a wide soft pool of its light.
  const Rgb lamp{255, 176, 96};
  screen.draw(
      ellipse({kWidth * 0.64, kHeight * 0.72}, 150, 70)
          .transform(rotate(-10, {kWidth * 0.64, kHeight * 0.72}))
          .fill(screen.add(
              "lampPool",
              RadialGradient{.stops = {{0, lamp, 0.07}, {0.45, lamp, 0.042}, {0.75, lamp, 0.012}, {1, lamp, 0}}})));
  return screen;
}

Picture glassSvg(const Glass& glass) {
  if (glass.tube) return tubeGlass(glass);
  Picture screen(kWidth, kHeight);
  const Ref glow = screen.add(
      "glow", RadialGradient{.centre = {0.5, 0.47},
                             .radius = 0.62,
                             .stops = {{0, glass.glow}, {0.55, mix(glass.deep, glass.glow, 0.4)}, {1, glass.deep}}});
  screen.draw(rect(0, 0, kWidth, kHeight).fill(glow));
  drawGrain(screen, glass);
  screen.draw(rect(0, 0, kWidth, kHeight).fill(screen.add("corners", vignette({0, 0, 0}, 0.85))));
  // The room's light caught on the curve of the glass: a broad soft sheen high
  // on the left, and a faint band where the glass turns away at the right.
  const Ref sheen = screen.add(
      "sheen", RadialGradient{.centre = {0.3, 0.2}, .radius = 0.5, .stops = {{0, "#fff", 0.06}, {1, "#fff", 0}}});
  const Ref haze = screen.add("sheenBlur", softBlur(14, 0.3));
  screen.draw(ellipse({kWidth * 0.32, kHeight * 0.2}, kWidth * 0.34, kHeight * 0.16)
                  .transform(rotate(-24, {kWidth * 0.32, kHeight * 0.2}))
                  .fill(sheen));
  screen.draw(path(Path().move({kWidth * 0.93, kHeight * 0.18}).line({kWidth * 0.95, kHeight * 0.82}))
                  .fill("none")
                  .stroke("#fff", 10)
                  .opacity(0.035)
                  .filter(haze));
  return screen;
}

// --- The lit rows ------------------------------------------------------------
//
// The title row and the input line glow in reverse: a row of lit phosphor,
// brightest along its middle, that blooms a little into the glass above and
// below it. It is drawn in white and tinted by the game, so that the green
// screen and the red one share it. The lit row is 20 points high, in a picture
// 28 high that leaves room for the bloom.

constexpr double kRowHeight = 28, kLit = 20;

Picture litRow() {
  const double top = (kRowHeight - kLit) / 2;
  Picture row(kWidth, kRowHeight);
  const Ref bloom = row.add("bloom", softBlur(2.2, 0.4));
  const Ref body = row.add("body", LinearGradient{.to = {0, 1},
                                                  .stops = {{0, Rgb{150, 150, 150}},
                                                            {0.18, Rgb{196, 196, 196}},
                                                            {0.5, Rgb{214, 214, 214}},
                                                            {0.82, Rgb{190, 190, 190}},
                                                            {1, Rgb{140, 140, 140}}}});
  // The beam's lines run through the lit row too, finer than the raster's, and
  // the phosphor dims a little toward the tube's edges, as the glass does.
  const Ref lines =
      row.add("lines", Pattern{.width = 4, .height = 2, .content = {rect(0, 1.2, 4, 0.8).fill("#000").opacity(0.2)}});
  const Ref ends = row.add("ends", LinearGradient{.stops = {{0, "#000", 0.45},
                                                            {0.05, "#000", 0.12},
                                                            {0.2, "#000", 0},
                                                            {0.8, "#000", 0},
                                                            {0.95, "#000", 0.12},
                                                            {1, "#000", 0.45}}});
  row.draw(rect(-8, top, kWidth + 16, kLit).fill("#fff").opacity(0.45).filter(bloom));
  row.draw(rect(0, top + 0.5, kWidth, kLit - 1).rx(1.5).fill(body));
  row.draw(rect(0, top + 0.5, kWidth, kLit - 1).fill(lines));
  row.draw(rect(0, top + 0.5, kWidth, kLit - 1).fill(ends));
  return row;
}

// --- The housing -------------------------------------------------------------
//
// The tube sits behind a moulded housing of dark, warm enamel whose lip frames
// the glass with rounded corners: broad along the sides, where the glass's
// edge is out of the text's way, and narrow above and below, where the lit
// rows run to the rim. Inside the lip a chamfer catches the desk lamp and a
// black gasket holds the glass. The game puts the frame together at the
// screen's own edges from a corner (the top left, and its mirror for the top
// right, each turned over for the bottom), a strip of the side and a strip of
// the top, each stretched along its edge, and a chin below the glass that
// carries the answer bar.

constexpr double kSide = 10, kTop = 5, kCorner = 24, kRound = 13;
// The lip stands before the glass and throws a soft shadow in over its rim,
// lit rows and all, so that the glass reads as set back in the housing.
constexpr double kShadow = 6, kShadowDepth = 0.42;
constexpr Rgb kEnamelLit{58, 52, 44}, kEnamel{36, 33, 28}, kEnamelDeep{20, 18, 16}, kChamfer{150, 128, 96};

// Across a lip from the screen's edge to the glass, in points: plain enamel,
// so that the corners and the strips meet without a seam, then a chamfer lit
// by the lamp, then the black gasket the glass sits in.
constexpr double kChamferFrom = 1.8, kGasket = 0.8;
constexpr Rgb kChamferFoot{84, 72, 56};

std::vector<Stop> lipStops(double across) {
  const double chamfer = (across - kChamferFrom) / across, gasket = (across - kGasket) / across;
  return {{0, kEnamel},           {chamfer, kEnamel},     {chamfer, kChamfer},
          {gasket, kChamferFoot}, {gasket, Rgb{0, 0, 0}}, {1, Rgb{0, 0, 0}}};
}

// Everything outside the glass's rounded corner, up to `in` points short of
// the lip's inner edge; the curves at every depth share one centre.
Path cornerOutside(double in) {
  const double r = kRound + in;
  return Path()
      .move({0, 0})
      .h(kCorner)
      .v(kTop - in)
      .h(kSide + kRound)
      .arc(r, r, 0, false, false, {kSide - in, kTop + kRound})
      .v(kCorner)
      .h(0)
      .close();
}

Picture housingCorner(bool mirrored) {
  Picture corner(kCorner, kCorner);
  const double r = kRound;
  Path edge = Path().move({kCorner, kTop}).h(kSide + r).arc(r, r, 0, false, false, {kSide, kTop + r}).v(kCorner);
  Element art = group();
  art.add(path(edge)
              .fill("none")
              .stroke("#000", kShadow)
              .opacity(kShadowDepth * 0.8)
              .filter(corner.add("shadow", softBlur(kShadow / 4, 0.4))));
  art.add(path(cornerOutside(0)).fill("#000"));
  art.add(path(cornerOutside(kGasket)).fill(kChamferFoot));
  art.add(path(cornerOutside((kGasket + kChamferFrom) / 2)).fill(kChamfer));
  art.add(path(cornerOutside(kChamferFrom)).fill(kEnamel));
  corner.draw(mirrored ? art.transform(translate(kCorner, 0) * scale(-1, 1)) : art);
  return corner;
}

// A strip of lip `across` thick and its shadow on the glass beside it, drawn
// for the left side: the game stretches it along the edge and turns it for
// the others.
Picture housingLip(double across) {
  constexpr double kLength = 16;
  Picture lip(across + kShadow, kLength);
  lip.draw(rect(across, 0, kShadow, kLength)
               .fill(lip.add("shadow", LinearGradient{.stops = {{0, "#000", kShadowDepth},
                                                                {0.4, "#000", kShadowDepth * 0.45},
                                                                {1, "#000", 0}}})));
  lip.draw(rect(0, 0, across, kLength).fill(lip.add("paint", LinearGradient{.stops = lipStops(across)})));
  return lip;
}

// The chin below the glass, behind the answer bar: the same enamel, lit along
// its top edge where it meets the lip, and falling into shade toward the desk.
Picture housingChin() {
  constexpr double w = 320, h = 42;
  Picture chin(w, h);
  chin.draw(
      rect(0, 0, w, h)
          .fill(chin.add("paint",
                         LinearGradient{.to = {0, 1}, .stops = {{0, kEnamelLit}, {0.35, kEnamel}, {1, kEnamelDeep}}})));
  chin.draw(rect(0, 0, w, h).filter(chin.add("grain", grainFilter(0.035, 31))).fill(kEnamel).opacity(0.5));
  chin.draw(rect(0, 0, w, 0.8).fill(kChamfer).opacity(0.55));
  chin.draw(rect(0, 0, w, h)
                .fill(chin.add(
                    "ends", LinearGradient{
                                .stops = {{0, "#000", 0.35}, {0.2, "#000", 0}, {0.8, "#000", 0}, {1, "#000", 0.35}}})));
  return chin;
}

}  // namespace

std::vector<Recipe> codeScreenPictures() {
  return {
      art::picture("images/code_screen/interlacing.png", interlacing()),
      art::picture("images/scan_line.png", scanLine(kPhosphorGreen)),
      art::picture("images/scan_line_red.png", scanLine(kPhosphorRed)),
      art::picture(kGreenGlass.path, glassSvg(kGreenGlass), kGreenGlass.format),
      art::picture(kRedGlass.path, glassSvg(kRedGlass), kRedGlass.format),
      art::picture("images/code_screen/lit_row.png", litRow()),
      art::picture("images/code_screen/housing_corner.png", housingCorner(false)),
      art::picture("images/code_screen/housing_corner_right.png", housingCorner(true)),
      art::picture("images/code_screen/housing_side.png", housingLip(kSide)),
      art::picture("images/code_screen/housing_lip.png", housingLip(kTop)),
      art::picture("images/code_screen/housing_chin.png", housingChin()),
  };
}
