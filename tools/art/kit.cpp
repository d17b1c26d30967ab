/*
 * Builds SVG documents as text: shapes, paths and materials become strings, and a picture joins
 * them into one document. An element holds its attributes as escaped text and its children as
 * finished markup, so nesting is plain concatenation. A picture hands out an id for a material,
 * puts the material's markup among its definitions and returns a reference, which shapes then name
 * in their paint, filter, mask or clip attributes; a material is therefore added before the shapes
 * that use it. Numbers with a fraction go through one formatter, which keeps the text short.
 * Scaling of pixel noise works afterwards, on the finished text.
 */
#include "kit.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace art::svg {

std::string css(Rgb c) {
  // Mixing with a fraction outside 0 to 1 can leave the channel range, so values are clamped
  // before rounding: 254.6 gives 255 and -3 gives 0.
  auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return cat("rgb(", channel(c.r), ",", channel(c.g), ",", channel(c.b), ")");
}

// Channels stay fractional and unclamped here, so mixes can be chained without rounding loss; css
// rounds at the end.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

std::string num(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string s = buffer;
  // The three fixed decimals guarantee a point in the text, which stops the erasing before it
  // reaches zeros of the whole part: 100.000 becomes "100." and then "100", while 1.500 becomes
  // "1.5".
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  // A small negative such as -0.0004 prints as -0.000 and is trimmed to "-0", so the sign is
  // dropped here.
  if (s == "-0") s = "0";
  return s;
}

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the source characters means that the ampersand of an entity just written is not
  // escaped again. Escaping text that is already escaped would double it, however.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// ---- transforms ------------------------------------------------------------------

Transform translate(double x, double y) { return Transform(cat("translate(", x, " ", y, ")")); }
Transform rotate(double degrees) { return Transform(cat("rotate(", degrees, ")")); }
Transform rotate(double degrees, Point about) {
  return Transform(cat("rotate(", degrees, " ", about.x, " ", about.y, ")"));
}
Transform scale(double factor) { return Transform(cat("scale(", factor, ")")); }
Transform scale(double x, double y) { return Transform(cat("scale(", x, " ", y, ")")); }
// The arguments go column by column, as SVG orders them: x becomes a*x + c*y + e, and y becomes
// b*x + d*y + f.
Transform matrix(double a, double b, double c, double d, double e, double f) {
  return Transform(cat("matrix(", a, " ", b, " ", c, " ", d, " ", e, " ", f, ")"));
}

// ---- paths ---------------------------------------------------------------------

Path& Path::command(char letter, std::initializer_list<double> numbers) {
  // The space goes only between commands, so a move to (1, 2) and a line to (3, 4) give "M1 2 L3
  // 4".
  if (!data_.empty()) data_ += ' ';
  data_ += letter;
  bool first = true;
  for (double n : numbers) {
    if (!first) data_ += ' ';
    data_ += num(n);
    first = false;
  }
  return *this;
}

Path& Path::move(Point to) { return command('M', {to.x, to.y}); }
Path& Path::line(Point to) { return command('L', {to.x, to.y}); }
Path& Path::h(double x) { return command('H', {x}); }
Path& Path::v(double y) { return command('V', {y}); }
Path& Path::curve(Point c1, Point c2, Point to) { return command('C', {c1.x, c1.y, c2.x, c2.y, to.x, to.y}); }
Path& Path::quad(Point c, Point to) { return command('Q', {c.x, c.y, to.x, to.y}); }
Path& Path::arc(double rx, double ry, double turn, bool large, bool sweep, Point to) {
  // The two flags travel as doubles to fit the number list; num writes them as the bare 1 or 0
  // that path data requires.
  return command('A', {rx, ry, turn, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, to.x, to.y});
}
Path& Path::moveBy(Point step) { return command('m', {step.x, step.y}); }
Path& Path::lineBy(Point step) { return command('l', {step.x, step.y}); }
Path& Path::hBy(double dx) { return command('h', {dx}); }
Path& Path::vBy(double dy) { return command('v', {dy}); }
Path& Path::quadBy(Point c, Point to) { return command('q', {c.x, c.y, to.x, to.y}); }
Path& Path::arcBy(double rx, double ry, double turn, bool large, bool sweep, Point to) {
  return command('a', {rx, ry, turn, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, to.x, to.y});
}
Path& Path::close() { return command('Z', {}); }
// The appended text is not rebased: relative commands in it carry on from where this path's pen
// stopped, while absolute ones keep their places.
Path& Path::then(const Path& more) {
  if (!data_.empty() && !more.data_.empty()) data_ += ' ';
  data_ += more.data_;
  return *this;
}

