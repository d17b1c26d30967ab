/*
 * Measures, classifies and rewrites short pieces of content text. The functions keep no state and
 * report unfit input through their result (nothing, an empty string) instead of throwing. Those
 * that measure work on the bytes of UTF-8, so a character such as "…" is three bytes but counts
 * once. The number writers build on each other: englishOrdinal takes its tens from englishNumber.
 */
#include "text.hpp"

#include <algorithm>
#include <array>

namespace qv::content {
namespace {

// Plain ranges do not depend on the locale, and a byte of a multi-byte character, negative where
// char is signed, falls outside them.
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::vector<char32_t>> codePoints(std::string_view utf8) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's top bits give the number of bytes that follow; a continuation byte in this
    // place matches no pattern and yields -1.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= utf8.size()) return std::nullopt;
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three further bytes.
    // For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9, "é".
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next >> 6) != 0x2) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so it needs no decoding and gives a
// number for malformed text too.
size_t characterCount(std::string_view utf8) {
  return static_cast<size_t>(
      std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) >> 6) != 0x2; }));
}

std::vector<std::string> lines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    out.emplace_back(text.substr(start, end - start));
  // The rest after the last newline is a line even when empty: "" gives one line, and "a\n" gives
  // two.
  out.emplace_back(text.substr(start));
  return out;
}

// Counts spaces, so the result holds only for words joined by single spaces, as answerForm
// requires of a phrase.
int wordCount(std::string_view phrase) {
  return phrase.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(phrase, ' '));
}

std::optional<AnswerForm> answerForm(std::string_view entry, std::string& why) {
  // Must come first: all_of is true for an empty range, so an empty entry would pass as digits.
  if (entry.empty()) {
    why = "is empty";
    return std::nullopt;
  }
  if (std::ranges::all_of(entry, isDigit)) {
    if (entry.size() <= 4) return AnswerForm::digits;
    why = "has " + std::to_string(entry.size()) + " digits; a number has at most 4";
    return std::nullopt;
  }
  if (!std::ranges::all_of(entry, [](char c) { return isLower(c) || c == ' '; })) {
    why = "holds a character other than a-z and spaces; an answer is lower-case letters, or digits only";
    return std::nullopt;
  }
  if (entry.front() == ' ' || entry.back() == ' ' || entry.find("  ") != std::string_view::npos) {
    why = "has a space at an end or two in a row; words are joined by single spaces";
    return std::nullopt;
  }
  if (entry.find(' ') != std::string_view::npos) return AnswerForm::phrase;
  if (entry.size() <= 17) return AnswerForm::word;
  why = "is a word of " + std::to_string(entry.size()) + " letters; a word has at most 17";
  return std::nullopt;
}

std::string romanNumeral(int n) {
  // Falling values with the subtractive pairs among them let the greedy loop below find the usual
  // form: 42 takes "xl", then "i" twice, giving "xlii".
  static constexpr std::array<std::pair<int, const char*>, 13> steps{{{1000, "m"},
                                                                      {900, "cm"},
                                                                      {500, "d"},
                                                                      {400, "cd"},
                                                                      {100, "c"},
                                                                      {90, "xc"},
                                                                      {50, "l"},
                                                                      {40, "xl"},
                                                                      {10, "x"},
                                                                      {9, "ix"},
                                                                      {5, "v"},
                                                                      {4, "iv"},
                                                                      {1, "i"}}};
  if (n < 1 || n > 3999) return {};
  std::string out;
  for (auto [value, numeral] : steps)
    for (; n >= value; n -= value) out += numeral;
  return out;
}

std::string englishNumber(int n) {
  static constexpr std::array<const char*, 20> small{
      "",    "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
      "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static constexpr std::array<const char*, 10> tens{"",      "",      "twenty",  "thirty", "forty",
                                                    "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n < 1 || n > 99) return {};
  if (n < 20) return small[n];
  std::string out = tens[n / 10];
  if (n % 10) out += std::string("-") + small[n % 10];
  return out;
}

std::string englishOrdinal(int n) {
  static constexpr std::array<const char*, 20> small{
      "",           "first",     "second",    "third",       "fourth",     "fifth",     "sixth",
      "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",   "thirteenth",
      "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
  if (n < 1 || n > 99) return {};
  if (n < 20) return small[n];
  // Only the last part becomes an ordinal: 42 is englishNumber(40) + "-second".
  if (n % 10) return englishNumber(n - n % 10) + "-" + small[n % 10];
  std::string tens = englishNumber(n);
  tens.back() = 'i';  // twenty: twentieth
  return tens + "eth";
}

std::string digitOrdinal(int n) {
  if (n < 1) return {};
  const int last = n % 10, lastTwo = n % 100;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" in every hundred: 111 gives "111th", but 121 gives "121st".
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) suffix = "st";
    else if (last == 2) suffix = "nd";
    else if (last == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

std::string shiftLetters(std::string_view text, int by) {
  // The remainder of a negative number is negative in C++, so 26 is added: -3 becomes 23, and 'b'
  // wraps back to 'y'.
  const int step = ((by % 26) + 26) % 26;
  std::string out(text);
  for (char& c : out) {
    if (isLower(c)) c = static_cast<char>('a' + (c - 'a' + step) % 26);
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + step) % 26);
  }
  return out;
}

int sentenceCount(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool stop = text[i] == '.' || text[i] == '!' || text[i] == '?' || text.substr(i, 3) == "…";
    // A stop counts only before a space or the end, so "..." and "?!" count once and the point in
    // "3.5" not at all. "…" is skipped by its three bytes.
    const size_t after = i + (text[i] == '.' || text[i] == '!' || text[i] == '?' ? 1 : 3);
    if (stop && (after >= text.size() || text[after] == ' ')) ++count;
  }
  return count;
}

}  // namespace qv::content
