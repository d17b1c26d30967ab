// The code-screen pictures and the sharpening earth of chapter 2 (2_13 to
// 2_18): the clue sound family that 2_17's Morse uses, the earth's three
// stages and their hand-over in place, and what a swipe on the earth does.
#include <gtest/gtest.h>

#include "driven_game.hpp"
#include "levels/families/clue_sound.hpp"

namespace qv {
namespace {

constexpr const char* kMorse = "sounds/puzzle_2_17_morse.mp3";

struct EarthLevels : DrivenGame {
  void SetUp() override {
    start();
    run("wait 1500");
  }
  Mixer& mixer() { return drive->engine().mixer(); }
  // The channels above the music's that play `file`.
  std::vector<int> playing(const std::string& file) {
    std::vector<int> found;
    for (int ch = core::kReservedChannels + 1; ch <= Mixer::kChannels; ++ch)
      if (mixer().playingFile(ch) == file) found.push_back(ch);
    return found;
  }
  Ref<Node> shown(const std::string& name) {
    for (auto& n : drive->game().puzzleGroup->children())
      if (n->name == name) return n->ref();
    return {};
  }
  // The earth's block size in points, 0 when it is drawn unfiltered.
  float block() {
    auto earth = shown("images/2_13_18/earth.png");
    if (!earth) return -1;
    auto* px = std::get_if<PixelateFilter>(&earth->filter);
    return px ? px->blockSize : 0;
  }
  float ring() {
    auto orbit = shown("images/2_13_18/orbit.png");
    return orbit ? orbit->alpha : -1;
  }
  void solve(const std::string& answer) {
    run("tap 160 503");
    run("wait 600");
    run("type " + answer);
    run("submit");
  }
};

TEST_F(EarthLevels, AClueSoundTakesAFreeEffectsChannelAndStopsOnlyItself) {
  const int beep = drive->game().playEffect("effect_keyboard_tap");
  levels::ClueSound sound;
  sound.start(mixer(), kMorse);
  EXPECT_GT(sound.channel(), core::kReservedChannels);
  EXPECT_NE(sound.channel(), beep);
  EXPECT_EQ(playing(kMorse), std::vector<int>{sound.channel()});
  run("wait 20000");  // round and round
  EXPECT_EQ(playing(kMorse).size(), 1u);

  const int other = drive->game().playEffect("effect_keyboard_tap");
  sound.stop();
  EXPECT_EQ(sound.channel(), 0);
  EXPECT_TRUE(playing(kMorse).empty());
  EXPECT_TRUE(mixer().isPlaying(other));
  sound.stop();  // twice is harmless

  sound.start(mixer(), "sounds/no_such_clue.mp3");  // a file that does not decode plays nothing
  EXPECT_EQ(sound.channel(), 0);
  sound.stop();
  EXPECT_TRUE(mixer().isPlaying(other));
}

TEST_F(EarthLevels, TheMorseOf2_17PlaysAtTheEffectsVolumeUntilTheLevelIsLeftByAnyWay) {
  run("goto 2 17");
  run("wait 500");
  ASSERT_EQ(playing(kMorse).size(), 1u);
  const int channel = playing(kMorse).front();
  drive->game().applyMusicVolume(0);
  EXPECT_FLOAT_EQ(mixer().volume(channel), 1);
  drive->game().applySoundVolume(0);
  EXPECT_FLOAT_EQ(mixer().volume(channel), 0);
  drive->game().applySoundVolume(100);

  run("goto 2 16");  // the level list
  run("wait 100");
  EXPECT_TRUE(playing(kMorse).empty());

  run("goto 2 17");  // built again: it starts again
  run("wait 500");
  EXPECT_EQ(playing(kMorse).size(), 1u);
  solve("3");  // the right answer
  run("wait 100");
  run("expect scene section2_18");
  EXPECT_TRUE(playing(kMorse).empty());
  run("wait 5000");
  EXPECT_TRUE(playing(kMorse).empty());
  run("expect music.0 sounds/loop_saturn.mp3");
}

struct Stage {
  int level;
  float atMs;  // after the build
  float block, ring;
};
TEST_F(EarthLevels, EachStageStartsWhereThePreviousEndsAndSharpensOnce) {
  const Stage stages[] = {
      {16, 0, 20, 0}, {16, 4000, 20, 0},                        // a coarse mosaic that stays
      {17, 0, 20, 0}, {17, 1500, 12.5, 0.5}, {17, 4000, 5, 1},  // half way 1500 ms after the build
      {18, 0, 5, 1},  {18, 4000, 0, 1},                         // the plain picture
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(std::to_string(s.level) + " at " + std::to_string(s.atMs));
    run("goto 2 " + std::to_string(s.level));
    if (s.atMs > 0) run("wait " + std::to_string(static_cast<int>(s.atMs)));
    EXPECT_NEAR(block(), s.block, 0.2f);
    EXPECT_NEAR(ring(), s.ring, 0.02f);
  }
}

TEST_F(EarthLevels, SolvingTheFirstStagesReplacesTheSceneAtOnceAndAHalfDoneStageHandsOverToTheNext) {
  run("goto 2 16");
  run("wait 600");
  auto& engine = drive->engine();
  solve("zenith");
  // No cross-fade: the next scene is on at the first step after the answer.
  engine.step();
  run("expect scene section2_17");
  EXPECT_FALSE(engine.scenes().changing());
  EXPECT_NEAR(block(), 20, 0.01f);
  EXPECT_EQ(ring(), 0);
  run("wait 1200");  // stage 2 part way
  EXPECT_GT(block(), 5.5f);
  solve("3");
  engine.step();
  run("expect scene section2_18");
  EXPECT_NEAR(block(), 5, 0.01f);
  EXPECT_EQ(ring(), 1);
}

TEST_F(EarthLevels, ASwipeThatBeginsOnTheEarthUncoversTheCodeScreen) {
  run("goto 2 18");
  run("wait 1200");
  const float rest = drive->game().puzzleGroup->x;
  run("drag 170 240 40 240 300");
  run("wait 600");
  EXPECT_LT(drive->game().puzzleGroup->x, rest - 200);
}

}  // namespace
}  // namespace qv
