// The drawer's pictures: the four tabs of its column, each at rest and marked,
// the house that leads back to the title, and the level list's ledger: the
// walnut strip of a chapter's heading and the ruled paper of a level's line.
// Tabs are enamel caps in the keyboard's walnut tray with mist glyphs of the
// bar's stroke weight; the marked tab sinks to the panel's dark and its glyph
// turns accent red.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

// A tab face: a cell of the keyboard's walnut tray, its cap raised at rest
// and sunk to the panel's dark when marked, with a red edge on its right;
// then its glyph in the family's ink and glow.
Picture tabSvg(const Element& glyph, bool marked, int seed) {
  Picture tab(kUnit, kUnit);
  capInTray(tab, kUnit, kUnit, marked ? Cap::Sunk : Cap::Raised, seed);
  if (marked) tab.draw(band(kUnit - 1.4, 0, 1.4, kUnit, palette::accentRed, 0.9));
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

// The level list is a ledger on the desk. Its rows are drawn at the width
// the list has on a phone (the canvas less the tab column) and stretched a
// little on a tablet.
constexpr double kListWidth = 320 - kUnit;
constexpr svg::Rgb kPaper{240, 238, 232};

// A chapter's heading: a strip of the settings' walnut across the ledger, its
// top edge caught by the lamp at the upper left, shading the paper under it.
// Its lettering and the house are mist, as on the desk.
Picture ledgerHeadingSvg() {
  const double w = kListWidth, h = kUnit;
  Picture p(w, h);
  const svg::Ref wood = p.add("wood", svg::woodFilter({18, 11, 8}, {58, 36, 24}, 61));
  const svg::Ref lamp = p.add("lamp", svg::LinearGradient{.to = {1, 0.3},
                                                          .stops = {{0, svg::Rgb{255, 200, 130}, 0.16},
                                                                    {0.6, svg::Rgb{255, 170, 90}, 0.04},
                                                                    {1, svg::Rgb{255, 170, 90}, 0}}});
  const svg::Ref grain = p.add("grain", svg::grainFilter(0.056, 62));
  p.draw(group(rect(0, 0, w, h).filter(wood).fill("#000"), rect(0, 0, w, h).fill(lamp),
               band(0, 0, w, 0.8, {255, 220, 170}, 0.32), band(0, 0.8, w, 0.6, {0, 0, 0}, 0.25),
               band(0, h - 2.2, w, 1.2, {0, 0, 0}, 0.35), band(0, h - 1, w, 1, {0, 0, 0}, 0.7))
             .filter(grain));
  return p;
}

// A level's line of the ledger: the settings' paper with its fibre, lighter
// towards the lamp, a red double margin rule past the house's column, the
// faint rule of a column for remarks on the right, and a blue-grey rule along
// the foot that the next line's paper meets. Three sheets of fibre take turns
// down the list, so the mottle never repeats row after row; a chapter's first
// line lies in the shadow of the walnut above it.
Picture ledgerRowSvg(int seed, bool underHeading) {
  const double w = kListWidth, h = kUnit, margin = kUnit + 3, remarks = w - 36;
  Picture p(w, h);
  const svg::Ref fibre = p.add("fibre", svg::paperFilter(70 + seed));
  const svg::Ref lamp = p.add("lamp", svg::LinearGradient{.stops = {{0, svg::Rgb{255, 214, 160}, 0.1},
                                                                    {0.55, svg::Rgb{255, 214, 160}, 0},
                                                                    {1, svg::Rgb{60, 40, 20}, 0.07}}});
  const svg::Ref grain = p.add("grain", svg::grainFilter(0.028, 80 + seed));
  const svg::Ref ink = p.add("ink", svg::inkFilter(90 + seed));
  p.draw(group(rect(0, 0, w, h).fill(kPaper),
               rect(0, 0, w, h).fill(svg::Rgb{244, 242, 236}).filter(fibre).opacity(0.45), rect(0, 0, w, h).fill(lamp),
               group(band(margin, 0, 0.7, h, {196, 70, 58}, 0.55), band(margin + 2.4, 0, 0.7, h, {196, 70, 58}, 0.55),
                     band(remarks, 0, 0.6, h, {92, 122, 148}, 0.35), band(0, h - 1.1, w, 0.8, {92, 122, 148}, 0.6))
                   .filter(ink))
             .filter(grain));
  if (underHeading) {
    const svg::Ref shadow = p.add("shadow", svg::LinearGradient{.to = {0, 1},
                                                                .stops = {{0, svg::Rgb{30, 18, 8}, 0.34},
                                                                          {0.12, svg::Rgb{30, 18, 8}, 0.1},
                                                                          {0.3, svg::Rgb{30, 18, 8}, 0}}});
    p.draw(rect(0, 0, w, h).fill(shadow));
  }
  return p;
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
  int seed = 150;
  for (const Tab& t : tabs) {
    const std::string stem = svg::cat("images/", t.stem);
    all.push_back(picture(stem + "_off.png", tabSvg(t.glyph, false, seed)));
    all.push_back(picture(stem + "_on.png", tabSvg(t.glyph, true, seed)));
    seed += 2;
  }
  all.push_back(picture("images/menu_house.png", houseSvg()));
  all.push_back(picture("images/ledger_heading.png", ledgerHeadingSvg()));
  for (int i = 0; i <= 3; ++i)
    all.push_back(picture(svg::cat("images/ledger_row_", i, ".png"), ledgerRowSvg(i, i == 0)));
  return all;
}
