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

std::string words(std::string_view content, Point at, Face face, double size, double tracking = 0,
                  std::string_view attributes = "") {
  return text(content, at, face, size, cat("fill='currentColor' stroke='none' ", attributes), "middle", tracking);
}

// Spaced capitals whose spacing does not push them off centre: each letter is
// placed on its own, `pitch` apart.
std::string spaced(std::string_view word, Point centre, Face face, double size, double pitch,
                   std::string_view attributes = "") {
  std::string s;
  const double first = centre.x - pitch * (static_cast<double>(word.size()) - 1) / 2;
  for (size_t i = 0; i < word.size(); ++i)
    s += words(word.substr(i, 1), {first + pitch * static_cast<double>(i), centre.y}, face, size, 0, attributes);
  return s;
}

// A heading, a hairline under it, then the lines of a note.
std::string note(double mid, std::string_view heading, double top, std::initializer_list<std::string_view> lines,
                 double size, double leading) {
  std::string s = words(heading, {mid, top}, faces::mono, 8.5, 2.6, "opacity='0.85'");
  s += line({mid - 18, top + 11}, {mid + 18, top + 11}, 0.8);
  double y = top + 11 + leading + 4;
  for (std::string_view content : lines) {
    if (!content.empty()) s += words(content, {mid, y}, faces::garamond, size);
    y += leading;
  }
  return s;
}

// The credits' heading: 352 wide, of which the middle 300 show in the scroll view.
std::string creditsHeading() {
  constexpr double mid = 176;
  std::string s = spaced("THE", {mid, 27}, faces::monoExtraLight, 7, 7.5, "opacity='0.85'");
  s += spaced("QUORVANE", {mid, 54}, faces::monoExtraLight, 22, 22);
  s += line({mid - 22, 66}, {mid + 22, 66}, 0.7);
  s += words("A game by Brackenlamp", {mid, 88}, faces::garamond, 14, 0, "font-style='italic'");
  s += cat("<g color='", css(palette::stone), "'>",
           words("PUZZLES  \u00b7  PICTURES  \u00b7  SOUND  \u00b7  CODE", {mid, 108}, faces::mono, 6.6, 1.2), "</g>");
  return s;
}

std::string gradientSvg() {
  return document(320, 50,
                  "<linearGradient id='down' x1='0' x2='0' y1='0' y2='1'><stop offset='0' stop-color='#000' "
                  "stop-opacity='0'/><stop offset='0.55' stop-color='#000' stop-opacity='0.7'/><stop offset='1' "
                  "stop-color='#000' stop-opacity='1'/></linearGradient>",
                  "<rect width='320' height='50' fill='url(#down)'/>");
}

std::string copyrightSvg() {
  return document(265, 17, "",
                  text("\u00a9 Brackenlamp. All rights reserved.", {132.5, 11.6}, faces::mono, 7.4,
                       cat("fill='", css(palette::stone), "'"), "middle", 0.6));
}

// ---- the shared picture ---------------------------------------------------

// The night over the ridges at the title's hour of dusk, the name across it
// and the question the share message asks.
std::string sharePicture() {
  constexpr double W = 1200, H = 630, kHorizon = 470;
  std::string defs =
      cat("<linearGradient id='sky' x1='0' x2='0' y1='0' y2='1'>", "<stop offset='0' stop-color='rgb(2,10,20)'/>",
          "<stop offset='0.45' stop-color='rgb(4,28,45)'/>", "<stop offset='0.66' stop-color='rgb(16,58,76)'/>",
          "<stop offset='0.76' stop-color='rgb(104,82,70)'/>", "<stop offset='1' stop-color='rgb(40,30,28)'/>",
          "</linearGradient>", "<radialGradient id='dusk' cx='0.72' cy='0.76' r='0.5'><stop offset='0' stop-color='",
          css(palette::ember), "' stop-opacity='0.5'/><stop offset='1' stop-color='", css(palette::ember),
          "' stop-opacity='0'/>", "</radialGradient>", glowFilter("soft", 3, 0.9), grainFilter("grain", 0.03, 7),
          vignette("vignette", {0, 3, 8}, 0.55));
  std::string scene = cat("<rect width='", W, "' height='", H, "' fill='url(#sky)'/><rect width='", W, "' height='", H,
                          "' fill='url(#dusk)'/>");
  for (const Star& star : starField(4141, W, kHorizon, 1500)) {
    const bool behindName = star.at.x > 230 && star.at.x < 970 && star.at.y > 160 && star.at.y < 400;
    double light = star.brightness * (behindName ? 0.3 : 0.95) * std::min(1.0, (kHorizon - star.at.y) / 160);
    if (light < 0.05) continue;
    scene += cat("<circle cx='", star.at.x, "' cy='", star.at.y, "' r='", star.radius * 2.2, "' fill='",
                 star.warm ? "#ffe6c8" : "#e8f0ff", "' opacity='", std::min(1.0, light), "'/>");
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
    scene += cat("<path d='", areaBelow(ridge(rng, -30, W + 30, r.y, 5, r.relief, r.roughness, 8), H + 10), "' fill='",
                 css(r.colour), "'/>");
  }
  std::string name = cat("<g color='", css(palette::mist), "' filter='url(#soft)'>",
                         spaced("THE", {W / 2, 218}, faces::monoExtraLight, 24, 26),
                         spaced("QUORVANE", {W / 2, 318}, faces::monoExtraLight, 92, 92), "</g>");
  std::string question =
      cat("<g color='", css(palette::mist), "' stroke='currentColor' opacity='0.85'>",
          line({W / 2 - 60, 356}, {W / 2 + 60, 356}, 1.6),
          words("Can you solve it?", {W / 2, 404}, faces::garamond, 38, 0, "font-style='italic'"), "</g>");
  return document(W, H, defs,
                  cat("<g filter='url(#grain)'>", scene, "</g>", name, question, "<rect width='", W, "' height='", H,
                      "' fill='url(#vignette)'/>"));
}

}  // namespace

std::vector<Recipe> overlayPages() {
  const std::string rate = note(130, "IF THE VANE TURNED FOR YOU", 18,
                                {"A few words in the store help", "the next night operator", "find the station.", "",
                                 "Follow the station\u2019s page,", "or write to us:", "we read every letter."},
                                17, 22.5);
  const std::string more = note(120, "MORE FROM BRACKENLAMP", 30,
                                {"Another night, another puzzle:", "Vorlasse, our other game,",
                                 "and Brenlow, a notebook", "for the codes you meet."},
                                16, 22);
  return {
      picture("images/creditstext.png", 352, 125.33, documentSvg(352, 125.33, Ink::Night, 0.6, creditsHeading())),
      picture("images/gradient.png", 320, 50, gradientSvg()),
      picture("images/copyright.png", 265, 17, copyrightSvg()),
      picture("images/ratetext.png", 260, 220, documentSvg(260, 220, Ink::Night, 0.6, rate)),
      picture("images/moretext.png", 240, 203, documentSvg(240, 203, Ink::Night, 0.6, more)),
      picture("social/The_Quorvane.png", 1200, 630, sharePicture(), Format::Png, false),
  };
}

}  // namespace art::buttons
