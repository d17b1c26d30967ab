// The about panel's pictures. The panel is the drawer's one light page: mist
// bands and white cards, so its pictures are night ink on paper, with accent
// red for the distress call and its dialogues, and stone for quiet copy.
// Strokes keep the HUD's weight; lettering is the code face, the promotions'
// names are set in Garamond like the station's plates.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

const svg::Rgb kWhite{255, 255, 255};

// `body` drawn in one colour: strokes and fills use currentColor.
std::string inked(double w, double h, svg::Rgb colour, std::string_view body, std::string_view defs = "") {
  return svg::document(
      w, h, defs,
      svg::cat("<g color='", svg::css(colour),
               "' stroke='currentColor' fill='none' stroke-linecap='round' stroke-linejoin='round'>", body, "</g>"));
}

std::string fillAttr(svg::Rgb colour, double opacity = 1) {
  return svg::cat("fill='", svg::css(colour), "' fill-opacity='", opacity, "' stroke='none'");
}

std::string roundedRect(double x, double y, double w, double h, double r, std::string_view attributes) {
  return svg::cat("<rect x='", x, "' y='", y, "' width='", w, "' height='", h, "' rx='", r, "' ", attributes, "/>");
}

// ---- the volume sliders -------------------------------------------------------

// The sheet is cut by a fixed table: left end at 0, middle at 40, right end at
// 80, fill at 124 (each 16 x 35) and the handle at 168 (35 x 35). The groove
// is 5 points high; the left end wears the fill's colour, since the fill
// always starts there.
constexpr double kSheetW = 203, kSheetH = 35, kGroove = 5, kMidY = kSheetH / 2;

std::string groove(double x, double w, svg::Rgb colour, double opacity) {
  return band(x, kMidY - kGroove / 2, w, kGroove, colour, opacity);
}
std::string grooveEnd(double x, bool leftCap, svg::Rgb colour, double opacity) {
  // A rounded cap on the outer side, flat where the middle meets it.
  const double r = kGroove / 2, inner = leftCap ? x + 16 : x;
  const double capCentre = leftCap ? x + 3.5 : x + 16 - 3.5;
  return svg::cat("<path d='M", inner, " ", kMidY - r, " L", capCentre, " ", kMidY - r, " A", r, " ", r, " 0 0 ",
                  leftCap ? 0 : 1, " ", capCentre, " ", kMidY + r, " L", inner, " ", kMidY + r, " Z' ",
                  fillAttr(colour, opacity), "/>");
}

// The handle: a steel knob with a mist rim, carrying the glyph of its channel.
std::string handle(std::string_view glyph) {
  const double cx = 168 + 17.5, cy = kMidY;
  return svg::cat("<circle cx='", cx, "' cy='", cy + 0.8, "' r='12.6' ", fillAttr({0, 0, 0}, 0.18), "/>",
                  "<circle cx='", cx, "' cy='", cy, "' r='12' fill='url(#knob)' stroke='", svg::css(palette::night),
                  "' stroke-width='0.8'/>", "<circle cx='", cx, "' cy='", cy, "' r='10.4' fill='none' stroke='",
                  svg::css(palette::mist), "' stroke-opacity='0.35' stroke-width='0.8'/>", "<g transform='translate(",
                  cx - 17.5, " 0)' color='", svg::css(palette::mist),
                  "' stroke='currentColor' fill='none' stroke-linecap='round' stroke-linejoin='round'>", glyph, "</g>");
}

// Music: a pair of quavers under one beam.
std::string musicGlyph() {
  return line({13.6, 12.2}, {13.6, 21.4}, 1.3) + line({21.4, 10.8}, {21.4, 20}, 1.3) +
         filledPolygon({{13.6, 12.2}, {21.4, 10.8}, {21.4, 13.1}, {13.6, 14.5}}) +
         svg::cat(
             "<ellipse cx='11.9' cy='21.6' rx='2.3' ry='1.7' transform='rotate(-20 11.9 21.6)' fill='currentColor' "
             "stroke='none'/><ellipse cx='19.7' cy='20.2' rx='2.3' ry='1.7' transform='rotate(-20 19.7 20.2)' "
             "fill='currentColor' stroke='none'/>");
}

// Effects: a click and the ripples it leaves.
std::string soundGlyph() {
  return dot({12.5, kMidY}, 1.8) +
         svg::cat(
             "<path d='M16 13.2a6 6 0 0 1 0 8.6' stroke-width='1.3'/><path d='M19.4 10.4a10 10 0 0 1 0 14.2' "
             "stroke-width='1.3'/><path d='M22.8 7.8a13.6 13.6 0 0 1 0 19.4' stroke-width='1.1' "
             "stroke-opacity='0.6'/>");
}

