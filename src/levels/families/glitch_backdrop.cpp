#include "glitch_backdrop.hpp"

namespace qv::levels {
namespace {

constexpr const char* kGround = "images/blue_blotter.png";
constexpr float kImageWidth = 384, kCompositeHeight = 1130;

// Torn red bands that come and go, lightening what lies beneath through a
// screen blend: the display does that in one pass, where an overlay blend
// would read the screen back under the layer. The steady red glow of the edges
// is burnt into the composite's second paint for the same reason, so that the
// page keeps to 60 frames a second.
constexpr const char* kRedBands = "images/1_9/red_overlay_02.png";
constexpr float kRedBandsAlpha = 0.8f, kRedBandsCycleMs = 15000;
// A band of static that rolls down the screen and shimmers as it goes, like
// the bar of a tube that has lost its hold.
constexpr const char* kFlicker = "images/1_9/flicker_overlay.jpg";
constexpr float kFlickerHeight = 130, kFlickerAlpha = 0.12f, kFlickerLow = 0.03f, kFlickerCycleMs = 100;
constexpr float kRollMs = 7000;

void roll(const Ref<Node>& band, float from, float to) {
  if (!band) return;
  band->y = from;
  band->tween({.y = to, .time = kRollMs, .onComplete = [band, from, to] { roll(band, from, to); }});
}

}  // namespace

void alphaLoop(const Ref<Node>& node, float to, float cycleMs, int cycles) {
  if (!node) return;
  node->tween(
      {.alpha = to, .time = cycleMs, .easing = Easing::ContinuousLoop, .onComplete = [node, to, cycleMs, cycles] {
         if (cycles != 1) alphaLoop(node, to, cycleMs, cycles > 1 ? cycles - 1 : 0);
       }});
}

Ref<Group> glitchBackdrop(core::Game& game, Group& into, const GlitchBackdrop& spec) {
  const auto& g = game.geometry;
  auto layers = into.group();
  layers->name = "glitchBackdrop";
  if (spec.ground) layers->image(kGround, kImageWidth, spec.height, g.middleX, g.middleY);
  auto composite = layers->rect(g.middleX, g.middleY, spec.compositeWidth, kCompositeHeight, Color{});
  composite->fill = CompositeFill{kGround, "images/1_9/base_overlay.jpg", CompositeEffect::VividLight};
  if (spec.ownLayers) spec.ownLayers(*layers);
  auto bands = layers->image(kRedBands, kImageWidth, spec.height, g.middleX, g.middleY);
  bands->blend = BlendMode::Screen;
  bands->alpha = kRedBandsAlpha;
  alphaLoop(bands, 0, kRedBandsCycleMs);
  auto flicker = layers->image(kFlicker, kImageWidth, kFlickerHeight, g.middleX, g.top - kFlickerHeight / 2);
  flicker->blend = BlendMode::Screen;
  flicker->alpha = kFlickerAlpha;
  alphaLoop(flicker, kFlickerLow, kFlickerCycleMs);
  roll(flicker, g.top - kFlickerHeight / 2, g.bottom + kFlickerHeight / 2);
  return layers;
}

}  // namespace qv::levels
