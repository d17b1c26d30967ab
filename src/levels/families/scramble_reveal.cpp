#include "scramble_reveal.hpp"

namespace qv::levels {

std::string ScrambleReveal::scramble(std::mt19937& random) const {
  std::uniform_int_distribution<size_t> pick(0, alphabet_.size() - 1);
  std::string line(text_.size(), ' ');
  for (char& c : line) c = alphabet_[pick(random)];
  return line;
}

std::string ScrambleReveal::tick(std::mt19937& random) {
  if (done_) return text_;
  std::string line = scramble(random);
  line.replace(0, static_cast<size_t>(shown_), text_, 0, static_cast<size_t>(shown_));
  if (++tick_ > ticksPerStep_) {
    tick_ = 1;
    if (shown_ >= static_cast<int>(text_.size())) done_ = true;
    else ++shown_;
  }
  return line;
}

void ScrambleReveal::restart() {
  shown_ = tick_ = 1;
  done_ = false;
}

}  // namespace qv::levels