std::string sliderSheet(std::string_view glyph) {
  const svg::Rgb empty = palette::stone, full = palette::steel;
  const std::string defs =
      svg::cat("<radialGradient id='knob' cx='0.4' cy='0.35' r='0.75'><stop offset='0' stop-color='",
               svg::css(svg::mix(palette::steel, palette::mist, 0.25)), "'/><stop offset='1' stop-color='",
               svg::css(svg::mix(palette::night, palette::steel, 0.55)), "'/></radialGradient>");
  const std::string body = grooveEnd(0, true, full, 1) + groove(40, 16, empty, 0.45) +
                           grooveEnd(80, false, empty, 0.45) + groove(124, 16, full, 1) + handle(glyph);
  return svg::document(kSheetW, kSheetH, defs, body);
}

// ---- the social block ---------------------------------------------------------

// A social page's button: its name in the code face on a night outline; no one's mark.
std::string socialButton(std::string_view word) {
  const double w = 75, h = 29;
  return svg::document(w, h, "",
                       roundedRect(0.75, 0.75, w - 1.5, h - 1.5, 5,
                                   svg::cat("fill='", svg::css(kWhite), "' stroke='", svg::css(palette::night),
                                            "' stroke-width='1.1'")) +
                           svg::text(word, {w / 2, 18.6}, faces::mono, 10.5,
                                     svg::cat("fill='", svg::css(palette::night), "'"), "middle", 0.4));
}

std::string hashtagSvg() {
  return svg::document(91, 17, "",
                       svg::text("#quorvane", {45.5, 12.2}, faces::mono, 9.5,
                                 svg::cat("fill='", svg::css(palette::stone), "'"), "middle", 0.9));
}

// The seam between the two white cards: the left card's edge casting a soft shadow to the right.
std::string seamSvg() {
  const std::string defs = svg::cat(
      "<linearGradient id='shade' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='black' "
      "stop-opacity='0.16'/><stop offset='1' stop-color='black' stop-opacity='0'/></linearGradient>");
  return svg::document(8, 84, defs,
                       "<rect width='8' height='84' fill='url(#shade)'/>" + band(0, 0, 0.7, 84, palette::stone, 0.55));
}

// The distress call: a life ring, its four bands filled, over the word "HINT".
std::string distressSvg(svg::Rgb ink) {
  const Point c{28, 21};
  std::string ring = circle(c, 14, kGlyph) + circle(c, 7, kGlyph);
  for (int q = 0; q < 4; ++q) {
    const double a = 45 + q * 90;
    ring += filledPolygon(
        {onDial(a - 16, 13.3, c), onDial(a + 16, 13.3, c), onDial(a + 16, 7.7, c), onDial(a - 16, 7.7, c)});
  }
  ring += svg::text("HINT", {28, 47.2}, faces::mono, 8, "fill='currentColor' stroke='none'", "middle", 2.2);
  return inked(56, 52, ink, ring);
}

std::string creditDot(bool full) {
  const Point c{5, 5};
  if (full) return inked(10, 10, palette::accentRed, circle(c, 3.9, 1.1) + dot(c, 2.6));
  return inked(10, 10, palette::stone, circle(c, 3.9, 1.1));
}

// ---- the promotions -----------------------------------------------------------

// An app's icon: a rounded plate with its own picture, in 52 points.
std::string appIcon(std::string_view defs, std::string_view picture) {
  return svg::document(52, 52, defs,
                       svg::cat("<clipPath id='plate'><rect x='1' y='1' width='50' height='50' rx='11'/></clipPath><g "
                                "clip-path='url(#plate)'>",
                                picture,
                                "</g><rect x='1' y='1' width='50' height='50' rx='11' fill='none' stroke='black' "
                                "stroke-opacity='0.25' stroke-width='0.8'/>"));
}

