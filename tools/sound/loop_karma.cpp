// The station's instruments: dials, a ring of symbols, a sequence to tap.
// Soft mallets walk an unhurried figure in D minor over a quiet pad, a low
// pulse marks every bar, and the figure changes a little with each chord,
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

// A soft mallet on a wooden bar: a round fundamental, its fourth and tenth
// partials quickly gone.
Mono mallet(double hz) {
  Mono out = tone(hz, {{1.0, 1.0, 0.9}, {3.98, 0.18, 0.12}, {9.9, 0.03, 0.03}}, 2.5);
  shape(out, Curve{{0.0, 0.0}, {0.004, 1.0}});  // the partials decay by themselves; this softens the blow
  fadeEdges(out, 0.0, 0.8);
  return out;
}

Stereo mallets() {
  Stereo out(framesOf(kLength));
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar / 4];
    for (int step = 0; step < 8; ++step) {
      const char* note = chord.figure[step];
      // The last bar of each chord leaves its second half open: a breath.
      if (!note || (bar % 4 == 3 && step >= 4)) continue;
      const double gain = (step == 0 ? 0.9 : 0.6) * (bar % 2 == 0 ? 1.0 : 0.8);
      // The figure walks across the desk, and back in the next bar.
      const double position = (bar % 2 == 0 ? -0.5 : 0.5) * (1.0 - step / 3.5);
      mixAround(out, pan(mallet(pitch(note)), position), bar * kBar + step * kBeat / 2.0, gain);
    }
  }
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, swing(kLength, 2200.0, 3800.0, 2, 0.0)); });
}

Stereo pad() {
  constexpr double kLead = 1.5, kNote = 4 * kBar + 3.0;
  Stereo out(framesOf(kLength));
  for (std::size_t c = 0; c < kChords.size(); ++c) {
    const double at = c * 4 * kBar - kLead;
    for (const char* note : kChords[c].voicing) mixAround(out, padNote(pitch(note), kNote, 3.0, 4.0, 0.7), at, 0.2);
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
