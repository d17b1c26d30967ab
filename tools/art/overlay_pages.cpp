// The lettering of the title's overlay pages (credits, rating, the maker's
// other apps), the credits' fade and notice, and the picture that goes with
// the game when a player shares it.
//
// The pages stand on black, in mist, in the gate's voice: a heading in spaced
// capitals of the code face, a hairline, then plain lines in the book face.
#include <random>

#include "buttons_style.hpp"

namespace art::buttons {
namespace {

using namespace svg;

// Spaced capitals whose spacing does not push them off centre: each letter is
// placed on its own, `pitch` apart.
Element spaced(std::string_view word, Point centre, Face face, double size, double pitch, double opacity = 1) {
  Element s = group();
  const double first = centre.x - pitch * (static_cast<double>(word.size()) - 1) / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    Element letter = words(word.substr(i, 1), {first + pitch * static_cast<double>(i), centre.y}, face, size);
    if (opacity != 1) letter.opacity(opacity);
    s.add(letter);
  }
  return s;
}

// A heading, a hairline under it, then the lines of a note.
Element note(double mid, std::string_view heading, double top, std::initializer_list<std::string_view> lines,
             double size, double leading) {
  Element s = group(words(heading, {mid, top}, faces::mono, 8.5, 2.6).opacity(0.85),
                    line({mid - 18, top + 11}, {mid + 18, top + 11}, 0.8));
  double y = top + 11 + leading + 4;
  for (std::string_view content : lines) {
    if (!content.empty()) s.add(words(content, {mid, y}, faces::garamond, size));
    y += leading;
  }
  return s;
}

// The credits' heading: 352 wide, of which the middle 300 show in the scroll view.
Element creditsHeading() {
  constexpr double mid = 176;
  return group(spaced("THE", {mid, 27}, faces::monoExtraLight, 7, 7.5, 0.85),
               spaced("QUORVANE", {mid, 54}, faces::monoExtraLight, 22, 22), line({mid - 22, 66}, {mid + 22, 66}, 0.7),
               words("A game by Brackenlamp", {mid, 88}, faces::garamond, 14).set("font-style", "italic"),
               group(words("PUZZLES  \u00b7  PICTURES  \u00b7  SOUND  \u00b7  CODE", {mid, 108}, faces::mono, 6.6, 1.2))
                   .colour(palette::stone));
}

// The foot of the thanks list's window: the lines sink into the black along
// an eased curve, so no step shows where the fade begins, and the window ends
// on a sill, a hairline of the menus' brass that parts in the middle, a
// diamond at each of its inner ends.
Picture gradientSvg() {
  constexpr double w = 320, h = 50, sill = 47.5;
  constexpr double gap = 46;  // the sill parts where the back button stands on the tallest screens
  Picture fade(w, h);
  std::vector<Stop> stops;
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0, eased = t * t * (3 - 2 * t);
    stops.push_back({t * sill / h, "#000", eased});
  }
  stops.push_back({1, "#000", 1});
  const Ref down = fade.add("down", LinearGradient{.to = {0, 1}, .stops = stops});
  fade.draw(rect(0, 0, w, h).fill(down));
  for (double side : {-1.0, 1.0}) {
    // Each half brightens from the screen's edge towards its diamond.
    const Ref brass = fade.add(
        "brass", LinearGradient{.from = {side < 0 ? 0.0 : 1.0, 0},
                                .to = {side < 0 ? 1.0 : 0.0, 0},
                                .stops = {{0, palette::gold, 0}, {0.5, palette::gold, 0.8}, {1, palette::gold, 0.9}}});
    const double inner = w / 2 + side * gap;
    fade.draw(rect(side < 0 ? 0 : inner, sill - 0.35, w / 2 - gap, 0.7).fill(brass));
    fade.draw(
        polygon({{inner - 4, sill}, {inner, sill - 1.8}, {inner + 4, sill}, {inner, sill + 1.8}}).fill(palette::gold));
  }
  return fade;
}

Picture copyrightSvg() {
  Picture notice(265, 17);
  notice.draw(text("\u00a9 Brackenlamp. All rights reserved.", {132.5, 11.6}, faces::mono, 7.4, "middle", 0.6)
                  .fill(palette::stone));
  return notice;
}

// ---- the shared picture ---------------------------------------------------

