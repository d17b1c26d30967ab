#pragma once
// Filters. The state-variable filter stays smooth while its cutoff moves,
// which is what sweeps and breaths need.
#include "curve.hpp"
#include "signal.hpp"

namespace sound {

enum class Band { Low, Band, High };

// `hz` may move over time; `resonance` is the filter's Q (0.707 is flat).
Mono filter(const Mono& in, Band band, const Curve& hz, double resonance = 0.707);
Stereo filter(const Stereo& in, Band band, const Curve& hz, double resonance = 0.707);

// Removes any offset from zero, below hearing.
void blockDc(Stereo& sound);

}  // namespace sound
