// The drawer's pictures: the four tabs of its column, each at rest and marked,
// the house that leads back to the title, and the rule under each level row.
// Tabs are the HUD's steel plates with mist glyphs of the bar's stroke weight;
// the marked tab turns to the panel's dark and its glyph to accent red.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

// A tab at rest: the keys' steel plate, a dark seam on its left where the panel meets it.
Element restPlate(const svg::Ref& plate) {
  return group(rect(0, 0, kUnit, kUnit).fill(plate), band(0, 0, kUnit, 0.5, palette::mist, 0.16),
               band(0, kUnit - 0.5, kUnit, 0.5, {0, 0, 0}, 0.55), band(0, 0, 0.8, kUnit, {0, 0, 0}, 0.6));
}

// A marked tab: the panel's dark, opened to the left, with a red edge on the right.
Element markedPlate(const svg::Ref& plate) {
  return group(rect(0, 0, kUnit, kUnit).fill(plate), band(kUnit - 1.6, 0, 1.6, kUnit, palette::accentRed, 0.95),
               band(kUnit - 5, 0, 3.4, kUnit, palette::accentRed, 0.12));
}

// A tab face: its plate, then its glyph in the family's ink and glow.
Picture tabSvg(const Element& glyph, bool marked) {
  Picture tab(kUnit, kUnit);
  const svg::Ref plate = tab.add("plate", marked ? gradient(svg::mix(kPanelDark, palette::steel, 0.12), kPanelDark)
                                                 : gradient(svg::mix(palette::night, palette::steel, 0.42),
                                                            svg::mix(palette::night, palette::steel, 0.12)));
  tab.draw(marked ? markedPlate(plate) : restPlate(plate));
  tab.draw(inked(tab, marked ? Ink::Accent : Ink::Night, 1.0, glyph));
  return tab;
}

// The decoders: a cipher disc, an outer ring of letters turning on an inner one.
Element toolsGlyph() {
  Element s = group(circle({kMid, kMid}, 9.5, kGlyph), circle({kMid, kMid}, 4.2, kGlyph));
  for (int i = 0; i < 12; ++i)
    s.add(line(onDial(i * 30, 6.4, {kMid, kMid}), onDial(i * 30, i % 3 == 0 ? 8.2 : 7.4, {kMid, kMid}), 1.0));
  return s.add(dot({kMid, kMid}, 1.1));
}

// The level list: three rows, each a mark and a line.
Element levelGlyph() {
  Element s = group();
  for (double y : {14.5, 21.0, 27.5}) s.add(dot({14.5, y}, 1.4), line({19.5, y}, {28.5, y}, kGlyph));
  return s;
}

// The gallery: a viewfinder's four corners around a lens.
Element screenshotGlyph() {
  const double l = 11.5, r = 30.5, t = 14, b = 28, arm = 4.5;
  return group(polyline({{l, t + arm}, {l, t}, {l + arm, t}}, kGlyph),
               polyline({{r - arm, t}, {r, t}, {r, t + arm}}, kGlyph),
               polyline({{r, b - arm}, {r, b}, {r - arm, b}}, kGlyph),
               polyline({{l + arm, b}, {l, b}, {l, b - arm}}, kGlyph), circle({kMid, kMid}, 3.6, kGlyph));
}

// About: a small "i" in a ring.
Element aboutGlyph() {
  return group(circle({kMid, kMid}, 9.5, kGlyph), dot({kMid, 16.6}, 1.25), line({kMid, 20.2}, {kMid, 26.2}, kGlyph));
}

// The way home, on a chapter's heading row: a house of the glyphs' weight.
Picture houseSvg() {
  const double cx = kMid, base = 16.5;
  return documentSvg(kUnit, kUnit / 2, Ink::Night, 1.0,
                     group(polyline({{cx - 8, 10}, {cx, 3.6}, {cx + 8, 10}}, kGlyph),
                           polyline({{cx - 5.8, 8.6}, {cx - 5.8, base}, {cx + 5.8, base}, {cx + 5.8, 8.6}}, kGlyph),
                           polyline({{cx - 1.6, base}, {cx - 1.6, 12.2}, {cx + 1.6, 12.2}, {cx + 1.6, base}}, 1.1)));
}

// The rule of a level row, drawn at 320 points and stretched to the row: a
// faint steel sheen from the top, and a hairline along the foot that fades at both ends.
Picture dividerSvg() {
  const double w = 320;
  Picture divider(w, kUnit);
  const svg::Ref fade = divider.add(
      "fade", svg::LinearGradient{.stops = {{0, palette::mist, 0}, {0.5, palette::mist, 0.22}, {1, palette::mist, 0}}});
  const svg::Ref sheen = divider.add(
      "sheen", svg::LinearGradient{.to = {0, 1}, .stops = {{0, palette::steel, 0.22}, {1, palette::steel, 0}}});
  divider.draw(rect(0, 0, w, kUnit).fill(sheen));
  divider.draw(rect(0, kUnit - 0.6, w, 0.6).fill(fade));
  return divider;
}

}  // namespace

std::vector<Recipe> drawerPictures() {
  struct Tab {
    std::string_view stem;
    Element glyph;
  };
  const Tab tabs[] = {{"tools", toolsGlyph()},
                      {"levelselect", levelGlyph()},
                      {"screenshot", screenshotGlyph()},
                      {"about", aboutGlyph()}};
  std::vector<Recipe> all;
  for (const Tab& t : tabs) {
    const std::string stem = svg::cat("images/", t.stem);
    all.push_back(picture(stem + "_off.png", tabSvg(t.glyph, false)));
    all.push_back(picture(stem + "_on.png", tabSvg(t.glyph, true)));
  }
  all.push_back(picture("images/menu_house.png", houseSvg()));
  all.push_back(picture("images/divider.png", dividerSvg()));
  return all;
}
