#include "decoders.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace qv::hud {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isLetter(c) || isDigit(c); }
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool holdsNo(std::string_view text, bool (*kind)(char)) { return std::ranges::none_of(text, kind); }

// The pieces between single spaces. A leading or a trailing space makes no piece, while two
// spaces in a row leave an empty one between them, which reads as no number.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t end = text.find(' ', start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (pieces.front().empty()) pieces.erase(pieces.begin());
  if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// The runs of non-blank characters.
std::vector<std::string_view> runs(std::string_view text) {
  std::vector<std::string_view> found;
  for (auto piece : tokens(text))
    if (!piece.empty()) found.push_back(piece);
  return found;
}

// An optional minus, digits, and optionally a point followed by digits: the one reading of a
// number that both the direction tests and the conversions use.
std::optional<double> readNumber(std::string_view text) {
  auto digitsEnd = [&](size_t from) {
    while (from < text.size() && isDigit(text[from])) ++from;
    return from;
  };
  const size_t first = text.starts_with('-') ? 1 : 0;
  size_t end = digitsEnd(first);
  if (end == first) return std::nullopt;
  if (end < text.size() && text[end] == '.') {
    const size_t fraction = end + 1;
    end = digitsEnd(fraction);
    if (end == fraction) return std::nullopt;
  }
  if (end != text.size()) return std::nullopt;
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
  return value;
}

// A decimal code from 0 to 255; a fraction counts as its whole part.
std::optional<int> decimalCode(std::string_view token) {
  const auto number = readNumber(token);
  if (!number || *number < 0 || *number > 255) return std::nullopt;
  return static_cast<int>(*number);
}

int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  const char lower = lowered(c);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// A hexadecimal code from 00 to FF. The value stops growing past 255, so long tokens cannot overflow.
std::optional<int> hexCode(std::string_view token) {
  if (token.empty()) return std::nullopt;
  int value = 0;
  for (char c : token) {
    const int digit = hexDigit(c);
    if (digit < 0) return std::nullopt;
    value = std::min(value * 16 + digit, 256);
  }
  if (value > 255) return std::nullopt;
  return value;
}

bool allCodes(std::string_view text, std::optional<int> (*code)(std::string_view)) {
  return std::ranges::all_of(tokens(text), [&](std::string_view token) { return code(token).has_value(); });
}

