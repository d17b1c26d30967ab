#pragma once
// A look-ahead peak limiter. It lowers the gain smoothly just before a loud
// peak, so that no sample of its output ever exceeds `ceiling`.
#include "signal.hpp"

namespace sound {

struct Limits {
  double ceiling = 0.8;      // the highest absolute sample allowed, below full scale
  double lookahead = 0.004;  // seconds over which the gain comes down
  double release = 0.25;     // seconds over which it recovers
};

void limit(Stereo& sound, const Limits& limits);

}  // namespace sound
