// Chapter 2's pictures on the wood: the star plate (2_5), the barometer's dial
// (2_8), the receiver's folded tape (2_11) and the valley paper's cutting
// (2_25). Each is its settings and its picture; the answer check moves it on.
#include "chapter2.hpp"
#include "hud/shell.hpp"
#include "levels/families/zoomable_picture.hpp"

namespace qv::levels {
namespace {

LevelDef zoomable(int sub, HudSet hud, std::string loop, const ZoomablePicture& picture) {
  LevelDef d;
  d.section = 2;
  d.sub = sub;
  d.hud = hud;
  d.music = {.loop = std::move(loop)};
  const bool untitled = hud != HudSet::Full;
  d.build = [picture, untitled](Level& l) {
    // An untitled level shows the bar's own text even if the title was left swapped in.
    if (hud::Shell* shell = hud::shellOf(l.game()); shell && untitled) shell->hideTitle();
    zoomablePicture(l, picture);
  };
  return d;
}

// The cutting keeps the proportions of the page it was cut from.
constexpr Vec2 kCutting{500 / 1.7f, 648.5f / 1.7f};

std::vector<LevelDef> zoomableLevels2() {
  return {zoomable(5, HudSet::InputTools, "messages", {"images/2_5/bg.png", {384, 568}}),
          zoomable(8, HudSet::InputTools, "karma", {"images/2_8/bg.png", {384, 568}}),
          zoomable(11, HudSet::Full, "ambient_1", {"images/2_11/bg.jpg", {384, 568}}),
          zoomable(25, HudSet::Full, "messages", {"images/2_25/newspaper.png", kCutting})};
}

}  // namespace

void defineZoomables2(const std::shared_ptr<Kit>& kit) {
  for (int sub : {5, 8, 11, 25})
    defineLevelScene(kit, [sub] {
      std::vector<LevelDef> one;
      for (LevelDef& d : zoomableLevels2())
        if (d.sub == sub) one.push_back(std::move(d));
      return one;
    });
}

}  // namespace qv::levels
