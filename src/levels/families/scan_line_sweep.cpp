#include "scan_line_sweep.hpp"

namespace qv::levels {
namespace {

// Each pass starts at the left edge and runs to the right one, linear.
void pass(const Ref<ImageNode>& bar, Engine& engine, float from, float to) {
  if (!bar) return;
  bar->x = from;
  const auto ms = static_cast<float>(engine.randomInt(kScanPassShortestMs, kScanPassLongestMs));
  bar->tween({.x = to, .time = ms, .onComplete = [bar, &engine, from, to] { pass(bar, engine, from, to); }});
}

// Shown at its alpha, then faded out; every fade starts again from the alpha.
void fade(const Ref<ImageNode>& bar, float alpha) {
  if (!bar) return;
  bar->alpha = alpha;
  bar->tween({.alpha = 0, .time = kScanFadeMs, .delay = kScanHoldMs, .onComplete = [bar, alpha] { fade(bar, alpha); }});
}

}  // namespace

Ref<ImageNode> scanLineSweep(Level& level, const ScanLine& spec) {
  const auto& g = level.game().geometry;
  auto bar = level.puzzle().image(kScanLineImage, spec.width, g.height, g.left, g.top + g.height / 2);
  bar->name = "scanLine";
  bar->blend = spec.blend;
  fade(bar, spec.alpha);
  pass(bar, level.game().engine, g.left, g.right);
  return bar;
}

}  // namespace qv::levels
