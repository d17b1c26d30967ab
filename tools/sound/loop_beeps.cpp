// The receiver under the star chart, listening all night: soft sine pips on
// the five notes of D minor's pentatonic scale, which sit over every chord of
// the desk's pad, tapping out a slow call that changes each quarter of the
// loop. Each pip answers itself from the other side, a step and a half later
// and fainter, and a band of static drifts under them the way a receiver
// hisses between stations, never loud enough to hiss.
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "filter.hpp"
#include "loop.hpp"
#include "music.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"

namespace sound {
namespace {

// Fifty-six seconds, the desk's loop that plays under it, in 64 steps.
constexpr double kLength = 56.0;
constexpr int kSteps = 64;
constexpr double kStep = kLength / kSteps;  // 0.875 s

// One quarter of the loop, a note or a rest (".") for each of its 16 steps.
// The call keeps its shape (a pair of pips, a pause, a reply) and changes its notes.
const std::array<const char*, 4> kPhrases = {
    "A5 D6 . . F5 . G5 . A5 D6 . . C6 . . .",
    "A5 D6 . . F5 . A5 . A5 D6 . C6 . A5 . .",
    "A5 F5 . . D5 . F5 . A5 F5 . . G5 . . .",
    "A5 D6 . . G5 . F5 . A5 D6 . F6 . D6 . .",
};

// The notes of the whole loop, step by step; empty at a rest.
std::vector<std::string> steps() {
  std::vector<std::string> out;
  for (const char* phrase : kPhrases) {
    std::istringstream words(phrase);
    for (std::string word; words >> word;) out.push_back(word == "." ? "" : word);
  }
  return out;
}

// A pip: nearly a pure sine, struck softly so that it never clicks, with a
// whisper of its octave that fades first.
Mono pip(double hz) {
  Mono out = tone(hz, {{1.0, 1.0, 0.24}, {2.0, 0.08, 0.06}}, 1.0);
  shape(out, Curve{{0.0, 0.0}, {0.006, 1.0}});
  fadeEdges(out, 0.0, 0.4);
  return out;
}

Stereo pips() {
  Stereo out(framesOf(kLength));
  constexpr double kEcho = 1.5 * kStep;
  const std::vector<std::string> notes = steps();
  for (int step = 0; step < kSteps; ++step) {
    const std::string& note = notes.at(step);
    if (note.empty()) continue;
    // The pair that opens each half of a phrase is the call, a little louder.
    const bool call = step % 8 < 2;
    const double side = (step / 4) % 2 == 0 ? -0.35 : 0.35;
    const Mono voice = pip(pitch(note.c_str()));
    mixAround(out, pan(voice, side), step * kStep, call ? 0.8 : 0.6);
    mixAround(out, pan(voice, -side * 1.8), step * kStep + kEcho, call ? 0.3 : 0.22);
  }
  return out;
}

// Static: two drifting bands of noise, one low and one high, each swelling on its own.
Stereo statics() {
  Noise noise(808);
  Stereo raw = noise.takeStereo(kLength);
  Stereo out = driftingBand(raw, kLength, {300.0, 700.0, 3, 0.0, 1.2, 1500.0, 0.3, 2, 0.0, 1.0});
  mix(out, driftingBand(raw, kLength, {2200.0, 3400.0, 2, 0.5, 1.5, 4500.0, 0.2, 3, 1.0, 0.0}), 0.0, 0.35);
  return out;
}

// The carrier the receiver is tuned to: a low fifth on D, held and breathing.
Stereo carrier() {
  Stereo out(framesOf(kLength));
  const std::pair<const char*, double> notes[] = {{"D4", 1.0}, {"A4", 0.5}};
  int i = 0;
  for (auto [note, gain] : notes) {
    Mono voice = tone(onLoop(pitch(note), kLength), {{1.0, 1.0}, {3.0, 0.04}}, kLength, 0.7 * i);
    shape(voice, swing(kLength, 0.25, 1.0, 4 - 2 * i, 0.5 * i));
    mix(out, pan(voice, i == 0 ? -0.2 : 0.25), 0.0, gain);
    ++i;
  }
  return out;
}

Stereo render() {
  const Stereo called = pips();
  // A wide, cold room: the night outside the receiver's window.
  const Room night{.decay = 5.0, .size = 2.4, .damping = 4500.0, .predelay = 0.04};
  Stereo out = aroundLoop(called, [&](const Stereo& s) { return reverberate(s, night); });
  scale(out, 1.1);
  mix(out, called);
  mix(out, statics(), 0.0, 0.45);
  mix(out, carrier(), 0.0, 0.16);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound beepsLoop() { return {"loop_beeps", render, true}; }

}  // namespace sound
