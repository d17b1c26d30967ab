#pragma once
// The reveal effect: a text that starts as random characters and settles on
// its target one character at a time from the left. Each step of the reveal
// shows the settled characters for four ticks, with fresh fillers after them.
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace qv::levels {

struct Scramble {
  std::string target;                 // UTF-8; its characters are revealed one by one
  std::vector<std::string> alphabet;  // the filler characters, each equally likely
  float tickMs = 30;                  // between ticks
  float delayMs = 50;                 // before the first tick
  int bound = 20;                     // ticks draw while fewer than this many characters are settled;
                                      // larger than the target's length, so that it always ends whole
};

// Starts a reveal on `text`: at once it shows as many fillers as the target
// has characters; it then runs on its own timer, tied to the text alone, to
// its end (4 (bound - 1) ticks).
void scrambleReveal(Engine& engine, const Ref<TextNode>& text, const Scramble& scramble);

// The idle scramble some members run before their reveal: `length` fresh
// fillers every tick until the handle is cancelled.
TimerHandle scrambleIdle(Engine& engine, const Ref<TextNode>& text, const Scramble& scramble);

// The characters of a UTF-8 text, one entry each.
std::vector<std::string> characters(std::string_view text);

// The same settling as a rule stepped by its caller, for a line that can be
// sent back to noise and settle again (the tutorial's terminal): each tick
// shows the first k characters and fillers after them; k grows by one every
// `ticksPerStep` ticks until the whole text has shown for that many ticks.
class ScrambleLine {
 public:
  ScrambleLine(std::string text, std::string alphabet, int ticksPerStep = 4)
      : text_(std::move(text)), alphabet_(std::move(alphabet)), ticksPerStep_(ticksPerStep) {}

  // A line of fillers as long as the text.
  std::string scramble(std::mt19937& random) const;
  // One tick of the settling, from where it stands.
  std::string tick(std::mt19937& random);
  bool done() const { return done_; }
  int shown() const { return shown_; }
  // Back to the first character.
  void restart();

 private:
  std::string text_, alphabet_;
  int ticksPerStep_;
  int shown_ = 1, tick_ = 1;
  bool done_ = false;
};

}  // namespace qv::levels
