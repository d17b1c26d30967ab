// The HUD's pictures: the bar and its plates, the keys, the two bar arrows
// and their turning frames, and the small marks of the keyboard. The HUD
// stands over every level, so it is quiet: night plates, hairline edges,
// mist strokes of one weight with the family's cyan glow.
#include <cmath>
#include <numbers>

#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

constexpr double kWideKey = 41.28;  // shift and backspace: 1.29 key widths of 32 points

// A plate with a vertical gradient and hairlines that survive being stretched
// sideways: the bar, the keys and the buttons are all drawn from it.
Picture plate(double w, double h, svg::Rgb top, svg::Rgb bottom, const Element& extra) {
  Picture p(w, h);
  p.draw(rect(0, 0, w, h).fill(p.add("face", gradient(top, bottom))));
  p.draw(extra);
  return p;
}

// The answer bar: night glass with a cyan hairline along its top edge.
Picture barSvg() {
  const double w = 320;
  return plate(w, kUnit, svg::mix(palette::night, palette::steel, 0.18), svg::mix(palette::night, {0, 0, 0}, 0.35),
               group(band(0, 0, w, 0.5, palette::cyan, 0.45), band(0, 0.5, w, 1.5, palette::cyan, 0.12),
                     band(0, kUnit - 0.5, w, 0.5, {0, 0, 0}, 0.6)));
}

// The title button's plate: the bar's glass, with a shadow on its right edge
// so it reads as lying over the bar text it slides across.
Picture titlePlateSvg() {
  Picture p(kUnit, kUnit);
  const svg::Ref face =
      p.add("face", gradient(svg::mix(palette::night, palette::steel, 0.3), svg::mix(palette::night, {0, 0, 0}, 0.3)));
  const svg::Ref shade = p.add("shade", svg::LinearGradient{.stops = {{0.78, "black", 0}, {1, "black", 0.55}}});
  p.draw(rect(0, 0, kUnit, kUnit).fill(face));
  p.draw(rect(0, 0, kUnit, kUnit).fill(shade));
  p.draw(band(0, 0, kUnit, 0.5, palette::cyan, 0.45));
  p.draw(rect(41.2, 0, 0.8, kUnit).fill("black").fillOpacity(0.5));
  return p;
}

// A key: a raised enamel cap in its cell of the walnut tray. The same cell
// is the drawer's toggle at the bar's end and, stretched, the tab column's
// filler, so the column reads as the keyboard's wood.
Picture keySvg() {
  Picture p(kUnit, kUnit);
  capInTray(p, kUnit, kUnit, Cap::Raised, 140);
  return p;
}

// The submit key: a cap sunk into the tray, the panel's dark, with a red line
// along its foot; its red word keeps 4.5:1 on the dark.
Picture submitKeySvg() {
  Picture p(kUnit, kUnit);
  capInTray(p, kUnit, kUnit, Cap::Sunk, 142);
  p.draw(band(4.6, kUnit - 4.4, kUnit - 9.2, 1, palette::accentRed, 0.9));
  return p;
}

// A chevron whose wings lie `lean` of their half-width behind its point: 1
// points one way, -1 the other, 0 is a flat stroke half way through the turn.
Element chevron(Point centre, double halfWidth, double halfHeight, double lean, bool horizontal) {
  const double a = halfWidth * lean;
  if (horizontal)
    return polyline(
        {{centre.x - a, centre.y - halfHeight}, {centre.x + a, centre.y}, {centre.x - a, centre.y + halfHeight}},
        kGlyph);
  return polyline(
      {{centre.x - halfHeight, centre.y + a}, {centre.x, centre.y - a}, {centre.x + halfHeight, centre.y + a}}, kGlyph);
}

// The lean of frame n of count: a cosine turn from 1 to -1.
double leanOf(int n, int count) { return std::cos(std::numbers::pi * (n - 1) / (count - 1)); }

// The title arrow points right, to the title waiting off the left of the bar,
// and turns to point back once the title is in.
Picture titleArrow(double lean, Ink ink) {
  return documentSvg(50, 50, ink, 1.2, chevron({25, 25}, 3.6, 6.5, lean, true));
}

