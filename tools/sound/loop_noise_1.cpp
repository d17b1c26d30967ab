// The receiver's noise bed, under the station's messages: the hiss of an open
// band drifting between two filters, a low rumble of the set's own supply, and
// its mains hum on D, the key of the computer's loops, faint enough to be felt
// rather than heard. Wide and even, with nothing that draws the ear, it lies under
// whatever plays over it while standing as loud as every other loop.
#include "catalogue.hpp"
#include "filter.hpp"
#include "loop.hpp"
#include "music.hpp"
#include "oscillator.hpp"

namespace sound {
namespace {

// Forty-eight seconds, the period of the computer's loops.
constexpr double kLength = 48.0;

Stereo band() {
  Noise noise(2201);
  Stereo raw = noise.takeStereo(kLength);
  return driftingBand(raw, kLength, {500.0, 2200.0, 3, 0.5, 0.9, 4200.0, 0.45, 2, 0.0, 1.0});
}

Stereo rumble() {
  Noise noise(2202);
  Stereo raw = noise.takeStereo(kLength);
  return aroundLoop(raw, [](const Stereo& s) { return filter(s, Band::Low, 180.0, 0.8); });
}

Stereo hum() {
  const std::vector<Partial> colour = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}};
  Mono left = tone(onLoop(pitch("D2"), kLength), colour, kLength, 0.4);
  Mono right = tone(onLoop(pitch("D2") + 0.5, kLength), colour, kLength, 1.9);
  const Curve swell = swing(kLength, 0.5, 1.0, 2, 0.0);
  shape(left, swell);
  shape(right, swell);
  Stereo out(framesOf(kLength));
  out.left = std::move(left);
  out.right = std::move(right);
  return out;
}

Stereo render() {
  Stereo out = band();
  mix(out, rumble(), 0.0, 1.6);
  mix(out, hum(), 0.0, 0.05);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound noiseLoop() { return {"loop_noise_1", render, true}; }

}  // namespace sound
