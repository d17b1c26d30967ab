// Sounds of the game's answers and instruments: clicks, taps, chimes,
// refusals, passages between screens and the Morse of level 2-17.
#include "catalogue.hpp"
#include "filter.hpp"
#include "morse.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"
#include "voices.hpp"

namespace sound {
namespace {

// A small shutter: a click opens it, a breath of air, a click closes it.
Stereo camera() {
  Stereo out = pan(click(2400.0, 0.006, 61), -0.1);
  const Mono air = breath(Curve{{0.0, 2000.0}, {0.12, 1200.0}}, 0.9, Curve{{0.0, 0.0}, {0.02, 1.0}, {0.12, 0.0}}, 62);
  mix(out, pan(air, 0.0), 0.01, 0.35);
  mix(out, pan(click(1750.0, 0.007, 63), 0.1), 0.115, 0.9);
  mix(out, pan(thump(140.0, 0.02), 0.0), 0.115, 0.5);
  return finished(inRoom(out, {.decay = 0.3, .size = 0.7}, 0.15));
}

// A soft click whose ring glides: up for forward, down for back.
Stereo glidingClick(double fromHz, double toHz, std::uint64_t seed) {
  Mono out = glide(Curve{{0.0, fromHz}, {0.05, toHz}}, {{1.0, 1.0}, {2.0, 0.1}}, 0.12);
  strike(out, 0.001, 0.018);
  Noise tick(seed);
  Mono edge = filter(tick.take(0.02), Band::Low, 3000.0);
  strike(edge, 0.0004, 0.002);
  mix(out, edge, 0.0, 0.4);
  return finished(inRoom(pan(out, 0.0), {.decay = 0.25, .size = 0.6}, 0.12), -7.0);
}

// "No": two low tones a little apart in pitch, beating into a soft buzz.
Stereo incorrect() {
  Mono buzz;
  for (double hz : {pitch("D3"), pitch("D3") * 1.045})
    mix(buzz, glide(Curve{{0.0, hz}, {0.2, hz}, {0.3, hz * 0.97}}, harmonics(11, 1.7, true), 0.3), 0.0, 0.5);
  buzz = filter(buzz, Band::Low, 1100.0);
  shape(buzz, Curve{{0.0, 0.0}, {0.015, 1.0}, {0.2, 0.8}, {0.3, 0.0}});
  return finished(inRoom(pan(buzz, 0.0), {.decay = 0.25, .size = 0.7}, 0.1), -8.0);
}

// A key of a soft keyboard: short enough to repeat fast without blurring,
// and bright and full enough to be heard over any loop: its click sits above
// the loops' strings and its knock carries the level.
Stereo keyboardTap() {
  Mono out = click(3200.0, 0.0055, 71);
  mix(out, thump(420.0, 0.0075, 1.25), 0.0, 0.9);
  out = filter(out, Band::Low, 7500.0);
  return finished(pan(out, 0.0), -6.0);
}

// A dull latch that will not give: a clack, then a weaker knock against its stop.
Stereo locked() {
  Mono out = thump(110.0, 0.04, 1.4);
  mix(out, click(700.0, 0.008, 81), 0.0, 0.6);
  mix(out, thump(95.0, 0.03, 1.3), 0.085, 0.55);
  mix(out, click(620.0, 0.007, 82), 0.085, 0.35);
  out = filter(out, Band::Low, 2000.0);
  return finished(inRoom(pan(out, 0.0), {.decay = 0.3, .size = 0.8}, 0.15));
}

// "Something new is yours": a rising chime through the notes of D minor.
Stereo newTool() {
  struct Note {
    const char* name;
    double at, ring, position, gain;
  };
  static constexpr Note kChime[] = {{"D5", 0.0, 0.2, -0.4, 0.6},
                                    {"F5", 0.1, 0.2, -0.13, 0.65},
                                    {"A5", 0.2, 0.22, 0.13, 0.75},
                                    {"D6", 0.3, 0.34, 0.4, 1.0}};
  Stereo out;
  for (const Note& n : kChime) mix(out, pan(bell(pitch(n.name), n.ring, 0.9), n.position), n.at, n.gain);
  return finished(inRoom(out, {.decay = 0.9, .size = 1.4}, 0.3));
}

// A breath of air crossing the screen, rising then settling.
Stereo transitionRising() {
  const Curve swell{{0.0, 0.0}, {0.55, 1.0}, {1.2, 0.0}};
  Mono air = breath(Curve{{0.0, 300.0}, {0.55, 2000.0}, {1.2, 600.0}}, 0.9, swell, 91);
  mix(air, breath(Curve{{0.0, 3500.0}, {1.2, 5000.0}}, 1.5, swell, 92), 0.0, 0.12);
  return finished(inRoom(pan(air, Curve{{0.0, -0.6}, {1.2, 0.6}}), {.decay = 0.8, .size = 1.4}, 0.2), -7.0);
}

// A falling breath with a faint whistle in it, the other way across.
Stereo transitionFalling() {
  const Curve swell{{0.0, 0.0}, {0.4, 1.0}, {1.3, 0.0}};
  const Curve falling{{0.0, 2800.0}, {1.3, 500.0}};
  Mono air = breath(falling, 0.9, swell, 93);
  mix(air, breath(falling, 9.0, swell, 94), 0.0, 0.6);
  return finished(inRoom(pan(air, Curve{{0.0, 0.55}, {1.3, -0.55}}), {.decay = 0.8, .size = 1.4}, 0.2), -7.0);
}

Stereo tick() { return finished(inRoom(pan(click(1500.0, 0.006, 101), 0.0), {.decay = 0.25, .size = 0.6}, 0.1), -9.0); }

// Level 2-17's question on the receiver: each word keyed in Morse, a word's
// gap of seven dots between them, and a long pause before it comes round
// again. Its edges are silent, so that it loops without a click. The tone is
// a reedy beat note between the notes of the saturn loop, above its bells, in a small
// dry room, so that it stands clear of the music it plays over.
Stereo morseQuestion() {
  const MorseTiming timing{.hz = 1150.0,
                           .dot = 0.075,
                           .signGap = 0.075,
                           .letterGap = 0.225,
                           .partials = {{1.0, 1.0}, {2.0, 0.22}, {3.0, 0.3}, {5.0, 0.12}}};
  Stereo out(framesOf(0.3));
  double at = 0.3;
  for (const char* word : {"PLANET", "NUMBER"}) {
    const Mono keyed = playMorse(word, timing);
    mix(out, pan(keyed, 0.0), at);
    at += secondsOf(keyed.size()) + 7 * timing.dot;
  }
  extend(out, 1.9);
  return finished(inRoom(out, {.decay = 0.2, .size = 0.5}, 0.04));
}

}  // namespace

std::vector<Sound> signalSounds() {
  return {
      {"effect_camera", camera},
      {"effect_clickBack", [] { return glidingClick(880.0, 600.0, 111); }},
      {"effect_clickForward", [] { return glidingClick(1000.0, 1420.0, 112); }},
      {"effect_incorrect", incorrect},
      {"effect_keyboard_tap", keyboardTap},
      {"effect_locked", locked},
      {"effect_new_tool", newTool},
      {"effect_transition_1", transitionRising},
      {"effect_transition_2", transitionFalling},
      {"placeholder", tick},
      {.name = "puzzle_2_17_morse", .render = morseQuestion, .clue = true},
  };
}

}  // namespace sound
