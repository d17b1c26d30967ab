// The tools panel's pictures: the decoders as brass instruments in a fitted
// case lined with night-blue felt, each in a compartment of walnut, the
// empty compartment of a tool not yet reached, and the tool screen as a red
// enamel plate holding two windows of smoked glass, with the well of the
// letter shift's key. The light falls from the lamp at the upper left.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

enum class Face { Rest, Chosen, Locked };

constexpr svg::Rgb kFeltDark{6, 16, 28}, kFeltLight{22, 40, 58};
constexpr svg::Rgb kEngraved{56, 38, 16}, kBrassLight{255, 236, 190};
// The plate's enamel stays deep enough that mist lettering keeps 4.5:1 on it.
constexpr svg::Rgb kEnamelTop{204, 38, 16}, kEnamelBottom{150, 24, 8};

svg::LinearGradient brass() {
  return {.to = {1, 1},
          .stops = {{0, svg::Rgb{238, 210, 148}}, {0.45, svg::Rgb{170, 136, 80}}, {1, svg::Rgb{88, 64, 32}}}};
}

// One compartment of the case: felt between walnut rails above and below and
// a walnut wall on its right, whose shadow falls on the next compartment.
void compartment(Picture& p, int seed) {
  const svg::Ref felt = p.add("felt", svg::twoTone(kFeltDark, kFeltLight, "0.9", 3, seed));
  const svg::Ref wood = p.add("wood", svg::woodFilter({18, 11, 8}, {58, 36, 24}, seed + 1));
  const svg::Ref well = p.add("well", svg::LinearGradient{.to = {0, 1},
                                                          .stops = {{0, svg::Rgb{0, 0, 0}, 0.55},
                                                                    {0.16, svg::Rgb{0, 0, 0}, 0.05},
                                                                    {0.85, svg::Rgb{0, 0, 0}, 0},
                                                                    {1, svg::Rgb{0, 0, 0}, 0.3}}});
  const svg::Ref side = p.add(
      "side", svg::LinearGradient{
                  .stops = {{0, svg::Rgb{0, 0, 0}, 0.5}, {0.1, svg::Rgb{0, 0, 0}, 0}, {1, svg::Rgb{0, 0, 0}, 0}}});
  p.draw(rect(0, 0, kUnit, kUnit).filter(felt).fill("#000"));
  p.draw(rect(0, 3, kUnit, kUnit - 6).fill(well));
  p.draw(rect(0, 3, kUnit, kUnit - 6).fill(side));
  for (double y : {0.0, kUnit - 3}) p.draw(rect(0, y, kUnit, 3).filter(wood).fill("#000"));
  p.draw(rect(kUnit - 1.4, 0, 1.4, kUnit).filter(wood).fill("#000"));
  p.draw(band(0, 0, kUnit, 0.6, {255, 220, 170}, 0.3));
  p.draw(band(0, kUnit - 3, kUnit, 0.5, {255, 220, 170}, 0.22));
  p.draw(band(kUnit - 1.4, 0, 0.4, kUnit, {255, 220, 170}, 0.2));
  p.draw(band(0, kUnit - 0.6, kUnit, 0.6, {0, 0, 0}, 0.6));
}

// An instrument: a brass disc lying on the felt, its glyph engraved in it: a
// dark groove whose lower wall catches the lamp. The chosen one is lifted from
// the felt, and its face is accent-red enamel with the glyph in mist.
void instrument(Picture& p, const Element& glyph, bool chosen) {
  constexpr Point c{kMid, kMid};
  const svg::Ref soft = p.add("soft", svg::softBlur(chosen ? 2.4 : 1.4, 0.3));
  const svg::Ref rim = p.add("rim", brass());
  p.draw(svg::circle({c.x + (chosen ? 2 : 1.2), c.y + (chosen ? 3 : 1.8)}, 15.2)
             .fill(svg::Rgb{0, 0, 0})
             .opacity(chosen ? 0.75 : 0.65)
             .filter(soft));
  p.draw(svg::circle(c, 15.4).fill(rim));
  p.draw(svg::circle(c, 14.8).fill("none").stroke(kBrassLight, 0.5).opacity(0.5));
  if (chosen) {
    const svg::Ref enamel = p.add(
        "enamel", svg::RadialGradient{
                      .centre = {0.36, 0.3}, .radius = 0.8, .stops = {{0, svg::Rgb{226, 52, 22}}, {1, kEnamelBottom}}});
    p.draw(svg::circle(c, 13.2).fill(svg::Rgb{70, 50, 24}));
    p.draw(svg::circle(c, 12.7).fill(enamel));
    p.draw(inked(p, Ink::OnRed, 0.8, glyph));
    p.draw(svg::ellipse({c.x - 3.5, c.y - 7}, 8, 4.2).fill(svg::Rgb{255, 255, 255}).opacity(0.14));
    return;
  }
  const svg::Ref face = p.add(
      "face", svg::RadialGradient{
                  .centre = {0.34, 0.3},
                  .radius = 0.8,
                  .stops = {{0, svg::Rgb{226, 196, 132}}, {0.7, svg::Rgb{176, 142, 84}}, {1, svg::Rgb{130, 100, 56}}}});
  p.draw(svg::circle(c, 13.4).fill(face));
  p.draw(group(glyph)
             .transform(svg::translate(0.45, 0.55))
             .colour(kBrassLight)
             .stroke("currentColor")
             .fill("none")
             .round()
             .opacity(0.55));
  p.draw(group(glyph).colour(kEngraved).stroke("currentColor").fill("none").round());
}