// The other game: an ember lamp over a dark sea, the promotion button's diamond grown into a light.
std::string vorlasseIcon() {
  const std::string defs =
      gradient("sky", svg::mix(palette::night, {0, 0, 0}, 0.3), svg::mix(palette::night, palette::steel, 0.6)) +
      "<radialGradient id='halo' cx='0.5' cy='0.5' r='0.5'><stop offset='0' stop-color='" + svg::css(palette::ember) +
      "' stop-opacity='0.55'/><stop offset='1' stop-color='" + svg::css(palette::ember) +
      "' stop-opacity='0'/></radialGradient>";
  const double cx = 26, cy = 22;
  std::string p = "<rect width='52' height='52' fill='url(#sky)'/>";
  p += svg::cat("<circle cx='", cx, "' cy='", cy, "' r='15' fill='url(#halo)'/>");
  p += svg::cat("<polygon points='", cx, ",", cy - 6.5, " ", cx + 6.5, ",", cy, " ", cx, ",", cy + 6.5, " ", cx - 6.5,
                ",", cy, "' ", fillAttr(palette::ember), "/>");
  p += svg::cat("<circle cx='", cx, "' cy='", cy, "' r='10' fill='none' stroke='", svg::css(palette::mist),
                "' stroke-opacity='0.7' stroke-width='1.1'/>");
  p += band(0, 37, 52, 15, {0, 8, 14}, 1);
  for (int i = 0; i < 4; ++i)
    p += band(18 + i * 2.5 - i * i * 0.6, 39.5 + i * 3, 16 - i * 3.2 + i * i * 1.2, 0.8, palette::ember, 0.5 - i * 0.1);
  return appIcon(defs, p);
}

// The companion app: a field notebook, open, a bearing pencilled across it.
std::string companionIcon() {
  const std::string defs = gradient("cover", svg::mix(palette::steel, palette::mist, 0.18), palette::steel);
  std::string p = "<rect width='52' height='52' fill='url(#cover)'/>";
  p += roundedRect(10, 14, 32, 25, 2, fillAttr(palette::mist));
  p += band(25.6, 14, 0.8, 25, palette::stone, 0.8);
  for (int i = 0; i < 4; ++i) p += band(13, 19 + i * 4.5, 10, 0.6, palette::stone, 0.6);
  p += svg::cat("<g stroke='", svg::css(palette::accentRed), "' stroke-width='1.2' fill='none' stroke-linecap='round'>",
                "<circle cx='34' cy='26.5' r='5'/><line x1='34' y1='26.5' x2='37.2' y2='22.6'/></g>");
  return appIcon(defs, p);
}

// A promotion's copy: its name, a line that says what it is, and the call.
std::string promoCopy(std::string_view name, std::string_view first, std::string_view second, std::string_view call) {
  const double w = 700 / 4.2, h = 268 / 4.2;
  const std::string night = svg::cat("fill='", svg::css(palette::night), "'"),
                    stone = svg::cat("fill='", svg::css(svg::mix(palette::stone, palette::night, 0.25)), "'");
  return svg::document(w, h, "",
                       svg::text(name, {2, 18}, faces::garamond, 15, night, "start", 2.6) +
                           svg::text(first, {2, 32}, faces::mono, 7.2, stone, "start") +
                           svg::text(second, {2, 42}, faces::mono, 7.2, stone, "start") +
                           svg::text(call, {2, 56}, faces::mono, 7,
                                     svg::cat("fill='", svg::css(palette::accentRed), "'"), "start", 1.4));
}

std::string shopButton() {
  const double w = 66.67, h = 25.78;
  return svg::document(w, h, gradient("ink", svg::mix(palette::night, palette::steel, 0.5), palette::night),
                       roundedRect(0.5, 0.5, w - 1, h - 1, 4.5, "fill='url(#ink)'") +
                           svg::text("SHOP", {w / 2, 16.9}, faces::mono, 9.5,
                                     svg::cat("fill='", svg::css(palette::mist), "'"), "middle", 2.4));
}

std::string shopCopy() {
  const std::string stone = svg::cat("fill='", svg::css(svg::mix(palette::stone, palette::night, 0.25)), "'");
  return svg::document(612 / 4.2, 140 / 4.2, "",
                       svg::text("Prints of the vane card,", {2, 13}, faces::mono, 7.2, stone, "start") +
                           svg::text("station posters and notebooks.", {2, 24}, faces::mono, 7.2, stone, "start"));
}

// ---- the dialogues on red -----------------------------------------------------

std::string onRed() { return svg::cat("fill='", svg::css(kWhite), "'"); }

std::string distressCopy() {
  return svg::document(200, 30, "",
                       svg::text("Spend one hint credit?", {100, 12.5}, faces::mono, 10, onRed(), "middle") +
                           svg::text("It comes back a day after.", {100, 24.5}, faces::mono, 7.5,
                                     svg::cat(onRed(), " fill-opacity='0.8'"), "middle"));
}

