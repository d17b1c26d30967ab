/*
 * Decodes UTF-8 and cuts the characters into lines by their advances. Breaker takes the text a
 * paragraph at a time and collects index ranges into it, not copies, so the text and its advances
 * must match one to one.
 */
#include "fonts_layout.hpp"

#include <algorithm>

namespace qv::platform::fonts {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Advances are sums of floats: a line that fills the width exactly must fit.
constexpr float kSlack = 1e-3f;

// Returns 0 for a byte that cannot start a sequence: 0x80 to 0xBF, or 0xF8 and above.
int sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

class Breaker {
 public:
  Breaker(std::u32string_view text, std::span<const float> advances, float width)
      : text_(text), advances_(advances), width_(width) {}

  std::vector<Line> run() {
    size_t start = 0;
    while (true) {
      // Without a further newline, find gives npos and min turns that into the end. Empty text
      // yields one empty line, and "ab\n" yields two lines.
      const size_t end = std::min(text_.find(U'\n', start), text_.size());
      paragraph(start, end);
      if (end == text_.size()) return std::move(lines_);
      start = end + 1;
    }
  }

 private:
  bool fits(float w) const { return width_ <= 0 || w <= width_ + kSlack; }

  float span(size_t from, size_t to) const {
    float sum = 0;
    for (size_t i = from; i < to; ++i) sum += advances_[i];
    return sum;
  }

  size_t skip(size_t i, size_t end, bool spaces) const {
    while (i < end && (text_[i] == U' ') == spaces) ++i;
    return i;
  }

  void paragraph(size_t begin, size_t end) {
    // A wrapped line of an indented entry goes on two spaces in from its first word.
    const float lead = span(begin, skip(begin, end, true));
    // With a width of 100 and two leading spaces of 6, lead is 12 and later lines start at 24. A
    // lead above 0 also proves that the character at `begin` exists.
    const float hang = width_ > 0 && lead > 0 && lead < width_ / 2 ? lead + 2 * advances_[begin] : 0;
    Line line{begin, begin, 0};
    size_t i = begin;
    while (i < end) {
      // Each step takes a run of spaces with the word after it, so the spaces count towards the
      // fit and disappear if the word moves down.
      const size_t word = skip(i, end, true);
      const size_t next = skip(word, end, false);
      const float wider = line.width + span(i, next);
      if (fits(line.indent + wider)) {
        line = {line.begin, next, wider, line.indent};
        i = next;
      } else if (word == next) {
        break;  // only spaces are left, and they would overflow: drop them
      } else if (line.end > line.begin) {
        lines_.push_back(line);
        line = {word, word, 0, hang};
        // The word is tried again on the empty line, where it either fits or goes to breakWord.
        i = word;
      } else {
        i = breakWord(i, next, line.indent);
        line = {i, i, 0, hang};
      }
    }
    lines_.push_back(line);
  }

  // Fills a line with as much of [from, to) as fits, at least one character.
  size_t breakWord(size_t from, size_t to, float indent) {
    size_t i = from;
    float w = 0;
    while (i < to && (i == from || fits(indent + w + advances_[i]))) w += advances_[i++];
    lines_.push_back({from, i, w, indent});
    return i;
  }

  std::u32string_view text_;
  std::span<const float> advances_;
  float width_;
  std::vector<Line> lines_;
};

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = sequenceLength(lead);
    // Keeps the payload bits of the lead byte. E2 82 AC starts as 2, then becomes 0x82 and finally
    // 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool whole = length > 0 && i + length <= text.size();
    for (int k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // The smallest code point for each length, which rejects overlong forms such as C0 80.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = whole && c >= least[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.push_back(valid ? c : kReplacement);
    // After a fault only one byte is skipped, so a good character behind it survives: E2 82 41
    // gives two U+FFFD and then "A".
    i += valid ? length : 1;
  }
  return out;
}

std::vector<Line> breakLines(std::u32string_view text, std::span<const float> advances, float width) {
  return Breaker(text, advances, width).run();
}

float alignOffset(Align align, float boxWidth, float lineWidth) {
  switch (align) {
    case Align::Left:
      return 0;
    case Align::Center:
      return (boxWidth - lineWidth) / 2;
    case Align::Right:
      return boxWidth - lineWidth;
  }
  return 0;
}

}  // namespace qv::platform::fonts
