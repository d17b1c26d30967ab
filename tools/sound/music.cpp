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
