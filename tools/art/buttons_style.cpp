/*
 * Shapes built here carry a weight but no colour of their own, or ask for currentColor, and
 * inked() sets the actual colour on a group around them. That lets one body be drawn in several
 * inks. Icons pass from iconSvg(), which scales grid units to points, through documentSvg(), which
 * creates the picture, to inked().
 */
#include "buttons_style.hpp"

namespace art::buttons {

Point onDial(double degrees, double radius, Point centre) { return svg::polar(centre, radius, degrees); }

namespace {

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
  // Reached only by a value outside the enumerators, which is then drawn as Night.
  return {mist, cyan, 0.55};
}

}  // namespace

Element line(Point from, Point to, double weight) { return svg::line(from, to).strokeWidth(weight); }

Element circle(Point centre, double radius, double weight) { return svg::circle(centre, radius).strokeWidth(weight); }

Element polyline(const std::vector<Point>& points, double weight) { return svg::polyline(points).strokeWidth(weight); }

// A thin stroke of its own colour softens the corners of a filled shape.
Element filledPolygon(const std::vector<Point>& points) {
  return svg::polygon(points).fill("currentColor").strokeWidth(0.6).join("round");
}

// Without stroke none the dot would inherit the group's stroke and grow past its radius.
Element dot(Point centre, double radius) { return svg::circle(centre, radius).fill("currentColor").stroke("none"); }

Element words(std::string_view content, Point at, svg::Face face, double size, double tracking,
              std::string_view anchor) {
  return svg::text(content, at, face, size, anchor, tracking).fill("currentColor").stroke("none");
}

Element inked(Picture& picture, Ink ink, double glowRadius, const Element& body) {
  const Colours c = coloursOf(ink);
  Element g = svg::group(body);
  if (glowRadius > 0) {
    // The glow is the drawing's own shape, blurred and tinted, laid under it.
    svg::Filter glow{
        .steps = {svg::blur(glowRadius).set("in", "SourceAlpha").set("result", "blur"),
                  Element("feFlood").set("flood-color", svg::css(c.glow)).set("flood-opacity", c.glowOpacity),
                  Element("feComposite").set("in2", "blur").set("operator", "in").set("result", "light"),
                  svg::merge({"light", "SourceGraphic"})},
        .region = svg::Region{0, 0, picture.width(), picture.height()},
        .userSpace = true};
    // The filter is stored in the picture it is used in, so the body must be drawn into that same
    // picture.
    g.filter(picture.add("glow", glow));
  }
  // These are inherited defaults: a shape that sets its own fill or stroke keeps it, and the rest
  // stay hollow outlines.
  return g.colour(c.ink).stroke("currentColor").fill("none").round();
}

Picture documentSvg(double width, double height, Ink ink, double glowRadius, const Element& body) {
  Picture picture(width, height);
  picture.draw(inked(picture, ink, glowRadius, body));
  return picture;
}

Picture iconSvg(double size, Ink ink, const Element& body) {
  const double scale = size / kGrid;
  // The glow is filtered outside the scaled group, so its radius has to be scaled by hand. At size
  // 80 the scale is about 1.14, giving a glow of 1.71 points and a 2.2 stroke 2.51 points wide.
  return documentSvg(size, size, ink, 1.5 * scale, svg::group(body).transform(svg::scale(scale)));
}

std::vector<Recipe> iconPair(const std::string& restPath, const std::string& pressedPath, double size,
                             const Element& body) {
  return {picture(restPath, iconSvg(size, Ink::Night, body)), picture(pressedPath, iconSvg(size, Ink::Accent, body))};
}

}  // namespace art::buttons
