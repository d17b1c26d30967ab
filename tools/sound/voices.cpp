/*
 * Makes each instrument from a raw tone, glide or filtered noise, then gives it an envelope. The
 * struck sounds last a fixed multiple of their decay time, so they have largely died away before
 * the closing fade takes them to silence.
 */
#include "voices.hpp"

#include <algorithm>
#include <cmath>

#include "filter.hpp"
#include "oscillator.hpp"

namespace sound {

Mono bell(double hz, double ring, double brightness) {
  const double b = brightness;
  // Each row holds a multiple of `hz`, a level and a decay time. Brightness leaves the first row
  // alone, so 0 gives the bare fundamental.
  const std::vector<Partial> partials = {
      {1.000, 1.00, ring},
      {2.004, 0.30 * b, ring * 0.45},
      {3.012, 0.10 * b, ring * 0.28},
      {4.170, 0.06 * b, ring * 0.17},
      {5.430, 0.030 * b, ring * 0.11},
      {6.810, 0.015 * b, ring * 0.07},
  };
  Mono out = tone(hz, partials, ring * 4.0);
  shape(out, Curve{{0.0, 0.0}, {0.0025, 1.0}});  // the partials decay by themselves; this softens the strike
  fadeEdges(out, 0.0, ring);
  return out;
}

Mono click(double hz, double decay, std::uint64_t seed) {
  const double seconds = decay * 8.0;
  Mono ring = tone(hz, {{1.0, 1.0}, {2.31, 0.25, decay * 0.4}}, seconds);
  strike(ring, 0.0008, decay);
  Noise noise(seed);
  Mono tick = filter(noise.take(seconds), Band::Low, 3500.0);
  strike(tick, 0.0004, decay * 0.35);
  mix(ring, tick, 0.0, 0.6);
  fadeEdges(ring, 0.0, seconds * 0.5);
  return ring;
}

Mono thump(double hz, double decay, double drop) {
  const double seconds = decay * 7.0;
  // With `hz` 60 and `drop` 1.5, the pitch falls from 90 to 60 Hz in 35 ms and then holds, as a
  // Curve keeps its last value.
  const Curve fall{{0.0, hz * drop}, {0.035, hz}};
  Mono out = glide(fall, {{1.0, 1.0}, {2.0, 0.12, decay * 0.5}}, seconds);
  strike(out, 0.002, decay);
  fadeEdges(out, 0.0, seconds * 0.4);
  return out;
}

Mono breath(const Curve& hz, double resonance, const Curve& envelope, std::uint64_t seed) {
  // Two band-passes in a row: steep skirts keep the breath soft, with no hiss above it.
  Noise noise(seed);
  Mono out = filter(filter(noise.take(envelope.end()), Band::Band, hz, resonance), Band::Band, hz, resonance);
  shape(out, envelope);
  return out;
}

Stereo padNote(double hz, double seconds, double attack, double release, double width) {
  struct Voice {
    double cents, position, phase;
  };
  static constexpr Voice kVoices[] = {{-6.0, -1.0, 0.0}, {0.0, 0.0, 2.1}, {5.0, 1.0, 4.4}};
  // The max keeps the third point from falling before the second when attack and release overlap,
  // since a Curve throws if its times run backwards. For the same reason `attack` must not exceed
  // `seconds`.
  const Curve swell{{0.0, 0.0}, {attack, 1.0}, {std::max(attack, seconds - release), 1.0}, {seconds, 0.0}};
  Stereo out(framesOf(seconds));
  for (const Voice& v : kVoices) {
    Mono voice = tone(hz * std::pow(2.0, v.cents / 1200.0), harmonics(12, 1.8), seconds, v.phase);
    shape(voice, swell);
    mix(out, pan(voice, v.position * width), 0.0, 1.0 / 3.0);
  }
  return out;
}

}  // namespace sound
