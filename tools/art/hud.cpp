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
std::string plate(double w, double h, svg::Rgb top, svg::Rgb bottom, std::string_view extra = "") {
  return svg::document(
      w, h,
      svg::cat("<linearGradient id='face' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='", svg::css(top),
               "'/><stop offset='1' stop-color='", svg::css(bottom), "'/></linearGradient>"),
      svg::cat("<rect width='", w, "' height='", h, "' fill='url(#face)'/>", extra));
}

std::string hairline(double y, double w, svg::Rgb colour, double opacity, double weight = 0.5) {
  return svg::cat("<rect x='0' y='", y, "' width='", w, "' height='", weight, "' fill='", svg::css(colour),
                  "' fill-opacity='", opacity, "'/>");
}

// The answer bar: night glass with a cyan hairline along its top edge.
std::string barSvg() {
  const double w = 320;
  return plate(w, kUnit, svg::mix(palette::night, palette::steel, 0.18), svg::mix(palette::night, {0, 0, 0}, 0.35),
               hairline(0, w, palette::cyan, 0.45) + hairline(0.5, w, palette::cyan, 0.12, 1.5) +
                   hairline(kUnit - 0.5, w, {0, 0, 0}, 0.6));
}

// The title button's plate: the bar's glass, with a shadow on its right edge
// so it reads as lying over the bar text it slides across.
std::string titlePlateSvg() {
  const std::string shade = svg::cat(
      "<linearGradient id='shade' x1='0' y1='0' x2='1' y2='0'><stop offset='0.78' stop-color='black' "
      "stop-opacity='0'/><stop offset='1' stop-color='black' stop-opacity='0.55'/></linearGradient>");
  return svg::document(
      kUnit, kUnit,
      svg::cat("<linearGradient id='face' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='",
               svg::css(svg::mix(palette::night, palette::steel, 0.3)), "'/><stop offset='1' stop-color='",
               svg::css(svg::mix(palette::night, {0, 0, 0}, 0.3)), "'/></linearGradient>", shade),
      svg::cat("<rect width='42' height='42' fill='url(#face)'/><rect width='42' height='42' fill='url(#shade)'/>",
               hairline(0, kUnit, palette::cyan, 0.45),
               "<rect x='41.2' y='0' width='0.8' height='42' fill='black' fill-opacity='0.5'/>"));
}

// A key: a steel plate a little lighter than the bar, lit along its top.
std::string keySvg() {
  return plate(kUnit, kUnit, svg::mix(palette::night, palette::steel, 0.42),
               svg::mix(palette::night, palette::steel, 0.12),
               hairline(0, kUnit, palette::mist, 0.16) + hairline(kUnit - 0.5, kUnit, {0, 0, 0}, 0.55));
}

// The submit key: opaque night with a red line along its foot.
std::string submitKeySvg() {
  const std::string glow =
      svg::cat("<linearGradient id='warm' x1='0' y1='0' x2='0' y2='1'><stop offset='0.55' stop-color='",
               svg::css(palette::accentRed), "' stop-opacity='0'/><stop offset='1' stop-color='",
               svg::css(palette::accentRed), "' stop-opacity='0.22'/></linearGradient>");
  return svg::document(
      kUnit, kUnit, glow,
      svg::cat("<rect width='42' height='42' fill='", svg::css(svg::mix(palette::night, {0, 0, 0}, 0.25)),
               "'/><rect width='42' height='42' fill='url(#warm)'/>", hairline(0, kUnit, palette::mist, 0.16),
               hairline(kUnit - 2, kUnit, palette::accentRed, 0.95, 1.2)));
}

