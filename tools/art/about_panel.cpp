// The about panel's pictures. The panel is the drawer's one light page: bands
// and cards of warm paper, so its pictures are night ink on paper, with accent
// red for the distress call and its dialogues, and stone for quiet copy.
// Strokes keep the HUD's weight; lettering is the code face, the promotions'
// names are set in Garamond like the station's plates.
#include "hud_art.hpp"
#include "pictures.hpp"
#include "source_svg.hpp"

namespace {

using namespace art::hud_art;

const svg::Rgb kWhite{255, 255, 255};
// The panel's small print: a steel-grey ink, well over 4.5:1 on its mist and
// white; and the call to another game, a deep red that keeps that contrast
// where the accent red itself falls short of it.
const svg::Rgb kQuietInk = svg::mix(palette::night, palette::stone, 0.3), kCallRed{186, 30, 8};

// `body` drawn in one colour: strokes and fills use currentColor.
Picture inOneInk(double w, double h, svg::Rgb colour, const Element& body) {
  Picture p(w, h);
  p.draw(group(body).colour(colour).stroke("currentColor").fill("none").round());
  return p;
}

// ---- the volume sliders -------------------------------------------------------

// The sheet is cut by a fixed table: left end at 0, middle at 40, right end at
// 80, fill at 124 (each 16 x 35) and the handle at 168 (35 x 35). The groove
// is 5 points high; the left end wears the fill's colour, since the fill
// always starts there.
constexpr double kSheetW = 203, kSheetH = 35, kGroove = 5, kMidY = kSheetH / 2;

Element groove(double x, double w, svg::Rgb colour, double opacity) {
  return band(x, kMidY - kGroove / 2, w, kGroove, colour, opacity);
}
Element grooveEnd(double x, bool leftCap, svg::Rgb colour, double opacity) {
  // A rounded cap on the outer side, flat where the middle meets it.
  const double r = kGroove / 2, inner = leftCap ? x + 16 : x;
  const double capCentre = leftCap ? x + 3.5 : x + 16 - 3.5;
  return svg::path(svg::Path()
                       .move({inner, kMidY - r})
                       .line({capCentre, kMidY - r})
                       .arc(r, r, 0, false, !leftCap, {capCentre, kMidY + r})
                       .line({inner, kMidY + r})
                       .close())
      .fill(colour)
      .fillOpacity(opacity)
      .stroke("none");
}

// The handle: a steel knob with a mist rim, carrying the glyph of its channel.
Element handle(const svg::Ref& knob, const Element& glyph) {
  const double cx = 168 + 17.5, cy = kMidY;
  return group(svg::circle({cx, cy + 0.8}, 12.6).fill(svg::Rgb{0, 0, 0}).fillOpacity(0.18).stroke("none"),
               svg::circle({cx, cy}, 12).fill(knob).stroke(palette::night, 0.8),
               svg::circle({cx, cy}, 10.4).fill("none").stroke(palette::mist, 0.8).strokeOpacity(0.35),
               group(glyph)
                   .transform(svg::translate(cx - 17.5, 0))
                   .colour(palette::mist)
                   .stroke("currentColor")
                   .fill("none")
                   .round());
}

// Music: a pair of quavers under one beam.
Element musicGlyph() {
  return group(line({13.6, 12.2}, {13.6, 21.4}, 1.3), line({21.4, 10.8}, {21.4, 20}, 1.3),
               filledPolygon({{13.6, 12.2}, {21.4, 10.8}, {21.4, 13.1}, {13.6, 14.5}}),
               svg::ellipse({11.9, 21.6}, 2.3, 1.7)
                   .transform(svg::rotate(-20, {11.9, 21.6}))
                   .fill("currentColor")
                   .stroke("none"),
               svg::ellipse({19.7, 20.2}, 2.3, 1.7)
                   .transform(svg::rotate(-20, {19.7, 20.2}))
                   .fill("currentColor")
                   .stroke("none"));
}

// Effects: a click and the ripples it leaves.
Element soundGlyph() {
  return group(dot({12.5, kMidY}, 1.8), svg::path("M16 13.2a6 6 0 0 1 0 8.6").strokeWidth(1.3),
               svg::path("M19.4 10.4a10 10 0 0 1 0 14.2").strokeWidth(1.3),
               svg::path("M22.8 7.8a13.6 13.6 0 0 1 0 19.4").strokeWidth(1.1).strokeOpacity(0.6));
}

Picture sliderSheet(const Element& glyph) {
  const svg::Rgb empty = palette::stone, full = palette::steel;
  Picture sheet(kSheetW, kSheetH);
  const svg::Ref knob =
      sheet.add("knob", svg::RadialGradient{.centre = {0.4, 0.35},
                                            .radius = 0.75,
                                            .stops = {{0, svg::mix(palette::steel, palette::mist, 0.25)},
                                                      {1, svg::mix(palette::night, palette::steel, 0.55)}}});
  sheet.draw(grooveEnd(0, true, full, 1));
  sheet.draw(groove(40, 16, empty, 0.45));
  sheet.draw(grooveEnd(80, false, empty, 0.45));
  sheet.draw(groove(124, 16, full, 1));
  sheet.draw(handle(knob, glyph));
  return sheet;
}

// ---- the social block ---------------------------------------------------------

// A social page's button: a neutral glyph and the page's name in the code
// face, on the menus' enamel; no one's mark. The glyph is a path in the
// button's own points: a speech bubble for the posts, a folded page for the page.
art::SourceSvg socialButton(std::string_view word, std::string_view glyph) {
  return art::sourceSvg("social_button", {{"label", std::string(word)}, {"glyph", std::string(glyph)}});
}
constexpr std::string_view kBubble =
    "M8.8 9 h6.6 a1.6 1.6 0 0 1 1.6 1.6 v4.6 a1.6 1.6 0 0 1 -1.6 1.6 h-3.6 l-2.6 2.4 "
    "v-2.4 h-0.4 a1.6 1.6 0 0 1 -1.6 -1.6 v-4.6 a1.6 1.6 0 0 1 1.6 -1.6 Z";
constexpr std::string_view kPage = "M8.6 8.6 h5.4 l2.8 2.8 v8 h-8.2 Z M14 8.6 v2.8 h2.8 M10.4 14 h4.6 M10.4 16.6 h4.6";

Picture hashtagSvg() {
  Picture tag(91, 17);
  tag.draw(svg::text("#quorvane", {45.5, 12.2}, faces::mono, 9.5, "middle", 0.9).fill(kQuietInk));
  return tag;
}

// Between the social buttons and the hint: not a gap between two cards but a
// rule drawn on the one card, a faint stone line that fades out at both ends.
Picture seamSvg() {
  Picture seam(8, 84);
  const svg::Ref fade = seam.add("fade", svg::LinearGradient{.to = {0, 1},
                                                             .stops = {{0, palette::stone, 0},
                                                                       {0.25, palette::stone, 0.45},
                                                                       {0.75, palette::stone, 0.45},
                                                                       {1, palette::stone, 0}}});
  seam.draw(rect(3.6, 10, 0.8, 64).fill(fade));
  return seam;
}

// The life ring of the distress call: its four bands filled between `outer` and `inner`.
Element lifeRing(Point c, double outer, double inner, double weight, double bandOuter, double bandInner) {
  Element ring = group(circle(c, outer, weight), circle(c, inner, weight));
  for (int q = 0; q < 4; ++q) {
    const double a = 45 + q * 90;
    ring.add(filledPolygon({onDial(a - 16, bandOuter, c), onDial(a + 16, bandOuter, c), onDial(a + 16, bandInner, c),
                            onDial(a - 16, bandInner, c)}));
  }
  return ring;
}

// The distress call: a life ring, its four bands filled, over the word "HINT".
Picture distressSvg(svg::Rgb ink) {
  return inOneInk(
      56, 52, ink,
      group(lifeRing({28, 21}, 14, 7, kGlyph, 13.3, 7.7),
            svg::text("HINT", {28, 47.6}, faces::mono, 9, "middle", 1.8).fill("currentColor").stroke("none")));
}

Picture creditDot(bool full) {
  const Point c{5, 5};
  if (full) return inOneInk(10, 10, palette::accentRed, group(circle(c, 3.9, 1.1), dot(c, 2.6)));
  return inOneInk(10, 10, palette::stone, circle(c, 3.9, 1.1));
}

// ---- the promotions -----------------------------------------------------------

// An app's icon: a rounded plate with its own picture, in 52 points.
void appIcon(Picture& icon, const Element& picture) {
  const svg::Ref plate = icon.add("plate", svg::ClipPath{.shapes = {rect(1, 1, 50, 50).rx(11)}});
  icon.draw(group(picture).clip(plate));
  icon.draw(rect(1, 1, 50, 50).rx(11).fill("none").stroke("black", 0.8).strokeOpacity(0.25));
}

// The other game: an ember lamp over a dark sea, the promotion button's diamond grown into a light.
Picture vorlasseIcon() {
  Picture icon(52, 52);
  const svg::Ref sky = icon.add(
      "sky", gradient(svg::mix(palette::night, {0, 0, 0}, 0.3), svg::mix(palette::night, palette::steel, 0.6)));
  const svg::Ref halo =
      icon.add("halo", svg::RadialGradient{.stops = {{0, palette::ember, 0.55}, {1, palette::ember, 0}}});
  const double cx = 26, cy = 22;
  Element p = group(rect(0, 0, 52, 52).fill(sky), svg::circle({cx, cy}, 15).fill(halo),
                    svg::polygon({{cx, cy - 6.5}, {cx + 6.5, cy}, {cx, cy + 6.5}, {cx - 6.5, cy}})
                        .fill(palette::ember)
                        .fillOpacity(1)
                        .stroke("none"),
                    svg::circle({cx, cy}, 10).fill("none").stroke(palette::mist, 1.1).strokeOpacity(0.7),
                    band(0, 37, 52, 15, {0, 8, 14}, 1));
  for (int i = 0; i < 4; ++i)
    p.add(
        band(18 + i * 2.5 - i * i * 0.6, 39.5 + i * 3, 16 - i * 3.2 + i * i * 1.2, 0.8, palette::ember, 0.5 - i * 0.1));
  appIcon(icon, p);
  return icon;
}

// The companion app: a field notebook, open, a bearing pencilled across it.
Picture companionIcon() {
  Picture icon(52, 52);
  const svg::Ref cover = icon.add("cover", gradient(svg::mix(palette::steel, palette::mist, 0.18), palette::steel));
  Element p = group(rect(0, 0, 52, 52).fill(cover),
                    rect(10, 14, 32, 25).rx(2).fill(palette::mist).fillOpacity(1).stroke("none"),
                    band(25.6, 14, 0.8, 25, palette::stone, 0.8));
  for (int i = 0; i < 4; ++i) p.add(band(13, 19 + i * 4.5, 10, 0.6, palette::stone, 0.6));
  p.add(group(svg::circle({34, 26.5}, 5), svg::line({34, 26.5}, {37.2, 22.6}))
            .stroke(palette::accentRed, 1.2)
            .fill("none")
            .cap("round"));
  appIcon(icon, p);
  return icon;
}

// A promotion's copy: its name, a line that says what it is, and the call.
// The copy and the call are set at a size and in an ink that read on the
// panel's mist at arm's length.
Picture promoCopy(std::string_view name, std::string_view first, std::string_view second, std::string_view call) {
  Picture copy(700 / 4.2, 268 / 4.2);
  copy.draw(svg::text(name, {2, 18}, faces::garamond, 15, "start", 2.6).fill(palette::night));
  copy.draw(svg::text(first, {2, 31.5}, faces::garamond, 10.5, "start").fill(kQuietInk).set("font-style", "italic"));
  copy.draw(svg::text(second, {2, 43}, faces::garamond, 10.5, "start").fill(kQuietInk).set("font-style", "italic"));
  copy.draw(svg::text(call, {2, 57.5}, faces::mono, 9, "start", 0.9).fill(kCallRed));
  return copy;
}

// The shop's button: a plate of the social buttons' night-blue enamel in their
// brass bezel, over a soft shadow on the card, its word in spaced mist.
Picture shopButton() {
  const double w = 66.67, h = 25.78;
  Picture button(w, h);
  const svg::Ref shadow = button.add("shadow", svg::softBlur(1.1, 0.2));
  const svg::Ref bezel = button.add("bezel", svg::enamelBezel(svg::Plate::Long));
  const svg::Ref face = button.add("face", svg::nightEnamel(svg::Plate::Long));
  button.draw(rect(1.6, 1.8, w - 2.6, h - 2.6).rx(4.5).fill(svg::Rgb{0, 0, 0}).opacity(0.35).filter(shadow));
  button.draw(rect(1, 0.6, w - 2.4, h - 2.4).rx(4.5).fill(bezel));
  button.draw(rect(1.4, 1, w - 3.2, h - 3.2).rx(4.2).fill("none").stroke(svg::Rgb{255, 236, 190}, 0.6).opacity(0.5));
  button.draw(rect(2.7, 2.3, w - 5.8, h - 5.8).rx(3.2).fill(svg::Rgb{56, 40, 20}));
  button.draw(rect(3.2, 2.8, w - 6.8, h - 6.8).rx(2.9).fill(face));
  button.draw(svg::text("SHOP", {w / 2 - 0.2, 16.3}, faces::mono, 9.5, "middle", 2.4).fill(palette::mist));
  return button;
}

Picture shopCopy() {
  Picture copy(612 / 4.2, 140 / 4.2);
  copy.draw(svg::text("Prints of the vane card,", {2, 13.5}, faces::garamond, 10.5, "start")
                .fill(kQuietInk)
                .set("font-style", "italic"));
  copy.draw(svg::text("station posters and notebooks.", {2, 26}, faces::garamond, 10.5, "start")
                .fill(kQuietInk)
                .set("font-style", "italic"));
  return copy;
}

// ---- the dialogues on red -----------------------------------------------------

Picture distressCopy() {
  Picture copy(200, 30);
  copy.draw(svg::text("Spend one hint credit?", {100, 12.5}, faces::mono, 10).fill(kWhite));
  copy.draw(svg::text("It comes back a day after.", {100, 24.5}, faces::mono, 7.5).fill(kWhite).fillOpacity(0.8));
  return copy;
}

// Yes is the white key, no its outline: the red strip's two answers.
Picture answerButton(std::string_view word, bool solid) {
  const double w = 44, h = 25.67;
  Picture button(w, h);
  Element frame = rect(0.75, 0.75, w - 1.5, h - 1.5).rx(4);
  if (solid) frame.fill(kWhite).fillOpacity(1).stroke("none");
  else frame.fill("none").stroke(kWhite, 1.2);
  button.draw(frame);
  button.draw(
      svg::text(word, {w / 2, 16.6}, faces::mono, 9.5, "middle", 1.6).fill(solid ? palette::accentRed : kWhite));
  return button;
}

Picture distressError() {
  const double w = 185.33;
  return inOneInk(
      w, 80, kWhite,
      group(lifeRing({w / 2, 14}, 9, 4.5, 1.2, 8.5, 5),
            svg::text("No hint credits left.", {w / 2, 43}, faces::mono, 11).fill("currentColor").stroke("none"),
            svg::text("Each credit comes back a day", {w / 2, 59}, faces::mono, 8)
                .fill("currentColor")
                .fillOpacity(0.85)
                .stroke("none"),
            svg::text("after it was spent.", {w / 2, 70}, faces::mono, 8)
                .fill("currentColor")
                .fillOpacity(0.85)
                .stroke("none")));
}

// The back button held down on red: the menus' back glyph in night ink.
Picture backDownSvg() {
  using art::buttons::kCentre;
  using art::buttons::kRingRadius;
  return inOneInk(70, 70, palette::night,
                  group(rect(8, 8, 54, 54).rx(27).fill(kWhite).fillOpacity(0.25).stroke("none"),
                        circle({kCentre, kCentre}, kRingRadius), line({46, 35}, {24.5, 35}),
                        polyline({{33, 26.5}, {24.5, 35}, {33, 43.5}})));
}

Picture thinkingDot() { return inOneInk(10, 10, palette::stone, dot({5, 5}, 4.4)); }

}  // namespace

