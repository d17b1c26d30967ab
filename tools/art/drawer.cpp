// The drawer's pictures: the four tabs of its column, each at rest and marked,
// the house that leads back to the title, and the rule under each level row.
// Tabs are the HUD's steel plates with mist glyphs of the bar's stroke weight;
// the marked tab turns to the panel's dark and its glyph to accent red.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

// A tab at rest: the keys' steel plate, a dark seam on its left where the panel meets it.
std::string restPlate() {
  return svg::cat("<rect width='42' height='42' fill='url(#plate)'/>", band(0, 0, kUnit, 0.5, palette::mist, 0.16),
                  band(0, kUnit - 0.5, kUnit, 0.5, {0, 0, 0}, 0.55), band(0, 0, 0.8, kUnit, {0, 0, 0}, 0.6));
}

// A marked tab: the panel's dark, opened to the left, with a red edge on the right.
std::string markedPlate() {
  return svg::cat("<rect width='42' height='42' fill='url(#plate)'/>",
                  band(kUnit - 1.6, 0, 1.6, kUnit, palette::accentRed, 0.95),
                  band(kUnit - 5, 0, 3.4, kUnit, palette::accentRed, 0.12));
}

// A tab face: its plate, then its glyph in the family's ink and glow.
std::string tabSvg(std::string_view glyph, bool marked) {
  const std::string plateDefs = marked ? gradient("plate", svg::mix(kPanelDark, palette::steel, 0.12), kPanelDark)
                                       : gradient("plate", svg::mix(palette::night, palette::steel, 0.42),
                                                  svg::mix(palette::night, palette::steel, 0.12));
  const std::string ink = documentSvg(kUnit, kUnit, marked ? Ink::Accent : Ink::Night, 1.0, glyph);
  // The glyph's own document is nested whole, so its glow filter keeps its ids.
  return svg::document(kUnit, kUnit, plateDefs, (marked ? markedPlate() : restPlate()) + ink);
}

// The decoders: a cipher disc, an outer ring of letters turning on an inner one.
std::string toolsGlyph() {
  std::string s = circle({kMid, kMid}, 9.5, kGlyph) + circle({kMid, kMid}, 4.2, kGlyph);
  for (int i = 0; i < 12; ++i)
    s += line(onDial(i * 30, 6.4, {kMid, kMid}), onDial(i * 30, i % 3 == 0 ? 8.2 : 7.4, {kMid, kMid}), 1.0);
  return s + dot({kMid, kMid}, 1.1);
}

// The level list: three rows, each a mark and a line.
std::string levelGlyph() {
  std::string s;
  for (double y : {14.5, 21.0, 27.5}) s += dot({14.5, y}, 1.4) + line({19.5, y}, {28.5, y}, kGlyph);
  return s;
}

// The gallery: a viewfinder's four corners around a lens.
std::string screenshotGlyph() {
  const double l = 11.5, r = 30.5, t = 14, b = 28, arm = 4.5;
  return polyline({{l, t + arm}, {l, t}, {l + arm, t}}, kGlyph) +
         polyline({{r - arm, t}, {r, t}, {r, t + arm}}, kGlyph) +
         polyline({{r, b - arm}, {r, b}, {r - arm, b}}, kGlyph) +
         polyline({{l + arm, b}, {l, b}, {l, b - arm}}, kGlyph) + circle({kMid, kMid}, 3.6, kGlyph);
}

// About: a small "i" in a ring.
std::string aboutGlyph() {
  return circle({kMid, kMid}, 9.5, kGlyph) + dot({kMid, 16.6}, 1.25) + line({kMid, 20.2}, {kMid, 26.2}, kGlyph);
}

// The way home, on a chapter's heading row: a house of the glyphs' weight.
std::string houseSvg() {
  const double cx = kMid, base = 16.5;
  const std::string body = polyline({{cx - 8, 10}, {cx, 3.6}, {cx + 8, 10}}, kGlyph) +
                           polyline({{cx - 5.8, 8.6}, {cx - 5.8, base}, {cx + 5.8, base}, {cx + 5.8, 8.6}}, kGlyph) +
                           polyline({{cx - 1.6, base}, {cx - 1.6, 12.2}, {cx + 1.6, 12.2}, {cx + 1.6, base}}, 1.1);
  return documentSvg(kUnit, kUnit / 2, Ink::Night, 1.0, body);
}

// The rule of a level row, drawn at 320 points and stretched to the row: a
// faint steel sheen from the top, and a hairline along the foot that fades at both ends.
std::string dividerSvg() {
  const double w = 320;
  const std::string defs =
      svg::cat("<linearGradient id='fade' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='",
               svg::css(palette::mist), "' stop-opacity='0'/><stop offset='0.5' stop-color='", svg::css(palette::mist),
               "' stop-opacity='0.22'/><stop offset='1' stop-color='", svg::css(palette::mist),
               "' stop-opacity='0'/></linearGradient><linearGradient id='sheen' x1='0' y1='0' x2='0' y2='1'><stop "
               "offset='0' stop-color='",
               svg::css(palette::steel), "' stop-opacity='0.22'/><stop offset='1' stop-color='",
               svg::css(palette::steel), "' stop-opacity='0'/></linearGradient>");
  return svg::document(w, kUnit, defs,
                       svg::cat("<rect width='", w, "' height='", kUnit, "' fill='url(#sheen)'/><rect x='0' y='",
                                kUnit - 0.6, "' width='", w, "' height='0.6' fill='url(#fade)'/>"));
}

}  // namespace

std::vector<Recipe> drawerPictures() {
  struct Tab {
    std::string_view stem;
    std::string glyph;
  };
  const Tab tabs[] = {{"tools", toolsGlyph()},
                      {"levelselect", levelGlyph()},
                      {"screenshot", screenshotGlyph()},
                      {"about", aboutGlyph()}};
  std::vector<Recipe> all;
  for (const Tab& t : tabs) {
    const std::string stem = svg::cat("images/", t.stem);
    all.push_back(picture(stem + "_off.png", kUnit, kUnit, tabSvg(t.glyph, false)));
    all.push_back(picture(stem + "_on.png", kUnit, kUnit, tabSvg(t.glyph, true)));
  }
  all.push_back(picture("images/menu_house.png", kUnit, kUnit / 2, houseSvg()));
  all.push_back(picture("images/divider.png", 320, kUnit, dividerSvg()));
  return all;
}
