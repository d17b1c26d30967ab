#pragma once
// The animated backdrop of the scroll pages: a blue ground, a composite
// layer blended with vivid light whose edges glow red, and red bands and a
// flicker over it that tint it while their alpha swings.
#include <functional>

#include "levels/level.hpp"

namespace qv::levels {

struct GlitchBackdrop {
  float compositeWidth = 640;             // the composite layer is this wide and 1130 high
  float height = 658;                     // the height of the ground and overlay images (384 wide)
  bool ground = true;                     // the plain blue image under everything
  std::function<void(Group&)> ownLayers;  // a member's layers between the composite and the overlays
};

// Makes the backdrop as one group of `into`, centred on the screen's middle.
// Its animations run for as long as the group exists.
Ref<Group> glitchBackdrop(core::Game& game, Group& into, const GlitchBackdrop& spec);

// Swings `node`'s alpha to `to` and back once every `cycleMs`, for as long as
// it exists (`cycles` 0), or that many cycles.
void alphaLoop(const Ref<Node>& node, float to, float cycleMs, int cycles = 0);

}  // namespace qv::levels
