/*
 * Evaluates eased curves over time and applies gains to samples: an envelope, a struck attack and
 * decay, or a stereo position. shape() and pan() ask a Curve for its value at the time of each
 * sample.
 */
#include "curve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace sound {

Curve::Curve(double constant) : points_{{0.0, constant}} {}

Curve::Curve(std::initializer_list<Point> points) : Curve(std::vector<Point>(points)) {}

Curve::Curve(std::vector<Point> points) : points_(std::move(points)) {
  if (points_.empty()) throw std::invalid_argument("a curve needs at least one point");
  // Equal times pass this test and make a sudden step.
  if (!std::is_sorted(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.time < b.time; }))
    throw std::invalid_argument("a curve's points must be in time order");
}

double Curve::operator()(double time) const {
  if (time <= points_.front().time) return points_.front().value;
  if (time >= points_.back().time) return points_.back().value;
  // Finds the first point later than `time`. The two returns above ensure it has a neighbour
  // before it, and b.time > a.time, so the division is never by zero.
  const auto next =
      std::upper_bound(points_.begin(), points_.end(), time, [](double t, const Point& p) { return t < p.time; });
  const Point& a = *(next - 1);
  const Point& b = *next;
  const double x = (time - a.time) / (b.time - a.time);
  // A quarter of the way from 0 to 1, x = 0.25 gives about 0.146; halfway gives 0.5.
  const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
  return a.value + (b.value - a.value) * eased;
}

void shape(Mono& sound, const Curve& envelope) {
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<float>(sound[i] * envelope(secondsOf(i)));
}

void strike(Mono& sound, double attack, double decay) {
  const std::size_t rise = framesOf(attack);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // With an attack too short for one frame, `rise` is 0 and the division is never reached.
    const double gain = i < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(rise))
                                 : std::exp(-(secondsOf(i) - attack) / decay);
    sound[i] = static_cast<float>(sound[i] * gain);
  }
}

Stereo pan(const Mono& voice, const Curve& position, double gain) {
  Stereo out(voice.size());
  for (std::size_t i = 0; i < voice.size(); ++i) {
    // Maps -1..1 to 0..π/2. In the centre both gains are about 0.707, whose squares add up to 1.
    const double angle = (std::clamp(position(secondsOf(i)), -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    out.left[i] = static_cast<float>(voice[i] * std::cos(angle) * gain);
    out.right[i] = static_cast<float>(voice[i] * std::sin(angle) * gain);
  }
  return out;
}

}  // namespace sound
