#include "instruments.hpp"

#include <gtest/gtest.h>

#include "loop.hpp"

namespace sound {
namespace {

TEST(Instruments, NamesKeysAsGeneralMidiDoes) {
  EXPECT_EQ(keyOf("C4"), 60);
  EXPECT_EQ(keyOf("A4"), 69);
  EXPECT_EQ(keyOf("Bb1"), 34);
  EXPECT_EQ(keyOf("F#5"), 78);
  EXPECT_THROW(keyOf("H2"), std::invalid_argument);
  EXPECT_THROW(keyOf("C"), std::invalid_argument);
}

double rmsOf(const Stereo& s, double from, double to) {
  Stereo part(framesOf(to - from));
  std::copy_n(s.left.begin() + static_cast<std::ptrdiff_t>(framesOf(from)), part.frames(), part.left.begin());
  std::copy_n(s.right.begin() + static_cast<std::ptrdiff_t>(framesOf(from)), part.frames(), part.right.begin());
  return rms(part);
}

// A note struck just before the end of the loop, and one leading in from
// before its start, both sound at the start: the loop is the score played
// round and round, with no step where it wraps, and the same every time.
TEST(Instruments, ALoopWrapsWhatRingsPastItsEnd) {
  constexpr double kLength = 3.0;
  const std::vector<Part> late = {{Program::Strings, {{kLength - 0.3, 1.0, keyOf("D4"), 90}}}};
  const std::vector<Part> early = {{Program::Strings, {{-0.3, 1.0, keyOf("D4"), 90}}}};
  for (const auto* parts : {&late, &early}) {
    const Stereo loop = performLoop(*parts, kLength);
    ASSERT_EQ(loop.frames(), framesOf(kLength));
    EXPECT_GT(rmsOf(loop, 0.0, 0.4), gainOf(-50.0));
    EXPECT_LT(rmsOf(loop, 1.6, 2.4), gainOf(-60.0));  // between the notes' tails and the next strike
    EXPECT_TRUE(measureSeam(loop).smooth());
    const Stereo again = performLoop(*parts, kLength);
    EXPECT_EQ(loop.left, again.left);
    EXPECT_EQ(loop.right, again.right);
  }
}

}  // namespace
}  // namespace sound
