#pragma once
// Loops that wrap exactly. A loop is one period of a periodic signal: any
// processing with memory (a filter, a room, the limiter) runs over the period
// played three times, and the middle copy is kept, so its start already
// carries the tail of its own end.
#include <functional>

#include "signal.hpp"

namespace sound {

Stereo aroundLoop(const Stereo& period, const std::function<Stereo(const Stereo&)>& process);

// The loop played `times` over, end to end.
Stereo repeat(const Stereo& period, int times);

// How the step from a loop's last sample back to its first compares with the
// steps between neighbouring samples inside it, over both channels.
struct Seam {
  double jump = 0.0;    // the larger of the two channels' wrap-around steps
  double median = 0.0;  // of all steps inside the loop
  double p99 = 0.0;     // 99th percentile of all steps inside the loop
  double nearby = 0.0;  // the largest step within a few samples either side of the seam
  // No click: the seam steps no more than the loop mostly does, or not much
  // more than the sound does right beside it (a loud, steep passage may run
  // across the seam, and the seam may fall on its steepest step).
  bool smooth() const { return jump <= p99 || jump <= 1.5 * nearby; }
};

Seam measureSeam(const Stereo& loop);

}  // namespace sound