// A compartment and what lies in it: an instrument at rest or chosen, or, for
// a tool not yet reached, the empty hollow pressed in the felt with a lock
// stitched in mist.
Picture iconSvg(const Element& glyph, Face face, int seed) {
  Picture icon(kUnit, kUnit);
  compartment(icon, seed);
  if (face != Face::Locked) {
    instrument(icon, glyph, face == Face::Chosen);
    return icon;
  }
  const svg::Ref hollow =
      icon.add("hollow",
               svg::RadialGradient{
                   .centre = {0.42, 0.38},
                   .radius = 0.62,
                   .stops = {{0, svg::Rgb{0, 0, 0}, 0.1}, {0.8, svg::Rgb{0, 0, 0}, 0.3}, {1, svg::Rgb{0, 0, 0}, 0.5}}});
  icon.draw(svg::circle({kMid, kMid}, 15.4).fill(hollow));
  icon.draw(svg::circle({kMid + 0.5, kMid + 0.6}, 15.2).fill("none").stroke(kFeltLight, 0.6).opacity(0.7));
  icon.draw(group(glyph).colour(palette::mist).stroke("currentColor").fill("none").round().opacity(0.5));
  return icon;
}

// Hexadecimal: "0x" inside a hexagon.
Element hexGlyph() {
  std::vector<Point> corners;
  for (int i = 0; i <= 6; ++i) corners.push_back(onDial(30 + i * 60, 11, {kMid, kMid}));
  return group(polyline(corners, kGlyph), svg::ellipse({17.4, 21.6}, 2.4, 3.5).strokeWidth(kGlyph),
               line({21.6, 19.2}, {26, 25.1}, kGlyph), line({26, 19.2}, {21.6, 25.1}, kGlyph));
}

// Character codes: a key cap with a capital A.
Element asciiGlyph() {
  return group(rect(12, 12, 18, 18).rx(3).strokeWidth(kGlyph), polyline({{16.6, 26}, {21, 15.6}, {25.4, 26}}, kGlyph),
               line({18.3, 22.2}, {23.7, 22.2}, kGlyph));
}

// Base64: three bytes above, the four groups of six bits they become below.
Element base64Glyph() {
  Element s = group();
  for (int i = 0; i < 3; ++i) s.add(line({11.5 + i * 6.7, 16}, {16.7 + i * 6.7, 16}, kGlyph));
  for (int i = 0; i < 4; ++i) s.add(line({11.5 + i * 5.05, 26}, {14.95 + i * 5.05, 26}, kGlyph));
  for (double x : {18.2, 24.9}) s.add(line({x, 18.6}, {x, 23.4}, 0.8));
  return s;
}

// Letter numbers: the number sign.
Element numbersGlyph() {
  return group(line({18.4, 12.5}, {16.6, 29.5}, kGlyph), line({25.4, 12.5}, {23.6, 29.5}, kGlyph),
               line({12.5, 18}, {29.5, 18}, kGlyph), line({12, 24.5}, {29, 24.5}, kGlyph));
}

// Morse: two rows of dots and dashes.
Element morseGlyph() {
  return group(dot({13.5, 17}, 1.5), line({17.5, 17}, {24.5, 17}, 2.2), dot({28.5, 17}, 1.5),
               line({11.5, 25}, {17, 25}, 2.2), dot({21, 25}, 1.5), line({25, 25}, {30.5, 25}, 2.2));
}

