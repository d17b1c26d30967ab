// The sky, and something far away in it. Open chords of D minor, voiced in
// fourths and fifths, change slowly and very wide, sung by distant voices
// over a bowed pad; a glockenspiel rings each chord's top note two octaves
// up, faint, and the whole sits in a long, bright-edged distance that only
// lets the chords go slowly.
#include <future>
#include <vector>

#include "catalogue.hpp"
#include "filter.hpp"
#include "loop.hpp"
#include "music.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"

namespace sound {
namespace {

constexpr double kLength = 60.0;  // seconds; four chords of fifteen
constexpr double kChordLength = 15.0;

const std::vector<std::vector<const char*>> kChords = {
    {"D3", "A3", "E4", "A4", "D5"},   // D, fifths and a ninth: neither major nor minor yet
    {"Bb2", "F3", "C4", "F4", "D5"},  // B-flat, with its ninth
    {"G2", "D3", "A3", "D4", "Bb4"},  // G minor, open
    {"A2", "E3", "G3", "D4", "E4"},   // A suspended, turning back
};

Stereo chords() {
  constexpr double kLead = 2.0, kNote = kChordLength + 2.5;
  // Low notes near the middle, high ones far out, alternating sides: a voice
  // and a pad for each place, the pad a little quieter.
  std::vector<Part> parts;
  for (std::size_t i = 0; i < 5; ++i)
    for (double side : {-1.0, 1.0}) {
      const double position = side * (0.3 + 0.6 * double(i) / 4.0);
      parts.push_back({Program::Choir, {}, position});
      parts.push_back({Program::HaloPad, {}, position * 0.7, 0.7});
    }
  Part shimmer{Program::Glockenspiel, {}, 0.0};
  for (std::size_t c = 0; c < kChords.size(); ++c) {
    for (std::size_t i = 0; i < kChords[c].size(); ++i) {
      const std::size_t place = 4 * i + 2 * ((i + c) % 2);
      const Note note{c * kChordLength - kLead + 0.3 * double(i), kNote, keyOf(kChords[c][i]), i == 0 ? 64 : 54};
      parts[place].notes.push_back(note);
      parts[place + 1].notes.push_back(note);
    }
    for (double at : {2.5, 8.0})
      shimmer.notes.push_back({c * kChordLength + at, 1.0, keyOf(kChords[c].back()) + 24, 38});
  }
  parts.push_back(shimmer);
  return performLoop(parts, kLength);
}

// Thin high air, far off, that opens and closes once a loop.
Stereo distance() {
  Noise noise(2225);
  Stereo out = noise.takeStereo(kLength);
  return driftingBand(out, kLength, {2000.0, 3400.0, 1, 0.0, 1.5, 5000.0, 0.3, 2, 0.0, 1.0});
}

Stereo render() {
  auto chordPart = std::async(std::launch::async, chords);
  auto airPart = std::async(std::launch::async, distance);
  const Stereo dry = chordPart.get();
  const Room sky{.decay = 9.0, .size = 3.6, .damping = 5200.0, .predelay = 0.06};
  Stereo out = aroundLoop(dry, [&](const Stereo& s) { return reverberate(s, sky); });
  scale(out, 0.7);
  mix(out, dry, 0.0, 0.8);
  mix(out, airPart.get(), 0.0, 0.03);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound uranusLoop() { return {"loop_uranus", render, true}; }

}  // namespace sound
