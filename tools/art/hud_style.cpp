#include "hud_style.hpp"

namespace art::hud_style {

svg::LinearGradient gradient(svg::Rgb top, svg::Rgb bottom) { return {.to = {0, 1}, .stops = {{0, top}, {1, bottom}}}; }

svg::Element band(double x, double y, double w, double h, svg::Rgb colour, double opacity) {
  return svg::rect(x, y, w, h).fill(colour).fillOpacity(opacity);
}

void capInTray(svg::Picture& p, double w, double h, Cap cap, int seed) {
  constexpr double inset = 2.1, radius = 3.2;
  const svg::Ref wood = p.add("tray", svg::woodFilter({16, 10, 7}, {52, 33, 22}, seed));
  const svg::Ref grain = p.add("grain", svg::grainFilter(0.035, seed + 1));
  const svg::Ref soft = p.add("soft", svg::softBlur(0.9, 0.1));
  svg::Element body = svg::group(svg::rect(0, 0, w, h).filter(wood).fill("#000"),
                                 band(0, 0, w, 0.5, {255, 220, 170}, 0.18), band(0, h - 0.5, w, 0.5, {0, 0, 0}, 0.5));
  const double l = inset, t = inset, cw = w - 2 * inset, ch = h - 2 * inset;
  if (cap == Cap::Raised) {
    // The menus' enamel a shade deeper, so that the keys' light letters keep
    // their contrast on its lightest point with the level showing through the key.
    const svg::Ref face = p.add(
        "face",
        svg::RadialGradient{.centre = {0.3, 0.2},
                            .radius = 0.9,
                            .stops = {{0, svg::Rgb{8, 36, 52}}, {0.6, svg::Rgb{3, 24, 37}}, {1, svg::Rgb{0, 14, 22}}}});
    const svg::Ref gloss = p.add("gloss", svg::LinearGradient{.to = {0, 1},
                                                              .stops = {{0, svg::Rgb{255, 255, 255}, 0.06},
                                                                        {0.45, svg::Rgb{255, 255, 255}, 0.015},
                                                                        {1, svg::Rgb{255, 255, 255}, 0}}});
    // Enamel is smooth: the grain is the wood's alone.
    p.draw(body.filter(grain));
    p.draw(svg::group(
        svg::rect(l + 0.3, t + 1.2, cw - 0.6, ch).rx(radius).fill(svg::Rgb{0, 0, 0}).opacity(0.6).filter(soft),
        svg::rect(l, t, cw, ch).rx(radius).fill(svg::Rgb{0, 12, 20}),
        svg::rect(l + 0.5, t + 0.3, cw - 1, ch - 2.2).rx(radius - 0.4).fill(face),
        svg::rect(l + 0.5, t + 0.3, cw - 1, ch - 2.2).rx(radius - 0.4).fill(gloss),
        band(l + radius, t + 0.4, cw - 2 * radius, 0.5, svg::palette::mist, 0.22)));
    return;
  }
  // The sunk cap lies in the tray's shade, free of its grain: its dark stays
  // deep enough for red lettering at 4.5:1.
  const svg::Ref well = p.add(
      "well", svg::LinearGradient{
                  .to = {0, 1},
                  .stops = {{0, svg::Rgb{0, 0, 0}, 0.7}, {0.2, svg::Rgb{0, 0, 0}, 0}, {1, svg::Rgb{0, 0, 0}, 0}}});
  p.draw(body.filter(grain));
  p.draw(svg::group(svg::rect(l, t, cw, ch).rx(radius).fill(svg::mix(kPanelDark, svg::palette::night, 0.2)),
                    svg::rect(l, t, cw, ch).rx(radius).fill(well),
                    band(l + radius, t + ch - 0.5, cw - 2 * radius, 0.5, {255, 220, 170}, 0.16)));
}

}  // namespace art::hud_style
