#pragma once
// Small pieces of SVG that the pictures are written from: colours, numbers,
// filters for material and light, ridges, star fields and lettering.
#include <concepts>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace art::svg {

struct Rgb {
  double r, g, b;  // 0 to 255
};

namespace palette {
inline constexpr Rgb night{0, 26, 41};
inline constexpr Rgb steel{14, 73, 98};
inline constexpr Rgb cyan{41, 255, 242};
inline constexpr Rgb gold{135, 112, 78};
inline constexpr Rgb ember{255, 85, 20};
inline constexpr Rgb accentRed{255, 37, 8};
inline constexpr Rgb mist{236, 236, 236};
inline constexpr Rgb stone{137, 134, 132};
}  // namespace palette

// "rgb(r,g,b)", each channel rounded and clamped.
std::string css(Rgb colour);
// The colour `t` of the way from `a` to `b`.
Rgb mix(Rgb a, Rgb b, double t);
// A number for SVG: at most three decimals, no trailing zeros.
std::string num(double value);

// Text, numbers (through num) and integers run together: the way SVG is written here.
inline std::string_view piece(std::string_view part) { return part; }
inline std::string piece(double part) { return num(part); }
inline std::string piece(std::integral auto part) { return std::to_string(part); }
template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string out;
  (out += ... += piece(parts));
  return out;
}

struct Point {
  double x, y;
};

// A whole document of width x height user units.
std::string document(double width, double height, std::string_view defs, std::string_view body);

// Filters, each a <filter> element for <defs>, applied with filter="url(#id)".
// Wood grain in two tones, its fibres running down the picture.
std::string woodFilter(std::string_view id, Rgb dark, Rgb light, int seed);
// Paper fibre, multiplied into the shape's own colour.
std::string paperFilter(std::string_view id, int seed);
// Printed ink: edges roughened by a displacement of 0.7 units.
std::string inkFilter(std::string_view id, int seed);
// Light: the shape over a blur of itself of `radius` units, at `strength`.
std::string glowFilter(std::string_view id, double radius, double strength = 1);
// Film grain over everything the filter is applied to; `amount` near 0.1.
std::string grainFilter(std::string_view id, double amount, int seed);
// A radial gradient from clear to `edge` at `opacity`; fill a rect with it.
std::string vignette(std::string_view id, Rgb edge, double opacity);

// A ridge line from x0 to x1 about height `y` by midpoint displacement. It
// starts as `spans` equal spans whose ends lie up to `relief` off `y`; each of
// `levels` halvings then moves the new midpoints by up to the relief, which
// shrinks by `roughness` at each (0.5 gives hills, 0.65 crags).
std::vector<Point> ridge(std::mt19937& rng, double x0, double x1, double y, int spans, double relief, double roughness,
                         int levels);
// The closed area under a line, down to `bottom`.
std::string areaBelow(const std::vector<Point>& line, double bottom);
// An open path through the points.
std::string polyline(const std::vector<Point>& points);

struct Star {
  Point at;
  double radius;      // units; most are well under a pixel
  double brightness;  // 0 to 1
  bool warm;          // a few stars are yellow-white
};
// `count` stars over width x height from a fixed seed: many faint, few bright.
std::vector<Star> starField(unsigned seed, double width, double height, int count);

// A type face the lettering uses. The builder checks that each resolves.
struct Face {
  std::string_view family;
  int weight;  // CSS weight
};
namespace faces {
inline constexpr Face garamond{"EB Garamond", 400};
inline constexpr Face courier{"Courier Prime", 400};
inline constexpr Face mono{"JetBrains Mono", 400};
inline constexpr Face monoExtraLight{"JetBrains Mono", 200};
inline constexpr Face script{"Dancing Script", 400};
}  // namespace faces
std::span<const Face> allFaces();

// A line of lettering; `anchor` is start, middle or end; `tracking` is the
// letter spacing in units. Extra attributes (fill, opacity, ...) are appended.
std::string text(std::string_view content, Point at, Face face, double size, std::string_view attributes,
                 std::string_view anchor = "middle", double tracking = 0);

// Escapes &, < and > for element content.
std::string escape(std::string_view content);

}  // namespace art::svg
