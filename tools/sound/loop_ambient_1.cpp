// The chapter's end: the night desk's letter, read under an open sky. The
// desk's D minor lifts to D major: four wide chords of strings and voices,
// each swelling in long and letting go slowly, drift over a low wind off the
// ridge, and now and then a star pricks out high above them, a single
// glockenspiel note in the distance, never twice in the same place.
#include <future>
#include <random>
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

constexpr double kLength = 64.0;  // seconds; four chords of sixteen
constexpr double kChordLength = 16.0;

struct Chord {
  const char* root;
  std::vector<const char*> voicing;
};

const std::vector<Chord> kChords = {
    {"D2", {"D3", "A3", "E4", "F#4"}},  // D with its ninth: the minor third has gone
    {"G2", {"D3", "B3", "F#4", "A4"}},  // G, its seventh and ninth
    {"E2", {"B2", "G3", "D4", "F#4"}},  // E minor, open
    {"A2", {"E3", "D4", "E4", "B4"}},   // A suspended, leaning home to D
};

// The stars' notes: D major's pentatonic scale, high up.
const std::vector<const char*> kStarNotes = {"D6", "E6", "F#6", "A6", "B6", "D7"};

Stereo pad() {
  std::vector<HeldChord> held;
  for (std::size_t c = 0; c < kChords.size(); ++c)
    held.push_back({c * kChordLength, kChords[c].root, kChords[c].voicing});
  Stereo out = heldChords(held, kLength,
                          {.upper = Program::SlowStrings,
                           .bass = Program::Contrabass,
                           .lead = 2.0,
                           .hold = kChordLength + 1.5,
                           .velocity = 60,
                           .bassVelocity = 64,
                           .bassOctave = 1,
                           .width = 0.6});
  mix(out, heldChords(held, kLength,
                      {.upper = Program::Voices,
                       .bass = Program::WarmPad,
                       .lead = 0.5,
                       .hold = kChordLength - 1.0,
                       .velocity = 44,
                       .bassVelocity = 40,
                       .bassOctave = 1,
                       .width = 0.8}));
  // Brighter than the desk's pad: the filter opens wider, twice a loop.
  const Curve air = swing(kLength, 900.0, 2400.0, 2, 0.0);
  return aroundLoop(out, [&](const Stereo& s) { return filter(s, Band::Low, air, 0.7); });
}

// About two dozen stars a loop, at seeded places and times, no two close together.
Stereo stars() {
  std::mt19937 rng(126);
  std::uniform_real_distribution<double> gap(1.8, 3.6), side(-0.85, 0.85), loudness(0.35, 0.8);
  std::uniform_int_distribution<std::size_t> which(0, kStarNotes.size() - 1);
  Stereo out(framesOf(kLength));
  std::size_t last = kStarNotes.size();
  std::vector<Part> stars;
  for (double at = gap(rng) / 2; at < kLength - 1.0; at += gap(rng)) {
    std::size_t note = which(rng);
    if (note == last) note = (note + 2) % kStarNotes.size();  // never the same note twice running
    last = note;
    const double position = side(rng);
    stars.push_back({Program::Glockenspiel,
                     {{at, 1.0, keyOf(kStarNotes[note]), static_cast<int>(20 + 70 * loudness(rng))}},
                     position});
  }
  out = performLoop(stars, kLength);
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 6000.0); });
}

// The wind off the ridge: a low band of noise that rises and falls, wider in one ear than the other.
Stereo wind() {
  Noise noise(2601);
  Stereo raw = noise.takeStereo(kLength);
  return driftingBand(raw, kLength, {180.0, 520.0, 3, 0.0, 0.9, 1200.0, 0.2, 2, 0.0, 1.0});
}

Stereo render() {
  auto padPart = std::async(std::launch::async, pad);
  auto starPart = std::async(std::launch::async, stars);
  auto windPart = std::async(std::launch::async, wind);
  const Stereo padded = padPart.get(), lit = starPart.get(), blowing = windPart.get();

  // The open night: a long, soft distance that keeps the stars far off.
  Stereo send = lit;
  mix(send, padded, 0.0, 0.3);
  const Room sky{.decay = 7.0, .size = 3.0, .damping = 4200.0, .predelay = 0.06};
  Stereo out = aroundLoop(send, [&](const Stereo& s) { return reverberate(s, sky); });
  scale(out, 0.6);
  mix(out, padded);
  mix(out, lit, 0.0, 0.35);
  mix(out, blowing, 0.0, 0.12);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound ambientLoop() { return {"loop_ambient_1", render, true}; }

}  // namespace sound
