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

// The keys' walnut tray that the bar's glass and its buttons' panes are set
// into: lit along its top edge, shaded along its foot.
void walnutTray(Picture& p, double w, double h, int seed) {
  const svg::Ref wood = p.add("tray", svg::woodFilter({16, 10, 7}, {52, 33, 22}, seed));
  const svg::Ref grain = p.add("grain", svg::grainFilter(0.035, seed + 1));
  p.draw(group(rect(0, 0, w, h).filter(wood).fill("#000"), band(0, 0, w, 0.5, {255, 220, 170}, 0.18),
               band(0, h - 0.5, w, 0.5, {0, 0, 0}, 0.5))
             .filter(grain));
}

// The shade that the tray's lip casts down into a pane of glass set below it.
svg::Ref glassWell(Picture& p, double lip, double shoulder) {
  return p.add("well", svg::LinearGradient{.to = {0, 1},
                                           .stops = {{0, svg::Rgb{0, 0, 0}, lip},
                                                     {0.22, svg::Rgb{0, 0, 0}, shoulder},
                                                     {0.5, svg::Rgb{0, 0, 0}, 0},
                                                     {1, svg::Rgb{0, 0, 0}, 0}}});
}

// The answer bar: a long well of night glass set into the keys' walnut tray,
// so that the bar, the drawer's toggle beside it and the keyboard under it
// read as one piece of furniture. The glass lies a little below the wood: the
// tray's lip shades its top, a cyan hairline of the HUD runs just inside it,
// and the lamp at the upper left catches the wood's top edge, the well's foot
// and a soft sheen on the glass.
Picture barSvg() {
  constexpr double w = 320, h = kUnit, inset = 3.2, radius = 3.6;
  Picture p(w, h);
  walnutTray(p, w, h, 150);
  const double l = inset, t = inset, fw = w - 2 * inset, fh = h - 2 * inset;
  const svg::Ref face =
      p.add("face", gradient(svg::mix(palette::night, palette::steel, 0.2), svg::mix(palette::night, {0, 0, 0}, 0.3)));
  const svg::Ref well = glassWell(p, 0.6, 0.12);
  const svg::Ref sheen = p.add(
      "sheen", svg::RadialGradient{.centre = {0.25, 0.1},
                                   .radius = 0.6,
                                   .stops = {{0, svg::Rgb{255, 255, 255}, 0.05}, {1, svg::Rgb{255, 255, 255}, 0}}});
  p.draw(rect(l, t, fw, fh).rx(radius).fill(face));
  p.draw(rect(l, t, fw, fh).rx(radius).fill(sheen));
  p.draw(rect(l, t, fw, fh).rx(radius).fill(well));
  // The glass's rim: a dark line where it meets the wood, and the lamp's
  // reflection in it, a long soft streak that leans with the light.
  p.draw(rect(l, t, fw, fh).rx(radius).fill("none").stroke(svg::Rgb{0, 0, 0}, 0.8).opacity(0.7));
  p.draw(svg::path(svg::Path().move({l + 18, t + fh * 0.3}).line({l + fw * 0.42, t + fh * 0.18}))
             .fill("none")
             .stroke(palette::mist, 5)
             .cap("round")
             .opacity(0.045)
             .filter(p.add("streak", svg::softBlur(2.5, 0.5))));
  p.draw(band(l + radius, t + 1.6, fw - 2 * radius, 0.5, palette::cyan, 0.32));
  p.draw(band(l + radius, t + fh - 0.5, fw - 2 * radius, 0.5, {255, 220, 170}, 0.16));
  return p;
}

// The title button's plate: a pane of the bar's glass in the same walnut
// tray, a shade lighter, with a shadow on its right edge so that it reads as
// lying over the bar text it slides across.
Picture titlePlateSvg() {
  constexpr double inset = 3.2, radius = 3.6, side = kUnit - 2 * inset;
  Picture p(kUnit, kUnit);
  walnutTray(p, kUnit, kUnit, 152);
  const svg::Ref face =
      p.add("face", gradient(svg::mix(palette::night, palette::steel, 0.3), svg::mix(palette::night, {0, 0, 0}, 0.3)));
  const svg::Ref well = glassWell(p, 0.5, 0.1);
  const svg::Ref shade = p.add("shade", svg::LinearGradient{.stops = {{0.7, "black", 0}, {1, "black", 0.55}}});
  p.draw(rect(inset, inset, side, side).rx(radius).fill(face));
  p.draw(rect(inset, inset, side, side).rx(radius).fill(well));
  p.draw(rect(inset, inset, side, side).rx(radius).fill("none").stroke(svg::Rgb{0, 0, 0}, 0.8).opacity(0.7));
  p.draw(band(inset + radius, inset + 1.6, side - 2 * radius, 0.5, palette::cyan, 0.32));
  p.draw(band(inset + radius, kUnit - inset - 0.5, side - 2 * radius, 0.5, {255, 220, 170}, 0.16));
  p.draw(rect(0, 0, kUnit, kUnit).fill(shade));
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
