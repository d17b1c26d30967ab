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
constexpr Rgb kMist = palette::mist;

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

Element drawMotes(const Ref& glow, double t) {
  static const std::vector<Mote> all = motes();
  Element body = group();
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
    body.add(circle(at, m.radius * 5).fill(glow).opacity(std::min(1.0, light * 0.8)),
             circle(at, m.radius * 0.7).fill(kMist).opacity(std::min(1.0, light)));
  }
  return body;
}

Element letter(int i) { return text(kWord.substr(i, 1), {letterX(i), kBaseline}, faces::monoExtraLight, kSize); }

Element word(const Paint& fill) {
  Element all = group();
  for (int i = 0; i < static_cast<int>(kWord.size()); ++i) all.add(letter(i).fill(fill));
  return all;
}

// The vane mark under the word: a pointer with a fletched tail about a pivot.
// It turns about its upright axis, seen from the side, and comes to rest.
constexpr double kMarkY = kCentreY + 52, kMarkHalf = 128;
constexpr double kMarkAppears = 2.4, kMarkRests = 5.8;

Element vaneMark(double t, const Paint& fill) {
  // Quieter than the word it stands under.
  double light = 0.7 * smoothstep(kMarkAppears, kMarkAppears + 0.7, t);
  if (light <= 0) return group();
  double rest = clamp01((t - kMarkAppears) / (kMarkRests - kMarkAppears));
  double turn = 2 * std::numbers::pi * 2.25 * std::pow(1 - rest, 2.6);
  double c = std::cos(turn);
  const double left = kCentreX - kMarkHalf, right = kCentreX + kMarkHalf, y = kMarkY;
  Path fletching;
  for (int j = 0; j < 3; ++j) {
    double x = left + 4 + 9 * j;
    fletching.move({x + 9, y}).line({x, y - 8}).move({x + 9, y}).line({x, y + 8});
  }
  return group(path(Path().move({left, y}).line({right - 18, y})).strokeWidth(1.8),
               path(fletching).strokeWidth(1.6).fill("none"),
               path(Path()
                        .move({right + 2, y})
                        .line({right - 22, y - 6})
                        .line({right - 17, y})
                        .line({right - 22, y + 6})
                        .close())
                   .stroke("none"),
               circle({kCentreX, y}, 4.2).fill("none").strokeWidth(1.6))
      .opacity(light)
      .transform(matrix(c, 0, 0, 1, kCentreX * (1 - c), 0))
      .stroke(fill)
      .fill(fill)
      .cap("round");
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

Picture frameSvg(double t) {
  Picture frame(kFrameWidth, kFrameHeight);
  const Ref mote = frame.add("mote", RadialGradient{.stops = {{0, kMist, 0.5}, {0.35, kMist, 0.14}, {1, kMist, 0}}});
  const Ref halo = frame.add("halo", Filter{.steps = {blur(6)}, .region = Region{-0.3, -1, 1.6, 3}});

  double glow = glowAt(t);
  if (glow > 0) frame.draw(group(word(kMist), vaneMark(t, kMist)).opacity(glow * 0.75).filter(halo));

  for (int i = 0; i < static_cast<int>(kWord.size()); ++i) {
    double p = letterResolved(i, t);
    if (p <= 0) continue;
    Element resolving = letter(i).fill(kMist).opacity(std::pow(p, 1.2));
    double softness = 9 * std::pow(1 - p, 1.5);
    if (softness > 0.05)
      resolving.filter(frame.add("resolve", Filter{.steps = {blur(softness)}, .region = Region{-1, -1, 3, 3}}));
    frame.draw(resolving);
  }
  frame.draw(vaneMark(t, kMist));

  double glint = (t - kGlintStart) / (kGlintEnd - kGlintStart);
  if (glint > 0 && glint < 1) {
    double x = kWordLeft - 90 + (kWordRight - kWordLeft + 180) * easeInOut(glint);
    double strength = std::sin(std::numbers::pi * glint);
    const Ref light =
        frame.add("glint", LinearGradient{.from = {x - 70, 0},
                                          .to = {x + 70, 0},
                                          .stops = {{0, "#fff", 0}, {0.5, "#fff", strength}, {1, "#fff", 0}},
                                          .userSpace = true});
    Element lit = group(word(light), vaneMark(t, light));
    frame.draw(group(lit).filter(halo));
    frame.draw(lit);
  }
  frame.draw(drawMotes(mote, t));
  return frame;
}

// Only this band of the frame is ever drawn on; the rest stays clear.
constexpr PixelRect kDrawn{0, int(kCentreY) - 200, kFrameWidth, 400};

SheetFrame frame(int number) {
  double t = (number - kFirstFrame) * kFrameSeconds;
  Surface band = renderWindow(frameSvg(t).svg(), kFrameWidth, kFrameHeight, 1, kDrawn);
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
    recipe.key += frameSvg((number - kFirstFrame) * kFrameSeconds).svg() + "\n";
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
  Picture the(kWidth, kHeight);
  for (int i = 0; i < 3; ++i)
    the.draw(text(std::string_view("THE").substr(i, 1),
                  {kWidth / 2 + (i - 1) * kThePitch, kHeight / 2 + kTheSize * 0.73 / 2}, faces::monoExtraLight,
                  kTheSize)
                 .fill(kMist));
  return picture("images/splash_the.png", the);
}

Recipe quorvaneWord() {
  // The lettering of the logo's last frame at the size the title shows it,
  // with a tighter glow, so that it can stand on its own over the dark.
  constexpr double kScale = 0.4, kWidth = 197.6, kHeight = 24.8;
  const double size = kSize * kScale, pitch = kPitch * kScale;
  Element letters = group();
  for (int i = 0; i < static_cast<int>(kWord.size()); ++i)
    letters.add(text(kWord.substr(i, 1), {kWidth / 2 + (i - 3.5) * pitch, kHeight / 2 + size * 0.73 / 2},
                     faces::monoExtraLight, size)
                    .fill(kMist));
  Picture lettering(kWidth, kHeight);
  const Ref halo = lettering.add("halo", Filter{.steps = {blur(1.1)}, .region = Region{-0.1, -0.5, 1.2, 2}});
  lettering.draw(group(letters).opacity(0.45).filter(halo));
  lettering.draw(letters);
  return picture("images/splash_quorvane.png", lettering);
}

}  // namespace art::title
