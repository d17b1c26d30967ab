// The controls of the title's overlays: the two volume sliders, the share
// buttons, the three doors in the settings' band, the rating page's buttons,
// the credits' two links and the banners of the maker's other apps.
//
// Buttons for outside services carry neutral glyphs or words, never anyone's
// mark. Every round button is one enamel disc in a brass bezel, so that it
// reads on the settings' light sheet and on the walnut rail alike.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

using namespace svg;

struct Box {
  double x, y, w, h;
};

// ---- sliders --------------------------------------------------------------

// One sheet of 203 x 35: the bar's left end (x 0), middle (40), right end
// (80), the fill (124) and the handle (168, 35 wide). The middle and the fill
// are stretched across, so they are the same in every column, and run on
// past their frames into the gaps, so that the edge of a frame never blends
// with the clear sheet beside it. The slider tucks them one point under the
// ends.
constexpr double kTrackTop = 16, kTrackHeight = 3;
constexpr Rgb kTrackEmpty = {178, 184, 188};

// A note for music, a speaker for the sounds: the handle says which volume it holds.
Element musicGlyph() {
  return group(ellipse({183.3, 21.6}, 2.7, 2).transform(rotate(-22, {183.3, 21.6})).fill("currentColor").stroke("none"),
               path("M185.8 21 V11 C186.3 13.6 189.6 14.2 189.4 17.4"));
}

Element soundGlyph() {
  return group(polygon({{179.4, 15.6}, {181.9, 15.6}, {185.4, 12.4}, {185.4, 22.6}, {181.9, 19.4}, {179.4, 19.4}})
                   .fill("currentColor")
                   .strokeWidth(0.6),
               path("M188 15.2 A3.2 3.2 0 0 1 188 19.8"), path("M190.3 13 A6.2 6.2 0 0 1 190.3 22"));
}

Picture sliderSheet(const Element& glyph) {
  const Rgb filled = palette::steel;
  Picture sheet(203, 35);
  const Ref lift = sheet.add(
      "lift",
      Filter{.steps = {blur(1.1).set("in", "SourceAlpha"), Element("feOffset").set("dy", 0.8),
                       Element("feComponentTransfer").add(Element("feFuncA").set("type", "linear").set("slope", 0.3)),
                       merge({"", "SourceGraphic"})},
             .region = Region{-0.3, -0.3, 1.6, 1.6}});
  // Where an end meets the stretched part tucked under it, the end carries on
  // only inside the bar's edges: it closes any gap, and doubles no soft edge.
  sheet.draw(path("M15 16 H6.5 A1.5 1.5 0 0 0 6.5 19 H15 Z").fill(filled));
  sheet.draw(rect(14, kTrackTop + 0.6, 6, kTrackHeight - 1.2).fill(filled));
  sheet.draw(rect(36, kTrackTop, 24, kTrackHeight).fill(kTrackEmpty));
  sheet.draw(path("M81 16 H89.5 A1.5 1.5 0 0 1 89.5 19 H81 Z").fill(kTrackEmpty));
  sheet.draw(rect(76, kTrackTop + 0.6, 6, kTrackHeight - 1.2).fill(kTrackEmpty));
  sheet.draw(rect(120, kTrackTop, 24, kTrackHeight).fill(filled));
  sheet.draw(group(svg::circle({185.5, 17.5}, 12).fill("rgb(250,250,249)").stroke(filled, 1.4)).filter(lift));
  sheet.draw(group(glyph).colour(filled).stroke("currentColor").fill("none").strokeWidth(1.3).round());
  return sheet;
}

// ---- the settings' sheet --------------------------------------------------

// A hairline that fades towards the edges, broken by a small ring at its middle.
Picture dividerSvg() {
  Picture divider(320, 20);
  const Ref fade = divider.add("fade", LinearGradient{.stops = {{0, palette::night, 0},
                                                                {0.3, palette::night, 0.32},
                                                                {0.7, palette::night, 0.32},
                                                                {1, palette::night, 0}}});
  divider.draw(rect(14, 9.6, 137, 0.8).fill(fade));
  divider.draw(rect(169, 9.6, 137, 0.8).fill(fade));
  divider.draw(svg::circle({160, 10}, 3).fill("none").stroke(palette::night, 0.9).strokeOpacity(0.45));
  return divider;
}