// The night over the ridges at the title's hour of dusk, the name across it
// and the question the share message asks.
Picture sharePicture() {
  constexpr double W = 1200, H = 630, kHorizon = 470;
  Picture share(W, H);
  const Ref sky = share.add("sky", LinearGradient{.to = {0, 1},
                                                  .stops = {{0, "rgb(2,10,20)"},
                                                            {0.45, "rgb(4,28,45)"},
                                                            {0.66, "rgb(16,58,76)"},
                                                            {0.76, "rgb(104,82,70)"},
                                                            {1, "rgb(40,30,28)"}}});
  const Ref dusk = share.add(
      "dusk", RadialGradient{
                  .centre = {0.72, 0.76}, .radius = 0.5, .stops = {{0, palette::ember, 0.5}, {1, palette::ember, 0}}});
  const Ref soft = share.add("soft", glowFilter(3, 0.9));
  const Ref grain = share.add("grain", grainFilter(0.021, 7));
  const Ref vignetted = share.add("vignette", vignette({0, 3, 8}, 0.55));

  Element scene = group(rect(0, 0, W, H).fill(sky), rect(0, 0, W, H).fill(dusk));
  for (const Star& star : starField(4141, W, kHorizon, 1500)) {
    const bool behindName = star.at.x > 230 && star.at.x < 970 && star.at.y > 160 && star.at.y < 400;
    double light = star.brightness * (behindName ? 0.3 : 0.95) * std::min(1.0, (kHorizon - star.at.y) / 160);
    if (light < 0.05) continue;
    scene.add(
        svg::circle(star.at, star.radius * 2.2).fill(star.warm ? "#ffe6c8" : "#e8f0ff").opacity(std::min(1.0, light)));
  }
  struct Range {
    unsigned seed;
    double y, relief, roughness;
    Rgb colour;
  };
  const Range ranges[] = {{11, kHorizon + 6, 46, 0.62, {52, 56, 68}},
                          {17, kHorizon + 38, 32, 0.6, {34, 40, 52}},
                          {29, kHorizon + 72, 22, 0.56, {18, 24, 34}},
                          {5, kHorizon + 108, 12, 0.52, {6, 10, 16}}};
  for (const Range& r : ranges) {
    std::mt19937 rng(r.seed);
    scene.add(path(areaBelow(ridge(rng, -30, W + 30, r.y, 5, r.relief, r.roughness, 8), H + 10)).fill(r.colour));
  }
  share.draw(group(scene).filter(grain));
  share.draw(group(spaced("THE", {W / 2, 218}, faces::monoExtraLight, 24, 26),
                   spaced("QUORVANE", {W / 2, 318}, faces::monoExtraLight, 92, 92))
                 .colour(palette::mist)
                 .filter(soft));
  share.draw(group(line({W / 2 - 60, 356}, {W / 2 + 60, 356}, 1.6),
                   words("Can you solve it?", {W / 2, 404}, faces::garamond, 38).set("font-style", "italic"))
                 .colour(palette::mist)
                 .stroke("currentColor")
                 .opacity(0.85));
  share.draw(rect(0, 0, W, H).fill(vignetted));
  return share;
}

}  // namespace

std::vector<Recipe> overlayPages() {
  const Element rate = note(130, "IF THE VANE TURNED FOR YOU", 18,
                            {"A few words in the store help", "the next night operator", "find the station.", "",
                             "Follow the station\u2019s page,", "or write to us:", "we read every letter."},
                            17, 22.5);
  const Element more = note(120, "MORE FROM BRACKENLAMP", 30,
                            {"Another night, another puzzle:", "Vorlasse, our other game,", "and Brenlow, a notebook",
                             "for the codes you meet."},
                            16, 22);
  return {
      picture("images/creditstext.png", documentSvg(352, 125.33, Ink::Night, 0.6, creditsHeading())),
      picture("images/gradient.png", gradientSvg()),
      picture("images/copyright.png", copyrightSvg()),
      picture("images/ratetext.png", documentSvg(260, 220, Ink::Night, 0.6, rate)),
      picture("images/moretext.png", documentSvg(240, 203, Ink::Night, 0.6, more)),
      picture("social/The_Quorvane.png", sharePicture(), Format::Png, false),
  };
}

}  // namespace art::buttons
