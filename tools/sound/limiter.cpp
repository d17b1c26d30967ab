#include "limiter.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace sound {
namespace {

// The lowest value of `need` over the `window` samples starting at each index.
std::vector<double> minimumAhead(const std::vector<double>& need, std::size_t window) {
  std::vector<double> out(need.size());
  std::deque<std::size_t> candidates;  // indices whose values rise from front to back
  for (std::size_t i = need.size(); i-- > 0;) {
    while (!candidates.empty() && need[candidates.back()] >= need[i]) candidates.pop_back();
    candidates.push_back(i);
    if (candidates.front() >= i + window) candidates.pop_front();
    out[i] = need[candidates.front()];
  }
  return out;
}

}  // namespace

void limit(Stereo& sound, const Limits& limits) {
  const std::size_t n = sound.frames();
  const std::size_t window = std::max<std::size_t>(1, framesOf(limits.lookahead));
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double level = std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
    need[i] = level > limits.ceiling ? limits.ceiling / level : 1.0;
  }
  // Averaging the look-ahead minimum over the same window gives a smooth gain
  // that still never exceeds what any sample needs: every value averaged for
  // sample i is a minimum over a window that contains i.
  const std::vector<double> floor = minimumAhead(need, window);
  const double recover = 1.0 - std::exp(-1.0 / (limits.release * kRate));
  double sum = 0.0, gain = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += floor[i];
    if (i >= window) sum -= floor[i - window];
    const double smooth = sum / double(std::min(i + 1, window));
    gain = std::min(smooth, gain + (1.0 - gain) * recover);
    sound.left[i] = static_cast<float>(sound.left[i] * gain);
    sound.right[i] = static_cast<float>(sound.right[i] * gain);
  }
}

}  // namespace sound