// A chevron whose wings lie `lean` of their half-width behind its point: 1
// points one way, -1 the other, 0 is a flat stroke half way through the turn.
std::string chevron(Point centre, double halfWidth, double halfHeight, double lean, bool horizontal) {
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
std::string titleArrow(double lean, Ink ink) {
  return documentSvg(50, 50, ink, 1.2, chevron({25, 25}, 3.6, 6.5, lean, true));
}

// The tool arrow points up, to the drawer under the bar, and turns down while raised.
std::string toolArrow(double lean) {
  return documentSvg(20, 20, Ink::Night, 0.9, chevron({10, 10}, 2.6, 5.2, lean, false));
}

// The new-tool mark: a small solid arrowhead, drawn pointing right and turned up by the HUD.
std::string newToolMark() {
  return documentSvg(11, 11, Ink::Accent, 0.8, art::buttons::filledPolygon({{3.2, 2}, {8.4, 5.5}, {3.2, 9}}));
}

// Shift: a hollow arrow standing on a short bar. White, so the HUD tints it.
std::string shiftGlyph() {
  const double cx = kWideKey / 2, top = 13.5;
  std::string body = polyline({{cx, top},
                               {cx + 7, top + 7.5},
                               {cx + 3.4, top + 7.5},
                               {cx + 3.4, top + 13},
                               {cx - 3.4, top + 13},
                               {cx - 3.4, top + 7.5},
                               {cx - 7, top + 7.5},
                               {cx, top}},
                              kGlyph) +
                     line({cx - 3.4, top + 15.8}, {cx + 3.4, top + 15.8}, kGlyph);
  return svg::document(
      kWideKey, kUnit, "",
      svg::cat("<g stroke='white' fill='none' stroke-linejoin='round' stroke-linecap='round'>", body, "</g>"));
}

// Backspace: a tag pointing left with a cross in it.
std::string backspaceGlyph() {
  const double cx = kWideKey / 2 + 1.5, cy = kUnit / 2;
  std::string body = polyline({{cx - 12, cy},
                               {cx - 6, cy - 6.5},
                               {cx + 8.5, cy - 6.5},
                               {cx + 8.5, cy + 6.5},
                               {cx - 6, cy + 6.5},
                               {cx - 12, cy}},
                              kGlyph) +
                     line({cx - 2, cy - 2.8}, {cx + 3.6, cy + 2.8}, kGlyph) +
                     line({cx + 3.6, cy - 2.8}, {cx - 2, cy + 2.8}, kGlyph);
  return documentSvg(kWideKey, kUnit, Ink::Night, 1.2, body);
}

// The clear button: a small ring with a cross, as light as the bar text.
std::string clearGlyph() {
  std::string body = art::buttons::circle({8.5, 8.5}, 6.2, 1.1) + line({6.2, 6.2}, {10.8, 10.8}, 1.1) +
                     line({10.8, 6.2}, {6.2, 10.8}, 1.1);
  return documentSvg(17, 17, Ink::Night, 0.7, body);
}

}  // namespace

std::vector<Recipe> hudPictures() {
  std::vector<Recipe> all;
  all.push_back(picture("images/brown_box.png", 320, kUnit, barSvg()));
  all.push_back(picture("images/button_with_shadow.png", kUnit, kUnit, titlePlateSvg()));
  all.push_back(picture("images/white_block.png", kUnit, kUnit, keySvg()));
  all.push_back(picture("images/white_block_2.png", kUnit, kUnit, submitKeySvg()));
  all.push_back(picture("images/upper.png", kWideKey, kUnit, shiftGlyph()));
  all.push_back(picture("images/backspace.png", kWideKey, kUnit, backspaceGlyph()));
  all.push_back(picture("images/delete.png", 17, 17, clearGlyph()));
  all.push_back(picture("images/red_arrow.png", 11, 11, newToolMark()));
  all.push_back(picture("images/arrow_title_bar_red.png", 50, 50, titleArrow(1, Ink::Accent)));
  for (int n = 1; n <= 12; ++n)
    all.push_back(picture("images/sprites/titlebar/" + std::to_string(n) + ".png", 50, 50,
                          titleArrow(leanOf(n, 12), Ink::Night)));
  for (int n = 1; n <= 17; ++n)
    all.push_back(picture("images/sprites/menu/" + std::to_string(n) + ".png", 20, 20, toolArrow(leanOf(n, 17))));
  return all;
}
