/*
 * Makes the material the music loops share, from slow curves to held chords, and brings the
 * finished mix to its level. driftingBand takes both its filter sweep and its side swells from
 * swing. levelled belongs last, since anything mixed in after it would change the level and peaks
 * it has set.
 */
#include "music.hpp"

#include <cmath>
#include <vector>

#include "filter.hpp"
#include "limiter.hpp"
#include "loop.hpp"

namespace sound {

// Even points are low and odd ones high, half a swing apart. A length of 48 with 2 cycles gives
// low at 0, high at 12 and low again at 24. cycles divides, so it must be above zero.
Curve swing(double length, double low, double high, int cycles, double offset) {
  std::vector<Curve::Point> points;
  const double half = length / (2.0 * cycles);
  // The first point lies at or before time zero, however far it is shifted.
  for (int k = -1 - static_cast<int>(std::ceil(offset)); k <= 6 * cycles + 1; ++k)
    points.push_back({(k + offset) * half, k % 2 == 0 ? low : high});
  return Curve(std::move(points));
}

// At 100.01 Hz, 48 seconds hold 4800.48 cycles; rounding to 4800 gives 100 Hz.
double onLoop(double hz, double length) { return std::round(hz * length) / length; }

Stereo driftingBand(const Stereo& noise, double length, const Drift& d) {
  return aroundLoop(noise, [&](const Stereo& s) {
    Stereo band = filter(filter(s, Band::Band, swing(length, d.lowHz, d.highHz, d.driftCycles, d.driftOffset), d.q),
                         Band::Low, d.ceilingHz);
    shape(band.left, swing(length, d.floor, 1.0, d.swellCycles, d.leftOffset));
    shape(band.right, swing(length, d.floor, 1.0, d.swellCycles, d.rightOffset));
    return band;
  });
}

Stereo heldChords(const std::vector<HeldChord>& chords, double length, const Ensemble& e) {
  std::vector<Part> parts = {{e.upper, {}, -e.width}, {e.upper, {}, e.width}, {e.bass, {}, 0.0}};
  for (const HeldChord& chord : chords) {
    // A chord at 0 with a lead of 1.5 starts at -1.5, so performLoop is handed negative times.
    const double at = chord.at - e.lead;
    for (std::size_t i = 0; i < chord.voicing.size(); ++i)
      parts[i % 2].notes.push_back({at + 0.12 * double(i), e.hold, keyOf(chord.voicing[i]), e.velocity});
    parts[2].notes.push_back({at, e.hold, keyOf(chord.root) + 12 * e.bassOctave, e.bassVelocity});
  }
  return performLoop(parts, length);
}

Stereo levelled(const Stereo& loop, double rmsDecibels, double ceiling) {
  // An offset would count towards the RMS and use up room under the ceiling, so it goes before
  // anything is measured.
  Stereo out = aroundLoop(loop, [](const Stereo& s) {
    Stereo clean = s;
    blockDc(clean);
    return clean;
  });
  const auto limited = [&](const Stereo& loud) {
    return aroundLoop(loud, [&](const Stereo& s) {
      Stereo safe = s;
      limit(safe, {.ceiling = ceiling});
      return safe;
    });
  };
  // The limiter takes a little of the level with the peaks, so the loop is
  // raised by what it lost and limited again.
  scale(out, gainOf(rmsDecibels) / rms(out));
  const Stereo first = limited(out);
  // The gain is measured on the limited copy but applied to the unlimited loop, so the peaks pass
  // through the limiter once, not twice.
  scale(out, gainOf(rmsDecibels) / rms(first));
  return limited(out);
}

}  // namespace sound
