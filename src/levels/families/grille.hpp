#pragma once
// The grille family: a card with holes lies over a picture, and one finger
// drags it anywhere. At one point it catches and holds there while the finger
// stays near; a firmer pull takes it along again. The player reads the
// picture through its holes.
#include <string>

#include "levels/level.hpp"

namespace qv::levels {

struct Grille {
  std::string image;
  Vec2 size;
  Vec2 start;  // where the card first lies, in the puzzle layer's points
  Vec2 snap;   // where it catches
  float catchDistance = 5;
};

// Where the card stands when a move would put its centre at `wouldBe`: on the
// snap point while nearer to it than `catchDistance`, else under the finger.
Vec2 grilleCentre(const Grille& grille, Vec2 wouldBe);

// Lays the card into the level's puzzle layer, in front, and makes it
// draggable. Its touches never reach the picture below.
Ref<ImageNode> grille(Level& level, const Grille& grille);

}  // namespace qv::levels
