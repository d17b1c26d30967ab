// The sky, and something far away in it. Open chords of D minor, voiced in
// fourths and fifths, change slowly and very wide; each note is a pure, cold
// glass tone with a faint shimmer two octaves above, and the whole sits in a
// long, bright-edged distance that only lets the chords go slowly.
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

// A cold glass tone: almost a sine, with a second and a stretched upper
// partial that breathes in over the note, swelling in over `rise` seconds
// and gone over `fall`.
Stereo glass(double hz, double seconds, double position, double drift) {
  const std::vector<Partial> partials = {{1.0, 1.0}, {2.0, 0.12}, {4.02, 0.05}};
  Mono note = tone(hz, partials, seconds, drift);
  Mono shimmer = tone(hz * 4.0 * (1.0 + 0.0012), {{1.0, 1.0}}, seconds, drift * 2.0);
  shape(shimmer, Curve{{0.0, 0.0}, {seconds * 0.55, 1.0}, {seconds, 0.0}});
  mix(note, shimmer, 0.0, 0.06);
  shape(note, Curve{{0.0, 0.0}, {7.0, 1.0}, {seconds - 8.0, 1.0}, {seconds, 0.0}});
  // Each note drifts a little across the field while it lasts.
  return pan(note, Curve{{0.0, position}, {seconds, position * 0.6}});
}

Stereo chords() {
  constexpr double kLead = 4.0, kNote = kChordLength + 9.0;
  std::vector<std::future<Stereo>> notes;
  for (std::size_t c = 0; c < kChords.size(); ++c)
    for (std::size_t i = 0; i < kChords[c].size(); ++i) {
      // Low notes near the middle, high ones far out, alternating sides.
      const double width = 0.3 + 0.6 * double(i) / double(kChords[c].size() - 1);
      const double position = (i + c) % 2 == 0 ? -width : width;
      notes.push_back(std::async(std::launch::async, glass, pitch(kChords[c][i]), kNote, position, 0.9 * i));
    }
  Stereo out(framesOf(kLength));
  std::size_t next = 0;
  for (std::size_t c = 0; c < kChords.size(); ++c)
    for (std::size_t i = 0; i < kChords[c].size(); ++i)
      mixAround(out, notes[next++].get(), c * kChordLength - kLead, i == 0 ? 0.3 : 0.2);
  return out;
}

// Thin high air, far off, that opens and closes once a loop.
Stereo distance() {
  Noise noise(2225);
  Stereo out(framesOf(kLength));
  out.left = noise.take(kLength);
  out.right = noise.take(kLength);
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
