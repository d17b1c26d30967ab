// The chapter gate: the red sheet that stops a player short of a chapter not
// yet reached, says why in the station's voice, and lets them pass anyway.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

// A padlock shut fast, both legs of its shackle down in the body: the
// chapter ahead is still locked.
Element shutLockBody() {
  return svg::group(circle({kCentre, kCentre}, kRingRadius), svg::rect(25, 34, 20, 15).rx(2.5).strokeWidth(kStroke),
                    svg::path("M29 34 V27 A6 6 0 0 1 41 27 V34").strokeWidth(kStroke), dot({kCentre, 40}, 1.9),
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

// The way past: a small plate of the chapter buttons' night-blue enamel in a
// brass bezel, fixed to the red sign and casting a soft shadow on it, its
// words in the menus' mist.
Picture passPlate() {
  constexpr double width = 130, height = 29;
  constexpr double x = 1.2, y = 0.8, w = width - 2.4, h = height - 3.2;  // the plate fills its button
  Picture p(width, height);
  const svg::Ref shadow = p.add("shadow", svg::softBlur(1.3, 0.2));
  const svg::Ref bezel = p.add(
      "bezel", svg::LinearGradient{
                   .to = {0.3, 1},
                   .stops = {{0, svg::Rgb{236, 208, 146}}, {0.5, svg::Rgb{170, 136, 80}}, {1, svg::Rgb{96, 70, 36}}}});
  const svg::Ref face = p.add("face", svg::nightEnamel(svg::Plate::Long));
  const svg::Ref gloss = p.add("gloss", svg::LinearGradient{.to = {0, 1},
                                                            .stops = {{0, svg::Rgb{255, 255, 255}, 0.14},
                                                                      {0.5, svg::Rgb{255, 255, 255}, 0.02},
                                                                      {1, svg::Rgb{255, 255, 255}, 0}}});
  const svg::Ref grain = p.add("grain", svg::grainFilter(0.021, 71));
  p.draw(svg::rect(x + 0.6, y + 1.8, w, h).rx(5).fill(svg::Rgb{30, 2, 0}).opacity(0.6).filter(shadow));
  p.draw(svg::group(svg::rect(x, y, w, h).rx(5).fill(bezel),
                    svg::rect(x + 0.4, y + 0.4, w - 0.8, h - 0.8)
                        .rx(4.7)
                        .fill("none")
                        .stroke(svg::Rgb{255, 236, 190}, 0.6)
                        .opacity(0.55),
                    svg::rect(x + 1.7, y + 1.7, w - 3.4, h - 3.4).rx(3.6).fill(svg::Rgb{56, 40, 20}),
                    svg::rect(x + 2.2, y + 2.2, w - 4.4, h - 4.4).rx(3.2).fill(face),
                    svg::rect(x + 2.2, y + 2.2, w - 4.4, h - 4.4).rx(3.2).fill(gloss))
             .filter(grain));
  p.draw(
      inked(p, Ink::Night, 0.6, words("continue anyway", {width / 2, y + h / 2 + 4.4}, svg::faces::mono, 12.5, 0.5)));
  return p;
}

}  // namespace

std::vector<Recipe> gatePictures() {
  return {picture("images/continue.png", iconSvg(70, Ink::OnRed, shutLockBody())),
          picture("images/continue_text.png", documentSvg(300, 140, Ink::OnRed, 0.8, noticeBody())),
          picture("images/continue_anyway.png", passPlate())};
}

}  // namespace art::buttons
