// The screenshot panel's pictures: the camera over the tinted level, the
// album page the gallery's prints lie on, and the viewer's round buttons.
// The buttons float over any picture, so each is a dark steel disc with a
// faint rim and a shadow under it; its glyph is the HUD's mist, and a pressed
// glyph turns accent red.
#include <optional>

#include "hud_art.hpp"
#include "pictures.hpp"
#include "source_svg.hpp"

namespace {

using namespace art::hud_art;

constexpr double kDiscRadius = 17.5;

// A viewer button: the disc its shadow falls a little below, and over it the
// glyph in the family's ink and glow.
Picture viewerButtonSvg(const std::optional<Element>& glyph, Ink ink) {
  Picture button(kUnit, kUnit);
  const svg::Ref disc =
      button.add("disc", svg::RadialGradient{.centre = {0.42, 0.36},
                                             .radius = 0.7,
                                             .stops = {{0, svg::mix(palette::night, palette::steel, 0.55)},
                                                       {1, svg::mix(kPanelDark, palette::night, 0.5)}}});
  const svg::Ref shadow = button.add("shadow", svg::softBlur(1.6, 0.3));
  button.draw(svg::circle({kMid, kMid + 1.4}, kDiscRadius).fill("black").fillOpacity(0.55).filter(shadow));
  button.draw(svg::circle({kMid, kMid}, kDiscRadius).fill(disc));
  button.draw(svg::circle({kMid, kMid}, kDiscRadius - 0.4).fill("none").stroke(palette::mist, 0.8).strokeOpacity(0.28));
  if (glyph) button.draw(inked(button, ink, 1.0, *glyph));
  return button;
}

// Delete: a cross.
Element crossGlyph() {
  const double a = 6.2;
  return group(line({kMid - a, kMid - a}, {kMid + a, kMid + a}, 2.0),
               line({kMid + a, kMid - a}, {kMid - a, kMid + a}, 2.0));
}

// Back: an arrow to the left.
Element backGlyph() {
  return group(line({kMid + 7, kMid}, {kMid - 6.5, kMid}, kGlyph + 0.3),
               polyline({{kMid - 1, kMid - 5.5}, {kMid - 6.5, kMid}, {kMid - 1, kMid + 5.5}}, kGlyph + 0.3));
}

// Swap: two arrows turning about each other, the shot and the level changing places.
Element swapGlyph() {
  return group(svg::path(svg::Path().move({kMid - 7, kMid - 1.5}).arcBy(7, 7, 0, false, true, {12.6, -4.2}))
                   .strokeWidth(kGlyph + 0.2),
               svg::path(svg::Path().move({kMid + 7, kMid + 1.5}).arcBy(7, 7, 0, false, true, {-12.6, 4.2}))
                   .strokeWidth(kGlyph + 0.2),
               polyline({{kMid + 6.4, kMid - 8.8}, {kMid + 5.8, kMid - 5}, {kMid + 2, kMid - 5.6}}, kGlyph + 0.2),
               polyline({{kMid - 6.4, kMid + 8.8}, {kMid - 5.8, kMid + 5}, {kMid - 2, kMid + 5.6}}, kGlyph + 0.2));
}

// The camera over the tinted level: a body with its finder hump, the lens in
// two rings, the shutter button and a small window for the flash.
Picture cameraSvg() {
  return documentSvg(60, 53, Ink::Night, 1.4,
                     group(svg::path("M8 17.5 H19 L23 11 H37 L41 17.5 H52 a3 3 0 0 1 3 3 V42 a3 3 0 0 1 -3 3 H8 "
                                     "a3 3 0 0 1 -3 -3 V20.5 a3 3 0 0 1 3 -3 Z")
                               .strokeWidth(kGlyph + 0.4),
                           circle({30, 31}, 9.4, kGlyph + 0.4), circle({30, 31}, 5.2, 1.1), dot({27.6, 28.6}, 1.2),
                           rect(44, 21.5, 6, 3.4).rx(0.8).strokeWidth(1.1), line({11, 14.5}, {16, 14.5}, 2.2)));
}

}  // namespace

std::vector<Recipe> screenshotPanelPictures() {
  std::vector<Recipe> all;
  all.push_back(picture("images/photo.png", cameraSvg()));
  // The album page the prints lie on is a plain picture.
  all.push_back(picture("images/gallery_sheet.png", art::sourceSvg("album_page")));
  all.push_back(picture("images/red_x.png", viewerButtonSvg(crossGlyph(), Ink::Accent)));
  all.push_back(picture("images/back_circle_black.png", viewerButtonSvg(backGlyph(), Ink::Night)));
  all.push_back(picture("images/back.png", viewerButtonSvg(backGlyph(), Ink::Accent)));
  all.push_back(picture("images/swap.png", viewerButtonSvg(swapGlyph(), Ink::Night)));
  all.push_back(picture("images/swap_black.png", viewerButtonSvg(swapGlyph(), Ink::Accent)));
  all.push_back(picture("images/circle_black.png", viewerButtonSvg(std::nullopt, Ink::Night)));
  return all;
}
