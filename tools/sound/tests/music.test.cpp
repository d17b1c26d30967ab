#include "music.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "oscillator.hpp"

namespace sound {
namespace {

// A swing must repeat with the loop wherever it is shifted to, or a loop that
// uses it steps at its seam.
TEST(Music, SwingRepeatsWithTheLoopAtAnyOffset) {
  constexpr double kLength = 12.0;
  for (double offset : {0.0, 0.5, 1.0, 1.5, 2.7})
    for (int cycles : {1, 3}) {
      const Curve s = swing(kLength, 0.2, 1.0, cycles, offset);
      for (double t : {0.0, 0.4, 5.1, 11.9})
        EXPECT_NEAR(s(t), s(t + kLength), 1e-9) << "offset " << offset << ", cycles " << cycles << ", at " << t;
      EXPECT_NEAR(s(0.0), s(3.0 * kLength - 1e-9), 1e-6) << "offset " << offset << ", cycles " << cycles;
    }
}

TEST(Music, AToneOnTheLoopMeetsItselfAtTheSeam) {
  constexpr double kLength = 48.0;
  const double hz = onLoop(pitch("D3") + 2.0, kLength);
  EXPECT_NEAR(hz, pitch("D3") + 2.0, 0.5 / kLength);
  const Mono held = tone(hz, {{1.0, 1.0}, {2.0, 0.3}}, kLength, 0.8);
  const double step = std::abs(held[1] - held[0]);
  EXPECT_LT(std::abs(held[0] - held.back()), 1.5 * step);
}

}  // namespace
}  // namespace sound