std::vector<Recipe> aboutPanelPictures() {
  std::vector<Recipe> all;
  auto add = [&](std::string path, const auto& drawing) { all.push_back(picture(std::move(path), drawing)); };
  add("images/about_slidersheet.png", sliderSheet(musicGlyph()));
  add("images/about_slidersheet2.png", sliderSheet(soundGlyph()));
  add("images/button_twitter.png", socialButton("twitter", kBubble));
  add("images/button_facebook.png", socialButton("facebook", kPage));
  add("images/hashtag.png", hashtagSvg());
  add("images/gradient_vertical.png", seamSvg());
  add("images/distress_black.png", distressSvg(palette::night));
  add("images/distress_red.png", distressSvg(palette::accentRed));
  add("images/distress_full.png", creditDot(true));
  add("images/distress_empty.png", creditDot(false));
  add("images/vorlasse_icon.png", vorlasseIcon());
  add("images/copy_vorlasse.png", promoCopy("VORLASSE", "Every lamp on the coast has", "gone dark. Light them again.",
                                            "PLAY THE OTHER GAME \u203a"));
  add("images/companion_icon.png", companionIcon());
  add("images/expand.png",
      promoCopy("BRENLOW", "The cipher notebook, for", "the codes you meet on the way.", "GET THE NOTEBOOK \u203a"));
  add("images/button_shop.png", shopButton());
  add("images/shop_copy.png", shopCopy());
  add("images/distress_copy.png", distressCopy());
  add("images/distress_y.png", answerButton("YES", true));
  add("images/distress_n.png", answerButton("NO", false));
  add("images/distress_error.png", distressError());
  add("images/distress_back_down.png", backDownSvg());
  add("images/circle_gray.png", thinkingDot());
  return all;
}
