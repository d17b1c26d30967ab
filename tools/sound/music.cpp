#include "music.hpp"

#include <cmath>
#include <vector>

#include "filter.hpp"
#include "limiter.hpp"
#include "loop.hpp"

namespace sound {

Curve swing(double length, double low, double high, int cycles, double offset) {
  std::vector<Curve::Point> points;
  const double half = length / (2.0 * cycles);
  // The first point lies at or before time zero, however far it is shifted.
  for (int k = -1 - static_cast<int>(std::ceil(offset)); k <= 6 * cycles + 1; ++k)
    points.push_back({(k + offset) * half, k % 2 == 0 ? low : high});
  return Curve(std::move(points));
}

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

Stereo levelled(const Stereo& loop, double rmsDecibels, double ceiling) {
  Stereo out = aroundLoop(loop, [](const Stereo& s) {
    Stereo clean = s;
    blockDc(clean);
    return clean;
  });
  scale(out, gainOf(rmsDecibels) / rms(out));
  return aroundLoop(out, [&](const Stereo& s) {
    Stereo safe = s;
    limit(safe, {.ceiling = ceiling});
    return safe;
  });
}

}  // namespace sound
