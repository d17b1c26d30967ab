// Levels 23 and 24, one host scene. 2_23: a recording drum behind the window
// of its case, its chart cut into four rings that turn on their own; each is
// dragged sideways without end until the chart lines up and shows the word
// written across it. 2_24 comes up in place over the case once it is typed: a
// still photograph under a heading in Base64, the drawer's new decoder.
#include <algorithm>

#include "chapter2.hpp"
#include "hud/code_interface.hpp"
#include "levels/families/wrap_strip.hpp"
#include "strip_host.hpp"

namespace qv::levels {

StripHostLayout stripHostLayout(const ScreenGeometry& g) {
  const float bar = hud::kHudUnit;
  float height = g.height - bar;
  float width = kStripBackdrop.x * height / kStripBackdrop.y;
  // On a screen taller than the backdrop's shape the frame would outgrow the
  // width: it is fitted to the width instead, with the backdrop beside it.
  if (width > g.width - 2 * kLeastMaskWidth) {
    width = g.width - 2 * kLeastMaskWidth;
    height = width * kStripBackdrop.y / kStripBackdrop.x;
  }
  StripHostLayout out;
  out.frame = {width, height};
  out.frameCentre = {g.middleX, g.middleY - bar / 2};
  out.unit = height / 8;
  out.copy = {out.unit * 32 / 3, out.unit};
  const float cover = std::max({1.f, g.height / kStripBackdrop.y, g.width / kStripBackdrop.x});
  out.backdrop = {kStripBackdrop.x * cover, kStripBackdrop.y * cover};
  out.maskWidth = (g.width - width) / 2;
  return out;
}

namespace {

constexpr const char* kBackdrop = "images/2_23/bg.jpg";

// The backdrop behind everything, large enough for any screen.
Ref<ImageNode> backdrop(Level& l, Group& into, const StripHostLayout& layout) {
  auto& g = l.game().geometry;
  return into.image(kBackdrop, layout.backdrop.x, layout.backdrop.y, g.middleX, g.middleY);
}

// A side mask: the backdrop again, seen only through a window from the
// screen's edge to the frame's, so that it matches what lies round it.
Ref<Group> sideMask(Level& l, const StripHostLayout& layout, bool left) {
  auto& g = l.game().geometry;
  Ref<Group> mask = l.puzzle().group();
  mask->name = left ? "leftMask" : "rightMask";
  const float frameLeft = layout.frameCentre.x - layout.frame.x / 2;
  const float x = left ? g.left : frameLeft + layout.frame.x;
  mask->clip = Rect{x, g.top, layout.maskWidth, g.height};
  backdrop(l, *mask, layout);
  return mask;
}

LevelDef drum() {
  LevelDef d;
  d.section = 2;
  d.sub = 23;
  d.music = {.loop = "messages"};
  d.next = [](LevelScene& scene) {
    if (const auto& puzzle = scene.game().puzzleGroup) {
      std::vector<Node*> copies;
      for (const NodePtr& n : puzzle->children())
        if (n->name == "strip") copies.push_back(n.get());
      for (Node* copy : copies) copy->removeSelf();
    }
    scene.setupLevel(24);
  };
  d.build = [](Level& l) {
    auto& g = l.game().geometry;
    const StripHostLayout layout = stripHostLayout(g);
    Group& puzzle = l.puzzle();
    l.game().origX = puzzle.x;
    backdrop(l, puzzle, layout)->toBack();
    puzzle.image("images/2_23/bg2.jpg", layout.frame.x, layout.frame.y, layout.frameCentre.x, layout.frameCentre.y);
    puzzle.image("images/2_23/static.png", layout.frame.x, layout.frame.y, layout.frameCentre.x, layout.frameCentre.y);
    std::vector<Ref<Node>> masks{sideMask(l, layout, true), sideMask(l, layout, false)};
    std::vector<WrapStripSpec> rings;
    for (int i = 1; i <= 4; ++i)
      rings.push_back({.image = "images/2_23/" + std::to_string(i) + ".png",
                       .size = layout.copy,
                       .start = {g.middleX, layout.frameCentre.y - layout.unit * (2.5f - float(i))}});
    wrapStrips(l, puzzle, StripAxis::x, rings, masks);
  };
  return d;
}

LevelDef photograph() {
  LevelDef d;
  d.section = 2;
  d.sub = 24;
  d.music = {.loop = "messages"};
  d.clearsPuzzle = false;  // over the drum's case when it comes after it
  d.build = [](Level& l) {
    const StripHostLayout layout = stripHostLayout(l.game().geometry);
    Group& puzzle = l.puzzle();
    // Come to directly, the photograph lies on the case's cloth, which runs to
    // the screen's edges; after the drum it comes up over the case itself.
    if (puzzle.children().empty()) backdrop(l, puzzle, layout);
    Ref<ImageNode> photo =
        puzzle.image("images/2_23/24.jpg", layout.frame.x, layout.frame.y, layout.frameCentre.x, layout.frameCentre.y);
    photo->name = "photograph";
    photo->alpha = 0;
    photo->tween({.alpha = 1, .time = 1000});
    photo->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
    l.game().origX = puzzle.x;
  };
  return d;
}

std::vector<LevelDef> stripHostLevels() { return {drum(), photograph()}; }

}  // namespace

void defineStripHost(const std::shared_ptr<Kit>& kit) { defineLevelScene(kit, stripHostLevels, 23); }

}  // namespace qv::levels
