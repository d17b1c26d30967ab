#pragma once
// The station's instruments, from which every sound of the game is made:
// glassy bells, relay clicks, breaths of filtered noise, low thumps and soft
// pads. Sharing them is what makes the sounds one family.
#include <cstdint>

#include "curve.hpp"
#include "signal.hpp"

namespace sound {

// A glassy bell: near-harmonic partials, the upper ones a little stretched and
// quicker to fade. `ring` is the fundamental's decay in seconds; `brightness`
// scales the upper partials.
Mono bell(double hz, double ring, double brightness = 1.0);

// A relay's soft click: a short damped ring at `hz` over a tick of dark noise.
Mono click(double hz, double decay, std::uint64_t seed);

// A low thump: a sine whose pitch falls quickly from `drop` times `hz` onto it.
Mono thump(double hz, double decay, double drop = 1.5);

// Noise through a band-pass whose centre follows `hz`, shaped by `envelope`
// (which also sets the length).
Mono breath(const Curve& hz, double resonance, const Curve& envelope, std::uint64_t seed);

// A soft pad note: three slightly detuned voices of a dark harmonic tone,
// spread `width` apart in the stereo field, swelling in over `attack` and
// away over `release`.
Stereo padNote(double hz, double seconds, double attack, double release, double width);

}  // namespace sound
