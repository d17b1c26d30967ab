// The tutorial's drone, which later lies under the station's computer. Bowed
// strings hold D minor and turn, a chord every twelve seconds, through
// B-flat and G minor to A, which leans home; a low bass bows each root, and
// soft voices hum one long line above. Under them, in each ear, a pure tone a
// few hertz from its twin in the other, so the sound beats slowly inside the
// head: the ground on D always, and a second pair that follows each chord.
// The whole swells once a loop, and a breath of air moves over the top.
#include <vector>

#include "catalogue.hpp"
#include "filter.hpp"
#include "instruments.hpp"
#include "loop.hpp"
#include "music.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"

namespace sound {
namespace {

// Forty-eight seconds, sixteen bars at eighty beats a minute: the same
// period as the computer's loop that plays over it.
constexpr double kLength = 48.0;
constexpr double kChordLength = 12.0;

struct Chord {
  const char* root;
  std::vector<const char*> voicing;
  const char* hum;   // the voices' note
  const char* pair;  // the chord's own beating pair
  double beat;       // hertz between the ears
};

const std::vector<Chord> kChords = {
    {"D2", {"D3", "A3", "F4"}, "A4", "A3", 3.0},          // D minor
    {"Bb1", {"D3", "F3", "Bb3", "A4"}, "F4", "F3", 2.5},  // B-flat with its seventh
    {"G1", {"D3", "G3", "Bb3", "F4"}, "G4", "Bb3", 3.5},  // G minor, seventh
    {"A1", {"E3", "A3", "D4", "E4"}, "E4", "E3", 2.0},    // A suspended, turning back to D
};

// The strings and voices: each chord leads in a little before its bar and
// lets go over the next one, so the change is a slow cross-fade.
Stereo ensemble() {
  std::vector<Part> parts = {{Program::SlowStrings, {}, -0.35, 0.8},
                             {Program::SlowStrings, {}, 0.35, 0.8},
                             {Program::Contrabass, {}, 0.0, 0.9},
                             {Program::Voices, {}, 0.15, 0.55}};
  for (std::size_t c = 0; c < kChords.size(); ++c) {
    const Chord& chord = kChords[c];
    const double at = double(c) * kChordLength - 0.8;
    for (std::size_t i = 0; i < chord.voicing.size(); ++i)
      parts[i % 2].notes.push_back({at + 0.15 * double(i), kChordLength + 2.0, keyOf(chord.voicing[i]), 62});
    parts[2].notes.push_back({at + 0.4, kChordLength + 1.2, keyOf(chord.root) + 12, 70});
    parts[3].notes.push_back({at + 3.0, kChordLength - 2.5, keyOf(chord.hum), 52});
  }
  Stereo out = performLoop(parts, kLength);
  // Dark, as a drone should be: the top never opens far, and breathes twice a loop.
  const Curve open = swing(kLength, 1400.0, 3200.0, 2, 0.5);
  return aroundLoop(out, [&](const Stereo& s) { return filter(s, Band::Low, open, 0.7); });
}

Stereo beatingPair(double hz, double beat, double seconds, double phase) {
  const std::vector<Partial> colour = {{1.0, 1.0}, {2.0, 0.06}, {3.0, 0.015}};
  Stereo pair(framesOf(seconds));
  pair.left = tone(hz - beat / 2.0, colour, seconds, phase + 0.9);
  pair.right = tone(hz + beat / 2.0, colour, seconds, phase + 2.3);
  return pair;
}

Stereo drone() {
  // The ground: D3 beating at 4 Hz, held through the whole loop, so each
  // tone completes whole cycles in it and wraps without a seam.
  Stereo out(framesOf(kLength));
  out.left = tone(onLoop(pitch("D3") - 2.0, kLength), {{1.0, 1.0}, {2.0, 0.06}}, kLength, 0.9);
  out.right = tone(onLoop(pitch("D3") + 2.0, kLength), {{1.0, 1.0}, {2.0, 0.06}}, kLength, 2.3);
  // Each chord's pair swells in and away across its bar and into the next.
  constexpr double kNote = kChordLength + 4.0;
  for (std::size_t c = 0; c < kChords.size(); ++c) {
    Stereo pair = beatingPair(pitch(kChords[c].pair), kChords[c].beat, kNote, 1.1 * double(c));
    const Curve swell{{0.0, 0.0}, {4.0, 1.0}, {kNote - 5.0, 1.0}, {kNote, 0.0}};
    shape(pair.left, swell);
    shape(pair.right, swell);
    mixAround(out, pair, double(c) * kChordLength - 2.0, 0.5);
  }
  return out;
}

// Air: soft noise in a high band that drifts slowly, never a hiss.
Stereo air() {
  Noise noise(1805);
  Stereo out = noise.takeStereo(kLength);
  return driftingBand(out, kLength, {700.0, 1600.0, 2, 0.3, 0.8, 3000.0, 0.4, 3, 0.0, 1.0});
}

Stereo render() {
  const Stereo strings = ensemble();
  const Stereo tones = drone();
  // A tall, soft room around the strings only: the beating tones stay close.
  const Room hall{.decay = 4.5, .size = 2.4, .damping = 3000.0, .predelay = 0.03};
  Stereo out = aroundLoop(strings, [&](const Stereo& s) { return reverberate(s, hall); });
  scale(out, 0.5);
  mix(out, strings);
  scale(out, 0.5 / rms(out));
  mix(out, tones, 0.0, 0.25 / rms(tones));
  mix(out, air(), 0.0, 0.05);
  // One slow swell a loop, about six decibels deep: the drone breathes.
  const Curve swell = swing(kLength, 0.5, 1.0, 1, 0.0);
  shape(out.left, swell);
  shape(out.right, swell);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound binauralLoop() { return {"loop_binaural_1", render, true}; }

}  // namespace sound
