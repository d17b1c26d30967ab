/*
 * Runs the text tools behind runTool() over tables of inputs and expected outputs. Apart from
 * Caesar and Base64, a tool works in both directions and picks one from the input itself, so
 * paired tests cover encoding, decoding and the inputs on the border between them. Exact spacing
 * matters: bits have a space before each group, while the Morse and number tools write one after
 * each code. Empty input yields no output at all, which differs from input that decodes to empty
 * text.
 */
#include "hud/decoders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace qv::hud {
namespace {

// An input, and what the tool writes for it; the expected texts are worked out by hand.
struct Case {
  std::string input;
  std::string output;
  std::string key = {};  // the caesar tool's key box
};

void expectOutputs(Tool tool, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\", key \"" + c.key + "\"");
    // An optional without a value equals no string, so a row that expects "" demands an empty
    // text, not a missing one.
    EXPECT_EQ(runTool(tool, c.input, c.key), c.output);
  }
}

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const std::string longestInput(35, 'z');  // the input line holds 35 characters

TEST(Decoders, EmptyInputLeavesTheOutputLineAlone) {
  for (Tool tool : {Tool::hex, Tool::ascii, Tool::base64, Tool::numbers, Tool::morse, Tool::caesar, Tool::romanNumeral,
                    Tool::binary})
    EXPECT_EQ(runTool(tool, "", "3"), std::nullopt);
}

TEST(Binary, TextWithLettersOrHigherDigitsBecomesBits) {
  // The 2 in "0110 2" makes all of it text, so its 0s, 1s and space are written as character codes
  // instead of being read as bits.
  expectOutputs(Tool::binary, {{"A", " 01000001"},
                               {"HI", " 01001000 01001001"},
                               {"abc", " 01100001 01100010 01100011"},
                               {"0110 2", " 00110000 00110001 00110001 00110000 00100000 00110010"},
                               {longestInput, repeated(" 01111010", 35)}});
}

TEST(Binary, BitsBecomeTextAndUnusableTokensAreDropped) {
  // In the 33-digit row the top bit is worth 2^32; kept in 32 bits, the value would wrap to 65 and
  // give "A". Code 233 becomes the two UTF-8 bytes C3 A9.
  expectOutputs(Tool::binary, {{"01000001", "A"},
                               {"1000001", "A"},
                               {"01100001 01100010", "ab"},
                               {"1!!!!!1", "A"},                              // anything but "1" is a 0 bit
                               {"00000000 01000001", "A"},                    // 0 is no character
                               {"100000000 01000001", "A"},                   // 256 is too large
                               {"1" + std::string(25, '0') + "1000001", ""},  // 2^32 + 65 is no code
                               {"11101001", "\xC3\xA9"},                      // 233, Latin-1 "é"
                               {" ", ""}});
}

TEST(Roman, NumbersBecomeTheUsualNumerals) {
  // M is the largest numeral, so 4000 and 10000 simply repeat it.
  expectOutputs(Tool::romanNumeral, {{"1", "I"},
                                     {"4", "IV"},
                                     {"9", "IX"},
                                     {"14", "XIV"},
                                     {"19", "XIX"},
                                     {"40", "XL"},
                                     {"45", "XLV"},
                                     {"48", "XLVIII"},
                                     {"49", "XLIX"},
                                     {"90", "XC"},
                                     {"95", "XCV"},
                                     {"99", "XCIX"},
                                     {"400", "CD"},
                                     {"495", "CDXCV"},
                                     {"499", "CDXCIX"},
                                     {"900", "CM"},
                                     {"999", "CMXCIX"},
                                     {"1994", "MCMXCIV"},
                                     {"3999", "MMMCMXCIX"},
                                     {"4000", "MMMM"},
                                     {"12.7", "XII"},
                                     {"10000", std::string(10, 'M')}});
}

