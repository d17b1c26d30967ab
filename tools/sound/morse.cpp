/*
 * Spells text as dots and dashes, then plays that spelling into one mono signal. playMorse walks
 * the string from morse with a time cursor, mixing in a shaped beep for each sign, while a space
 * only widens the gap. A character without a sign, a space in the text included, throws before any
 * beep is made.
 */
#include "morse.hpp"

#include <cctype>
#include <stdexcept>

#include "curve.hpp"
#include "oscillator.hpp"

namespace sound {
namespace {

const char* signsOf(char c) {
  static constexpr const char* kLetters[26] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
                                               ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
                                               "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
  static constexpr const char* kDigits[10] = {"-----", ".----", "..---", "...--", "....-",
                                              ".....", "-....", "--...", "---..", "----."};
  // toupper is undefined for negative values, which a plain char can hold, hence the cast.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper >= 'A' && upper <= 'Z') return kLetters[upper - 'A'];
  if (upper >= '0' && upper <= '9') return kDigits[upper - '0'];
  throw std::invalid_argument(std::string("no Morse sign for '") + c + "'");
}

}  // namespace

std::string morse(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!out.empty()) out += ' ';
    out += signsOf(c);
  }
  return out;
}

Mono playMorse(std::string_view text, const MorseTiming& timing) {
  // Each sign's edges are centred on its nominal start and end, so that it
  // measures exactly a dot or a dash at half its height.
  Mono out;
  double at = timing.edge / 2.0;
  for (char sign : morse(text)) {
    if (sign == ' ') {
      // The sign before has already added signGap, so only the rest is due: 0.240 - 0.080 = 0.160
      // s by default.
      at += timing.letterGap - timing.signGap;
      continue;
    }
    const double length = sign == '-' ? 3.0 * timing.dot : timing.dot;
    const double sounding = length + timing.edge;
    Mono beep = tone(timing.hz, timing.partials, sounding);
    // A default dot sounds for 0.088 s and passes half height at 0.004 and 0.084, 0.080 apart. The
    // points stay in order only while the edge is no longer than a dot.
    shape(beep, Curve{{0.0, 0.0}, {timing.edge, 1.0}, {length, 1.0}, {sounding, 0.0}});
    mix(out, beep, at - timing.edge / 2.0);
    at += length + timing.signGap;
  }
  return out;
}

}  // namespace sound
