// The tutorial's drone, which later lies under the station's computer: two
// sine tones on D a few hertz apart, one in each ear, so that the sound beats
// slowly inside the head. A fifth and an octave above come and go, each
// beating at its own slow rate, and a breath of air moves over the top.
// Every tone completes whole cycles in the loop, so it wraps without a seam.
#include <vector>

#include "catalogue.hpp"
#include "filter.hpp"
#include "loop.hpp"
#include "music.hpp"
#include "oscillator.hpp"

namespace sound {
namespace {

// Forty-eight seconds, sixteen bars at eighty beats a minute: the same
// period as the computer's loop that plays over it.
constexpr double kLength = 48.0;

struct Pair {
  const char* note;
  double beat;  // hertz between the ears
  double gain;
  int swells;  // times it comes and goes in a loop; 0 holds it
  double offset;
};

const std::vector<Pair> kPairs = {
    {"D3", 4.0, 1.0, 0, 0.0},   // the ground: always there
    {"D2", 2.0, 0.45, 0, 0.0},  // felt more than heard
    {"A3", 3.0, 0.35, 2, 0.5}, {"D4", 5.0, 0.18, 3, 1.5},
    {"F4", 2.5, 0.08, 1, 1.0},  // the minor third, only at the loop's height
};

Stereo drone() {
  Stereo out(framesOf(kLength));
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    const Pair& p = kPairs[i];
    const double hz = pitch(p.note);
    const std::vector<Partial> colour = {{1.0, 1.0}, {2.0, 0.06}, {3.0, 0.015}};
    // Started out of phase with each other, so that no two tones cross zero together.
    const double phase = 1.1 * double(i);
    Mono left = tone(onLoop(hz - p.beat / 2.0, kLength), colour, kLength, phase + 0.9);
    Mono right = tone(onLoop(hz + p.beat / 2.0, kLength), colour, kLength, phase + 2.3);
    if (p.swells > 0) {
      const Curve swell = swing(kLength, 0.15, 1.0, p.swells, p.offset);
      shape(left, swell);
      shape(right, swell);
    }
    Stereo pair(framesOf(kLength));
    pair.left = std::move(left);
    pair.right = std::move(right);
    mix(out, pair, 0.0, p.gain);
  }
  return out;
}

// Air: soft noise in a high band that drifts slowly, never a hiss.
Stereo air() {
  Noise noise(1805);
  Stereo out(framesOf(kLength));
  out.left = noise.take(kLength);
  out.right = noise.take(kLength);
  return driftingBand(out, kLength, {700.0, 1600.0, 2, 0.3, 0.8, 3000.0, 0.4, 3, 0.0, 1.0});
}

Stereo render() {
  Stereo out = drone();
  mix(out, air(), 0.0, 0.05);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound binauralLoop() { return {"loop_binaural_1", render, true}; }

}  // namespace sound