// The letter shift: two alphabet rules, the lower one moved along by a step.
Element caesarGlyph() {
  Element s = group(line({11, 14.5}, {31, 14.5}, kGlyph), line({11, 27.5}, {31, 27.5}, kGlyph));
  for (int i = 0; i < 5; ++i) {
    s.add(line({12 + i * 4.5, 14.5}, {12 + i * 4.5, 17}, 1.0));
    s.add(line({14.5 + i * 4, 25}, {14.5 + i * 4, 27.5}, 1.0));
  }
  return s.add(line({16, 21}, {26.5, 21}, kGlyph), polyline({{23.6, 18.6}, {26.5, 21}, {23.6, 23.4}}, kGlyph));
}

// Roman numerals: IV between two rules.
Element romanGlyph() {
  return group(line({11.5, 12.5}, {30.5, 12.5}, 1.0), line({11.5, 29.5}, {30.5, 29.5}, 1.0),
               line({15, 15.5}, {15, 26.5}, kGlyph), polyline({{19.5, 15.5}, {24, 26.5}, {28.5, 15.5}}, kGlyph));
}

// Binary: two rows of bits.
Element binaryGlyph() {
  auto one = [](double x, double cy) {
    return group(line({x, cy - 3.5}, {x, cy + 3.5}, kGlyph), line({x - 1.9, cy - 1.9}, {x, cy - 3.5}, kGlyph));
  };
  auto zero = [](double x, double cy) { return svg::ellipse({x, cy}, 1.9, 3.4).strokeWidth(kGlyph); };
  return group(one(14, 16.5), zero(21, 16.5), one(28, 16.5), zero(14, 25.5), one(21, 25.5), zero(28, 25.5));
}

// A tool not reached yet: a padlock.
Element lockGlyph() {
  return group(svg::path(svg::Path().move({16.8, 20}).v(17.2).arcBy(4.2, 4.2, 0, false, true, {8.4, 0}).v(20))
                   .strokeWidth(kGlyph),
               rect(14, 20, 14, 10).rx(1.6).strokeWidth(kGlyph), dot({kMid, 24.2}, 1.2),
               line({kMid, 24.6}, {kMid, 27}, 1.1));
}

// The plate the tool screen is, drawn at the width of the panel on a phone
// and stretched a little on a tablet: the enamel of the gate, barely rippled
// and glossed, set in the case's walnut with one fine brass inlay, so that
// the frame stays quiet beside the instruments and the keys.
Picture plateSvg() {
  const double w = 320 - kUnit, h = 2 * kUnit, edge = 2.2;
  Picture plate(w, h);
  const svg::Ref base =
      plate.add("base", svg::LinearGradient{.to = {0.3, 1}, .stops = {{0, kEnamelTop}, {1, kEnamelBottom}}});
  const svg::Ref ripple = plate.add("ripple", svg::twoTone({150, 22, 8}, {226, 52, 20}, "0.02 0.05", 3, 51));
  const svg::Ref gloss = plate.add(
      "gloss", svg::RadialGradient{.centre = {0.12, 0.05},
                                   .radius = 0.8,
                                   .stops = {{0, svg::Rgb{255, 236, 220}, 0.07}, {1, svg::Rgb{255, 236, 220}, 0}}});
  const svg::Ref wood = plate.add("wood", svg::woodFilter({16, 10, 7}, {52, 33, 22}, 53));
  const svg::Ref grain = plate.add("grain", svg::grainFilter(0.035, 52));
  plate.draw(group(rect(0, 0, w, h).filter(wood).fill("#000"), rect(edge, edge, w - 2 * edge, h - 2 * edge).fill(base),
                   rect(edge, edge, w - 2 * edge, h - 2 * edge).filter(ripple).fill("#000").opacity(0.08),
                   rect(edge, edge, w - 2 * edge, h - 2 * edge).fill(gloss),
                   rect(edge - 0.3, edge - 0.3, w - 2 * edge + 0.6, h - 2 * edge + 0.6)
                       .fill("none")
                       .stroke(svg::Rgb{176, 142, 84}, 0.6)
                       .opacity(0.55),
                   band(0, 0, w, 0.5, {255, 220, 170}, 0.2), band(0, h - 0.6, w, 0.6, {0, 0, 0}, 0.6))
                 .filter(grain));
  return plate;
}

