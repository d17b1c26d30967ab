// The screenshot panel's pictures: the camera over the tinted level, the
// album page the gallery's prints lie on, and the viewer's round buttons.
// The buttons float over any picture, so each is a dark steel disc with a
// faint rim and a shadow under it; its glyph is the HUD's mist, and a pressed
// glyph turns accent red.
#include "hud_art.hpp"
#include "pictures.hpp"

namespace {

using namespace art::hud_art;

constexpr double kDiscRadius = 17.5;

// The disc every viewer button stands on, its shadow falling a little below it.
std::string discSvg() {
  const std::string defs =
      svg::cat("<radialGradient id='disc' cx='0.42' cy='0.36' r='0.7'><stop offset='0' stop-color='",
               svg::css(svg::mix(palette::night, palette::steel, 0.55)), "'/><stop offset='1' stop-color='",
               svg::css(svg::mix(kPanelDark, palette::night, 0.5)),
               "'/></radialGradient><filter id='shadow' x='-0.3' y='-0.3' width='1.6' height='1.6'>"
               "<feGaussianBlur stdDeviation='1.6'/></filter>");
  return svg::cat("<defs>", defs, "</defs>", "<circle cx='", kMid, "' cy='", kMid + 1.4, "' r='", kDiscRadius,
                  "' fill='black' fill-opacity='0.55' filter='url(#shadow)'/>", "<circle cx='", kMid, "' cy='", kMid,
                  "' r='", kDiscRadius, "' fill='url(#disc)'/>", "<circle cx='", kMid, "' cy='", kMid, "' r='",
                  kDiscRadius - 0.4, "' fill='none' stroke='", svg::css(palette::mist),
                  "' stroke-opacity='0.28' stroke-width='0.8'/>");
}

// A viewer button: the disc, and over it the glyph in the family's ink and glow.
std::string viewerButtonSvg(std::string_view glyph, Ink ink) {
  const std::string ink_ = glyph.empty() ? std::string() : documentSvg(kUnit, kUnit, ink, 1.0, glyph);
  return svg::document(kUnit, kUnit, "", discSvg() + ink_);
}

// Delete: a cross.
std::string crossGlyph() {
  const double a = 6.2;
  return line({kMid - a, kMid - a}, {kMid + a, kMid + a}, 2.0) + line({kMid + a, kMid - a}, {kMid - a, kMid + a}, 2.0);
}

// Back: an arrow to the left.
std::string backGlyph() {
  return line({kMid + 7, kMid}, {kMid - 6.5, kMid}, kGlyph + 0.3) +
         polyline({{kMid - 1, kMid - 5.5}, {kMid - 6.5, kMid}, {kMid - 1, kMid + 5.5}}, kGlyph + 0.3);
}

// Swap: two arrows turning about each other, the shot and the level changing places.
std::string swapGlyph() {
  return svg::cat("<path d='M", kMid - 7, " ", kMid - 1.5, "a7 7 0 0 1 12.6 -4.2' stroke-width='", kGlyph + 0.2, "'/>",
                  "<path d='M", kMid + 7, " ", kMid + 1.5, "a7 7 0 0 1 -12.6 4.2' stroke-width='", kGlyph + 0.2,
                  "'/>") +
         polyline({{kMid + 6.4, kMid - 8.8}, {kMid + 5.8, kMid - 5}, {kMid + 2, kMid - 5.6}}, kGlyph + 0.2) +
         polyline({{kMid - 6.4, kMid + 8.8}, {kMid - 5.8, kMid + 5}, {kMid - 2, kMid + 5.6}}, kGlyph + 0.2);
}

// The camera over the tinted level: a body with its finder hump, the lens in
// two rings, the shutter button and a small window for the flash.
std::string cameraSvg() {
  constexpr double w = 60, h = 53;
  const std::string body =
      svg::cat(
          "<path d='M8 17.5 H19 L23 11 H37 L41 17.5 H52 a3 3 0 0 1 3 3 V42 a3 3 0 0 1 -3 3 H8 a3 3 0 0 1 -3 -3 "
          "V20.5 a3 3 0 0 1 3 -3 Z' stroke-width='",
          kGlyph + 0.4, "'/>") +
      circle({30, 31}, 9.4, kGlyph + 0.4) + circle({30, 31}, 5.2, 1.1) + dot({27.6, 28.6}, 1.2) +
      svg::cat("<rect x='44' y='21.5' width='6' height='3.4' rx='0.8' stroke-width='1.1'/>") +
      line({11, 14.5}, {16, 14.5}, 2.2);
  return documentSvg(w, h, Ink::Night, 1.4, body);
}

// The page the gallery's prints lie on, drawn at the gallery's size and
// stretched to it: an album's pale card with a fine grain, a shadow along the
// top where the bar's edge stands over it, and a darker seam on the right
// against the tab column.
std::string albumPageSvg() {
  constexpr double w = 278, h = 336;
  const std::string defs = svg::cat(
      svg::grainFilter("grain", 0.045, 23), svg::vignette("dim", palette::stone, 0.22),
      "<linearGradient id='shade' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='black' stop-opacity='0.32'/>"
      "<stop offset='1' stop-color='black' stop-opacity='0'/></linearGradient>"
      "<linearGradient id='seam' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='black' stop-opacity='0'/>"
      "<stop offset='1' stop-color='black' stop-opacity='0.2'/></linearGradient>");
  const std::string card = svg::css(svg::mix(palette::mist, palette::gold, 0.07));
  return svg::document(w, h, defs,
                       svg::cat("<g filter='url(#grain)'><rect width='", w, "' height='", h, "' fill='", card,
                                "'/><rect width='", w, "' height='", h, "' fill='url(#dim)'/></g><rect width='", w,
                                "' height='8' fill='url(#shade)'/><rect x='", w - 9, "' width='9' height='", h,
                                "' fill='url(#seam)'/>"));
}

}  // namespace

std::vector<Recipe> screenshotPanelPictures() {
  std::vector<Recipe> all;
  all.push_back(picture("images/photo.png", 60, 53, cameraSvg()));
  all.push_back(picture("images/gallery_sheet.png", 278, 336, albumPageSvg()));
  all.push_back(picture("images/red_x.png", kUnit, kUnit, viewerButtonSvg(crossGlyph(), Ink::Accent)));
  all.push_back(picture("images/back_circle_black.png", kUnit, kUnit, viewerButtonSvg(backGlyph(), Ink::Night)));
  all.push_back(picture("images/back.png", kUnit, kUnit, viewerButtonSvg(backGlyph(), Ink::Accent)));
  all.push_back(picture("images/swap.png", kUnit, kUnit, viewerButtonSvg(swapGlyph(), Ink::Night)));
  all.push_back(picture("images/swap_black.png", kUnit, kUnit, viewerButtonSvg(swapGlyph(), Ink::Accent)));
  all.push_back(picture("images/circle_black.png", kUnit, kUnit, viewerButtonSvg("", Ink::Night)));
  return all;
}
