#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "curve.hpp"
#include "filter.hpp"
#include "limiter.hpp"
#include "loop.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"

namespace sound {
namespace {

Stereo sine(double hz, double seconds, double amplitude) {
  Stereo s(framesOf(seconds));
  for (std::size_t i = 0; i < s.frames(); ++i)
    s.left[i] = s.right[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * secondsOf(i)));
  return s;
}

TEST(Limiter, NoSampleExceedsTheCeiling) {
  struct Case {
    const char* name;
    Stereo input;
  };
  Stereo click(4410);
  click.left[2000] = 3.0f;  // a lone spike, the hardest case for a smoothed gain
  Stereo burst = sine(200.0, 0.1, 0.3);
  for (std::size_t i = 1000; i < 1100; ++i) burst.right[i] = 2.5f;  // one channel only
  const Case cases[] = {{"loud sine", sine(440.0, 0.2, 4.0)},
                        {"spike", click},
                        {"burst in one channel", burst},
                        {"spike at the very start", [] {
                           Stereo s(100);
                           s.left[0] = 2.0f;
                           return s;
                         }()}};
  for (const Case& c : cases) {
    Stereo out = c.input;
    limit(out, {.ceiling = 0.8});
    EXPECT_LE(peak(out), 0.8 * (1.0 + 1e-6)) << c.name;
  }
}

TEST(Limiter, LeavesQuietSoundUntouched) {
  const Stereo quiet = sine(440.0, 0.2, 0.5);
  Stereo out = quiet;
  limit(out, {.ceiling = 0.8});
  EXPECT_EQ(out.left, quiet.left);
}

// A loop processed around itself must not care where it starts: rotating the
// input rotates the output. A tail that failed to wrap would break this.
TEST(AroundLoop, RotatingTheInputRotatesTheOutput) {
  const std::size_t n = framesOf(0.5), shift = framesOf(0.2);
  Stereo period(n), rotated(n);
  period.left[n - 10] = period.right[n - 10] = 1.0f;  // an impulse just before the seam
  rotated.left[n - 10 - shift] = rotated.right[n - 10 - shift] = 1.0f;
  const auto room = [](const Stereo& s) { return reverberate(s, {.decay = 0.15}); };
  const Stereo a = aroundLoop(period, room), b = aroundLoop(rotated, room);
  double largest = 0.0;
  for (std::size_t i = 0; i < n; ++i)
    largest = std::max(largest, double(std::abs(a.left[(i + shift) % n] - b.left[i])));
  EXPECT_LT(largest, 1e-6);
  EXPECT_TRUE(measureSeam(a).smooth());
}

// A seam is judged against the sound beside it: a loud tone that runs across
// it at its steepest is no click, but a period cut short is, loud or quiet.
TEST(Seam, TellsAClickFromASteepPassage) {
  const struct Case {
    const char* name;
    double seconds, amplitude;
    bool smooth;
  } cases[] = {
      {"whole cycles, crossing the seam at full slope", 0.1, 0.9, true},
      {"a quarter cycle short, loud", 0.1 - 0.0025, 0.9, false},
      {"a quarter cycle short, quiet", 0.1 - 0.0025, 0.05, false},
  };
  for (const Case& c : cases) {
    const Seam seam = measureSeam(sine(100.0, c.seconds, c.amplitude));
    EXPECT_EQ(seam.smooth(), c.smooth) << c.name << ": jump " << seam.jump << ", 99% under " << seam.p99;
  }
}

TEST(Curve, PassesThroughItsPointsAndHoldsBeyondThem) {
  const Curve c{{0.0, 1.0}, {1.0, 3.0}, {2.0, 0.0}};
  EXPECT_DOUBLE_EQ(c(-1.0), 1.0);
  EXPECT_DOUBLE_EQ(c(0.5), 2.0);
  EXPECT_DOUBLE_EQ(c(1.0), 3.0);
  EXPECT_DOUBLE_EQ(c(5.0), 0.0);
  EXPECT_THROW((Curve{{1.0, 0.0}, {0.0, 1.0}}), std::invalid_argument);
}

TEST(Pitch, NamesNotesInEqualTemperament) {
  const struct {
    const char* name;
    double hz;
  } notes[] = {{"A4", 440.0}, {"A1", 55.0}, {"D4", 293.665}, {"Bb2", 116.541}, {"F#5", 739.989}, {"C0", 16.352}};
  for (const auto& n : notes) EXPECT_NEAR(pitch(n.name), n.hz, 0.001) << n.name;
  for (const char* bad : {"H4", "A", "Ax4", "A44", ""}) EXPECT_THROW(pitch(bad), std::invalid_argument) << bad;
}

// Partials the file cannot hold are left out rather than folded back as aliases.
TEST(Tone, DropsPartialsAboveTheBand) {
  const Mono high = tone(15000.0, {{1.0, 1.0}, {2.0, 1.0}}, 0.1);
  const Mono pure = tone(15000.0, {{1.0, 1.0}}, 0.1);
  EXPECT_EQ(high, pure);
}

TEST(Noise, SameSeedSameNoise) {
  EXPECT_EQ(Noise(7).take(0.01), Noise(7).take(0.01));
  EXPECT_NE(Noise(7).take(0.01), Noise(8).take(0.01));
}

TEST(Filter, LowPassPassesBassAndStopsTreble) {
  const auto through = [](double hz) { return rms(filter(sine(hz, 0.5, 0.5), Band::Low, 1000.0)); };
  EXPECT_NEAR(through(100.0) / rms(sine(100.0, 0.5, 0.5)), 1.0, 0.02);
  EXPECT_LT(through(10000.0) / rms(sine(10000.0, 0.5, 0.5)), 0.02);
}

}  // namespace
}  // namespace sound
