#pragma once
// A value that moves smoothly through points over time: an envelope, a
// filter's sweep, a pitch glide. Between points it eases with a half cosine,
// so that no corner is ever heard.
#include <initializer_list>
#include <vector>

#include "signal.hpp"

namespace sound {

class Curve {
 public:
  struct Point {
    double time;  // seconds
    double value;
  };

  Curve(double constant);  // NOLINT(google-explicit-constructor): a number is a flat curve
  Curve(std::initializer_list<Point> points);
  explicit Curve(std::vector<Point> points);

  double operator()(double time) const;
  double end() const { return points_.back().time; }

 private:
  std::vector<Point> points_;
};

// Multiplies the sound by the curve, sample by sample.
void shape(Mono& sound, const Curve& envelope);

// A struck envelope: a raised-cosine attack, then an exponential decay with
// time constant `decay`.
void strike(Mono& sound, double attack, double decay);

// Places a mono voice in the stereo field with equal power; -1 is hard left,
// and the position may travel.
Stereo pan(const Mono& voice, const Curve& position, double gain = 1.0);

}  // namespace sound
