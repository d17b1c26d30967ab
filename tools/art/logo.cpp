// The title's lettering and how it comes out of the dark.
//
// Every frame is a function of time: motes of light gather in the dark, each
// letter of QUORVANE resolves where its motes come to rest, a vane mark turns
// under the word and settles, a glint runs along the letters and the glow
// eases to a steady frame. The frames are drawn full size (960 x 1440, shown
// at 0.4), trimmed and packed into four sheets played one after another.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "raster.hpp"
#include "sheet.hpp"
#include "svg.hpp"
#include "timing.hpp"
#include "title.hpp"

namespace art::title {
namespace {

using namespace svg;

constexpr int kFrameWidth = 960, kFrameHeight = 1440;
constexpr double kCentreX = 480, kCentreY = 455;  // canvas (160, 134)
constexpr double kFrameSeconds = 0.06;
constexpr int kFirstFrame = 10;  // time 0 is the first frame of logo1

// The lettering: thin capitals, widely spaced, in mist.
constexpr std::string_view kWord = "QUORVANE";
constexpr double kSize = 56;                          // pixels of the full frame
constexpr double kCap = kSize * 0.73;                 // the face's cap height
constexpr double kPitch = kSize * 0.6 + kSize * 0.5;  // advance plus tracking
const std::string kMist = css(palette::mist);

double letterX(int i) { return kCentreX + (i - 3.5) * kPitch; }
constexpr double kBaseline = kCentreY + kCap / 2;
constexpr double kWordLeft = kCentreX - 3.5 * kPitch - kSize * 0.3;
constexpr double kWordRight = kCentreX + 3.5 * kPitch + kSize * 0.3;

// When each letter begins to resolve, in seconds, left to right.
double letterStart(int i) { return 1.95 + 0.13 * i; }
double letterResolved(int i, double t) { return smoothstep(letterStart(i), letterStart(i) + 0.75, t); }

struct Mote {
  Point from, to;
  int letter;
  double appears, brightness, radius, wander;
};

std::vector<Mote> motes() {
  std::mt19937 rng(4051);
  std::uniform_real_distribution<double> unit(0, 1);
  std::normal_distribution<double> spread(0, 1);
  std::vector<Mote> all;
  for (int i = 0; i < 104; ++i) {
    Mote m;
    m.letter = i % static_cast<int>(kWord.size());
    m.from = {kCentreX + (unit(rng) * 2 - 1) * 290, kCentreY + std::clamp(spread(rng) * 34, -80.0, 80.0)};
    m.to = {letterX(m.letter) + (unit(rng) - 0.5) * kSize * 0.42, kCentreY + (unit(rng) - 0.5) * kCap * 0.9};
    m.appears = 1.6 * unit(rng) * unit(rng);
    m.brightness = 0.35 + 0.6 * unit(rng);
    m.radius = 1.1 + 1.1 * unit(rng);
    m.wander = unit(rng) * 2 * std::numbers::pi;
    all.push_back(m);
  }
  return all;
}

std::string drawMotes(double t) {
  static const std::vector<Mote> all = motes();
  std::string body;
  for (const Mote& m : all) {
    double start = letterStart(m.letter);
    double travel = easeInOut((t - (start - 0.9)) / 1.2);
    double light =
        m.brightness * smoothstep(m.appears - 0.5, m.appears + 0.6, t) * (1 - smoothstep(start + 0.15, start + 0.7, t));
    // A mote brightens a little as it comes to rest.
    light *= 1 + 0.5 * std::exp(-std::pow((t - (start + 0.2)) / 0.18, 2));
    if (light < 0.01) continue;
    Point drift{7 * std::sin(1.3 * t + m.wander), 4 * std::cos(0.9 * t + m.wander)};
    Point at{m.from.x + (m.to.x - m.from.x) * travel + drift.x * (1 - travel),
             m.from.y + (m.to.y - m.from.y) * travel + drift.y * (1 - travel)};
    body += cat("<circle cx=\"", at.x, "\" cy=\"", at.y, "\" r=\"", m.radius * 5, "\" fill=\"url(#mote)\" opacity=\"",
                std::min(1.0, light * 0.8), "\"/>", "<circle cx=\"", at.x, "\" cy=\"", at.y, "\" r=\"", m.radius * 0.7,
                "\" fill=\"", kMist, "\" opacity=\"", std::min(1.0, light), "\"/>");
  }
  return body;
}

std::string letter(int i, std::string_view attributes) {
  return text(kWord.substr(i, 1), {letterX(i), kBaseline}, faces::monoExtraLight, kSize, attributes);
}

std::string word(std::string_view attributes) {
  std::string all;
  for (int i = 0; i < static_cast<int>(kWord.size()); ++i) all += letter(i, attributes);
  return all;
}

// The vane mark under the word: a pointer with a fletched tail about a pivot.
// It turns about its upright axis, seen from the side, and comes to rest.
constexpr double kMarkY = kCentreY + 52, kMarkHalf = 128;
constexpr double kMarkAppears = 2.4, kMarkRests = 5.8;

std::string vaneMark(double t, std::string_view fill) {
  // Quieter than the word it stands under.
  double light = 0.7 * smoothstep(kMarkAppears, kMarkAppears + 0.7, t);
  if (light <= 0) return "";
  double rest = clamp01((t - kMarkAppears) / (kMarkRests - kMarkAppears));
  double turn = 2 * std::numbers::pi * 2.25 * std::pow(1 - rest, 2.6);
  double c = std::cos(turn);
  const double left = kCentreX - kMarkHalf, right = kCentreX + kMarkHalf, y = kMarkY;
  std::string fletching;
  for (int j = 0; j < 3; ++j) {
    double x = left + 4 + 9 * j;
    fletching += cat("M", x + 9, " ", y, " L", x, " ", y - 8, " M", x + 9, " ", y, " L", x, " ", y + 8, " ");
  }
  return cat("<g opacity=\"", light, "\" transform=\"matrix(", c, " 0 0 1 ", kCentreX * (1 - c), " 0)\" stroke=\"",
             fill, "\" fill=\"", fill, "\" stroke-linecap=\"round\">", "<path d=\"M", left, " ", y, " L", right - 18,
             " ", y, "\" stroke-width=\"1.8\"/>", "<path d=\"", fletching, "\" stroke-width=\"1.6\" fill=\"none\"/>",
             "<path d=\"M", right + 2, " ", y, " L", right - 22, " ", y - 6, " L", right - 17, " ", y, " L", right - 22,
             " ", y + 6, " Z\" stroke=\"none\"/>", "<circle cx=\"", kCentreX, "\" cy=\"", y,
             "\" r=\"4.2\" fill=\"none\" ", "stroke-width=\"1.6\"/></g>");
}

// The glow behind the letters: it rises as they resolve, then eases to rest.
double glowAt(double t) {
  double risen = 0;
  for (int i = 0; i < static_cast<int>(kWord.size()); ++i) risen += letterResolved(i, t);
  risen /= static_cast<double>(kWord.size());
  return risen * (1 - 0.62 * smoothstep(3.8, 10.2, t));
}

// A slow glint running along the letters, left to right.
constexpr double kGlintStart = 5.0, kGlintEnd = 7.7;

std::string frameSvg(double t) {
  std::string defs = cat("<radialGradient id=\"mote\"><stop offset=\"0\" stop-color=\"", kMist,
                         "\" stop-opacity=\"0.5\"/><stop offset=\"0.35\" stop-color=\"", kMist,
                         "\" stop-opacity=\"0.14\"/><stop offset=\"1\" stop-color=\"", kMist,
                         "\" stop-opacity=\"0\"/></radialGradient>",
                         "<filter id=\"halo\" x=\"-0.3\" y=\"-1\" width=\"1.6\" height=\"3\">",
                         "<feGaussianBlur stdDeviation=\"6\"/></filter>");
  std::string body;

  double glow = glowAt(t);
  if (glow > 0)
    body += cat("<g opacity=\"", glow * 0.75, "\" filter=\"url(#halo)\">", word(cat("fill=\"", kMist, "\"")),
                vaneMark(t, kMist), "</g>");

  for (int i = 0; i < static_cast<int>(kWord.size()); ++i) {
    double p = letterResolved(i, t);
    if (p <= 0) continue;
    std::string attributes = cat("fill=\"", kMist, "\" opacity=\"", std::pow(p, 1.2), "\"");
    double blur = 9 * std::pow(1 - p, 1.5);
    if (blur > 0.05) {
      defs += cat("<filter id=\"resolve", i, "\" x=\"-1\" y=\"-1\" width=\"3\" height=\"3\">",
                  "<feGaussianBlur stdDeviation=\"", blur, "\"/></filter>");
      attributes += cat(" filter=\"url(#resolve", i, ")\"");
    }
    body += letter(i, attributes);
  }
  body += vaneMark(t, kMist);

  double glint = (t - kGlintStart) / (kGlintEnd - kGlintStart);
  if (glint > 0 && glint < 1) {
    double x = kWordLeft - 90 + (kWordRight - kWordLeft + 180) * easeInOut(glint);
    double strength = std::sin(std::numbers::pi * glint);
    defs += cat("<linearGradient id=\"glint\" gradientUnits=\"userSpaceOnUse\" x1=\"", x - 70, "\" y1=\"0\" x2=\"",
                x + 70, "\" y2=\"0\">", "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"0\"/>",
                "<stop offset=\"0.5\" stop-color=\"#fff\" stop-opacity=\"", strength, "\"/>",
                "<stop offset=\"1\" stop-color=\"#fff\" stop-opacity=\"0\"/></linearGradient>");
    std::string lit = word("fill=\"url(#glint)\"") + vaneMark(t, "url(#glint)");
    body += cat("<g filter=\"url(#halo)\">", lit, "</g>", lit);
  }
  body += drawMotes(t);
  return document(kFrameWidth, kFrameHeight, defs, body);
}

// Only this band of the frame is ever drawn on; the rest stays clear.
constexpr PixelRect kDrawn{0, int(kCentreY) - 200, kFrameWidth, 400};

SheetFrame frame(int number) {
  double t = (number - kFirstFrame) * kFrameSeconds;
  Surface band = renderWindow(frameSvg(t), kFrameWidth, kFrameHeight, 1, kDrawn);
  std::string name = cat("splash_test_01_transparent_", std::string(5 - std::to_string(number).size(), '0'), number);
  std::optional<PixelRect> bounds = opaqueBounds(band.get());
  if (!bounds) throw std::runtime_error("frame " + name + " is empty");
  if (bounds->y == 0 || bounds->y + bounds->height == kDrawn.height)
    throw std::runtime_error("frame " + name + " reaches past the band it is drawn in");

  Surface trimmed{cairo_surface_create_similar_image(band.get(), CAIRO_FORMAT_ARGB32, bounds->width, bounds->height)};
  cairo_t* cr = cairo_create(trimmed.get());
  cairo_set_source_surface(cr, band.get(), -bounds->x, -bounds->y);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(trimmed.get());
  return {name, std::move(trimmed), {bounds->x + kDrawn.x, bounds->y + kDrawn.y, bounds->width, bounds->height}};
}

Recipe sheet(int index, int first, int last) {
  std::string base = cat("images/sprites/logo/logo", index);
  Recipe recipe;
  recipe.name = base + ".png";
  recipe.outputs = {base + ".png", base + ".json"};
  for (int number = first; number <= last; ++number)
    recipe.key += frameSvg((number - kFirstFrame) * kFrameSeconds) + "\n";
  recipe.build = [base, first, last](const std::filesystem::path& root) {
    std::vector<SheetFrame> frames;
    for (int number = first; number <= last; ++number) frames.push_back(frame(number));
    writeSheet(frames, kFrameWidth, kFrameHeight, root / (base + ".png"), root / (base + ".json"));
  };
  return recipe;
}

}  // namespace

std::vector<Recipe> logoSheets() {
  // logo4 is the longest to draw, so it starts first.
  return {sheet(4, 72, 199), sheet(3, 39, 71), sheet(2, 23, 38), sheet(1, 10, 22)};
}

Recipe theWord() {
  // THE, over the word: the same face and mist, spaced wider still.
  constexpr double kWidth = 33.33, kHeight = 8, kTheSize = 7.2, kThePitch = 12.2;
  std::string body;
  for (int i = 0; i < 3; ++i)
    body += text(std::string_view("THE").substr(i, 1),
                 {kWidth / 2 + (i - 1) * kThePitch, kHeight / 2 + kTheSize * 0.73 / 2}, faces::monoExtraLight, kTheSize,
                 cat("fill=\"", kMist, "\""));
  return picture("images/splash_the.png", kWidth, kHeight, document(kWidth, kHeight, "", body));
}

Recipe quorvaneWord() {
  // The lettering of the logo's last frame at the size the title shows it,
  // with a tighter glow, so that it can stand on its own over the dark.
  constexpr double kScale = 0.4, kWidth = 197.6, kHeight = 24.8;
  const double size = kSize * kScale, pitch = kPitch * kScale;
  std::string letters;
  for (int i = 0; i < static_cast<int>(kWord.size()); ++i)
    letters += text(kWord.substr(i, 1), {kWidth / 2 + (i - 3.5) * pitch, kHeight / 2 + size * 0.73 / 2},
                    faces::monoExtraLight, size, cat("fill=\"", kMist, "\""));
  std::string defs =
      "<filter id=\"halo\" x=\"-0.1\" y=\"-0.5\" width=\"1.2\" height=\"2\">"
      "<feGaussianBlur stdDeviation=\"1.1\"/></filter>";
  std::string body = cat("<g opacity=\"0.45\" filter=\"url(#halo)\">", letters, "</g>", letters);
  return picture("images/splash_quorvane.png", kWidth, kHeight, document(kWidth, kHeight, defs, body));
}

}  // namespace art::title
