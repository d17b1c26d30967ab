// Papers on the desk at night: a star chart, a logbook. Warm strings and a
// cello turn slowly through D minor and F major, a celesta's notes fall
// through the chords like notes read off a page, and a high ring of partials circles the field
// the way a ring circles its planet, once around in every loop.
#include <future>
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

constexpr double kLength = 56.0;  // seconds; four chords of fourteen

struct Chord {
  double at;
  const char* root;
  std::vector<const char*> voicing;
  std::vector<const char*> bells;  // struck one by one, slowly, across the chord
};

const std::vector<Chord> kChords = {
    {0.0, "D2", {"D3", "F3", "A3", "E4"}, {"A4", "D5", "E5", "F5"}},     // D minor, ninth
    {14.0, "F2", {"F3", "A3", "C4", "E4"}, {"C5", "A4", "G5", "E5"}},    // F major, seventh
    {28.0, "Bb1", {"Bb2", "F3", "A3", "D4"}, {"D5", "F5", "A5", "C6"}},  // B-flat major, seventh
    {42.0, "C2", {"C3", "G3", "Bb3", "D4"}, {"E5", "D5", "G4", "A4"}},   // C, ninth, leaning back to D minor
};

// The bells' places inside each chord: unequal gaps, so that they never tick.
constexpr double kBellTimes[] = {1.1, 4.3, 6.9, 10.6};
constexpr double kBellGains[] = {0.9, 0.6, 0.75, 0.5};

Stereo pad() {
  std::vector<HeldChord> held;
  for (const Chord& chord : kChords) held.push_back({chord.at, chord.root, chord.voicing});
  const Stereo out = heldChords(held, kLength,
                                {.upper = Program::SlowStrings,
                                 .bass = Program::Cello,
                                 .lead = 1.2,
                                 .hold = 15.0,
                                 .velocity = 56,
                                 .bassVelocity = 66,
                                 .bassOctave = 1,
                                 .width = 0.45});
  // Warm: the pad's filter never opens far, and breathes once a chord.
  const Curve breath = swing(kLength, 600.0, 1500.0, 4, 0.0);
  return aroundLoop(out, [&](const Stereo& s) { return filter(s, Band::Low, breath, 0.7); });
}

Stereo bells() {
  std::vector<Part> sides = {{Program::Celesta, {}, -0.45}, {Program::Celesta, {}, 0.4}};
  for (const Chord& chord : kChords)
    for (std::size_t i = 0; i < chord.bells.size(); ++i)
      sides[i % 2].notes.push_back(
          {chord.at + kBellTimes[i], 2.5, keyOf(chord.bells[i]), static_cast<int>(24 + 50 * kBellGains[i])});
  const Stereo out = performLoop(sides, kLength);
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 3600.0); });
}

// The ring: three quiet, held partials of D that circle from side to side,
// each at its own pace, and swell in turn.
Stereo ring() {
  struct Partial {
    double hz;
    int turns, swells;
    double offset;
  };
  const Partial partials[] = {{pitch("A5"), 1, 2, 0.0}, {pitch("D6"), 2, 3, 0.7}, {pitch("E6"), 1, 1, 1.3}};
  Stereo out(framesOf(kLength));
  for (const Partial& p : partials) {
    Mono voice = tone(onLoop(p.hz, kLength), {{1.0, 1.0}, {2.0, 0.08}}, kLength);
    shape(voice, swing(kLength, 0.1, 1.0, p.swells, p.offset));
    mix(out, pan(voice, swing(kLength, -0.8, 0.8, p.turns, p.offset)), 0.0, 0.05);
  }
  return out;
}

Stereo render() {
  auto padPart = std::async(std::launch::async, pad);
  auto bellPart = std::async(std::launch::async, bells);
  auto ringPart = std::async(std::launch::async, ring);
  const Stereo padded = padPart.get(), struck = bellPart.get(), ringing = ringPart.get();

  // A room the size of the station's hall, dark-walled, that keeps the bells soft.
  Stereo send = struck;
  mix(send, ringing);
  mix(send, padded, 0.0, 0.25);
  const Room hall{.decay = 5.0, .size = 2.6, .damping = 2600.0, .predelay = 0.03};
  Stereo out = aroundLoop(send, [&](const Stereo& s) { return reverberate(s, hall); });
  scale(out, 0.55);
  mix(out, padded);
  mix(out, struck, 0.0, 1.1);
  mix(out, ringing);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound saturnLoop() { return {"loop_saturn", render, true}; }

}  // namespace sound
