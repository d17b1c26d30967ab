// Sounds of the buttons: what a press opens, wakes, enters or refuses.
#include <cmath>
#include <numbers>

#include "catalogue.hpp"
#include "filter.hpp"
#include "oscillator.hpp"
#include "reverb.hpp"
#include "voices.hpp"

namespace sound {
namespace {

double above(double hz, double semitones) { return hz * std::pow(2.0, semitones / 12.0); }

// A chord of root, fifth, octave and ninth swelling inside a breath that rises
// and settles: a door of air opening.
Stereo aura(const char* root, std::uint64_t seed) {
  const double hz = pitch(root);
  struct Note {
    double semitones, gain, width;
  };
  static constexpr Note kChord[] = {{0, 1.0, 0.3}, {7, 0.7, 0.5}, {12, 0.5, 0.7}, {14, 0.28, 0.9}};
  Stereo out;
  for (const Note& n : kChord) mix(out, padNote(above(hz, n.semitones), 1.0, 0.32, 0.62, n.width), 0.0, n.gain);
  const Curve air{{0.0, hz * 3.0}, {0.45, hz * 7.0}, {1.0, hz * 4.0}};
  const Mono rush = breath(air, 1.4, Curve{{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}}, seed);
  mix(out, pan(rush, Curve{{0.0, -0.3}, {1.0, 0.3}}), 0.0, 0.22);
  return finished(inRoom(out, {.decay = 0.8, .size = 1.6, .damping = 5000.0}, 0.35));
}

// An instrument's beep: a nearly pure tone with a breath of overtones.
Stereo beep(const char* note) {
  Mono out = tone(pitch(note), {{1.0, 1.0}, {2.0, 0.10, 0.04}, {3.0, 0.03, 0.02}}, 0.16);
  shape(out, Curve{{0.0, 0.0}, {0.004, 1.0}, {0.09, 0.8}, {0.16, 0.0}});
  return finished(inRoom(pan(out, 0.0), {.decay = 0.35, .size = 0.7}, 0.15), -9.0);
}

Stereo confirm() {
  Stereo out;
  mix(out, pan(bell(pitch("D5"), 0.13, 0.8), -0.15), 0.0, 0.75);
  mix(out, pan(bell(pitch("A5"), 0.17, 0.8), 0.15), 0.085);
  return finished(inRoom(out, {.decay = 0.5, .size = 1.0}, 0.2));
}

// A machine waking: a low tone spins up to pitch while its filter opens.
Stereo droneSpinUp() {
  const double hz = pitch("D2");
  Stereo out;
  for (double cents : {-4.0, 4.0}) {
    const double tuned = hz * std::pow(2.0, cents / 1200.0);
    Mono body = glide(Curve{{0.0, tuned * 0.82}, {0.7, tuned}}, harmonics(24, 1.25), 1.6);
    mix(body, glide(Curve{{0.0, tuned * 1.5 * 0.82}, {0.7, tuned * 1.5}}, harmonics(12, 1.5), 1.6), 0.0, 0.35);
    body = filter(body, Band::Low, Curve{{0.0, 180.0}, {0.6, 1300.0}, {1.6, 500.0}}, 0.9);
    shape(body, Curve{{0.0, 0.0}, {0.45, 1.0}, {1.0, 0.75}, {1.6, 0.0}});
    mix(out, pan(body, cents / 8.0));
  }
  return finished(inRoom(out, {.decay = 0.6, .size = 1.2, .damping = 3000.0}, 0.2), -7.0);
}

// A second machine: a relay closes, and a motor's hum comes up to speed, its
// flutter quickening as it goes.
Stereo droneMotor() {
  const double hz = pitch("A1");
  Mono hum = tone(hz, harmonics(30, 1.1), 1.4);
  mix(hum, tone(hz * 2.003, harmonics(12, 1.4), 1.4), 0.0, 0.4);
  hum = filter(hum, Band::Low, Curve{{0.0, 150.0}, {0.8, 900.0}, {1.4, 400.0}}, 1.1);
  const Curve rate{{0.0, 4.0}, {1.0, 11.0}};
  double phase = 0.0;
  for (std::size_t i = 0; i < hum.size(); ++i) {
    phase += rate(secondsOf(i)) / kRate;
    hum[i] = static_cast<float>(hum[i] * (0.8 + 0.2 * std::sin(2.0 * std::numbers::pi * phase)));
  }
  shape(hum, Curve{{0.0, 0.0}, {0.55, 1.0}, {1.0, 0.8}, {1.4, 0.0}});
  Stereo out = pan(hum, 0.0);
  mix(out, pan(click(1500.0, 0.005, 21), -0.2), 0.0, 0.5);
  return finished(inRoom(out, {.decay = 0.6, .size = 1.2, .damping = 3000.0}, 0.2), -7.0);
}

Stereo slide() {
  const Curve rising{{0.0, 450.0}, {0.5, 3200.0}};
  const Curve swell{{0.0, 0.0}, {0.28, 1.0}, {0.55, 0.0}};
  Mono air = breath(rising, 1.6, swell, 31);
  mix(air, breath(Curve{{0.0, 900.0}, {0.5, 6400.0}}, 6.0, swell, 32), 0.0, 0.3);
  return finished(inRoom(pan(air, Curve{{0.0, -0.45}, {0.55, 0.45}}), {.decay = 0.45}, 0.2));
}

// A page pulled aside: a brief, falling breath with the grain of paper in it.
Stereo swipe() {
  Mono air = breath(Curve{{0.0, 2600.0}, {0.28, 900.0}}, 1.0, Curve{{0.0, 0.0}, {0.07, 1.0}, {0.28, 0.0}}, 41);
  Noise grain(42);
  const Mono texture = filter(grain.take(0.28), Band::Low, 60.0);
  for (std::size_t i = 0; i < air.size(); ++i) air[i] = static_cast<float>(air[i] * (1.0 + 6.0 * texture[i]));
  return finished(inRoom(pan(air, Curve{{0.0, 0.4}, {0.28, -0.4}}), {.decay = 0.35, .size = 0.8}, 0.15), -7.0);
}

// A press that does nothing yet: a muted tap on something hollow.
Stereo hollowTap() {
  Mono out = thump(190.0, 0.03, 1.3);
  Noise knock(51);
  Mono body = knock.take(0.3);
  Mono tube = filter(body, Band::Band, 520.0, 7.0);
  mix(tube, filter(body, Band::Band, 1240.0, 9.0), 0.0, 0.35);
  strike(tube, 0.001, 0.045);
  mix(out, tube, 0.0, 2.2);
  out = filter(out, Band::Low, 2600.0);
  return finished(inRoom(pan(out, 0.0), {.decay = 0.3, .size = 0.8}, 0.15));
}

}  // namespace

std::vector<Sound> buttonSounds() {
  return {
      {"effect_button_aura_A", [] { return aura("A3", 11); }},
      {"effect_button_aura_B", [] { return aura("B3", 12); }},
      {"effect_button_aura_D", [] { return aura("D4", 13); }},
      {"effect_button_beep_A", [] { return beep("A5"); }},
      {"effect_button_beep_B", [] { return beep("B5"); }},
      {"effect_button_confirm", confirm},
      {"effect_button_drone_1", droneSpinUp},
      {"effect_button_drone_2", droneMotor},
      {"effect_button_slide_1", slide},
      {"effect_button_swipe_1", swipe},
      {"effect_button_void", hollowTap},
  };
}

}  // namespace sound
