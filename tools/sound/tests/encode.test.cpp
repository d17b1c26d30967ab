#include "encode.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "curve.hpp"
#include "loop.hpp"
#include "oscillator.hpp"

namespace sound {
namespace {

// A loop whose ends are loud and moving: a chord whose partials all complete
// whole cycles in the period, so any step at the seam comes from encoding.
Stereo chordLoop() {
  const double seconds = 1.5;
  Mono chord;
  for (double cycles : {330.0, 495.0, 660.0}) mix(chord, tone(cycles / seconds, {{1.0, 0.25}}, seconds, 1.0));
  return pan(chord, 0.3);
}

TEST(EncodeLoop, DecodesToItsExactLengthWithNoStepAtTheSeam) {
  const std::filesystem::path dir = testing::TempDir();
  const Stereo period = chordLoop();
  ASSERT_TRUE(measureSeam(period).smooth());
  const std::filesystem::path mp3 = dir / "loop-test.mp3";
  encodeLoop(period, dir, mp3);
  const Stereo decoded = decode(mp3);
  ASSERT_EQ(decoded.frames(), period.frames());
  const Seam seam = measureSeam(decoded);
  EXPECT_TRUE(seam.smooth()) << "jump " << seam.jump << ", 99% of steps under " << seam.p99;
  // And the decoded loop is the loop: it lines up with the source sample for sample.
  double error = 0.0;
  for (std::size_t i = 0; i < period.frames(); ++i)
    error = std::max(error, double(std::abs(decoded.left[i] - period.left[i])));
  EXPECT_LT(error, 0.05);
}

TEST(Encode, SaysWhatIsWrong) {
  const std::filesystem::path dir = testing::TempDir();
  try {
    run({"quorvane-no-such-encoder", "x"});
    ADD_FAILURE() << "a missing program ran";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("not installed"), std::string::npos) << e.what();
  }
  const std::filesystem::path junk = dir / "junk.mp3";
  { std::ofstream(junk) << "not an mp3 at all"; }
  EXPECT_THROW(decode(junk), std::runtime_error);
  EXPECT_THROW(decode(dir / "absent.mp3"), std::runtime_error);
}

}  // namespace
}  // namespace sound
