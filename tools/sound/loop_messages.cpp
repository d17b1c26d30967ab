// The station at night, with the receiver left on: a low D minor pad that
// barely moves, the wind along the mast, and, far off behind the static,
// messages that are never quite made out: short runs of soft keyed tones on
// the pentatonic notes the desk's loops share, each through the narrow band
// of a distant transmitter, fading in and out at seeded places. The hut's
// old clock ticks under it all, slowly, once every two seconds.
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

constexpr double kLength = 64.0;  // seconds; two chords of thirty-two
constexpr double kChordLength = 32.0;

const std::vector<std::vector<const char*>> kChords = {
    {"D3", "A3", "F4", "E4"},   // D minor with its ninth
    {"A#2", "F3", "D4", "A4"},  // B flat major seventh, leaning back to D
};
const std::vector<const char*> kKeyed = {"D5", "F5", "G5", "A5", "C6"};

Stereo pad() {
  // Bowed pads and low strings, each chord held right across its half.
  std::vector<Part> parts = {{Program::BowedPad, {}, -0.5},
                             {Program::BowedPad, {}, 0.5},
                             {Program::Strings, {}, -0.3, 0.8},
                             {Program::Strings, {}, 0.3, 0.8}};
  for (std::size_t c = 0; c < kChords.size(); ++c)
    for (std::size_t i = 0; i < kChords[c].size(); ++i) {
      const Note note{c * kChordLength - 2.0 + 0.4 * double(i), kChordLength + 1.5, keyOf(kChords[c][i]), 56};
      parts[i % 2].notes.push_back(note);
      parts[2 + i % 2].notes.push_back(note);
    }
  const Stereo out = performLoop(parts, kLength);
  const Curve dark = swing(kLength, 600.0, 1400.0, 2, 0.5);
  return aroundLoop(out, [&](const Stereo& s) { return filter(s, Band::Low, dark, 0.7); });
}

// A keyed tone: a sine switched on and off softly, as a distant key is.
Mono key(double hz, double seconds) {
  Mono out = tone(hz, {{1.0, 1.0}, {2.0, 0.05}}, seconds + 0.05);
  shape(out, Curve{{0.0, 0.0}, {0.02, 1.0}, {seconds, 1.0}, {seconds + 0.05, 0.0}});
  return out;
}

// Now and then a run of keyed tones, long and short at random: no message
// that could be read, only the sound of one going by.
Stereo messages() {
  std::mt19937 rng(2201);
  std::uniform_real_distribution<double> gap(5.0, 9.0), side(-0.7, 0.7), loud(0.25, 0.5);
  std::uniform_int_distribution<int> count(5, 11), note(0, static_cast<int>(kKeyed.size()) - 1), dash(0, 3);
  Stereo out(framesOf(kLength));
  for (double at = 2.0; at < kLength - 4.0; at += gap(rng)) {
    const double hz = pitch(kKeyed[note(rng)]), where = side(rng), gain = loud(rng);
    const int n = count(rng);
    Mono run(framesOf(4.0));
    double t = 0;
    for (int i = 0; i < n && t < 3.2; ++i) {
      const double len = dash(rng) == 0 ? 0.27 : 0.09;
      mix(run, key(hz, len), t);
      t += len + 0.09;
    }
    shape(run, Curve{{0.0, 0.3}, {t * 0.4, 1.0}, {t, 0.4}, {4.0, 0.0}});
    mixAround(out, pan(run, where), at, gain);
  }
  // Through a narrow, far-off band.
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Band, 900.0, 1.4); });
}

Stereo wind() {
  Noise noise(2202);
  Stereo raw = noise.takeStereo(kLength);
  Stereo out = driftingBand(raw, kLength, {160.0, 420.0, 2, 0.0, 0.9, 1000.0, 0.25, 3, 0.0, 1.0});
  mix(out, driftingBand(raw, kLength, {2400.0, 3600.0, 3, 0.5, 1.6, 5000.0, 0.15, 2, 1.0, 0.0}), 0.0, 0.25);
  return out;
}

// The clock in the hut: a dull, muffled tick every two seconds, alternately nearer each ear.
Stereo clock() {
  Stereo out(framesOf(kLength));
  for (int i = 0; i < static_cast<int>(kLength / 2.0); ++i) {
    Mono tick = click(1800.0 + (i % 2) * 140.0, 0.018, 2203 + i);
    mixAround(out, pan(tick, i % 2 == 0 ? -0.25 : 0.25), i * 2.0 + 0.5, 0.28);
  }
  return aroundLoop(out, [](const Stereo& s) { return filter(s, Band::Low, 2600.0); });
}

Stereo render() {
  auto padPart = std::async(std::launch::async, pad);
  auto messagePart = std::async(std::launch::async, messages);
  auto windPart = std::async(std::launch::async, wind);
  auto clockPart = std::async(std::launch::async, clock);
  const Stereo padded = padPart.get(), heard = messagePart.get(), blowing = windPart.get(), ticking = clockPart.get();

  Stereo send = heard;
  mix(send, padded, 0.0, 0.25);
  const Room night{.decay = 6.0, .size = 2.6, .damping = 3800.0, .predelay = 0.05};
  Stereo out = aroundLoop(send, [&](const Stereo& s) { return reverberate(s, night); });
  scale(out, 0.7);
  mix(out, padded);
  mix(out, heard, 0.0, 0.3);
  mix(out, blowing, 0.0, 0.35);
  mix(out, ticking, 0.0, 0.5);
  return levelled(out, -20.0, gainOf(-7.0));
}

}  // namespace

Sound messagesLoop() { return {"loop_messages", render, true}; }

}  // namespace sound
