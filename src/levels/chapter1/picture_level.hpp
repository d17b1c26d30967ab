#pragma once
// The picture family: a background that fills the screen, clue pictures over
// it, effect layers, and sometimes a code screen behind. It has no puzzle
// logic of its own; the answer check moves it on.
#include <string>
#include <vector>

#include "levels/level.hpp"

namespace qv::levels {

// An animated noise layer over a picture.
struct NoiseOverlay {
  std::string image = "images/1_9/blue_bkg.png";
  float dx = 0;
  float height = kPictureSize.y;  // the picture's under it, bleed and all
  BlendMode blend = BlendMode::Add;
  float alpha = 0.15f;
  Color color2 = Color{0.59f, 0.407f, 0.2f, 0.7f};
};
Ref<ShapeNode> noiseOverlay(Level& level, const NoiseOverlay& spec);

// Turns `node` once every `periodMs`, for as long as it exists and shows.
void spin(const Ref<Node>& node, float periodMs);

// Pictures that fall in from above the screen to their places, each with its
// own random time (900-1000 ms) and delay (100-300 ms), with a back ease-out.
struct DropIn {
  std::string image;
  Vec2 size;
  std::vector<Vec2> offsets;  // final places, from the screen's middle
};
void dropIn(Level& level, const DropIn& spec);

}  // namespace qv::levels