// A window of the plate, drawn at 320 points and stretched to its line:
// smoked glass set into the enamel, its upper edge in the enamel's shadow,
// its lower lip catching the lamp, and a faint reflection across it. Mist
// lettering reads on it at well over 4.5:1. The input's window is a shade
// lighter, with a rule to write on.
Picture windowSvg(bool input) {
  const double w = 320, h = kUnit, l = 6, r = w - 6, t = 5, b = h - 5;
  Picture glass(w, h);
  const svg::Ref smoke =
      glass.add("smoke", svg::LinearGradient{.to = {0, 1},
                                             .stops = {{0, input ? svg::Rgb{8, 30, 42} : svg::Rgb{2, 14, 22}},
                                                       {1, input ? svg::Rgb{14, 44, 60} : svg::Rgb{6, 26, 38}}}});
  const svg::Ref sheen = glass.add("sheen", svg::LinearGradient{.to = {1, 0.4},
                                                                .stops = {{0, svg::Rgb{255, 255, 255}, 0.1},
                                                                          {0.35, svg::Rgb{255, 255, 255}, 0.02},
                                                                          {1, svg::Rgb{255, 255, 255}, 0}}});
  glass.draw(rect(l - 1, t - 1, r - l + 2, b - t + 2).rx(3).fill(svg::Rgb{60, 10, 2}).opacity(0.8));
  glass.draw(rect(l, t, r - l, b - t).rx(2.4).fill(smoke));
  glass.draw(rect(l, t, r - l, b - t).rx(2.4).fill(sheen));
  glass.draw(band(l + 2, t, r - l - 4, 1.2, {0, 0, 0}, 0.5));
  glass.draw(band(l + 2, b + 0.4, r - l - 4, 0.7, {255, 200, 170}, 0.35));
  if (input) glass.draw(band(l + 9, b - 8, r - l - 18, 0.5, palette::mist, 0.28));
  return glass;
}

// Behind the key box: a small brass-rimmed well of the same glass, where the
// letter shift's key is set.
Picture keyWellSvg() {
  Picture well(kUnit, kUnit);
  const svg::Ref rim = well.add("rim", brass());
  const svg::Ref smoke = well.add(
      "smoke", svg::LinearGradient{.to = {0, 1}, .stops = {{0, svg::Rgb{2, 14, 22}}, {1, svg::Rgb{8, 30, 42}}}});
  well.draw(rect(4, 5, kUnit - 8, kUnit - 10).rx(3.4).fill(rim));
  well.draw(rect(5.6, 6.6, kUnit - 11.2, kUnit - 13.2).rx(2.4).fill(smoke));
  well.draw(band(6.6, 6.6, kUnit - 13.2, 1, {0, 0, 0}, 0.5));
  return well;
}

// The key box itself: four brass corners framing the key.
Picture keyFrameSvg() {
  const double l = 8, r = kUnit - 8, t = 9, b = kUnit - 9, arm = 5;
  Picture frame(kUnit, kUnit);
  frame.draw(
      group(polyline({{l, t + arm}, {l, t}, {l + arm, t}}, 1.1), polyline({{r - arm, t}, {r, t}, {r, t + arm}}, 1.1),
            polyline({{r, b - arm}, {r, b}, {r - arm, b}}, 1.1), polyline({{l + arm, b}, {l, b}, {l, b - arm}}, 1.1))
          .colour({226, 196, 132})
          .stroke("currentColor")
          .fill("none")
          .round());
  return frame;
}

}  // namespace

std::vector<Recipe> toolsPanelPictures() {
  struct ToolIcon {
    std::string_view id;
    Element glyph;
  };
  const ToolIcon tools[] = {
      {"hex", hexGlyph()},     {"ascii", asciiGlyph()},   {"base64", base64Glyph()},       {"numbers", numbersGlyph()},
      {"morse", morseGlyph()}, {"caesar", caesarGlyph()}, {"roman_numeral", romanGlyph()}, {"binary", binaryGlyph()}};
  std::vector<Recipe> all;
  int seed = 100;
  for (const ToolIcon& t : tools) {
    const std::string stem = svg::cat("images/", t.id);
    all.push_back(picture(stem + "_off.png", iconSvg(t.glyph, Face::Rest, seed)));
    all.push_back(picture(stem + "_on.png", iconSvg(t.glyph, Face::Chosen, seed)));
    seed += 2;
  }
  all.push_back(picture("images/tbd_off.png", iconSvg(lockGlyph(), Face::Locked, seed)));
  all.push_back(picture("images/tool_plate.png", plateSvg()));
  all.push_back(picture("images/tool_window.png", windowSvg(false)));
  all.push_back(picture("images/decode_overlay.png", windowSvg(true)));
  all.push_back(picture("images/caesar_overlay.png", keyWellSvg()));
  all.push_back(picture("images/clear_block.png", keyFrameSvg()));
  return all;
}
