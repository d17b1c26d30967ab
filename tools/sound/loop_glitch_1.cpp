// The station's computer waking, over the drone of the tutorial: the faint
// hum of its supply on D, ticks of data coarsened to a few bits and kept
// soft, short runs of tones in D minor as it reads, and a grain of digital
// noise that thickens and thins. Same period and tempo as the drone beneath.
#include <cmath>
#include <vector>

#include "catalogue.hpp"
#include "filter.hpp"
#include "loop.hpp"
#include "music.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"
#include "voices.hpp"

namespace sound {
namespace {

constexpr double kStep = 0.1875;            // a sixteenth at eighty beats a minute
constexpr int kSteps = 256;                 // sixteen bars
constexpr double kLength = kSteps * kStep;  // 48 seconds, the drone's period

// Coarsens a sound as an old converter would: every `hold` samples it keeps
// one, rounded to `levels` steps.
Mono crushed(const Mono& in, int hold, double levels) {
  Mono out(in.size());
  float held = 0.0f;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (i % hold == 0) held = static_cast<float>(std::round(in[i] * levels) / levels);
    out[i] = held;
  }
  return out;
}

// The ticks: a fixed pattern over sixteen steps, with a seeded few added or
// left out, and more of them in the middle of the loop than at its ends.
Stereo ticks() {
  constexpr bool kPattern[16] = {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0};
  const Curve density = swing(kLength, 0.25, 0.75, 1, 1.0);
  Noise chance(1819);
  Stereo out(framesOf(kLength));
  for (int step = 0; step < kSteps; ++step) {
    const double at = step * kStep;
    const double roll = 0.5 * (chance.next() + 1.0);
    if (kPattern[step % 16] ? roll > density(at) + 0.25 : roll > density(at) * 0.25) continue;
    const double hz = step % 4 == 0 ? 1174.7 : 1568.0;  // D6 and G6, an octave and more above the drone
    const Mono tick = crushed(click(hz, 0.012, 90 + step), 3, 24.0);
    mixAround(out, pan(tick, 0.7 * chance.next()), at, step % 4 == 0 ? 0.3 : 0.18);
  }
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 4500.0); });
}

// Runs of soft tones, as if the machine were reading aloud to itself.
Stereo reading() {
  struct Run {
    int step;
    std::vector<const char*> notes;
  };
  const std::vector<Run> runs = {
      {6, {"A5", "D6", "C6"}}, {40, {"F5", "A5"}},        {72, {"D6", "C6", "A5", "F5"}},
      {118, {"G5", "A5"}},     {150, {"A5", "C6", "D6"}}, {196, {"F5", "E5", "D5"}},
      {228, {"A5", "F5"}},
  };
  Stereo out(framesOf(kLength));
  for (const Run& run : runs)
    for (std::size_t i = 0; i < run.notes.size(); ++i) {
      Mono blip = tone(pitch(run.notes[i]), {{1.0, 1.0}, {3.0, 0.1}}, 0.5);
      strike(blip, 0.006, 0.07);
      blip = crushed(blip, 2, 48.0);
      mixAround(out, pan(blip, run.step % 3 == 0 ? 0.45 : -0.45), (run.step + 2 * i) * kStep, 0.3);
    }
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 5000.0); });
}

// The supply's hum on D and a grain of noise whose rate wanders.
Stereo hum() {
  Mono supply = tone(onLoop(pitch("D2"), kLength), {{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.25}, {5.0, 0.08}}, kLength);
  shape(supply, swing(kLength, 0.6, 1.0, 4, 0.0));
  Stereo out = pan(supply, 0.0, 0.14);
  Noise noise(1818);
  Stereo grain(framesOf(kLength));
  grain.left = crushed(noise.take(kLength), 6, 8.0);
  grain.right = crushed(noise.take(kLength), 7, 8.0);
  grain = driftingBand(grain, kLength, {900.0, 2400.0, 3, 0.0, 1.2, 4500.0, 0.1, 2, 0.5, 1.5});
  mix(out, grain, 0.0, 0.09);
  return out;
}

Stereo render() {
  Stereo dry = ticks();
  mix(dry, reading());
  // A small machine room, so that the ticks have somewhere to be.
  const Room room{.decay = 1.6, .size = 1.2, .damping = 4000.0, .predelay = 0.012};
  Stereo out = aroundLoop(dry, [&](const Stereo& s) { return reverberate(s, room); });
  scale(out, 0.5);
  mix(out, dry);
  mix(out, hum());
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound glitchLoop() { return {"loop_glitch_1", render, true}; }

}  // namespace sound
