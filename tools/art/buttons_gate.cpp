// The chapter gate: the red sheet that stops a player short of a chapter not
// yet reached, says why in the station's voice, and lets them pass anyway.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

// A padlock whose shackle has lifted clear of its body: the way is open.
std::string openLockBody() {
  const std::string body = svg::cat(
      "<rect x='25' y='34' width='20' height='15' rx='2.5' "
      "stroke-width='",
      kStroke, "'/>");
  const std::string shackle = svg::cat("<path d='M29 34 V26 A6 6 0 0 1 41 26 V29.5' stroke-width='", kStroke, "'/>");
  const std::string keyhole = dot({kCentre, 40}, 1.9) + line({kCentre, 41}, {kCentre, 44.5});
  return circle({kCentre, kCentre}, kRingRadius) + body + shackle + keyhole;
}

// The log's own heading in spaced capitals, a hairline, then the plain note.
std::string noticeBody() {
  constexpr double mid = 150;
  std::string s = words("BEARINGS UNREAD", {mid, 17}, svg::faces::mono, 8.5, 2.6, "opacity='0.85'");
  s += line({mid - 18, 28}, {mid + 18, 28}, 0.8);
  const std::string_view lines[] = {"Not all the earlier bearings", "have been read.",
                                    "You may go on, but the station\u2019s log", "will keep the gaps."};
  double y = 54;
  for (std::string_view content : lines) {
    s += words(content, {mid, y}, svg::faces::garamond, 18);
    y += 23.5;
  }
  return s;
}

std::string passBody() {
  return "<rect x='0.8' y='0.8' width='128.4' height='27.4' rx='5' stroke-width='1.2'/>" +
         words("continue anyway", {65, 18.4}, svg::faces::mono, 12, 0.3);
}

}  // namespace

std::vector<Recipe> gatePictures() {
  return {picture("images/continue.png", 70, 70, iconSvg(70, Ink::OnRed, openLockBody())),
          picture("images/continue_text.png", 300, 140, documentSvg(300, 140, Ink::OnRed, 0.8, noticeBody())),
          picture("images/continue_anyway.png", 130, 29, documentSvg(130, 29, Ink::OnRed, 0.6, passBody()))};
}

}  // namespace art::buttons
