#pragma once
// Small rules about content text: lengths in characters, answer forms, and the writings and
// shifts that clues are built from.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::content {

// Characters, not bytes: the content holds UTF-8 (dashes, bullets, the emblem, symbol glyphs).
size_t characterCount(std::string_view utf8);
// The code points of a UTF-8 text; nothing for a text that is not valid UTF-8.
std::optional<std::vector<char32_t>> codePoints(std::string_view utf8);

std::vector<std::string> lines(std::string_view text);

// The three forms an answer table entry may take.
enum class AnswerForm { word, phrase, digits };
// The form of an entry, or nothing with `why` set when it fits none.
std::optional<AnswerForm> answerForm(std::string_view entry, std::string& why);
int wordCount(std::string_view phrase);

// The usual Roman numerals of 1 to 3999, in lower case ("xl"); empty outside that range.
std::string romanNumeral(int n);
// The English name of 1 to 99, in lower case, the tens joined by a hyphen ("forty-two").
std::string englishNumber(int n);
// The English ordinal of 1 to 99, in lower case ("third", "forty-second"); empty outside that range.
std::string englishOrdinal(int n);
// The ordinal in digits with its suffix ("3rd", "11th", "42nd"); empty below 1.
std::string digitOrdinal(int n);

// Letters a-z and A-Z moved `by` places forward, wrapping and keeping their case.
std::string shiftLetters(std::string_view text, int by);

// Sentences end in ".", "!", "?" or "…" before a space or the end.
int sentenceCount(std::string_view text);

}  // namespace qv::content
