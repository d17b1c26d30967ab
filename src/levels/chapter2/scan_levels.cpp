// The tall scanned picture and the layered screens (2_19 to 2_22): each is its
// settings and the layers it shows; the answer check moves it on.
#include "chapter2.hpp"
#include "engine/scroll_view.hpp"
#include "levels/chapter1/picture_level.hpp"
#include "levels/families/glitch_backdrop.hpp"
#include "levels/families/scan_line_sweep.hpp"

namespace qv::levels {
namespace {

// The sounding record is 384 x 1970 points, drawn as wide as the screen.
constexpr float kTallWidth = 384, kTallHeight = 1970;
// Its pixelation, in screen pixels: from a faint blockiness to none, again and again.
constexpr float kBlockFrom = 2, kBlockTo = 1, kSharpenMs = 10000;

void sharpen(const Ref<ImageNode>& picture, float pixel) {
  if (!picture) return;
  picture->set(Prop::Param, kBlockFrom * pixel);
  picture->tween(
      {.param = kBlockTo * pixel, .time = kSharpenMs, .onComplete = [picture, pixel] { sharpen(picture, pixel); }});
}

// 2_19: the record in a window the height of the screen, scrolled by a finger,
// under the sweeping scan line. It cannot be swiped aside: there is nothing behind it.
void tallRecord(Level& l) {
  const auto& g = l.game().geometry;
  auto view = l.puzzle().add<ScrollView>(g.width, g.height + 10, Scroll::Vertical);
  view->name = "record";
  view->x = g.left;
  view->y = g.top;
  view->bounces = false;
  const float height = kTallHeight * g.width / kTallWidth;
  auto record = view->content().image("images/2_19/bg.jpg", g.width, height, g.width / 2, height / 2);
  record->filter = PixelateFilter{};
  sharpen(record, 1 / l.game().engine.viewport().contentScale);
  scanLineSweep(l, {.width = 20, .alpha = 0.5f, .blend = BlendMode::Screen});
}

// 2_22's layers, each 445 x 658 and 30 points left of the middle but the noise;
// the panel itself, sharp and blurred, runs on over the bleed above and below.
constexpr Vec2 kLayerSize{445, 658};
constexpr Vec2 kPanelSize{kLayerSize.x, kLayerSize.y + kBleedingPicture.y - kPictureSize.y};
constexpr float kLayerDx = -30;
constexpr float kBlurMs = 5400, kGridPulseMs = 3500, kBlurRadius = 3;

void layeredScope(Level& l) {
  const Vec2 at{kLayerDx, 0};
  l.background("images/2_22/bg.jpg", kLayerDx, kPanelSize);
  auto blurred = l.image("images/2_22/bg.jpg", kPanelSize, at);
  blurred->name = "blurred";
  blurred->filter = BlurFilter{kBlurRadius};
  alphaLoop(blurred, 0, kBlurMs);
  noiseOverlay(l, {.image = "images/1_1/blue_bkg_lines.png",
                   .height = kBleedingPicture.y,
                   .blend = BlendMode::Multiply,
                   .alpha = 1});
  auto add = [&](const char* path, const char* name) {
    auto layer = l.image(path, kLayerSize, at);
    layer->name = name;
    layer->blend = BlendMode::Add;
    return layer;
  };
  add("images/2_22/overlay.png", "overlay");
  auto pulse = add("images/2_22/grid.png", "gridPulse");
  pulse->alpha = 0;
  alphaLoop(pulse, 1, kGridPulseMs);
  add("images/2_22/grid.png", "grid");
  l.image("images/2_22/module.png", kLayerSize, at)->name = "module";
}

LevelDef scan(int sub, Music music, std::function<void(Level&)> build) {
  LevelDef d;
  d.section = 2;
  d.sub = sub;
  d.hud = HudSet::Full;
  d.music = std::move(music);
  d.build = std::move(build);
  return d;
}

std::vector<LevelDef> scanLevels() {
  return {
      scan(19, {.loop = "saturn"}, tallRecord),
      scan(20, {.loop = "binaural_1"}, [](Level& l) { l.bleedingBackground("images/2_20/bg.png"); }),
      scan(21, {.loop = "binaural_1"}, [](Level& l) { l.bleedingBackground("images/2_21/bg.png"); }),
      scan(22, {.loop = "messages", .loop2 = "noise_1"}, layeredScope),
  };
}

}  // namespace

void defineScanLevels(const std::shared_ptr<Kit>& kit) {
  for (int sub : {19, 20, 21, 22})
    defineLevelScene(kit, [sub] {
      std::vector<LevelDef> all = scanLevels();
      std::erase_if(all, [sub](const LevelDef& d) { return d.sub != sub; });
      return all;
    });
}

}  // namespace qv::levels
