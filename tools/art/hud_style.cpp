#include "hud_style.hpp"

namespace art::hud_style {

svg::LinearGradient gradient(svg::Rgb top, svg::Rgb bottom) { return {.to = {0, 1}, .stops = {{0, top}, {1, bottom}}}; }

svg::Element band(double x, double y, double w, double h, svg::Rgb colour, double opacity) {
  return svg::rect(x, y, w, h).fill(colour).fillOpacity(opacity);
}

}  // namespace art::hud_style