Path through(const std::vector<Point>& points) {
  Path p;
  // The first point has to be a move, since path data must begin with one. No points give an empty
  // path.
  for (std::size_t i = 0; i < points.size(); ++i) i == 0 ? p.move(points[i]) : p.line(points[i]);
  return p;
}

// ---- elements ------------------------------------------------------------------

Element::Element(std::string_view tag) : tag_(tag) {}

Element& Element::set(std::string_view name, std::string_view value) {
  for (auto& [key, written] : attributes_)
    if (key == name) {
      // A replaced attribute keeps its first position in the output; only its value changes.
      written = escape(value);
      return *this;
    }
  attributes_.emplace_back(name, escape(value));
  return *this;
}

Element& Element::add(const std::vector<Element>& children) {
  // Children are turned into text at once, so changing a child after adding it has no effect on
  // the parent.
  for (const Element& child : children) children_ += child.str();
  return *this;
}

Element& Element::text(std::string_view content) {
  children_ += escape(content);
  return *this;
}

std::string Element::str() const {
  std::string out = "<" + tag_;
  // The values were escaped when they were set and the children when they were built, so nothing
  // is escaped here.
  for (const auto& [name, value] : attributes_) out += cat(" ", name, "=\"", value, "\"");
  if (children_.empty()) return out + "/>";
  return cat(out, ">", children_, "</", tag_, ">");
}

namespace {

std::string pointList(const std::vector<Point>& points) {
  std::string s;
  for (const Point& p : points) s += cat(s.empty() ? "" : " ", p.x, ",", p.y);
  return s;
}

}  // namespace

Element rect(double x, double y, double width, double height) {
  return Element("rect").set("x", x).set("y", y).set("width", width).set("height", height);
}
Element circle(Point c, double r) { return Element("circle").set("cx", c.x).set("cy", c.y).set("r", r); }
Element ellipse(Point c, double rx, double ry) {
  return Element("ellipse").set("cx", c.x).set("cy", c.y).set("rx", rx).set("ry", ry);
}
Element line(Point a, Point b) { return Element("line").set("x1", a.x).set("y1", a.y).set("x2", b.x).set("y2", b.y); }
Element polyline(const std::vector<Point>& points) { return Element("polyline").set("points", pointList(points)); }
Element polygon(const std::vector<Point>& points) { return Element("polygon").set("points", pointList(points)); }
Element path(const Path& data) { return Element("path").set("d", data.data()); }
Element path(std::string_view data) { return Element("path").set("d", data); }

Element text(std::string_view content, Point at, Face face, double size, std::string_view anchor, double tracking) {
  Element t("text");
  t.set("x", at.x).set("y", at.y).set("font-family", face.family).set("font-weight", face.weight);
  t.set("font-size", size).set("text-anchor", anchor).set("letter-spacing", tracking);
  return t.text(content);
}

// ---- materials -----------------------------------------------------------------

namespace {

void addStops(Element& gradient, const std::vector<Stop>& stops) {
  for (const Stop& s : stops) {
    Element stop("stop");
    stop.set("offset", s.offset).set("stop-color", s.colour.text());
    // Full opacity is SVG's default, so the attribute is written only for other values.
    if (s.opacity != 1) stop.set("stop-opacity", s.opacity);
    gradient.add(stop);
  }
}

void setRegion(Element& e, const Region& r) {
  e.set("x", r.x).set("y", r.y).set("width", r.width).set("height", r.height);
}

}  // namespace

// No id is set on a material's element here; Picture::add puts it on the returned element before
// storing its text.
Element LinearGradient::element() const {
  Element g("linearGradient");
  g.set("x1", from.x).set("y1", from.y).set("x2", to.x).set("y2", to.y);
  if (userSpace) g.set("gradientUnits", "userSpaceOnUse");
  if (repeat) g.set("spreadMethod", "repeat");
  addStops(g, stops);
  return g;
}

Element RadialGradient::element() const {
  Element g("radialGradient");
  g.set("cx", centre.x).set("cy", centre.y).set("r", radius);
  addStops(g, stops);
  return g;
}

Element Filter::element() const {
  Element f("filter");
  if (region) setRegion(f, *region);
  if (userSpace) f.set("filterUnits", "userSpaceOnUse");
  if (srgb) f.set("color-interpolation-filters", "sRGB");
  return f.add(steps);
}

Element blur(double deviation) { return Element("feGaussianBlur").set("stdDeviation", deviation); }

