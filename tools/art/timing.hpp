#pragma once
// Curves that time the animated pictures: each maps a moment to a share from 0 to 1.
#include <algorithm>
#include <cmath>

namespace art {

inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

// 0 up to edge0, 1 from edge1, and a smooth rise between.
inline double smoothstep(double edge0, double edge1, double x) {
  double t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// Starts slowly, runs through the middle and comes slowly to rest (cubic).
inline double easeInOut(double t) {
  t = clamp01(t);
  return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
}

}  // namespace art
