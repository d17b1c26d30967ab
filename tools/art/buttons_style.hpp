#pragma once
// The look shared by the menu pictures: one grid, one stroke weight, one glow,
// and the few strokes they are drawn with.
#include <string>
#include <string_view>
#include <vector>

#include "recipe.hpp"
#include "svg.hpp"

namespace art::buttons {

// Icons are drawn on a grid of 70 units, the size of most menu buttons, and
// scaled to their own size, so every stroke keeps its weight in proportion.
inline constexpr double kGrid = 70;
inline constexpr double kCentre = kGrid / 2;
inline constexpr double kRingRadius = 29;  // the ring that frames every icon
inline constexpr double kStroke = 2.2;     // outlines and glyphs
inline constexpr double kFine = 1.1;       // ticks, tracks and other detail

// What an icon stands over decides its ink.
enum class Ink {
  Night,   // mist with a faint cyan glow, over the night or over black
  Accent,  // accent red: a pressed Night icon, and the board markers
  OnRed,   // mist with a soft light of its own, over the accent-red gate
  Ember,   // ember with its own warm light, for the one mark that calls
  Print,   // night ink with a faint shadow, over the settings' light sheet
};

using svg::Element;
using svg::num;
using svg::Picture;
using svg::Point;

// A point on the circle of `radius` about the grid's centre; `degrees` turn
// clockwise from the top, as on a dial.
Point onDial(double degrees, double radius, Point centre = {kCentre, kCentre});

// The pen of the family: strokes of `weight` in the ink of the whole picture.
Element line(Point from, Point to, double weight = kStroke);
Element circle(Point centre, double radius, double weight = kStroke);
Element polyline(const std::vector<Point>& points, double weight = kStroke);
Element filledPolygon(const std::vector<Point>& points);
Element dot(Point centre, double radius);
// Lettering in the ink of the whole picture, centred on `at` unless anchored otherwise.
Element words(std::string_view content, Point at, svg::Face face, double size, double tracking = 0,
              std::string_view anchor = "middle");

// `body` drawn in `ink` (strokes and fills use currentColor) over a glow of
// `glowRadius` points, or flat when that is zero. The glow is a material of
// `picture` and covers the whole of it.
Element inked(Picture& picture, Ink ink, double glowRadius, const Element& body);

// A whole picture of width x height points, its `body` drawn by inked().
Picture documentSvg(double width, double height, Ink ink, double glowRadius, const Element& body);

// A square icon of `size` points whose `body` is drawn in grid units.
Picture iconSvg(double size, Ink ink, const Element& body);

// The icon drawn twice: at rest over the night, and pressed.
std::vector<Recipe> iconPair(const std::string& restPath, const std::string& pressedPath, double size,
                             const Element& body);

// The pictures of each family, gathered by buttonPictures().
std::vector<Recipe> menuIcons();
std::vector<Recipe> chapterButtons();
std::vector<Recipe> gatePictures();
std::vector<Recipe> reviewPictures();
std::vector<Recipe> loadingFrames();
std::vector<Recipe> boardMarkers();
std::vector<Recipe> overlayControls();  // the sliders, share buttons, doors and banners
std::vector<Recipe> overlayPages();     // the pages' lettering and the share image

}  // namespace art::buttons
