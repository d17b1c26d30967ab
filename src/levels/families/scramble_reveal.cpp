/*
 * Shows a text as random fillers that give way to the target from the left. scrambleReveal and
 * scrambleIdle do this on a TextNode through engine timers and count UTF-8 characters, while
 * ScrambleLine is stepped by its caller and counts bytes. The timer callbacks share their own copy
 * of the settings, so the caller's Scramble need not outlive the call.
 */
#include "scramble_reveal.hpp"

#include <algorithm>
#include <memory>

namespace qv::levels {
namespace {

constexpr int kTicksPerStep = 4;

std::string fillers(Engine& engine, const std::vector<std::string>& alphabet, int count) {
  std::string out;
  if (alphabet.empty()) return out;
  for (int i = 0; i < count; ++i) out += alphabet[static_cast<size_t>(engine.randomInt(0, int(alphabet.size()) - 1))];
  return out;
}

}  // namespace

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three. Anything below 0xC0 is
    // taken as a single byte.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    // A sequence cut short by the end of the text is taken as far as it goes.
    n = std::min(n, text.size() - i);
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

void scrambleReveal(Engine& engine, const Ref<TextNode>& text, const Scramble& scramble) {
  if (!text) return;
  auto s = std::make_shared<const Scramble>(scramble);
  auto target = std::make_shared<const std::vector<std::string>>(characters(scramble.target));
  const int length = int(target->size());
  text->setText(fillers(engine, s->alphabet, length));

  // Tick t shows k = 1 + (t - 1) / 4 settled characters.
  auto tick = [&engine, text, s, target, length](int t) {
    if (!text) return;
    const int k = 1 + (t - 1) / kTicksPerStep;
    std::string shown;
    for (int i = 0; i < std::min(k, length); ++i) shown += (*target)[static_cast<size_t>(i)];
    text->setText(shown + fillers(engine, s->alphabet, std::max(0, length - k)));
  };
  // A bound of 20 gives 76 ticks, and the last shows 1 + 75 / 4 = 19 characters.
  const int ticks = kTicksPerStep * (s->bound - 1);
  if (ticks <= 0) return;
  engine.timers().after(s->delayMs, text.owner(), [&engine, text, s, tick, ticks] {
    tick(1);
    // The first tick has already run, so one fewer is left to repeat. A count of 0 must not be
    // passed, as it repeats without end, which is how scrambleIdle uses it.
    if (ticks > 1)
      engine.timers().after(
          s->tickMs, text.owner(), [tick](int count) { tick(count + 1); }, ticks - 1);
  });
}

TimerHandle scrambleIdle(Engine& engine, const Ref<TextNode>& text, const Scramble& scramble) {
  auto s = std::make_shared<const Scramble>(scramble);
  const int length = int(characters(scramble.target).size());
  return engine.timers().after(
      s->tickMs, text.owner(),
      [&engine, text, s, length](int) {
        if (text) text->setText(fillers(engine, s->alphabet, length));
      },
      0);
}

std::string ScrambleLine::scramble(std::mt19937& random) const {
  // Needs a non-empty alphabet, since the range ends at size() - 1.
  std::uniform_int_distribution<size_t> pick(0, alphabet_.size() - 1);
  std::string line(text_.size(), ' ');
  for (char& c : line) c = alphabet_[pick(random)];
  return line;
}

std::string ScrambleLine::tick(std::mt19937& random) {
  if (done_) return text_;
  std::string line = scramble(random);
  line.replace(0, static_cast<size_t>(shown_), text_, 0, static_cast<size_t>(shown_));
  // The counters move after the line is built, so with 4 ticks per step calls 1 to 4 show one
  // character. A two-character text is done at the end of call 8.
  if (++tick_ > ticksPerStep_) {
    tick_ = 1;
    if (shown_ >= static_cast<int>(text_.size())) done_ = true;
    else ++shown_;
  }
  return line;
}

void ScrambleLine::restart() {
  shown_ = tick_ = 1;
  done_ = false;
}

}  // namespace qv::levels
