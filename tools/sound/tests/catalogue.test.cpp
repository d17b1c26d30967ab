/*
 * Renders the catalogue's sounds and holds them to rules on names, level, length and edges. The
 * `loop` flag decides which rules apply: a sound without it must begin and end in silence, while
 * one with it is a period whose end must run on into its start. Each test fetches the catalogue
 * and renders for itself, so the tests share no state and can run in any order.
 */
#include "catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "loop.hpp"

namespace sound {
namespace {

// The game loads these files by name.
TEST(Catalogue, HoldsEverySoundTheGameAsksFor) {
  const std::set<std::string> wanted = {"effect_button_aura_A",
                                        "effect_button_aura_B",
                                        "effect_button_aura_D",
                                        "effect_button_beep_A",
                                        "effect_button_beep_B",
                                        "effect_button_confirm",
                                        "effect_button_drone_1",
                                        "effect_button_drone_2",
                                        "effect_button_slide_1",
                                        "effect_button_swipe_1",
                                        "effect_button_void",
                                        "effect_camera",
                                        "effect_clickBack",
                                        "effect_clickForward",
                                        "effect_incorrect",
                                        "effect_keyboard_tap",
                                        "effect_locked",
                                        "effect_new_tool",
                                        "effect_transition_1",
                                        "effect_transition_2",
                                        "placeholder",
                                        "puzzle_2_17_morse",
                                        "music_intro",
                                        "loop_saturn",
                                        "loop_karma",
                                        "loop_glitch_1",
                                        "loop_binaural_1",
                                        "loop_uranus",
                                        "loop_beeps",
                                        "loop_ambient_1",
                                        "loop_messages",
                                        "loop_noise_1"};
  std::set<std::string> names;
  // insert tells whether the name was new. Comparing the sets alone would hide a duplicate,
  // because a set keeps one copy.
  for (const Sound& s : catalogue()) EXPECT_TRUE(names.insert(s.name).second) << "twice: " << s.name;
  // Equality works both ways: a missing sound fails, and so does one that is not listed above.
  EXPECT_EQ(names, wanted);
}

// Every effect is soft, centred on zero and silent at both edges, so that it
// never clicks when it starts or stops, nor a clue sound at its loop's seam.
TEST(Catalogue, EffectsAreSoftAndStartAndEndInSilence) {
  for (const Sound& s : catalogue()) {
    if (s.loop) continue;
    const Stereo out = s.render();
    // Stops the test here, because front() and back() below are undefined on an empty channel.
    ASSERT_GT(out.frames(), 0u) << s.name;
    EXPECT_LE(peak(out), gainOf(-5.9)) << s.name;
    // Together with the line above, this holds the peak between gains of about 0.316 and 0.507.
    EXPECT_GE(peak(out), gainOf(-10.0)) << s.name;
    EXPECT_LE(secondsOf(out.frames()), s.clue ? 12.0 : 3.0) << s.name;
    for (const Mono* channel : {&out.left, &out.right}) {
      // 1e-4 is about three steps of a 16-bit sample.
      EXPECT_LT(std::abs(channel->front()), 1e-4) << s.name;
      EXPECT_LT(std::abs(channel->back()), 1e-4) << s.name;
      // Catches a constant offset, which the edge checks miss: a fade brings the edges to zero
      // whatever lies between them.
      EXPECT_LT(std::abs(mean(*channel)), 1e-3) << s.name;
    }
  }
}

TEST(Catalogue, KeyTapIsShortEnoughToRepeatFast) {
  // Kept in a variable because `tap` points into it and is still used after the search.
  const std::vector<Sound> all = catalogue();
  const auto tap = std::find_if(all.begin(), all.end(), [](const Sound& s) { return s.name == "effect_keyboard_tap"; });
  ASSERT_NE(tap, all.end());
  EXPECT_LT(secondsOf(tap->render().frames()), 0.06);
}

TEST(Catalogue, MusicLoopsAtItsLevelWithoutASeam) {
  for (const Sound& s : catalogue()) {
    if (!s.loop) continue;
    const Stereo period = s.render();
    EXPECT_GE(secondsOf(period.frames()), 30.0) << s.name;
    // Within 1 dB of -20 means an rms between about 0.089 and 0.112.
    EXPECT_NEAR(decibelsOf(rms(period)), -20.0, 1.0) << s.name;
    EXPECT_LT(peak(period), 0.8 * (1.0 + 1e-6)) << s.name;
    // Every loop but this one must also stay under a gain of about 0.473, well below the 0.8
    // allowed above.
    if (s.name != "music_intro") {
      EXPECT_LT(peak(period), gainOf(-6.5)) << s.name;
    }
    EXPECT_TRUE(measureSeam(period).smooth()) << s.name;
  }
}

// Loops that play together keep in step only if they share a period: the
// computer's loop over the drone, and the receiver's pips over the desk's pad
// (both start together when the star chart is entered from the level list).
TEST(Catalogue, LoopsThatPlayTogetherShareAPeriod) {
  const std::pair<std::string, std::string> together[] = {{"loop_glitch_1", "loop_binaural_1"},
                                                          {"loop_beeps", "loop_saturn"}};
  // Lengths are compared in whole frames, not seconds, because a difference of even one frame
  // would add up with every repeat.
  std::map<std::string, std::size_t> frames;
  for (const Sound& s : catalogue())
    for (const auto& [upper, under] : together)
      if (s.name == upper || s.name == under) frames[s.name] = s.render().frames();
  for (const auto& [upper, under] : together) {
    // Looking up a name that was never rendered yields 0, so two missing loops would compare as
    // equal. This check catches a missing lower loop, and the comparison below then catches a
    // missing upper one.
    ASSERT_GT(frames[under], 0u) << under;
    EXPECT_EQ(frames[upper], frames[under]) << upper;
  }
}

}  // namespace
}  // namespace sound