// A button of the settings and its pages: a disc of the chapter plates'
// night-blue enamel in a brass bezel, glossed by the lamp at the upper left
// and lying on a soft shadow, its glyph in mist. Drawn on the icons' grid of
// 70, so that every glyph keeps the family's stroke.
Picture discSvg(double size, const Element& glyph) {
  constexpr Point c{kCentre, kCentre - 0.8};
  Picture disc(size, size);
  const Ref shadow = disc.add("shadow", softBlur(1.2, 0.2));
  const Ref bezel = disc.add("bezel", enamelBezel(Plate::Round));
  const Ref face = disc.add("face", nightEnamel(Plate::Round));
  const Ref gloss = disc.add(
      "gloss", LinearGradient{.to = {0.4, 1}, .stops = {{0, Rgb{255, 255, 255}, 0.14}, {1, Rgb{255, 255, 255}, 0}}});
  disc.draw(group(svg::circle({c.x + 1, c.y + 1.6}, 31).fill(Rgb{0, 0, 0}).opacity(0.5).filter(shadow),
                  svg::circle(c, 31).fill(bezel),
                  svg::circle(c, 30.5).fill("none").stroke(Rgb{255, 236, 190}, 0.6).opacity(0.45),
                  svg::circle(c, 28.2).fill(Rgb{60, 44, 22}), svg::circle(c, 27.6).fill(face),
                  ellipse({c.x - 5, c.y - 11}, 18, 11.5).fill(gloss),
                  group(glyph).colour(palette::mist).stroke("currentColor").fill("none").round())
                .transform(scale(size / kGrid)));
  return disc;
}

// Two friends side by side.
Element friendsGlyph() {
  return group(buttons::circle({27, 29.5}, 4.6), buttons::circle({43, 29.5}, 4.6),
               path("M18.5 47.5 A8.5 8.5 0 0 1 35.5 47.5").strokeWidth(kStroke),
               path("M34.5 47.5 A8.5 8.5 0 0 1 51.5 47.5").strokeWidth(kStroke));
}

// The mark a short public message is tagged with.
Element hashGlyph() {
  return group(buttons::line({31, 21.5}, {28, 48.5}), buttons::line({43, 21.5}, {40, 48.5}),
               buttons::line({21.5, 30.5}, {49.5, 30.5}), buttons::line({20.5, 39.5}, {48.5, 39.5}));
}

Element envelopeGlyph() {
  return group(rect(20, 25, 30, 20).rx(2.5).strokeWidth(kStroke),
               buttons::polyline({{21.2, 26.4}, {35, 36.6}, {48.8, 26.4}}));
}

Element bubbleGlyph() {
  return group(path("M26 22 H44 A7 7 0 0 1 51 29 V36 A7 7 0 0 1 44 43 H32 L25 49.5 V43 A7 7 0 0 1 19 36 V29 "
                    "A7 7 0 0 1 26 22 Z")
                   .strokeWidth(kStroke),
               dot({28, 32.5}, 1.8), dot({35, 32.5}, 1.8), dot({42, 32.5}, 1.8));
}

// ---- doors in the settings' band --------------------------------------------

// A heading over two columns, the parts and who played them: a roll of credits.
Element creditsGlyph() {
  Element s = group(buttons::line({29, 24}, {41, 24}));
  for (double y : {32.5, 39.0, 45.5})
    s.add(buttons::line({22.5, y}, {31.5, y}, kFine), buttons::line({37.5, y}, {47.5, y}, kFine));
  return s;
}

Element starGlyph() {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) points.push_back(onDial(i * 36, i % 2 ? 5.8 : 13.5, {kCentre, 36.5}));
  points.push_back(points.front());
  return buttons::polyline(points);
}

Element tilesGlyph() {
  Element s = group();
  for (double x : {24.5, 36.5})
    for (double y : {24.5, 36.5}) s.add(rect(x, y, 9, 9).rx(2).strokeWidth(kStroke));
  return s;
}

// ---- the rating page --------------------------------------------------------

Element heartGlyph() {
  return group(path("M35 47.5 C27 41.5 21.5 37 21.5 30.8 A6.9 6.9 0 0 1 35 28.2 A6.9 6.9 0 0 1 48.5 30.8 "
                    "C48.5 37 43 41.5 35 47.5 Z")
                   .fill(palette::ember)
                   .stroke(palette::ember, 1));
}

// A long button of the same family: a pill of the discs' enamel in their
// brass bezel, over a soft shadow, with `body` inked in mist on it.
Picture pillSvg(double width, double height, Box pill, const Element& body) {
  Picture p(width, height);
  const double r = pill.h / 2;
  const Ref shadow = p.add("shadow", softBlur(1.2, 0.2));
  const Ref bezel = p.add("bezel", enamelBezel(Plate::Long));
  const Ref face = p.add("face", nightEnamel(Plate::Long));
  const Ref gloss =
      p.add("gloss",
            LinearGradient{
                .to = {0, 1},
                .stops = {{0, Rgb{255, 255, 255}, 0.14}, {0.5, Rgb{255, 255, 255}, 0.02}, {1, Rgb{255, 255, 255}, 0}}});
  auto shape = [&](double inset) {
    return rect(pill.x + inset, pill.y + inset, pill.w - 2 * inset, pill.h - 2 * inset).rx(r - inset);
  };
  p.draw(rect(pill.x + 0.6, pill.y + 1.4, pill.w, pill.h).rx(r).fill(Rgb{0, 0, 0}).opacity(0.5).filter(shadow));
  p.draw(group(shape(0).fill(bezel), shape(0.4).fill("none").stroke(Rgb{255, 236, 190}, 0.6).opacity(0.5),
               shape(1.6).fill(Rgb{56, 40, 20}), shape(2.1).fill(face), shape(2.1).fill(gloss)));
  p.draw(inked(p, Ink::Night, 0.5, body));
  return p;
}