TEST(Roman, NumbersThatHaveNoNumeralsAreWrittenAsTheyAreOrNotAtAll) {
  // -0.5 giving -1 shows that fractions round down, not towards zero. Five characters still
  // convert, as 10000 does above.
  expectOutputs(Tool::romanNumeral, {{"0", "0"},
                                     {"-5", "-5"},
                                     {"-0.5", "-1"},
                                     {"123456", ""},  // six characters are too many
                                     {"1 2", ""},
                                     {"!?", ""},
                                     {" ", ""}});
}

TEST(Roman, NumeralsBecomeNumbersInEitherForm) {
  // A numeral is subtracted when a larger one follows directly and added otherwise: IL is -1 + 50
  // = 49, IIX is 1 - 1 + 10 = 10, VX is -5 + 10 = 5. A blank is skipped, but a letter or digit
  // that is no numeral empties the result.
  expectOutputs(Tool::romanNumeral, {{"XIV", "14"},
                                     {"xiv", "14"},
                                     {"IL", "49"},
                                     {"XLIX", "49"},
                                     {"mcmxciv", "1994"},
                                     {"IIX", "10"},
                                     {"VX", "5"},
                                     {"X V", "15"},
                                     {"XA", ""},
                                     {"X1", ""},
                                     {std::string(35, 'M'), "35000"}});
}

TEST(Caesar, LettersMoveBackByTheKeyAndNothingElseMoves) {
  // The key counts modulo 26, below zero too: 29 moves like 3, and -27 like -1, which moves
  // letters forward. With key 1, a wraps round to z.
  expectOutputs(Tool::caesar, {{"Khoor", "Hello", "3"},
                               {"Khoor", "Hello", "29"},
                               {"abc", "zab", "1"},
                               {"Hello", "Khoor", "-3"},
                               {"abc", "bcd", "-27"},
                               {"abc", "abc", "26"},
                               {"Zz? 1 :", "Yy? 1 :", "1"}});
}

TEST(Caesar, KeyThatReadsAsNoNumberIsZero) {
  for (const char* key : {"0", "ab", "-", ""}) expectOutputs(Tool::caesar, {{"Khoor", "Khoor", key}});
}

TEST(Morse, TextBecomesMorseWithWordMarks) {
  // Each code ends in a space and a blank adds " /  ", which makes two spaces on either side of
  // the slash.
  expectOutputs(Tool::morse, {{"sos", "... --- ... "},
                              {"SOS", "... --- ... "},
                              {"hi you", ".... ..  /  -.-- --- ..- "},
                              {"2024", "..--- ----- ..--- ....- "},
                              {"a!b", ".- ! -... "},  // the "!" stays apart from the codes
                              {longestInput, repeated("--.. ", 35)}});
}

TEST(Morse, MorseBecomesTextAndEachWordMarkASpace) {
  // The slash makes the blank, with one or two spaces around it; two spaces alone make none. What
  // is no code, like six dots, passes through as it stands.
  expectOutputs(Tool::morse, {{"... --- ...", "sos"},
                              {".... ..  /  -.-- --- ..-", "hi you"},
                              {".... .. / -.-- --- ..-", "hi you"},
                              {".... ..  -.-- --- ..-", "hiyou"},
                              {"----- .----", "01"},
                              {".- ...... -...", "a......b"},
                              {".- ! -...", "a!b"},
                              {" ", ""}});
}

TEST(Morse, TextComesBackFromItsOwnMorse) {
  // The last text has a double blank and one at its end, which come back only if each blank gets
  // its own mark.
  for (std::string text : {"hi you", "Meet at 9", "a!b", "sos  sos "}) {
    const std::string morse = runTool(Tool::morse, text).value();
    // Morse has no case, so lower-cased text is expected. tolower() is undefined for negative
    // values, hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(runTool(Tool::morse, morse), text) << morse;
  }
}

TEST(LetterNumbers, LettersBecomeNumbersWithWordMarks) {
  expectOutputs(Tool::numbers, {{"abc", "1 2 3 "},
                                {"Zoo", "26 15 15 "},
                                {"hi you", "8 9  /  25 15 21 "},
                                {"a!b", "1 ! 2 "},  // the "!" no longer swallows the "2"
                                {longestInput, repeated("26 ", 35)}});
}

