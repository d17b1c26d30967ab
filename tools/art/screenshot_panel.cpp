// The screenshot panel's pictures: the viewfinder over the tinted level, the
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

// The mark over the tinted level: a camera's viewfinder rather than a
// camera, four fine corners framing the level with a small focus ring and
// the shutter's dot, in the HUD's mist and glow, so it reads on the red
// without calling louder than the wash.
Picture cameraSvg() {
  const double l = 6, r = 54, t = 6, b = 47, arm = 9, cx = 30, cy = 26.5;
  return documentSvg(
      60, 53, Ink::Night, 0.95,
      group(polyline({{l, t + arm}, {l, t}, {l + arm, t}}, kGlyph),
            polyline({{r - arm, t}, {r, t}, {r, t + arm}}, kGlyph),
            polyline({{r, b - arm}, {r, b}, {r - arm, b}}, kGlyph),
            polyline({{l + arm, b}, {l, b}, {l, b - arm}}, kGlyph), circle({cx, cy}, 6.5, 1.0),
            line({cx - 11, cy}, {cx - 8, cy}, 1.0), line({cx + 8, cy}, {cx + 11, cy}, 1.0),
            line({cx, cy - 11}, {cx, cy - 8}, 1.0), line({cx, cy + 8}, {cx, cy + 11}, 1.0), dot({cx, cy}, 1.3)));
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
