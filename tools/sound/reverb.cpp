/*
 * Gives a sound the echo of a room by sending it round eight delay lines that are mixed, damped
 * and fed back into one another. reverberate returns the echo alone, exactly as long as its input,
 * so inRoom lengthens the sound first and then lays the echo over it.
 */
#include "reverb.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace sound {
namespace {

constexpr int kLines = 8;
// Delay lengths in samples for size 1, spread so that no two share a factor.
constexpr std::array<int, kLines> kLengths = {1103, 1307, 1499, 1733, 1949, 2213, 2467, 2731};

// In-place fast Walsh-Hadamard transform, scaled to keep energy.
void hadamard(std::array<double, kLines>& v) {
  // The width runs 1, 2, 4, which needs kLines to be a power of two.
  for (int width = 1; width < kLines; width *= 2)
    for (int i = 0; i < kLines; i += 2 * width)
      for (int j = i; j < i + width; ++j) {
        const double a = v[j], b = v[j + width];
        v[j] = a + b;
        v[j + width] = a - b;
      }
  // Each of the three passes doubles the energy, so dividing by the root of 8 restores it and
  // leaves the decay to the feedback gains.
  for (double& x : v) x *= 1.0 / std::sqrt(double(kLines));
}

}  // namespace

Stereo reverberate(const Stereo& dry, const Room& room) {
  std::array<std::vector<double>, kLines> lines;
  std::array<std::size_t, kLines> cursor{};
  std::array<double, kLines> feedback{}, lowState{};
  for (int i = 0; i < kLines; ++i) {
    const auto length = static_cast<std::size_t>(kLengths[i] * room.size);
    lines[i].assign(length, 0.0);
    // A trip through the line costs its share of 60 dB over the decay time: a line of 0.1 s in a 5
    // s decay loses 1.2 dB.
    feedback[i] = std::pow(10.0, -3.0 * double(length) / (room.decay * kRate));
  }
  const double damp = std::exp(-2.0 * std::numbers::pi * room.damping / kRate);
  const std::size_t predelay = framesOf(room.predelay);

  Stereo wet(dry.frames());
  for (std::size_t n = 0; n < dry.frames(); ++n) {
    const double inLeft = n >= predelay ? dry.left[n - predelay] : 0.0;
    const double inRight = n >= predelay ? dry.right[n - predelay] : 0.0;
    std::array<double, kLines> out;
    // Each slot is read before it is overwritten below, so it yields what was stored one full line
    // length ago.
    for (int i = 0; i < kLines; ++i) out[i] = lines[i][cursor[i]];
    wet.left[n] = static_cast<float>((out[0] - out[2] + out[4] - out[6]) * 0.5);
    wet.right[n] = static_cast<float>((out[1] - out[3] + out[5] - out[7]) * 0.5);
    hadamard(out);
    for (int i = 0; i < kLines; ++i) {
      // A one-pole low-pass that leaves the lowest frequencies whole, so high ones die away sooner
      // on every trip.
      lowState[i] = out[i] * (1.0 - damp) + lowState[i] * damp;
      const double input = (i % 2 == 0 ? inLeft : inRight) * (i < 4 ? 0.5 : -0.5);
      lines[i][cursor[i]] = lowState[i] * feedback[i] + input;
      cursor[i] = (cursor[i] + 1) % lines[i].size();
    }
  }
  return wet;
}

Stereo inRoom(const Stereo& dry, const Room& room, double wet) {
  // By 0.6 of its decay time the tail has fallen by 36 dB; the fade takes the rest.
  const double tail = room.decay * 0.6 + room.predelay;
  Stereo out = dry;
  extend(out, tail);
  mix(out, reverberate(out, room), 0.0, wet);
  fadeEdges(out, 0.0, tail);
  return out;
}

}  // namespace sound
