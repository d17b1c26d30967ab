// The title screen's own controls: start, settings, back and the small call
// to the studio's other game.
#include "buttons_style.hpp"

namespace art::buttons {
namespace {

// A dial of sixty fine ticks around a ring, a lubber mark at the top and a
// "begin" triangle whose centroid sits on the pivot, so the button looks
// settled at whatever angle its slow turn has reached.
Element startBody() {
  Element s = svg::group();
  for (int i = 1; i < 60; ++i) {
    const double inner = i % 5 == 0 ? 26.8 : 28.4;
    s.add(line(onDial(i * 6, inner), onDial(i * 6, 30.5), kFine));
  }
  return s.add(filledPolygon({onDial(-4.5, 30.5), onDial(4.5, 30.5), onDial(0, 26.2)}),
               circle({kCentre, kCentre}, 22.5),
               polyline({onDial(90, 10.5), onDial(210, 10.5), onDial(330, 10.5), onDial(90, 10.5)}));
}

// A track broken around its round knob, as on a mixing desk.
Element fader(double x, double knobY) {
  constexpr double top = 21.5, bottom = 48.5, knob = 3.1, gap = 1.6;
  return svg::group(line({x, top}, {x, knobY - knob - gap}, kFine), line({x, knobY + knob + gap}, {x, bottom}, kFine),
                    circle({x, knobY}, knob));
}

Element settingsBody() {
  return svg::group(circle({kCentre, kCentre}, kRingRadius), fader(25, 40), fader(35, 28), fader(45, 36));
}

Element backBody() {
  return svg::group(circle({kCentre, kCentre}, kRingRadius), line({46, 35}, {24.5, 35}),
                    polyline({{33, 26.5}, {24.5, 35}, {33, 43.5}}));
}

// Both layers of the promotion button are 14 points wide, drawn in points:
// the ring pulses, the diamond holds still over it.
std::vector<Recipe> promotionButton() {
  constexpr double size = 14, mid = size / 2;
  const Element ring = circle({mid, mid}, 5.3, 1.2);
  const Element diamond = filledPolygon({{mid, mid - 2.7}, {mid + 2.7, mid}, {mid, mid + 2.7}, {mid - 2.7, mid}});
  return {picture("images/btn_vorlasse_outer.png", documentSvg(size, size, Ink::Night, 0.5, ring)),
          picture("images/btn_vorlasse_inner.png", documentSvg(size, size, Ink::Ember, 0.6, diamond))};
}

}  // namespace

std::vector<Recipe> menuIcons() {
  std::vector<Recipe> all;
  all.push_back(picture("images/start_button.png", iconSvg(80, Ink::Night, startBody())));
  for (auto pair : {iconPair("images/settings.png", "images/setting_reverse.png", 70, settingsBody()),
                    iconPair("images/back_white.png", "images/back_red.png", 70, backBody()), promotionButton()})
    all.insert(all.end(), pair.begin(), pair.end());
  // The settings overlay's sheet is light: its back button is printed on it.
  all.push_back(picture("images/back_black.png", iconSvg(70, Ink::Print, backBody())));
  return all;
}

}  // namespace art::buttons
