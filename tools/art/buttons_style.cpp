#include "buttons_style.hpp"

#include <cmath>
#include <numbers>

namespace art::buttons {

Point onDial(double degrees, double radius, Point centre) {
  const double a = degrees * std::numbers::pi / 180;
  return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

namespace {

std::string points(const std::vector<Point>& list) {
  std::string s;
  for (const Point& p : list) s += svg::cat(s.empty() ? "" : " ", p.x, ",", p.y);
  return s;
}

struct Colours {
  svg::Rgb ink, glow;
  double glowOpacity;
};

Colours coloursOf(Ink ink) {
  using namespace svg::palette;
  switch (ink) {
    case Ink::Night:
      return {mist, cyan, 0.55};
    case Ink::Accent:
      return {accentRed, accentRed, 0.5};
    case Ink::OnRed:
      return {mist, mist, 0.3};
    case Ink::Ember:
      return {ember, ember, 0.6};
    case Ink::Print:
      return {night, night, 0.18};
  }
  return {mist, cyan, 0.55};
}

}  // namespace

std::string line(Point from, Point to, double weight) {
  return svg::cat("<line x1='", from.x, "' y1='", from.y, "' x2='", to.x, "' y2='", to.y, "' stroke-width='", weight,
                  "'/>");
}

std::string circle(Point centre, double radius, double weight) {
  return svg::cat("<circle cx='", centre.x, "' cy='", centre.y, "' r='", radius, "' stroke-width='", weight, "'/>");
}

std::string polyline(const std::vector<Point>& list, double weight) {
  return svg::cat("<polyline points='", points(list), "' stroke-width='", weight, "'/>");
}

// A thin stroke of its own colour softens the corners of a filled shape.
std::string filledPolygon(const std::vector<Point>& list) {
  return svg::cat("<polygon points='", points(list),
                  "' fill='currentColor' stroke-width='0.6' stroke-linejoin='round'/>");
}

std::string dot(Point centre, double radius) {
  return svg::cat("<circle cx='", centre.x, "' cy='", centre.y, "' r='", radius,
                  "' fill='currentColor' stroke='none'/>");
}

std::string words(std::string_view content, Point at, svg::Face face, double size, double tracking,
                  std::string_view attributes) {
  return svg::text(content, at, face, size, svg::cat("fill='currentColor' stroke='none' ", attributes), "middle",
                   tracking);
}

std::string documentSvg(double width, double height, Ink ink, double glowRadius, std::string_view body) {
  const Colours c = coloursOf(ink);
  std::string defs, group = "<g";
  if (glowRadius > 0) {
    // The glow is the drawing's own shape, blurred and tinted, laid under it.
    defs = svg::cat("<filter id='glow' filterUnits='userSpaceOnUse' x='0' y='0' width='", width, "' height='", height,
                    "'><feGaussianBlur in='SourceAlpha' stdDeviation='", glowRadius,
                    "' result='blur'/><feFlood flood-color='", svg::css(c.glow), "' flood-opacity='", c.glowOpacity,
                    "'/><feComposite in2='blur' operator='in' result='light'/><feMerge>"
                    "<feMergeNode in='light'/><feMergeNode in='SourceGraphic'/></feMerge>"
                    "</filter>");
    group += " filter='url(#glow)'";
  }
  return svg::document(width, height, defs,
                       svg::cat(group, " color='", svg::css(c.ink),
                                "' stroke='currentColor' fill='none' stroke-linecap='round' "
                                "stroke-linejoin='round'>",
                                body, "</g>"));
}

std::string iconSvg(double size, Ink ink, std::string_view body) {
  const double scale = size / kGrid;
  return documentSvg(size, size, ink, 1.5 * scale, svg::cat("<g transform='scale(", scale, ")'>", body, "</g>"));
}

std::vector<Recipe> iconPair(const std::string& restPath, const std::string& pressedPath, double size,
                             std::string_view body) {
  return {picture(restPath, size, size, iconSvg(size, Ink::Night, body)),
          picture(pressedPath, size, size, iconSvg(size, Ink::Accent, body))};
}

}  // namespace art::buttons
