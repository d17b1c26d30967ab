// The tools panel's pictures: the eight decoder icons at rest and chosen, the
// lock of a tool not yet reached, and the frames of the tool screen's lines.
// Icons are the drawer's steel plates with mist glyphs of the bar's stroke
// weight; a chosen icon turns to the panel's dark, its glyph and foot to accent red.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

enum class Face { Rest, Chosen, Locked };

// An icon: its plate, then its glyph in the family's ink and glow. Icons stand
// side by side in the strip, so each has a dark seam on its right.
Picture iconSvg(const Element& glyph, Face face) {
  Picture icon(kUnit, kUnit);
  svg::LinearGradient steel;
  Element plate = group();
  switch (face) {
    case Face::Rest:
      steel = gradient(svg::mix(palette::night, palette::steel, 0.42), svg::mix(palette::night, palette::steel, 0.12));
      plate.add(band(0, 0, kUnit, 0.5, palette::mist, 0.16), band(kUnit - 0.8, 0, 0.8, kUnit, {0, 0, 0}, 0.55));
      break;
    case Face::Chosen:
      steel = gradient(svg::mix(kPanelDark, palette::steel, 0.12), kPanelDark);
      plate.add(band(0, kUnit - 1.6, kUnit, 1.6, palette::accentRed, 0.95),
                band(0, kUnit - 5, kUnit, 3.4, palette::accentRed, 0.12),
                band(kUnit - 0.8, 0, 0.8, kUnit, {0, 0, 0}, 0.55));
      break;
    case Face::Locked:
      steel = gradient(svg::mix(palette::night, palette::steel, 0.2), svg::mix(palette::night, {0, 0, 0}, 0.2));
      plate.add(band(0, 0, kUnit, 0.5, palette::mist, 0.08), band(kUnit - 0.8, 0, 0.8, kUnit, {0, 0, 0}, 0.55));
      break;
  }
  icon.draw(rect(0, 0, kUnit, kUnit).fill(icon.add("plate", steel)));
  icon.draw(plate);
  Element ink = inked(icon, face == Face::Chosen ? Ink::Accent : Ink::Night, 1.0, glyph);
  // A lock is quieter than the tools it stands for.
  icon.draw(face == Face::Locked ? group(ink).opacity(0.55) : ink);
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

// The input line's glass, drawn at 320 points and stretched to the line: a
// mist sheen that the line's low alpha turns into a pale pane over the red.
Picture inputGlassSvg() {
  const double w = 320;
  Picture glass(w, kUnit);
  const svg::Ref sheen = glass.add(
      "sheen", svg::LinearGradient{.to = {0, 1}, .stops = {{0, palette::mist, 0.75}, {1, palette::mist, 0.35}}});
  glass.draw(rect(0, 0, w, kUnit).fill(sheen));
  glass.draw(band(0, 0, w, 1, palette::mist, 1));
  glass.draw(band(0, kUnit - 1, w, 1, {0, 0, 0}, 0.6));
  return glass;
}

// Behind the key box: a dark well, so the key reads over the red.
Picture keyWellSvg() {
  Picture well(kUnit, kUnit);
  well.draw(rect(0, 0, kUnit, kUnit)
                .fill(well.add("plate", gradient(kPanelDark, svg::mix(palette::night, palette::steel, 0.3)))));
  well.draw(band(0, kUnit - 1.6, kUnit, 1.6, palette::accentRed, 0.9));
  well.draw(band(kUnit - 0.8, 0, 0.8, kUnit, {0, 0, 0}, 0.6));
  return well;
}

// The key box itself: open in the middle, four mist corners framing the key.
Picture keyFrameSvg() {
  const double l = 8, r = kUnit - 8, t = 9, b = kUnit - 9, arm = 5;
  return documentSvg(
      kUnit, kUnit, Ink::Night, 0.8,
      group(polyline({{l, t + arm}, {l, t}, {l + arm, t}}, 1.1), polyline({{r - arm, t}, {r, t}, {r, t + arm}}, 1.1),
            polyline({{r, b - arm}, {r, b}, {r - arm, b}}, 1.1), polyline({{l + arm, b}, {l, b}, {l, b - arm}}, 1.1)));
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
  for (const ToolIcon& t : tools) {
    const std::string stem = svg::cat("images/", t.id);
    all.push_back(picture(stem + "_off.png", iconSvg(t.glyph, Face::Rest)));
    all.push_back(picture(stem + "_on.png", iconSvg(t.glyph, Face::Chosen)));
  }
  all.push_back(picture("images/tbd_off.png", iconSvg(lockGlyph(), Face::Locked)));
  all.push_back(picture("images/decode_overlay.png", inputGlassSvg()));
  all.push_back(picture("images/caesar_overlay.png", keyWellSvg()));
  all.push_back(picture("images/clear_block.png", keyFrameSvg()));
  return all;
}
