/*
 * Effects for picture levels: noise and spin repeat by starting their tween again when it
 * completes, while dropped pictures move once and are registered as clues.
 */
#include "picture_level.hpp"

namespace qv::levels {
namespace {

constexpr float kNoiseFrom = 140, kNoiseTo = 200, kNoiseMs = 100;

// The grain crawls: its scale runs from 140 to 200 in 100 ms, again and again.
void crawl(const Ref<ShapeNode>& layer) {
  if (!layer) return;
  // Set back before each run; otherwise the second tween would go from 200 to 200 and the grain
  // would stand still.
  layer->set(Prop::Param, kNoiseFrom);
  layer->tween({.param = kNoiseTo, .time = kNoiseMs, .onComplete = [layer] { crawl(layer); }});
}

}  // namespace

Ref<ShapeNode> noiseOverlay(Level& level, const NoiseOverlay& spec) {
  auto& g = level.game().geometry;
  auto layer = level.puzzle().rect(g.middleX + spec.dx, g.middleY, kPictureSize.x, spec.height, Color{1, 1, 1, 1});
  layer->name = spec.image;
  layer->fill = NoiseFill{Color{1, 1, 1, 1}, spec.color2, kNoiseFrom};
  layer->blend = spec.blend;
  layer->alpha = spec.alpha;
  crawl(layer);
  return layer;
}

void spin(const Ref<Node>& node, float periodMs) {
  if (!node) return;
  node->rotation = 0;
  node->tween({.rotation = 360, .time = periodMs, .onComplete = [node, periodMs] {
                 // Checked once a turn: a node faded to alpha 0 finishes its turn and stops, and
                 // showing it again does not restart it.
                 if (node && node->alpha > 0) spin(node, periodMs);
               }});
}

void dropIn(Level& level, const DropIn& spec) {
  auto& g = level.game().geometry;
  Engine& engine = level.game().engine;
  for (Vec2 o : spec.offsets) {
    // Starts with its lower edge on the screen's top: a piece 80 high is centred 40 above it.
    auto piece = level.puzzle().image(spec.image, spec.size.x, spec.size.y, g.middleX + o.x, g.top - spec.size.y / 2);
    float time = static_cast<float>(engine.randomInt(900, 1000));
    float delay = static_cast<float>(engine.randomInt(100, 300));
    piece->tween({.y = g.middleY + o.y, .time = time, .delay = delay, .easing = Easing::OutBack});
    level.clue(piece);
  }
}

}  // namespace qv::levels
