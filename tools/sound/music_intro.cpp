// The title music: a night at the station. Slow strings move through four
// chords of D minor over a bowed bass, a vibraphone strikes far off and
// answers from across the valley, and cold air moves under a faint radio hiss.
// Every part is exactly periodic, so the loop has no seam.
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

constexpr double kLength = 48.0;   // seconds; four chords of twelve
constexpr double kTarget = -20.0;  // RMS in dBFS

struct Chord {
  double at;
  const char* root;  // sounded an octave under the pad
  std::vector<const char*> voicing;
};

const std::vector<Chord> kChords = {
    {0.0, "D2", {"D3", "A3", "F4", "C5", "E5"}},     // D minor, ninth
    {12.0, "Bb1", {"Bb2", "F3", "D4", "A4", "C5"}},  // B-flat major, seventh and ninth
    {24.0, "G1", {"G2", "D3", "Bb3", "F4", "A4"}},   // G minor, ninth
    {36.0, "A1", {"A2", "E3", "G3", "D4", "E4"}},    // A suspended, leaning home to D
};

struct Strike {
  double at;
  const char* note;
  double gain, position;
};

// Sparse on purpose: a bell every few seconds, never on a grid.
const std::vector<Strike> kBells = {
    {1.2, "A5", 1.0, -0.5},   {3.1, "F5", 0.7, 0.35},   {5.3, "D5", 0.8, 0.6},   {9.4, "E5", 0.5, -0.2},
    {13.1, "D6", 0.8, 0.4},   {14.8, "C6", 0.65, -0.3}, {17.2, "A5", 0.8, 0.1},  {21.9, "F5", 0.45, 0.5},
    {25.3, "Bb5", 0.9, -0.4}, {27.0, "A5", 0.7, 0.4},   {29.4, "D5", 0.8, 0.15}, {33.8, "G5", 0.45, -0.55},
    {37.2, "E6", 0.75, 0.3},  {38.7, "D6", 0.65, -0.3}, {41.0, "A5", 0.8, 0.5},  {45.1, "E5", 0.4, -0.4},
};

Stereo pad() {
  // Each chord comes in before its bar and lets go over the next one's.
  std::vector<HeldChord> held;
  for (const Chord& chord : kChords) held.push_back({chord.at, chord.root, chord.voicing});
  Stereo out = heldChords(held, kLength,
                          {.upper = Program::SlowStrings,
                           .bass = Program::Contrabass,
                           .lead = 1.5,
                           .hold = 13.5,
                           .velocity = 58,
                           .bassVelocity = 72,
                           .bassOctave = 1,
                           .width = 0.5});
  // The pad's filter breathes open and shut twice a loop.
  const Curve breath = swing(kLength, 700.0, 2300.0, 2, 0.0);
  return aroundLoop(out, [&](const Stereo& s) { return filter(s, Band::Low, breath, 0.8); });
}

// Each bell strikes, then its echo comes back from across the valley, later,
// darker and on the other side.
Stereo bells() {
  // Each strike is its own part, so that it sits where it is placed.
  std::vector<Part> near, far;
  for (const Strike& s : kBells) {
    const int velocity = static_cast<int>(40 + 50 * s.gain);
    near.push_back({Program::Vibraphone, {{s.at, 2.0, keyOf(s.note), velocity}}, s.position});
    far.push_back({Program::Vibraphone, {{s.at + 0.93, 2.0, keyOf(s.note), velocity / 2}}, -s.position * 0.8});
  }
  Stereo out = performLoop(near, kLength);
  mix(out, aroundLoop(performLoop(far, kLength), [](const Stereo& s) { return filter(s, Band::Low, 1800.0); }));
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 4200.0); });
}

// Cold air in gusts, and the hiss of a radio left on somewhere.
Stereo air() {
  Noise noise(4801);
  Stereo out = noise.takeStereo(kLength);
  return aroundLoop(out, [](const Stereo& s) {
    Stereo wind = filter(s, Band::Band, swing(kLength, 420.0, 1300.0, 3, 0.5), 0.9);
    const Curve gusts = swing(kLength, 0.35, 1.0, 5, 0.2);
    shape(wind.left, gusts);
    shape(wind.right, swing(kLength, 0.35, 1.0, 5, 0.9));
    Stereo hiss = filter(s, Band::High, 5000.0);
    shape(hiss.left, swing(kLength, 0.3, 1.0, 1, 0.0));
    shape(hiss.right, swing(kLength, 0.3, 1.0, 1, 0.0));
    mix(wind, hiss, 0.0, 0.3);
    return wind;
  });
}

Stereo render() {
  // The three parts are independent, so they are rendered side by side.
  auto padPart = std::async(std::launch::async, pad);
  auto bellPart = std::async(std::launch::async, bells);
  auto airPart = std::async(std::launch::async, air);
  const Stereo padded = padPart.get(), struck = bellPart.get();

  // The bells are heard mostly through the valley's room, which makes them far away.
  Stereo send = struck;
  mix(send, padded, 0.0, 0.35);
  const Room valley{.decay = 6.5, .size = 3.2, .damping = 3200.0, .predelay = 0.035};
  Stereo out = aroundLoop(send, [&](const Stereo& s) { return reverberate(s, valley); });
  scale(out, 0.5);
  mix(out, padded);
  mix(out, struck, 0.0, 0.5);
  mix(out, airPart.get(), 0.0, 0.14);
  return levelled(out, kTarget, 0.8);
}

}  // namespace

Sound introMusic() { return {"music_intro", render, true}; }

}  // namespace sound