Element writeBody() {
  return group(rect(13, 18.4, 15, 11).rx(1.5).strokeWidth(1.1),
               buttons::polyline({{13.9, 19.4}, {20.5, 24.4}, {27.1, 19.4}}, 1.1),
               words("write to us", {65, 27.3}, faces::mono, 9, 0));
}

// ---- the credits' links -------------------------------------------------------

Element linkBody(std::string_view caption) { return words(caption, {51.43, 14.6}, faces::mono, 9, 0.3); }

// ---- the maker's other apps ---------------------------------------------------

// A plate with the app's emblem at the left, its name and a line under it,
// and the download mark at the right.
Element banner(const Element& emblem, std::string_view name, std::string_view note) {
  return group(rect(1, 5, 258, 50).rx(5).strokeWidth(1).opacity(0.75), emblem,
               words(name, {62, 31.5}, faces::mono, 17, 5.2, "start"),
               words(note, {62.5, 45}, faces::mono, 8, 1.8, "start").opacity(0.7),
               buttons::line({231, 18}, {231, 35}, 1.6),
               buttons::polyline({{225, 29.5}, {231, 35.5}, {237, 29.5}}, 1.6),
               buttons::line({223, 41.5}, {239, 41.5}, 1.6), buttons::line({208, 14}, {208, 46}, 0.8).opacity(0.35));
}

// The other game's emblem: the ring and the warm diamond of the title's promotion button.
Element vorlasseEmblem() {
  return group(buttons::circle({32, 30}, 13, 1.6), polygon({{32, 23.6}, {38.4, 30}, {32, 36.4}, {25.6, 30}})
                                                       .fill(palette::ember)
                                                       .stroke(palette::ember, 0.6)
                                                       .join("round"));
}

// The companion app's: a ringed notebook with a line of code marks.
Element brenlowEmblem() {
  return group(rect(23, 16.5, 19, 27).rx(2).strokeWidth(1.5), buttons::line({27.5, 16.5}, {27.5, 43.5}, 0.9),
               buttons::line({31, 23.5}, {38.5, 23.5}, 1.3), buttons::line({31, 28.5}, {33, 28.5}, 1.3),
               buttons::line({35.5, 28.5}, {38.5, 28.5}, 1.3), buttons::line({31, 33.5}, {36, 33.5}, 1.3));
}

}  // namespace

std::vector<Recipe> overlayControls() {
  std::vector<Recipe> all = {
      picture("images/slidersheet.png", sliderSheet(musicGlyph())),
      picture("images/slidersheet2.png", sliderSheet(soundGlyph())),
      picture("images/divider3.png", dividerSvg()),
      picture("images/btnfb.png", discSvg(50, friendsGlyph())),
      picture("images/btntwitter.png", discSvg(50, hashGlyph())),
      picture("images/btnemail.png", discSvg(50, envelopeGlyph())),
      picture("images/btnsms.png", discSvg(50, bubbleGlyph())),
      picture("images/btncredits.png", discSvg(50, creditsGlyph())),
      picture("images/btnrate.png", discSvg(50, starGlyph())),
      picture("images/btnmore.png", discSvg(50, tilesGlyph())),
      picture("images/btnheart.png", discSvg(40, heartGlyph())),
      picture("images/email_button.png", pillSvg(103, 48, {1.5, 9, 100, 30}, writeBody())),
      picture("images/attributions.png", pillSvg(102.86, 22.86, {1, 0.6, 100.86, 20.8}, linkBody("attributions"))),
      picture("images/privacy_policy.png", pillSvg(102.86, 22.86, {1, 0.6, 100.86, 20.8}, linkBody("privacy policy"))),
      picture("images/dl_vorlasse.png",
              documentSvg(260, 60, Ink::Print, 0, banner(vorlasseEmblem(), "VORLASSE", "download"))),
      picture("images/dl_brenlow.png",
              documentSvg(260, 60, Ink::Night, 0.8, banner(brenlowEmblem(), "BRENLOW", "the cipher notebook"))),
  };
  return all;
}

}  // namespace art::buttons
