#include "hud_style.hpp"

namespace art::hud_style {

std::string gradient(std::string_view id, svg::Rgb top, svg::Rgb bottom) {
  return svg::cat("<linearGradient id='", id, "' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='",
                  svg::css(top), "'/><stop offset='1' stop-color='", svg::css(bottom), "'/></linearGradient>");
}

std::string band(double x, double y, double w, double h, svg::Rgb colour, double opacity) {
  return svg::cat("<rect x='", x, "' y='", y, "' width='", w, "' height='", h, "' fill='", svg::css(colour),
                  "' fill-opacity='", opacity, "'/>");
}

}  // namespace art::hud_style
