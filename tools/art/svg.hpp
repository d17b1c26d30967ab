#pragma once
// The look the pictures share, drawn with the kit: colours, faces, the
// materials for wood, paper, ink, light and grain, ridges and star fields.
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit.hpp"

namespace art::svg {

// A full-screen picture is 384 x 658 points, centred; the tallest phone shows
// 694 points of its column. A backdrop drawn with this bleed above and below
// (Picture::bleeding) reaches that screen's edges in its own material.
constexpr double kScreenBleed = 20;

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

namespace faces {
inline constexpr Face garamond{"EB Garamond", 400};
inline constexpr Face courier{"Courier Prime", 400};
inline constexpr Face mono{"JetBrains Mono", 400};
inline constexpr Face monoExtraLight{"JetBrains Mono", 200};
inline constexpr Face script{"Dancing Script", 400};
}  // namespace faces
std::span<const Face> allFaces();

// Materials, each applied with filter(...) or as a fill.
// Noise of `frequency` (across, along) in tones from `dark` to `light`, in the shape.
Filter twoTone(Rgb dark, Rgb light, std::string_view frequency, int octaves, int seed);
// Wood grain in two tones, its fibres running down the picture.
Filter woodFilter(Rgb dark, Rgb light, int seed);
// Paper fibre, multiplied into the shape's own colour.
Filter paperFilter(int seed);
// Printed ink: edges roughened by a displacement of 0.7 units.
Filter inkFilter(int seed);
// Light: the shape over a blur of itself of `radius` units, at `strength`.
Filter glowFilter(double radius, double strength = 1);
// Film grain over everything the filter is applied to, one pixel fine at
// every scale; `amount`, its contrast, near 0.05.
Filter grainFilter(double amount, int seed);
// A soft shadow or halo: the shape blurred by `radius`, in a region of
// `margin` of its box beyond each side.
Filter softBlur(double radius, double margin);
// A radial gradient from clear to `edge` at `opacity`; fill a rect with it.
RadialGradient vignette(Rgb edge, double opacity);

// The menus' night-blue enamel and the brass bezel it is set in, lit by the
// lamp at the upper left: for a round plate, or a long one (a pill, a
// button plate) whose light falls more steeply across it.
enum class Plate { Round, Long };
RadialGradient nightEnamel(Plate plate);
LinearGradient enamelBezel(Plate plate);

// A ridge line from x0 to x1 about height `y` by midpoint displacement. It
// starts as `spans` equal spans whose ends lie up to `relief` off `y`; each of
// `levels` halvings then moves the new midpoints by up to the relief, which
// shrinks by `roughness` at each (0.5 gives hills, 0.65 crags).
std::vector<Point> ridge(std::mt19937& rng, double x0, double x1, double y, int spans, double relief, double roughness,
                         int levels);
// The closed area under a line, down to `bottom`.
Path areaBelow(const std::vector<Point>& line, double bottom);

struct Star {
  Point at;
  double radius;      // units; most are well under a pixel
  double brightness;  // 0 to 1
  bool warm;          // a few stars are yellow-white
};
// `count` stars over width x height from a fixed seed: many faint, few bright.
std::vector<Star> starField(unsigned seed, double width, double height, int count);

}  // namespace art::svg
