#pragma once
// What every music loop shares: slow motion that repeats exactly with the
// loop, steady tones that wrap without a seam, and the last step that sets
// the loop's level so that all of them sit together.
#include <vector>

#include "curve.hpp"
#include "instruments.hpp"
#include "signal.hpp"

namespace sound {

// A slow, smooth swing between `low` and `high`, `cycles` times per loop of
// `length` seconds, written out over the three periods that loop processing
// runs through. `offset` shifts it by that many half-swings.
Curve swing(double length, double low, double high, int cycles, double offset);

// The frequency nearest `hz` that completes a whole number of cycles in
// `length` seconds: a tone held through the whole loop then meets itself.
double onLoop(double hz, double length);

// A band of noise whose centre drifts between `lowHz` and `highHz`
// `driftCycles` times a loop (shifted by `driftOffset` half-swings), held under
// `ceilingHz`, each side swelling from `floor` to full `swellCycles` times a
// loop, shifted by its own offset: air that moves but never hisses.
struct Drift {
  double lowHz, highHz;
  int driftCycles;
  double driftOffset, q, ceilingHz;
  double floor;
  int swellCycles;
  double leftOffset, rightOffset;
};
Stereo driftingBand(const Stereo& noise, double length, const Drift& drift);

// A chord progression held by sampled instruments over a loop: each chord's
// voicing shared out between two parts of `upper`, one either side, and its
// root in `bass` (an octave up when `bassOctave` is 1). Every note starts
// `lead` seconds before its chord, a little after its neighbour, and is held
// `hold` seconds, so chords cross-fade.
struct HeldChord {
  double at;
  const char* root;
  std::vector<const char*> voicing;
};
struct Ensemble {
  Program upper, bass;
  double lead, hold;
  int velocity, bassVelocity;
  int bassOctave = 0;
  double width = 0.4;
};
Stereo heldChords(const std::vector<HeldChord>& chords, double length, const Ensemble& ensemble);

// The loop without offset, at `rmsDecibels`, with no sample above `ceiling`.
Stereo levelled(const Stereo& loop, double rmsDecibels, double ceiling);

}  // namespace sound
