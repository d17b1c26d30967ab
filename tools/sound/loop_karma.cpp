// The station's instruments: dials, a ring of symbols, a sequence to tap.
// A marimba walks an unhurried figure in D minor over quiet strings and a
// cello's held root, a low pulse marks every bar, and the figure changes a little with each chord,
// so that it invites attention without asking for it.
#include <array>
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

constexpr double kBeat = 0.75;  // seconds: 80 beats a minute
constexpr int kBars = 16;       // of four beats
constexpr double kBar = 4 * kBeat;
constexpr double kLength = kBars * kBar;  // 48 seconds

struct Chord {
  const char* root;
  std::vector<const char*> voicing;
  std::array<const char*, 8> figure;  // one note per half beat; nullptr rests
};

// Four bars each. The figure keeps its shape and moves with the harmony.
const std::vector<Chord> kChords = {
    {"D2", {"D3", "A3", "F4"}, {"D5", nullptr, "A4", "F4", nullptr, "A4", "E5", nullptr}},
    {"Bb1", {"Bb2", "F3", "D4"}, {"D5", nullptr, "Bb4", "F4", nullptr, "A4", "C5", nullptr}},
    {"F2", {"F3", "C4", "A4"}, {"C5", nullptr, "A4", "F4", nullptr, "G4", "A4", nullptr}},
    {"C2", {"C3", "G3", "E4"}, {"E5", nullptr, "G4", "C5", nullptr, "D5", "A4", nullptr}},
};

Stereo mallets() {
  // The figure walks across the desk, and back in the next bar: each of its
  // eight places in the field is a part of its own.
  std::vector<Part> places;
  for (int step = 0; step < 8; ++step)
    for (double side : {-0.5, 0.5}) places.push_back({Program::Marimba, {}, side * (1.0 - step / 3.5)});
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar / 4];
    for (int step = 0; step < 8; ++step) {
      const char* note = chord.figure[step];
      // The last bar of each chord leaves its second half open: a breath.
      if (!note || (bar % 4 == 3 && step >= 4)) continue;
      const double gain = (step == 0 ? 0.9 : 0.6) * (bar % 2 == 0 ? 1.0 : 0.8);
      places[2 * step + bar % 2].notes.push_back(
          {bar * kBar + step * kBeat / 2.0, kBeat, keyOf(note), static_cast<int>(30 + 60 * gain)});
    }
  }
  const Stereo out = performLoop(places, kLength);
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, swing(kLength, 2200.0, 3800.0, 2, 0.0)); });
}

Stereo pad() {
  std::vector<HeldChord> held;
  for (std::size_t c = 0; c < kChords.size(); ++c) held.push_back({c * 4 * kBar, kChords[c].root, kChords[c].voicing});
  Stereo out = heldChords(held, kLength,
                          {.upper = Program::Strings,
                           .bass = Program::Cello,
                           .lead = 0.8,
                           .hold = 4 * kBar + 1.0,
                           .velocity = 50,
                           .bassVelocity = 60,
                           .bassOctave = 1,
                           .width = 0.6});
  for (std::size_t c = 0; c < kChords.size(); ++c) {
    // The pulse: one low, soft thump at the top of every bar.
    for (int bar = 0; bar < 4; ++bar)
      mixAround(out, pan(thump(pitch(kChords[c].root) * 2.0, 0.35, 1.2), 0.0), (c * 4 + bar) * kBar, 0.35);
  }
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 1100.0); });
}

Stereo render() {
  auto malletPart = std::async(std::launch::async, mallets);
  auto padPart = std::async(std::launch::async, pad);
  const Stereo struck = malletPart.get(), padded = padPart.get();

  // A small instrument room: close, a little wood in it.
  Stereo send = struck;
  mix(send, padded, 0.0, 0.3);
  const Room room{.decay = 2.4, .size = 1.6, .damping = 3000.0, .predelay = 0.02};
  Stereo out = aroundLoop(send, [&](const Stereo& s) { return reverberate(s, room); });
  scale(out, 0.4);
  mix(out, struck, 0.0, 0.7);
  mix(out, padded);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound karmaLoop() { return {"loop_karma", render, true}; }

}  // namespace sound