// The tool arrow points up, to the drawer under the bar, and turns down while raised.
Picture toolArrow(double lean) {
  return documentSvg(20, 20, Ink::Night, 0.9, chevron({10, 10}, 2.6, 5.2, lean, false));
}

// The new-tool mark: a small solid arrowhead, drawn pointing right and turned up by the HUD.
// The new tool's mark: the accent arrow in a glow of its own red, which fills its
// square, so that the pulse reads from across the bar.
Picture newToolMark() {
  Picture mark(11, 11);
  const svg::Ref glow = mark.add("glow", svg::RadialGradient{.stops = {{0, palette::accentRed, 0.6},
                                                                       {0.55, palette::accentRed, 0.28},
                                                                       {1, palette::accentRed, 0}}});
  mark.draw(svg::circle({5.5, 5.5}, 5.5).fill(glow).stroke("none"));
  mark.draw(inked(mark, Ink::Accent, 0.8, filledPolygon({{3, 1.6}, {8.8, 5.5}, {3, 9.4}})));
  return mark;
}

// Shift: a hollow arrow standing on a short bar. White, so the HUD tints it.
Picture shiftGlyph() {
  const double cx = kWideKey / 2, top = 13.5;
  Picture p(kWideKey, kUnit);
  p.draw(group(polyline({{cx, top},
                         {cx + 7, top + 7.5},
                         {cx + 3.4, top + 7.5},
                         {cx + 3.4, top + 13},
                         {cx - 3.4, top + 13},
                         {cx - 3.4, top + 7.5},
                         {cx - 7, top + 7.5},
                         {cx, top}},
                        kGlyph),
               line({cx - 3.4, top + 15.8}, {cx + 3.4, top + 15.8}, kGlyph))
             .stroke("white")
             .fill("none")
             .round());
  return p;
}

// Backspace: a tag pointing left with a cross in it.
Picture backspaceGlyph() {
  const double cx = kWideKey / 2 + 1.5, cy = kUnit / 2;
  return documentSvg(kWideKey, kUnit, Ink::Night, 1.2,
                     group(polyline({{cx - 12, cy},
                                     {cx - 6, cy - 6.5},
                                     {cx + 8.5, cy - 6.5},
                                     {cx + 8.5, cy + 6.5},
                                     {cx - 6, cy + 6.5},
                                     {cx - 12, cy}},
                                    kGlyph),
                           line({cx - 2, cy - 2.8}, {cx + 3.6, cy + 2.8}, kGlyph),
                           line({cx + 3.6, cy - 2.8}, {cx - 2, cy + 2.8}, kGlyph)));
}

// The clear button: a small ring with a cross, as light as the bar text.
Picture clearGlyph() {
  return documentSvg(
      17, 17, Ink::Night, 0.7,
      group(circle({8.5, 8.5}, 6.2, 1.1), line({6.2, 6.2}, {10.8, 10.8}, 1.1), line({10.8, 6.2}, {6.2, 10.8}, 1.1)));
}

}  // namespace

std::vector<Recipe> hudPictures() {
  std::vector<Recipe> all;
  all.push_back(picture("images/brown_box.png", barSvg()));
  all.push_back(picture("images/button_with_shadow.png", titlePlateSvg()));
  all.push_back(picture("images/white_block.png", keySvg()));
  all.push_back(picture("images/white_block_2.png", submitKeySvg()));
  all.push_back(picture("images/upper.png", shiftGlyph()));
  all.push_back(picture("images/backspace.png", backspaceGlyph()));
  all.push_back(picture("images/delete.png", clearGlyph()));
  all.push_back(picture("images/red_arrow.png", newToolMark()));
  all.push_back(picture("images/arrow_title_bar_red.png", titleArrow(1, Ink::Accent)));
  for (int n = 1; n <= 12; ++n)
    all.push_back(
        picture("images/sprites/titlebar/" + std::to_string(n) + ".png", titleArrow(leanOf(n, 12), Ink::Night)));
  for (int n = 1; n <= 17; ++n)
    all.push_back(picture("images/sprites/menu/" + std::to_string(n) + ".png", toolArrow(leanOf(n, 17))));
  return all;
}
