/*
 * Builds and processes loops in memory, then measures how well they wrap. aroundLoop hands
 * repeat's output to the caller's process and cuts one period back out; measureSeam only reads a
 * finished loop.
 */
#include "loop.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sound {

Stereo repeat(const Stereo& period, int times) {
  Stereo out;
  for (int i = 0; i < times; ++i) mix(out, period, secondsOf(period.frames() * i));
  return out;
}

Stereo aroundLoop(const Stereo& period, const std::function<Stereo(const Stereo&)>& process) {
  const std::size_t n = period.frames();
  const Stereo played = process(repeat(period, 3));
  // The copy below reads frames n to 2n; a longer result is fine, its extra tail is dropped.
  if (played.frames() < 2 * n) throw std::logic_error("loop processing shortened the loop");
  Stereo middle(n);
  std::copy_n(played.left.begin() + n, n, middle.left.begin());
  std::copy_n(played.right.begin() + n, n, middle.right.begin());
  return middle;
}

Seam measureSeam(const Stereo& loop) {
  const std::size_t n = loop.frames();
  // Too short to hold a step: the all-zero Seam counts as smooth.
  if (n < 2) return {};
  std::vector<double> steps;
  steps.reserve(2 * n);
  Seam seam;
  constexpr std::size_t kNear = 32;
  for (const Mono* channel : {&loop.left, &loop.right}) {
    for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs((*channel)[i] - (*channel)[i - 1]));
    seam.jump = std::max(seam.jump, double(std::abs(channel->front() - channel->back())));
    const std::size_t reach = std::min(kNear, steps.size() / 2);
    for (std::size_t k = 0; k < reach; ++k)
      seam.nearby =
          std::max({seam.nearby, double(steps[steps.size() - (n - 1) + k]), double(steps[steps.size() - 1 - k])});
  }
  // Reorders steps, so nearby must be taken first. With 200 steps, 0.5 picks index 99 and 0.99
  // index 197.
  const auto at = [&](double fraction) {
    auto nth = steps.begin() + static_cast<std::ptrdiff_t>(fraction * double(steps.size() - 1));
    std::nth_element(steps.begin(), nth, steps.end());
    return *nth;
  };
  seam.median = at(0.5);
  seam.p99 = at(0.99);
  return seam;
}

}  // namespace sound