// The frequency is text because SVG accepts either one number or a separate pair for x and y.
Element noise(std::string_view frequency, int octaves, int seed) {
  return Element("feTurbulence")
      .set("type", "fractalNoise")
      .set("baseFrequency", frequency)
      .set("numOctaves", octaves)
      .set("seed", seed);
}

// The marker follows the frequency directly, which lets atPixelScale find the two together.
constexpr std::string_view kPixelMarker = "\" data-frequency-in=\"pixels\"";

// Attributes are written in the order they are set, so the frequency and then its unit must stay
// next to each other, in this order. With anything set between them, atPixelScale would not find
// the marker.
Element pixelNoise(double perPixel, int octaves, int seed) {
  return Element("feTurbulence")
      .set("type", "fractalNoise")
      .set("numOctaves", octaves)
      .set("seed", seed)
      .set("baseFrequency", perPixel)
      .set("data-frequency-in", "pixels");
}

std::string atPixelScale(std::string_view svg, double scale) {
  std::string out(svg);
  if (scale == 1) return out;
  constexpr std::string_view kFrequency = "baseFrequency=\"";
  // Quotes in text and attribute values are escaped, so such content cannot be mistaken for the
  // marker.
  for (std::size_t at = out.find(kPixelMarker); at != std::string::npos; at = out.find(kPixelMarker, at)) {
    // Searching backwards from the marker finds the frequency of this noise rather than that of an
    // earlier one. The number lies between the two, so 0.8 at scale 2 is rewritten as 1.6.
    const std::size_t start = out.rfind(kFrequency, at);
    if (start == std::string::npos) throw std::runtime_error("a pixel noise without its frequency");
    const std::size_t from = start + kFrequency.size();
    const std::string scaled = num(std::stod(out.substr(from, at - from)) * scale);
    out.replace(from, at - from, scaled);
    // The new number may differ in length, so the position is worked out afresh. Going past the
    // marker keeps the next search from finding the same noise and scaling it again.
    at = from + scaled.size() + kPixelMarker.size();
  }
  return out;
}

Element colourMatrix(std::string_view values) { return Element("feColorMatrix").set("values", values); }

Element merge(std::initializer_list<std::string_view> inputs) {
  Element m("feMerge");
  for (std::string_view in : inputs) {
    Element node("feMergeNode");
    if (!in.empty()) node.set("in", in);
    m.add(node);
  }
  return m;
}

Element Pattern::element() const {
  Element p("pattern");
  p.set("width", width).set("height", height).set("patternUnits", "userSpaceOnUse");
  if (transform) p.set("patternTransform", transform->text());
  return p.add(content);
}

// With no units set, SVG reads the shapes in the coordinates of the element being clipped, not as
// fractions of its box.
Element ClipPath::element() const { return Element("clipPath").add(shapes); }

Element Mask::element() const {
  Element m("mask");
  m.set("maskUnits", "userSpaceOnUse");
  setRegion(m, region);
  return m.add(content);
}

// ---- the picture ---------------------------------------------------------------

Picture::Picture(double width, double height) : width_(width), height_(height) {}

Picture Picture::bleeding(double width, double height, double bleed) {
  // The height grows at both ends while the origin stays put: height 50 with a bleed of 10 gives a
  // view 70 high that starts at y -10.
  Picture picture(width, height + 2 * bleed);
  picture.top_ = -bleed;
  return picture;
}

Ref Picture::freeId(std::string_view name) {
  // The emptiness test comes first so that the first character is read only if there is one. The
  // casts matter because the character tests are undefined for negative values.
  bool valid = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0]));
  for (char c : name) valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_');
  if (!valid) throw std::invalid_argument("\"" + std::string(name) + "\" cannot be an id");
  std::string id(name);
  // Materials and drawn elements share this list. A second "soft" becomes "soft-2"; if that name
  // was already taken directly, the count goes on to "soft-3".
  for (int n = 2; std::ranges::find(ids_, id) != ids_.end(); ++n) id = cat(name, "-", n);
  ids_.push_back(id);
  return Ref(id);
}

Picture& Picture::draw(const Element& element) {
  // The element is stored as text, so later changes to it do not reach the picture.
  body_ += element.str();
  return *this;
}

std::string Picture::svg() const {
  return cat("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", width_, "\" height=\"", height_, "\" viewBox=\"0 ",
             top_, " ", width_, " ", height_, "\"><defs>", defs_, "</defs>", body_, "</svg>");
}

}  // namespace art::svg