TEST(LetterNumbers, NumbersBecomeLettersAndEachWordMarkASpace) {
  // Tokens that are no whole number from 1 to 26 vanish without spoiling the rest; 26.0 is whole
  // and gives z. A lone "!" is dropped here, while Morse keeps it.
  expectOutputs(Tool::numbers, {{"1 2 3", "abc"},
                                {"8 9  /  25 15 21 ", "hi you"},
                                {"8 9 / 25 15 21", "hi you"},
                                {"8 9 25 15 21", "hiyou"},
                                {"27 0 -1 2.5 1", "a"},
                                {"1 ! 2", "ab"},
                                {"26.0", "z"}});
}

TEST(Ascii, TextBecomesDecimalCodes) {
  // Numbers are taken as codes when they fit 0 to 255. 256 and -1 don't, so they are encoded
  // character by character: 50, 53 and 54 for the digits of 256.
  expectOutputs(Tool::ascii, {{"A", "65 "},
                              {"abc", "97 98 99 "},
                              {"65  66", "54 53 32 32 54 54 "},  // the empty token between two spaces is no code
                              {"256", "50 53 54 "},
                              {"-1", "45 49 "},
                              {longestInput, repeated("122 ", 35)}});
}

TEST(Ascii, DecimalCodesBecomeText) {
  expectOutputs(Tool::ascii, {{"65 66", "AB"},
                              {"97 98 99 ", "abc"},
                              {"72 105 32 121 111 117", "Hi you"},
                              {"0 65", "A"},  // code 0 would end the text
                              {"65.9", "A"},
                              {"233", "\xC3\xA9"},  // Latin-1 "é"
                              {" ", ""}});
}

TEST(Hex, TextBecomesHexCodes) {
  // Hex digits may also be plain text, and the value decides: bee is 3054, above 255, so it is
  // encoded, while be is 190 and is decoded in the next test.
  expectOutputs(Tool::hex, {{"Z", "5A "},
                            {"abc", "61 62 63 "},
                            {"~", "7E "},
                            {"bee", "62 65 65 "},  // too large to be one code
                            {"100", "31 30 30 "},
                            {"100000041", "31 30 30 30 30 30 30 34 31 "},  // 2^32 + 0x41 is too large
                            {"4g", "34 67 "},
                            {longestInput, repeated("7A ", 35)}});
}

TEST(Hex, HexCodesBecomeTextWithFFLikeAnyOtherCode) {
  // Leading zeros don't count towards the size, so 0000041 is 65. The ff row splits its literal
  // because an A right after \xBF would be read as part of the escape.
  expectOutputs(Tool::hex, {{"61 62 63", "abc"},
                            {"48 49", "HI"},
                            {"4a 4A", "JJ"},
                            {"ff 41",
                             "\xC3\xBF"
                             "A"},               // "ÿ"
                            {"be", "\xC2\xBE"},  // "¾"
                            {"00 41", "A"},
                            {"0000041", "A"},
                            {" ", ""}});
}

TEST(Base64, DecodesWhatIsInTheAlphabetAndSkipsTheRest) {
  // Characters carry 6 bits each and only whole bytes come out: YWJ has 18 bits and gives two
  // bytes, Y has 6 and gives none. An = in the middle is skipped and doesn't end the text.
  expectOutputs(Tool::base64, {{"TWFu", "Man"},
                               {"YWJj", "abc"},
                               {"YWJ", "ab"},
                               {"YW Jj!", "abc"},
                               {"Y", ""},
                               {"SGVsbG8=", "Hello"},
                               {"SG=VsbG8", "Hello"},
                               {"aGkgeW91", "hi you"},
                               {"AAAAQQ", "A"},        // zero bytes would end the text
                               {"w6k", "\xC3\xA9"}});  // UTF-8 "é" comes back whole
}

}  // namespace
}  // namespace qv::hud