// The character with the given code. Codes from 128 on are read as Latin-1 and written in UTF-8,
// so that the output line can show them; code 0 would end the text, so it is dropped.
void appendCode(std::string& out, int code) {
  if (code <= 0 || code > 255) return;
  if (code < 128) {
    out += static_cast<char>(code);
  } else {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string eachCharacter(std::string_view text, void (*write)(std::string&, unsigned char)) {
  std::string out;
  for (unsigned char c : text) write(out, c);
  return out;
}

std::string codesToText(std::string_view text, std::optional<int> (*code)(std::string_view)) {
  std::string out;
  for (auto token : tokens(text))
    if (const auto value = code(token)) appendCode(out, *value);
  return out;
}

// Binary: eight bits for each character, most significant first.

std::string textToBits(std::string_view text) {
  return eachCharacter(text, [](std::string& out, unsigned char c) {
    out += ' ';
    for (int place = 7; place >= 0; --place) out += ((c >> place) & 1) ? '1' : '0';
  });
}

// Every character but "1" is a 0 bit; values from 256 on are dropped, so the value stops growing there.
std::string bitsToText(std::string_view text) {
  std::string out;
  for (auto token : tokens(text)) {
    int value = 0;
    for (char c : token) value = std::min(value * 2 + (c == '1'), 256);
    appendCode(out, value);
  }
  return out;
}

// Roman numerals.

struct Numeral {
  std::string_view letters;
  int value;
};

// The usual subtractive forms stand beside the plain numerals, so a greedy walk writes them.
constexpr std::array<Numeral, 13> romanSteps{{{"M", 1000},
                                              {"CM", 900},
                                              {"D", 500},
                                              {"CD", 400},
                                              {"C", 100},
                                              {"XC", 90},
                                              {"L", 50},
                                              {"XL", 40},
                                              {"X", 10},
                                              {"IX", 9},
                                              {"V", 5},
                                              {"IV", 4},
                                              {"I", 1}}};

int numeralValue(char c) {
  constexpr std::string_view letters = "IVXLCDM";
  constexpr std::array<int, 7> values{1, 5, 10, 50, 100, 500, 1000};
  const size_t at = letters.find(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
  return at == std::string_view::npos ? 0 : values[at];
}

// Five characters at most, so the numerals stay short enough to read.
std::string numberToRoman(std::string_view text) {
  const auto number = text.size() < 6 ? readNumber(text) : std::nullopt;
  if (!number) return {};
  long n = static_cast<long>(std::floor(*number));
  if (n <= 0) return std::to_string(n);
  std::string out;
  for (const Numeral& step : romanSteps)
    for (; n >= step.value; n -= step.value) out += step.letters;
  return out;
}

// A numeral directly before a greater one counts as the difference, so both "IL" and "XLIX"
// read as 49; spaces only separate.
std::string romanToNumber(std::string_view text) {
  long sum = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    int value = numeralValue(text[i]);
    if (value == 0) return {};
    const int next = i + 1 < text.size() ? numeralValue(text[i + 1]) : 0;
    if (next > value) {
      value = next - value;
      ++i;
    }
    sum += value;
  }
  return sum > 0 ? std::to_string(sum) : std::string{};
}

// Caesar: letters move back by the key, keeping their case; a key that reads as no number is 0.
std::string shiftBack(std::string_view text, std::string_view keyText) {
  const double key = std::floor(readNumber(keyText).value_or(0));
  const int back = static_cast<int>(std::fmod(key, 26.0));  // from -25 to 25: a negative key moves forward
  std::string out(text);
  for (char& c : out) {
    const char base = c >= 'a' && c <= 'z' ? 'a' : c >= 'A' && c <= 'Z' ? 'A' : '\0';
    if (base) c = static_cast<char>(base + (c - base + 26 - back) % 26);
  }
  return out;
}

// Morse and letter numbers spell a text the same way: each letter or digit as its code and a
// space, each space as the word mark "/" with two spaces on either side. A character without a
// code stands for itself, set apart like a code so that the decoder finds it again.
using CodeOf = std::string (*)(char lower);

std::string spelled(std::string_view text, CodeOf codeOf) {
  std::string out;
  for (char c : text) {
    if (c == ' ') {
      out += " /  ";
      continue;
    }
    const std::string code = codeOf(lowered(c));
    out += code.empty() ? std::string(1, c) : code;
    out += ' ';
  }
  return out;
}

// International Morse Code: a to z, then 0 to 9.
constexpr std::array<std::string_view, 36> morseCodes{
    ".-",   "-...", "-.-.",  "-..",   ".",     "..-.",  "--.",   "....",  "..",    ".---",  "-.-",   ".-..",
    "--",   "-.",   "---",   ".--.",  "--.-",  ".-.",   "...",   "-",     "..-",   "...-",  ".--",   "-..-",
    "-.--", "--..", "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----."};
constexpr std::string_view morseSymbols = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string morseOf(char lower) {
  const size_t at = morseSymbols.find(lower);
  return at == std::string_view::npos ? std::string{} : std::string(morseCodes[at]);
}

std::string letterNumberOf(char lower) {
  return lower >= 'a' && lower <= 'z' ? std::to_string(lower - 'a' + 1) : std::string{};
}

// Runs that are no code are copied; blanks go, and each word mark leaves one space.
std::string morseToText(std::string_view text) {
  std::string out;
  for (auto run : runs(text)) {
    const auto code = std::ranges::find(morseCodes, run);
    if (run == "/") out += ' ';
    else if (code == morseCodes.end()) out += run;
    else out += morseSymbols[static_cast<size_t>(code - morseCodes.begin())];
  }
  return out;
}

// Whole numbers from 1 to 26 become letters and each word mark a space; other tokens are dropped.
std::string numbersToLetters(std::string_view text) {
  std::string out;
  for (auto token : tokens(text)) {
    const auto number = readNumber(token);
    if (token == "/") out += ' ';
    else if (number && *number >= 1 && *number <= 26 && *number == std::floor(*number))
      out += static_cast<char>('a' + static_cast<int>(*number) - 1);
  }
  return out;
}

std::string textToDecimalCodes(std::string_view text) {
  return eachCharacter(text, [](std::string& out, unsigned char c) { out += std::to_string(c) + ' '; });
}

// Upper-case digits without leading zeros: "~" gives "7E".
std::string textToHexCodes(std::string_view text) {
  return eachCharacter(text, [](std::string& out, unsigned char c) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    if (c >= 16) out += digits[c >> 4];
    out += digits[c & 0xF];
    out += ' ';
  });
}

int base64Value(char c) {
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const size_t at = alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Characters outside the alphabet, "=" among them, are skipped wherever they stand; bits that
// do not fill a last byte are dropped. The bytes come out as they are, so encoded UTF-8 comes
// back as itself; only a zero byte, which would end the text, is dropped.
std::string decBase64(std::string_view text) {
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const int value = base64Value(c);
    if (value < 0) continue;
    bits = (bits << 6) | static_cast<unsigned>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      const char byte = static_cast<char>((bits >> count) & 0xFF);
      if (byte != 0) out += byte;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> runTool(Tool tool, std::string_view input, std::string_view key) {
  if (input.empty()) return std::nullopt;
  switch (tool) {
    case Tool::hex:
      return allCodes(input, hexCode) ? codesToText(input, hexCode) : textToHexCodes(input);
    case Tool::ascii:
      return allCodes(input, decimalCode) ? codesToText(input, decimalCode) : textToDecimalCodes(input);
    case Tool::base64:
      return decBase64(input);
    case Tool::numbers:
      return holdsNo(input, isDigit) ? spelled(input, letterNumberOf) : numbersToLetters(input);
    case Tool::morse:
      return holdsNo(input, isLetterOrDigit) ? morseToText(input) : spelled(input, morseOf);
    case Tool::caesar:
      return shiftBack(input, key);
    case Tool::romanNumeral:
      return holdsNo(input, isLetter) ? numberToRoman(input) : romanToNumber(input);
    case Tool::binary:
      return holdsNo(input, [](char c) { return isLetter(c) || (c >= '2' && c <= '9'); }) ? bitsToText(input)
                                                                                          : textToBits(input);
  }
  return std::nullopt;
}

}  // namespace qv::hud
