#pragma once
// A line that settles out of random characters: each tick shows the first k
// characters of the text and random ones after them; k grows by one every
// fourth tick until the whole text has shown for four ticks.
#include <random>
#include <string>

namespace qv::levels {

class ScrambleReveal {
 public:
  ScrambleReveal(std::string text, std::string alphabet, int ticksPerStep = 4)
      : text_(std::move(text)), alphabet_(std::move(alphabet)), ticksPerStep_(ticksPerStep) {}

  // A line of random characters as long as the text.
  std::string scramble(std::mt19937& random) const;
  // One tick of the reveal, from where it stands.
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
