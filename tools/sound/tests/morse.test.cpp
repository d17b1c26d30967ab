#include "morse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sound {
namespace {

TEST(Morse, SpellsLettersAndDigits) {
  EXPECT_EQ(morse("VANE"), "...- .- -. .");
  EXPECT_EQ(morse("sos"), "... --- ...");
  EXPECT_EQ(morse("2017"), "..--- ----- .---- --...");
  EXPECT_THROW(morse("A/B"), std::invalid_argument);
}

struct Span {
  bool sounding;
  double seconds;
};

// Splits the sound into tones and silences as a listener would hear them: at
// half the tone's height, its envelope taken over one cycle of the tone.
std::vector<Span> listen(const Mono& sound) {
  std::vector<Span> runs;
  const std::size_t cycle = framesOf(1.0 / 700.0) + 1;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    double level = 0.0;
    for (std::size_t j = i; j < std::min(sound.size(), i + cycle); ++j)
      level = std::max(level, double(std::abs(sound[j])));
    const bool on = level > 0.5;
    if (runs.empty() || runs.back().sounding != on) runs.push_back({on, 0.0});
    runs.back().seconds += secondsOf(1);
  }
  return runs;
}

TEST(Morse, PlaysBackAsTheWordAtItsTiming) {
  const MorseTiming timing;
  const std::vector<Span> runs = listen(playMorse("VANE", timing));
  std::string heard;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const Span& r = runs[i];
    const bool longer = r.seconds > 2.0 * timing.dot;
    if (r.sounding) {
      heard += longer ? '-' : '.';
    } else if (longer && i > 0) {
      heard += ' ';
    }
    if (i > 0 && i + 1 < runs.size()) {  // the first and last silences are only the file's edges
      EXPECT_NEAR(r.seconds, longer ? 3.0 * timing.dot : timing.dot, 0.002) << "run " << i;
    }
  }
  EXPECT_EQ(heard, "...- .- -. .");
}

}  // namespace
}  // namespace sound
