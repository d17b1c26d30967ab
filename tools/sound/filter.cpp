/*
 * Filters sound sample by sample with the cutoff looked up afresh for each one; the stereo form
 * runs each channel through the mono one with its own state.
 */
#include "filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

Mono filter(const Mono& in, Band band, const Curve& hz, double resonance) {
  // Trapezoidal state-variable filter: stable for any cutoff below Nyquist.
  const double k = 1.0 / resonance;
  double low = 0.0, bandState = 0.0;
  Mono out(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // The upper limit keeps the tangent finite: at 0.45 of the rate g is about 6.3, at half the
    // rate it would blow up.
    const double cutoff = std::clamp(hz(secondsOf(i)), 10.0, 0.45 * kRate);
    const double g = std::tan(std::numbers::pi * cutoff / kRate);
    const double high = (in[i] - (k + g) * bandState - low) / (1.0 + g * (k + g));
    const double bandOut = g * high + bandState;
    const double lowOut = g * bandOut + low;
    // Each state becomes twice its output minus its old value, so the outputs must be computed
    // first.
    bandState = g * high + bandOut;
    low = g * bandOut + lowOut;
    const double pick = band == Band::Low ? lowOut : band == Band::High ? high : bandOut;
    out[i] = static_cast<float>(pick);
  }
  return out;
}

Stereo filter(const Stereo& in, Band band, const Curve& hz, double resonance) {
  Stereo out;
  out.left = filter(in.left, band, hz, resonance);
  out.right = filter(in.right, band, hz, resonance);
  return out;
}

void blockDc(Stereo& sound) { sound = filter(sound, Band::High, 18.0, 0.6); }

}  // namespace sound
