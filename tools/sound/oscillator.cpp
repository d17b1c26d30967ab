#include "oscillator.hpp"

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

// Partials above this are dropped: it leaves the encoder's low-pass a margin.
constexpr double kHighestPartial = 0.42 * kRate;

double decayGain(const Partial& p, double seconds) { return p.decay > 0.0 ? std::exp(-seconds / p.decay) : 1.0; }

}  // namespace

Mono tone(double hz, const std::vector<Partial>& partials, double seconds, double phase) {
  Mono out(framesOf(seconds));
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f >= kHighestPartial || f <= 0.0) continue;
    // A phasor turned by a fixed step each sample: exact and far cheaper than sin().
    const std::complex<double> step = std::polar(1.0, 2.0 * std::numbers::pi * f / kRate);
    std::complex<double> phasor = std::polar(1.0, phase * p.ratio);
    const double fall = p.decay > 0.0 ? std::exp(-1.0 / (p.decay * kRate)) : 1.0;
    double gain = p.gain;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(gain * phasor.imag());
      phasor *= step;
      gain *= fall;
      if ((i & 1023) == 1023) phasor /= std::abs(phasor);  // keep the phasor on the unit circle
    }
  }
  return out;
}

Mono glide(const Curve& hz, const std::vector<Partial>& partials, double seconds) {
  Mono out(framesOf(seconds));
  double phase = 0.0;  // of the fundamental, in cycles
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsOf(i);
    const double f = hz(t);
    double sample = 0.0;
    for (const Partial& p : partials) {
      if (f * p.ratio >= kHighestPartial) continue;
      sample += p.gain * decayGain(p, t) * std::sin(2.0 * std::numbers::pi * phase * p.ratio);
    }
    out[i] = static_cast<float>(sample);
    phase += f / kRate;
  }
  return out;
}

std::vector<Partial> harmonics(int count, double tilt, bool oddOnly) {
  std::vector<Partial> partials;
  for (int n = 1; n <= count; n += oddOnly ? 2 : 1) partials.push_back({double(n), 1.0 / std::pow(double(n), tilt)});
  return partials;
}

double Noise::next() {
  // SplitMix64: tiny, fast and the same on every platform, unlike std::uniform_real_distribution.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
}

Mono Noise::take(double seconds) {
  Mono out(framesOf(seconds));
  for (float& sample : out) sample = static_cast<float>(next());
  return out;
}

Stereo Noise::takeStereo(double seconds) {
  Stereo out;
  out.left = take(seconds);
  out.right = take(seconds);
  return out;
}

double pitch(const char* name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  const std::size_t length = std::strlen(name);
  if (length < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument(std::string("bad note ") + name);
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') semitone += 1, ++at;
  else if (name[at] == 'b') semitone -= 1, ++at;
  if (at + 1 != length || name[at] < '0' || name[at] > '9')
    throw std::invalid_argument(std::string("bad note ") + name);
  const int midi = 12 * (name[at] - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace sound
