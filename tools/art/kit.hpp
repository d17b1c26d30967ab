#pragma once
// The drawing kit the pictures are written with: SVG elements and their paint,
// the materials they are painted with (gradients, filters, patterns, clip
// paths and masks), and the picture that holds both. Every attribute value is
// written, quoted and escaped here, and every id is handed out by a picture,
// so that no two materials of one picture ever share one.
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace art::svg {

struct Rgb {
  double r, g, b;  // 0 to 255
};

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

inline double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The point at `radius` from `centre`, `degrees` clockwise from straight up.
inline Point polar(Point centre, double radius, double degrees) {
  return {centre.x + radius * std::sin(radians(degrees)), centre.y - radius * std::cos(radians(degrees))};
}

// Escapes &, <, > and " for element content and attribute values.
std::string escape(std::string_view text);

// A material's or an element's id in its picture, as the picture handed it out.
class Ref {
 public:
  const std::string& id() const { return id_; }
  std::string url() const { return "url(#" + id_ + ")"; }
  std::string href() const { return "#" + id_; }

 private:
  friend class Picture;
  explicit Ref(std::string id) : id_(std::move(id)) {}
  std::string id_;
};

// What fills or strokes a shape: a colour, a material of the picture, or an
// SVG keyword or colour as written ("none", "currentColor", "#fff").
class Paint {
 public:
  Paint(Rgb colour) : text_(css(colour)) {}
  Paint(const Ref& material) : text_(material.url()) {}
  Paint(const char* written) : text_(written) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A transform list, applied right to left as written: translate(...) * rotate(...)
// turns first and moves after.
class Transform {
 public:
  explicit Transform(std::string text) : text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  friend Transform operator*(const Transform& outer, const Transform& inner) {
    return Transform(outer.text_ + " " + inner.text_);
  }

 private:
  std::string text_;
};
Transform translate(double x, double y);
Transform rotate(double degrees);
Transform rotate(double degrees, Point about);
Transform scale(double factor);
Transform scale(double x, double y);
Transform matrix(double a, double b, double c, double d, double e, double f);

// Path data, command by command. The plain names take points in the
// picture's units; the "By" names take steps from the pen's last place.
class Path {
 public:
  Path() = default;
  explicit Path(std::string data) : data_(std::move(data)) {}

  Path& move(Point to);
  Path& line(Point to);
  Path& h(double x);
  Path& v(double y);
  Path& curve(Point control1, Point control2, Point to);
  Path& quad(Point control, Point to);
  Path& arc(double rx, double ry, double turn, bool large, bool sweep, Point to);
  Path& moveBy(Point step);
  Path& lineBy(Point step);
  Path& hBy(double dx);
  Path& vBy(double dy);
  Path& quadBy(Point control, Point to);
  Path& arcBy(double rx, double ry, double turn, bool large, bool sweep, Point to);
  Path& close();
  // Another path's commands after these.
  Path& then(const Path& more);

  const std::string& data() const { return data_; }

 private:
  Path& command(char letter, std::initializer_list<double> numbers);
  std::string data_;
};

// A path through the points, open.
Path through(const std::vector<Point>& points);

// One element of a picture: its attributes in the order they were set, then
// its children or its text.
class Element {
 public:
  explicit Element(std::string_view tag);

  // An attribute by its SVG name; setting one a second time replaces it.
  Element& set(std::string_view name, std::string_view value);
  Element& set(std::string_view name, double value) { return set(name, std::string_view(num(value))); }
  Element& set(std::string_view name, std::integral auto value) {
    return set(name, std::string_view(std::to_string(value)));
  }

  // The paint every shape takes.
  Element& fill(const Paint& paint) { return set("fill", paint.text()); }
  Element& fillOpacity(double opacity) { return set("fill-opacity", opacity); }
  Element& stroke(const Paint& paint) { return set("stroke", paint.text()); }
  Element& stroke(const Paint& paint, double width) { return stroke(paint).strokeWidth(width); }
  Element& strokeWidth(double width) { return set("stroke-width", width); }
  Element& strokeOpacity(double opacity) { return set("stroke-opacity", opacity); }
  Element& dash(std::string_view pattern) { return set("stroke-dasharray", pattern); }
  Element& cap(std::string_view linecap) { return set("stroke-linecap", linecap); }
  Element& join(std::string_view linejoin) { return set("stroke-linejoin", linejoin); }
  Element& round() { return cap("round").join("round"); }
  Element& opacity(double opacity) { return set("opacity", opacity); }
  Element& colour(Rgb currentColour) { return set("color", css(currentColour)); }
  Element& transform(const Transform& transform) { return set("transform", transform.text()); }
  Element& filter(const Ref& filter) { return set("filter", filter.url()); }
  Element& mask(const Ref& mask) { return set("mask", mask.url()); }
  Element& clip(const Ref& clipPath) { return set("clip-path", clipPath.url()); }
  Element& id(const Ref& id) { return set("id", id.id()); }
  // A rectangle's corner radius.
  Element& rx(double radius) { return set("rx", radius); }

  // Children, drawn in order after those already added.
  template <class... Children>
  Element& add(const Element& child, const Children&... more) {
    children_ += child.str();
    ((children_ += more.str()), ...);
    return *this;
  }
  Element& add(const std::vector<Element>& children);
  // Text content, escaped.
  Element& text(std::string_view content);

  std::string str() const;

 private:
  std::string tag_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::string children_;
};

// The elements, each at its place in picture units.
Element rect(double x, double y, double width, double height);
Element circle(Point centre, double radius);
Element ellipse(Point centre, double rx, double ry);
Element line(Point from, Point to);
Element polyline(const std::vector<Point>& points);
Element polygon(const std::vector<Point>& points);
Element path(const Path& data);
Element path(std::string_view data);
// A group of `children`; its paint is inherited by them.
template <class... Children>
Element group(const Children&... children) {
  Element g("g");
  if constexpr (sizeof...(children) > 0) g.add(children...);
  return g;
}

// A type face the lettering uses. The builder checks that each resolves.
struct Face {
  std::string_view family;
  int weight;  // CSS weight
};
// A line of lettering; `anchor` is start, middle or end; `tracking` is the
// letter spacing in units.
Element text(std::string_view content, Point at, Face face, double size, std::string_view anchor = "middle",
             double tracking = 0);

// ---- materials ---------------------------------------------------------------
// Each is a value; a picture takes it with add(), which hands out its id.

struct Stop {
  double offset;
  Paint colour;
  double opacity = 1;
};

// A gradient from `from` to `to`, in fractions of the shape's box, or in the
// picture's units when `userSpace`; `repeat` repeats it beyond its ends.
struct LinearGradient {
  Point from{0, 0}, to{1, 0};
  std::vector<Stop> stops;
  bool userSpace = false;
  bool repeat = false;
  Element element() const;
};

// A gradient out from `centre` to `radius`, in fractions of the shape's box.
struct RadialGradient {
  Point centre{0.5, 0.5};
  double radius = 0.5;
  std::vector<Stop> stops;
  Element element() const;
};

struct Region {
  double x, y, width, height;
};

// A filter: its steps run in order, each from the one before unless it names
// its inputs. Without a region it covers the shape's box and a tenth beyond.
struct Filter {
  std::vector<Element> steps;
  std::optional<Region> region;
  bool userSpace = false;  // the region is in the picture's units, not the shape's box
  bool srgb = false;       // the steps work in sRGB rather than in linear light
  Element element() const;
};

// Filter steps that come up often; any other is an Element of its SVG name.
Element blur(double deviation);
Element noise(std::string_view frequency, int octaves, int seed);  // fractal noise
// Fractal noise whose frequency is in cycles a pixel rather than a unit, so
// that grain keeps the size of a pixel at every scale a picture is drawn at
// (see `atPixelScale`). Only for shapes drawn in the picture's own units.
Element pixelNoise(double perPixel, int octaves, int seed);
// The SVG as drawn at `scale` pixels a unit: every pixel noise's frequency
// multiplied by the scale. At 1 the text stays as it is.
std::string atPixelScale(std::string_view svg, double scale);
Element colourMatrix(std::string_view values);
Element merge(std::initializer_list<std::string_view> inputs);  // "" for the step before

// A tile of `width` x `height` picture units, repeated over the shape.
struct Pattern {
  double width, height;
  std::vector<Element> content;
  std::optional<Transform> transform;
  Element element() const;
};

// What shows of the shapes that are clipped to it.
struct ClipPath {
  std::vector<Element> shapes;
  Element element() const;
};

// A mask over `region` of the picture: white shows, black hides.
struct Mask {
  Region region;
  std::vector<Element> content;
  Element element() const;
};

template <class M>
concept Material = requires(const M& material) {
  { material.element() } -> std::same_as<Element>;
};

// ---- the picture ---------------------------------------------------------------

// A whole document of width x height units: its materials and what is drawn.
class Picture {
 public:
  Picture(double width, double height);
  // A picture of width x height units that runs on by `bleed` units above and
  // below them: its drawing keeps the coordinates of the width x height area,
  // whose top is y 0, and the material drawn over the bleed fills taller screens.
  static Picture bleeding(double width, double height, double bleed);

  double width() const { return width_; }
  // The whole height, bleed and all.
  double height() const { return height_; }
  // The first row in the drawing's coordinates: 0, or minus the bleed.
  double top() const { return top_; }

  // Takes `material` under an id of its own: `name` while no other material
  // has it, else `name` with the first free number after it.
  template <Material M>
  Ref add(std::string_view name, const M& material) {
    Ref ref = freeId(name);
    defs_ += material.element().id(ref).str();
    return ref;
  }
  // An id for an element of the drawing, handed out as a material's is.
  Ref id(std::string_view name) { return freeId(name); }

  // Draws `element` over what is drawn already.
  Picture& draw(const Element& element);

  std::string svg() const;

 private:
  Ref freeId(std::string_view name);

  double width_, height_, top_ = 0;
  std::vector<std::string> ids_;
  std::string defs_, body_;
};

}  // namespace art::svg
