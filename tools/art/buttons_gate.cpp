// The chapter gate: the red sheet that stops a player short of a chapter not
// yet reached, says why in the station's voice, and lets them pass anyway.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

// A padlock whose shackle has lifted clear of its body: the way is open.
Element openLockBody() {
  return svg::group(circle({kCentre, kCentre}, kRingRadius), svg::rect(25, 34, 20, 15).rx(2.5).strokeWidth(kStroke),
                    svg::path("M29 34 V26 A6 6 0 0 1 41 26 V29.5").strokeWidth(kStroke), dot({kCentre, 40}, 1.9),
                    line({kCentre, 41}, {kCentre, 44.5}));
}

// The log's own heading in spaced capitals, a hairline, then the plain note.
Element noticeBody() {
  constexpr double mid = 150;
  Element s = svg::group(words("BEARINGS UNREAD", {mid, 17}, svg::faces::mono, 9, 2.4),
                         line({mid - 18, 28}, {mid + 18, 28}, 0.8));
  const std::string_view lines[] = {"Not all the earlier bearings", "have been read.",
                                    "You may go on, but the station\u2019s log", "will keep the gaps."};
  double y = 54;
  for (std::string_view content : lines) {
    s.add(words(content, {mid, y}, svg::faces::garamond, 18));
    y += 23.5;
  }
  return s;
}

Element passBody() {
  return svg::group(svg::rect(0.8, 0.8, 128.4, 27.4).rx(5).strokeWidth(1.2),
                    words("continue anyway", {65, 18.4}, svg::faces::mono, 12, 0.3));
}

}  // namespace

std::vector<Recipe> gatePictures() {
  return {picture("images/continue.png", iconSvg(70, Ink::OnRed, openLockBody())),
          picture("images/continue_text.png", documentSvg(300, 140, Ink::OnRed, 0.8, noticeBody())),
          picture("images/continue_anyway.png", documentSvg(130, 29, Ink::OnRed, 0.6, passBody()))};
}

}  // namespace art::buttons
