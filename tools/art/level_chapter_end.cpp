// The end of a chapter: the pieces laid over the red glass of the night desk's
// letter. The shadow the letter scrolls under, the dark strip at the left with
// its six lamps, the turning start ring with its lit twin, and the two
// pictures each chapter gives its own: the upright line of type that names
// the chapter, and the label that stands still over the ring.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr Rgb kGlassDeep{6, 2, 2};  // the red glass at its edges
constexpr Rgb kLamp{255, 37, 8};    // the accent red
constexpr Rgb kLampCore{255, 196, 170};

// Stops of one colour, each an offset and an opacity.
std::vector<Stop> stops(std::initializer_list<std::pair<double, double>> offsetOpacity, Rgb colour) {
  std::vector<Stop> out;
  for (auto [offset, opacity] : offsetOpacity) out.push_back({offset, colour, opacity});
  return out;
}

// The glass darkens toward the bottom, so the letter sinks out of sight under the ring.
art::Recipe shadow() {
  constexpr double w = 384, h = 140;
  Picture glass(w, h);
  const Ref sink = glass.add(
      "sink", LinearGradient{.to = {0, 1}, .stops = stops({{0, 0}, {0.3, 0.45}, {0.62, 0.86}, {1, 0.97}}, kGlassDeep)});
  glass.draw(rect(0, 0, w, h).fill(sink));
  return art::picture("images/1_26/shadow.png", glass);
}

// The strip at the left: darkest at the top corner, clearing toward the letter and down the screen.
art::Recipe cornerFade() {
  constexpr double w = 80, h = 480;
  Picture strip(w, h);
  const Ref across = strip.add("across", LinearGradient{.stops = stops({{0, 0.8}, {0.55, 0.42}, {1, 0}}, kGlassDeep)});
  const Ref down =
      strip.add("down", LinearGradient{.to = {0, 1}, .stops = stops({{0, 1}, {0.45, 0.7}, {1, 0}}, {255, 255, 255})});
  const Ref fall = strip.add("fall", Mask{.region = {0, 0, w, h}, .content = {rect(0, 0, w, h).fill(down)}});
  strip.draw(rect(0, 0, w, h).fill(across).mask(fall));
  return art::picture("images/1_26/fade.png", strip);
}

// One of the computer's status lamps: a red bead with a hot core and its halo,
// then a hairline trace with two ticks, as on a fault panel.
art::Recipe lamp() {
  constexpr double w = 63, h = 18, cx = 10, cy = 9;
  Picture panel(w, h);
  const Ref halo = panel.add("halo", glowFilter(2.4, 1.4));
  const Ref bead =
      panel.add("bead", RadialGradient{.centre = {0.42, 0.4},
                                       .radius = 0.6,
                                       .stops = {{0, kLampCore}, {0.45, kLamp}, {1, mix(kLamp, kGlassDeep, 0.45)}}});
  panel.draw(group(line({18, cy}, {58, cy}), line({18, cy - 2}, {18, cy + 2}), line({40, cy - 1.2}, {40, cy + 1.2}))
                 .stroke(palette::stone, 0.5)
                 .opacity(0.55));
  panel.draw(group(circle({cx, cy}, 2.9).fill(bead)).filter(halo));
  return art::picture("images/1_26/dot.png", panel);
}

// The start ring at `size` points: a dark disc, a bezel of sixty ticks with a
// longer one every five, and a red index so that its slow turn can be seen.
// Held down it lights up.
Picture ring(double size, bool lit) {
  const double c = size / 2, k = size / 70;
  const Rgb tick = lit ? palette::mist : palette::stone;
  Picture dial(size, size);
  const Ref glow = dial.add("lit", glowFilter(1.6, lit ? 1.3 : 0.6));
  const Ref disc =
      dial.add("disc", RadialGradient{.stops = stops({{0, lit ? 0.9 : 0.75}, {0.8, lit ? 0.8 : 0.6}, {1, 0}},
                                                     lit ? mix(kGlassDeep, kLamp, 0.16) : kGlassDeep)});
  Element ticks = group();
  for (int i = 0; i < 60; ++i) {
    const double a = i * std::numbers::pi / 30, inner = (i % 5 == 0 ? 26.2 : 28.0) * k, outer = 30.2 * k;
    ticks.add(
        line({c + inner * std::sin(a), c - inner * std::cos(a)}, {c + outer * std::sin(a), c - outer * std::cos(a)}));
  }
  dial.draw(circle({c, c}, c).fill(disc));
  dial.draw(group(circle({c, c}, 33.4 * k).strokeWidth(0.6).opacity(0.7),
                  circle({c, c}, 22.4 * k).strokeWidth(0.5).opacity(0.5),
                  ticks.strokeWidth(0.7).opacity(lit ? 0.95 : 0.8))
                .filter(glow)
                .fill("none")
                .stroke(tick));
  dial.draw(path(Path().move({c, c - 31.6 * k}).lineBy({2.6 * k, 4.2 * k}).hBy(-5.2 * k).close()).fill(kLamp));
  return dial;
}

// Chapter 1's own pictures: its name set upright down the strip, and the way
// on, up and into chapter II, over the ring.
art::Recipe chapterType() {
  constexpr double w = 12, h = 96;
  Picture type(w, h);
  // At 9 points, in the mist of the letter, the name reads as the chapter's last word.
  type.draw(group(text("I \xC2\xB7 THE DESK", {0, 0}, faces::mono, 9, "middle", 1.3).fill(palette::mist))
                .transform(translate(w / 2 + 3.3, h / 2) * rotate(-90)));
  return art::picture("images/1_26/type.png", type);
}

}  // namespace

art::Recipe chapterEndLabel(int chapter, std::string_view nextNumeral) {
  constexpr double s = 70, c = s / 2;
  Picture label(s, s);
  label.draw(path(Path().move({c - 5.5, c - 6}).line({c, c - 11.5}).line({c + 5.5, c - 6}))
                 .fill("none")
                 .stroke(palette::mist, 1.3)
                 .round());
  label.draw(text(std::string(nextNumeral), {c, c + 9.5}, faces::garamond, 15, "middle", 1.2).fill(palette::mist));
  return art::picture("images/" + std::to_string(chapter) + "_26/button_label.png", label);
}

std::vector<art::Recipe> chapterEndPictures() {
  return {shadow(),
          cornerFade(),
          lamp(),
          art::picture("images/1_26/start_button.png", ring(70, false)),
          art::picture("images/1_26/button.png", ring(69, true)),
          chapterType(),
          chapterEndLabel(1, "II")};
}