// Yes is the white key, no its outline: the red strip's two answers.
std::string answerButton(std::string_view word, bool solid) {
  const double w = 44, h = 25.67;
  const std::string frame = roundedRect(
      0.75, 0.75, w - 1.5, h - 1.5, 4,
      solid ? svg::cat(fillAttr(kWhite)) : svg::cat("fill='none' stroke='", svg::css(kWhite), "' stroke-width='1.2'"));
  return svg::document(
      w, h, "",
      frame + svg::text(word, {w / 2, 16.6}, faces::mono, 9.5,
                        svg::cat("fill='", svg::css(solid ? palette::accentRed : kWhite), "'"), "middle", 1.6));
}

std::string distressError() {
  const double w = 185.33;
  const Point c{w / 2, 14};
  std::string ring = circle(c, 9, 1.2) + circle(c, 4.5, 1.2);
  for (int q = 0; q < 4; ++q) {
    const double a = 45 + q * 90;
    ring += filledPolygon({onDial(a - 16, 8.5, c), onDial(a + 16, 8.5, c), onDial(a + 16, 5, c), onDial(a - 16, 5, c)});
  }
  return inked(
      w, 80, kWhite,
      ring + svg::text("No hint credits left.", {w / 2, 43}, faces::mono, 11, "fill='currentColor' stroke='none'") +
          svg::text("Each credit comes back a day", {w / 2, 59}, faces::mono, 8,
                    "fill='currentColor' fill-opacity='0.85' stroke='none'") +
          svg::text("after it was spent.", {w / 2, 70}, faces::mono, 8,
                    "fill='currentColor' fill-opacity='0.85' stroke='none'"));
}

// The back button held down on red: the menus' back glyph in night ink.
std::string backDownSvg() {
  using art::buttons::kCentre;
  using art::buttons::kRingRadius;
  const std::string glyph = circle({kCentre, kCentre}, kRingRadius) + line({46, 35}, {24.5, 35}) +
                            polyline({{33, 26.5}, {24.5, 35}, {33, 43.5}});
  return inked(70, 70, palette::night, svg::cat(roundedRect(8, 8, 54, 54, 27, fillAttr(kWhite, 0.25)), glyph));
}

std::string thinkingDot() { return inked(10, 10, palette::stone, dot({5, 5}, 4.4)); }

}  // namespace

std::vector<Recipe> aboutPanelPictures() {
  std::vector<Recipe> all;
  auto add = [&](std::string path, double w, double h, std::string svgText) {
    all.push_back(picture(std::move(path), w, h, std::move(svgText)));
  };
  add("images/about_slidersheet.png", kSheetW, kSheetH, sliderSheet(musicGlyph()));
  add("images/about_slidersheet2.png", kSheetW, kSheetH, sliderSheet(soundGlyph()));
  add("images/button_twitter.png", 75, 29, socialButton("twitter"));
  add("images/button_facebook.png", 75, 29, socialButton("facebook"));
  add("images/hashtag.png", 91, 17, hashtagSvg());
  add("images/gradient_vertical.png", 8, 84, seamSvg());
  add("images/distress_black.png", 56, 52, distressSvg(palette::night));
  add("images/distress_red.png", 56, 52, distressSvg(palette::accentRed));
  add("images/distress_full.png", 10, 10, creditDot(true));
  add("images/distress_empty.png", 10, 10, creditDot(false));
  add("images/vorlasse_icon.png", 52, 52, vorlasseIcon());
  add("images/copy_vorlasse.png", 700 / 4.2, 268 / 4.2,
      promoCopy("VORLASSE", "Every lamp on the coast has", "gone dark. Light them again.",
                "PLAY THE OTHER GAME \u203a"));
  add("images/companion_icon.png", 52, 52, companionIcon());
  add("images/expand.png", 700 / 4.2, 268 / 4.2,
      promoCopy("BRENLOW", "The cipher notebook, for", "the codes you meet on the way.", "GET THE NOTEBOOK \u203a"));
  add("images/button_shop.png", 66.67, 25.78, shopButton());
  add("images/shop_copy.png", 612 / 4.2, 140 / 4.2, shopCopy());
  add("images/distress_copy.png", 200, 30, distressCopy());
  add("images/distress_y.png", 44, 25.67, answerButton("YES", true));
  add("images/distress_n.png", 44, 25.67, answerButton("NO", false));
  add("images/distress_error.png", 185.33, 80, distressError());
  add("images/distress_back_down.png", 70, 70, backDownSvg());
  add("images/circle_gray.png", 10, 10, thinkingDot());
  return all;
}
