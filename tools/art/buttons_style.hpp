#pragma once
// The look shared by the menu pictures: one grid, one stroke weight, one glow,
// and the few shapes they are built from.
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

using svg::num;
using svg::Point;

// A point on the circle of `radius` about the grid's centre; `degrees` turn
// clockwise from the top, as on a dial.
Point onDial(double degrees, double radius, Point centre = {kCentre, kCentre});

std::string line(Point from, Point to, double weight = kStroke);
std::string circle(Point centre, double radius, double weight = kStroke);
std::string polyline(const std::vector<Point>& points, double weight = kStroke);
std::string filledPolygon(const std::vector<Point>& points);
std::string dot(Point centre, double radius);
// Lettering in the ink of the whole picture, centred on `at`.
std::string words(std::string_view content, Point at, svg::Face face, double size, double tracking = 0,
                  std::string_view attributes = "");

// A whole document of width x height points. `body` is drawn in `ink`
// (strokes and fills use currentColor) over a glow of `glowRadius` points, or
// flat when that is zero.
std::string documentSvg(double width, double height, Ink ink, double glowRadius, std::string_view body);

// A square icon of `size` points whose `body` is drawn in grid units.
std::string iconSvg(double size, Ink ink, std::string_view body);

// The icon drawn twice: at rest over the night, and pressed.
std::vector<Recipe> iconPair(const std::string& restPath, const std::string& pressedPath, double size,
                             std::string_view body);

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
