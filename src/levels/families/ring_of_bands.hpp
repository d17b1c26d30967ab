#pragma once
// A ring of bands (`ringOfBands`): concentric bands of one picture, each
// turned on its own by a tap, a fixed step at a time and always the same way.
// The picture is whole again when every band stands at the same step.
#include <functional>
#include <string>
#include <vector>

#include "levels/level.hpp"

namespace qv::levels {

// The rule: which step of the turn each band stands at.
class BandRing {
 public:
  BandRing(std::vector<int> steps, int stepsPerTurn);
  // One step on, wrapping to 0 after the last.
  void turn(size_t band);
  int step(size_t band) const { return steps_.at(band); }
  float degrees(size_t band) const {
    return 360.0f * static_cast<float>(step(band)) / static_cast<float>(stepsPerTurn_);
  }
  size_t size() const { return steps_.size(); }
  bool aligned() const;

 private:
  std::vector<int> steps_;
  int stepsPerTurn_;
};

struct Band {
  std::string image;  // a square picture of the band, centred on the ring
  float baseSize;     // its size in the picture's own units (the outermost band's sets the scale)
  int startStep;
};

struct RingOfBands {
  std::vector<Band> bands;  // innermost first
  Vec2 centre;              // from the screen's middle
  float outerSide = 321;    // points across the outermost band
  int stepsPerTurn = 8;
  float turnMs = 200;
  std::string turnSound = "effect_button_swipe_1";
  float solvedDelayMs = 500;  // from the last turn's end to `onAligned`, while the level is active
  std::function<void()> onAligned;
};

// Builds the ring into the level's puzzle: touch discs under the band pictures,
// the smallest on top, so that each band is hit on its own width.
void ringOfBands(Level& level, const RingOfBands& spec);

}  // namespace qv::levels
