#pragma once
// Tones built from sines. A tone is a sum of partials, and any partial that
// would lie above the band the file can hold is left out, so no oscillator
// here can alias.
#include <cstdint>
#include <vector>

#include "curve.hpp"
#include "signal.hpp"

namespace sound {

struct Partial {
  double ratio;  // frequency as a multiple of the fundamental
  double gain;
  double decay = 0.0;  // seconds of exponential decay; 0 holds steady
};

// A tone at a fixed frequency.
Mono tone(double hz, const std::vector<Partial>& partials, double seconds, double phase = 0.0);

// A tone whose fundamental follows `hz` (a glide, a spin-up, a vibrato).
Mono glide(const Curve& hz, const std::vector<Partial>& partials, double seconds);

// The first `count` harmonics with gains falling as 1 / n^tilt: a soft,
// sawtooth-like colour at tilt 1, darker above it.
std::vector<Partial> harmonics(int count, double tilt, bool oddOnly = false);

// White noise from a seeded generator: the same seed always gives the same noise.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}
  double next();  // uniform in [-1, 1)
  Mono take(double seconds);
  Stereo takeStereo(double seconds);  // the left channel drawn first, then the right

 private:
  std::uint64_t state_;
};

// Equal-tempered pitch of a note name such as "A4" (440 Hz), "Bb2" or "F#5".
double pitch(const char* name);

}  // namespace sound
