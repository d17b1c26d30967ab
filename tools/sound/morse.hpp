#pragma once
// International Morse code, written as dots and dashes and played as tones.
#include <string>
#include <string_view>

#include <vector>

#include "oscillator.hpp"
#include "signal.hpp"

namespace sound {

// "VANE" becomes "...- .- -. .": letters apart by one space. Throws on a
// character that Morse has no sign for.
std::string morse(std::string_view text);

struct MorseTiming {
  double hz = 700.0;
  double dot = 0.080;      // a dash is three dots
  double signGap = 0.080;  // between the signs of one letter
  double letterGap = 0.240;
  double edge = 0.008;                        // soft attack and release of every sign
  std::vector<Partial> partials{{1.0, 1.0}};  // the tone's colour: a plain sine by default
};

Mono playMorse(std::string_view text, const MorseTiming& timing);

}  // namespace sound
