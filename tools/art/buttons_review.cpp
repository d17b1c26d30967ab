// The rate prompt: the same red sheet as the chapter gate, a heart in the
// icons' ring, a few words asking for a rating, and the two answers.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

// Drawn in the enamel's own red where lettering is cut out of a filled button.
constexpr svg::Rgb kSheetRed{190, 32, 12};

// A heart of two lobes meeting in a point, its middle on the grid's centre.
Element heartBody() {
  return svg::group(circle({kCentre, kCentre}, kRingRadius),
                    svg::path("M35 46.5 C31.2 43.1 22.6 37.9 22.6 31.2 C22.6 27.2 25.6 24.3 29.2 24.3 "
                              "C31.8 24.3 33.8 25.8 35 28.1 C36.2 25.8 38.2 24.3 40.8 24.3 C44.4 24.3 47.4 27.2 "
                              "47.4 31.2 C47.4 37.9 38.8 43.1 35 46.5 Z")
                        .strokeWidth(kStroke));
}

// The heading, a hairline, then the request in plain words.
Element requestBody() {
  constexpr double mid = 333.33 / 2;
  Element s = svg::group(words("RATE THE QUORVANE", {mid, 19}, svg::faces::mono, 9, 2.4),
                         line({mid - 18, 30}, {mid + 18, 30}, 0.8));
  const std::string_view lines[] = {"If the station kept you up at night,", "a few words in the store",
                                    "help the next operator find it."};
  double y = 58;
  for (std::string_view content : lines) {
    s.add(words(content, {mid, y}, svg::faces::garamond, 18));
    y += 23.5;
  }
  return s.add(words("It takes a minute.", {mid, y + 6}, svg::faces::garamond, 13, 0.2).set("font-style", "italic"));
}

constexpr double kButtonWidth = 102.86, kButtonHeight = 33.14;

// An answer the player may give: outlined, or filled when it is the one asked for.
Element answerBody(std::string_view label, bool filled) {
  Element frame = svg::rect(0.8, 0.8, kButtonWidth - 1.6, kButtonHeight - 1.6).rx(5).strokeWidth(1.2);
  if (filled) frame.fill("currentColor");
  const Point at{kButtonWidth / 2, kButtonHeight / 2 + 4.3};
  if (!filled) return svg::group(frame, words(label, at, svg::faces::mono, 12, 0.3));
  constexpr svg::Face kMonoSemiBold{svg::faces::mono.family, 600};
  return svg::group(frame, svg::text(label, at, kMonoSemiBold, 12, "middle", 0.6).fill(kSheetRed).stroke("none"));
}

Recipe answer(const std::string& path, std::string_view label, bool filled) {
  return picture(path, documentSvg(kButtonWidth, kButtonHeight, Ink::OnRed, 0.6, answerBody(label, filled)));
}

}  // namespace

std::vector<Recipe> reviewPictures() {
  return {picture("images/heart.png", iconSvg(90, Ink::OnRed, heartBody())),
          picture("images/rate_text.png", documentSvg(333.33, 155.56, Ink::OnRed, 0.8, requestBody())),
          answer("images/later.png", "later", false), answer("images/no_thanks.png", "no thanks", false),
          answer("images/rate.png", "rate", true)};
}

}  // namespace art::buttons
