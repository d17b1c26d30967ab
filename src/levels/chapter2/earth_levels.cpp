// Chapter 2's code-screen pictures (2_13 to 2_15) and the sharpening earth
// (2_16 to 2_18): one scene each, solved by typing. Over a common backdrop the
// earth comes into focus from stage to stage while its orbit ring fades in;
// the first two stages hand over to the next at once, so it goes on
// sharpening in place, and the second plays the receiver's Morse.
#include "chapter2.hpp"
#include "levels/families/clue_sound.hpp"

namespace qv::levels {
namespace {

constexpr const char* kBackdrop = "images/2_13_18/background.png";
constexpr const char* kEarth = "images/2_13_18/earth.png";
constexpr const char* kOrbit = "images/2_13_18/orbit.png";
constexpr const char* kMorse = "sounds/puzzle_2_17_morse.mp3";
constexpr float kEarthSide = 220, kOrbitSide = 280;
constexpr float kStageMs = 2000, kStageDelayMs = 500;

// A block size counts pixels of the earth's picture as a phone loads it, two
// to a point: 40 cuts the earth into 11 blocks across, 10 into 44, and 1 is
// the plain picture.
float blockPoints(float blockSize) { return blockSize / 2; }

LevelDef typed(int sub, Music music, std::function<void(Level&)> build) {
  LevelDef d;
  d.section = 2;
  d.sub = sub;
  d.music = std::move(music);
  d.build = std::move(build);
  return d;
}

// One stage of the earth: its block size and the ring's alpha when built,
// and where both go, from 500 ms after the build, over 2000 ms.
struct Stage {
  float blockFrom, blockTo;
  float ringFrom, ringTo;
};

void earthStage(Level& l, Stage s) {
  l.bleedingBackground(kBackdrop);
  auto earth = l.image(kEarth, {kEarthSide, kEarthSide});
  earth->name = kEarth;
  earth->filter = PixelateFilter{blockPoints(s.blockFrom)};
  auto ring = l.image(kOrbit, {kOrbitSide, kOrbitSide});
  ring->name = kOrbit;
  ring->alpha = s.ringFrom;
  // Block size 1 is the picture itself: once there, the filter goes.
  if (s.blockTo != s.blockFrom)
    earth->tween({.param = blockPoints(s.blockTo), .time = kStageMs, .delay = kStageDelayMs, .onComplete = [earth, s] {
                    if (earth && s.blockTo <= 1) earth->filter = NoFilter{};
                  }});
  if (s.ringTo != s.ringFrom) ring->tween({.alpha = s.ringTo, .time = kStageMs, .delay = kStageDelayMs});
}

// The next stage replaces this one at once, with no cross-fade between them.
void inPlace(LevelScene& scene) {
  auto& nav = scene.game().navigation;
  scene.scenes().go(scene.game().levels.sceneOf({nav.section.value_or(2), nav.sub.value_or(0) + 1}),
                    Transition::none());
}

LevelDef handsOverInPlace(LevelDef d) {
  d.next = inPlace;
  return d;
}

std::vector<LevelDef> earthLevels() {
  const Music ambient{.loop = "ambient_1"}, saturn{.loop = "saturn"};
  return {
      typed(13, ambient, [](Level& l) { l.bleedingBackground("images/2_13_18/13.png"); }),
      typed(14, ambient, [](Level& l) { l.bleedingBackground("images/2_13_18/14.png"); }),
      typed(15, ambient, [](Level& l) { l.bleedingBackground("images/2_13_18/15.png"); }),
      handsOverInPlace(typed(16, saturn,
                             [](Level& l) {
                               earthStage(l, {40, 40, 0, 0});
                             })),
      handsOverInPlace(withClueSound(typed(17, saturn,
                                           [](Level& l) {
                                             earthStage(l, {40, 10, 0, 1});
                                           }),
                                     kMorse)),
      typed(18, saturn,
            [](Level& l) {
              earthStage(l, {10, 1, 1, 1});
            }),
  };
}

}  // namespace

void defineEarthLevels(const std::shared_ptr<Kit>& kit) {
  for (int sub = 13; sub <= 18; ++sub)
    defineLevelScene(kit, [sub] {
      std::vector<LevelDef> one;
      for (LevelDef& d : earthLevels())
        if (d.sub == sub) one.push_back(std::move(d));
      return one;
    });
}

}  // namespace qv::levels
