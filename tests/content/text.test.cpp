/*
 * Pins down the text helpers with literal inputs and expected results: sorting an answer into its
 * form, writing numbers out, shifting letters and measuring UTF-8 text. Inputs that share a check
 * sit in a table walked by a loop, which streams the input so a failure names its row. The tests
 * share no state.
 */
#include "content/text.hpp"

#include <gtest/gtest.h>

namespace qv::content {
namespace {

TEST(AnswerForm, SortsEntriesIntoWordsPhrasesAndNumbersAndSaysWhyOthersFail) {
  struct Case {
    const char* entry;
    std::optional<AnswerForm> form;
  };
  // A word may have 17 letters but not 18. Spaces may only stand singly between words, so a
  // doubled, leading or trailing one fails.
  const Case cases[] = {
      {"vane", AnswerForm::word},
      {"abcdefghijklmnopq", AnswerForm::word},
      {"abcdefghijklmnopqr", std::nullopt},
      {"not by the wind", AnswerForm::phrase},
      {"not  by", std::nullopt},
      {" vane", std::nullopt},
      {"vane ", std::nullopt},
      {"1010", AnswerForm::digits},
      {"10101", std::nullopt},
      {"Vane", std::nullopt},
      {"v4ne", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(answerForm(c.entry, why), c.form) << '"' << c.entry << '"';
    EXPECT_EQ(why.empty(), c.form.has_value()) << '"' << c.entry << '"';
  }
}

TEST(NumberWritings, RomanAndEnglishAgreeWithTheUsualForms) {
  struct Case {
    int n;
    const char* roman;
    const char* english;
  };
  const Case cases[] = {{1, "i", "one"},         {4, "iv", "four"},           {14, "xiv", "fourteen"},
                        {19, "xix", "nineteen"}, {40, "xl", "forty"},         {42, "xlii", "forty-two"},
                        {90, "xc", "ninety"},    {99, "xcix", "ninety-nine"}, {0, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(romanNumeral(c.n), c.roman) << c.n;
    EXPECT_EQ(englishNumber(c.n), c.english) << c.n;
  }
  EXPECT_EQ(romanNumeral(1994), "mcmxciv");
  // The left pair of a row is for words, the right for digits, and their numbers may differ. 111
  // takes th as 11 does, while 101 takes st.
  const std::pair<int, const char*> ordinals[][2] = {
      {{1, "first"}, {1, "1st"}},         {{3, "third"}, {3, "3rd"}},        {{12, "twelfth"}, {12, "12th"}},
      {{13, "thirteenth"}, {13, "13th"}}, {{20, "twentieth"}, {22, "22nd"}}, {{42, "forty-second"}, {111, "111th"}},
      {{90, "ninetieth"}, {101, "101st"}}};
  for (const auto& [words, digits] : ordinals) {
    EXPECT_EQ(englishOrdinal(words.first), words.second) << words.first;
    EXPECT_EQ(digitOrdinal(digits.first), digits.second) << digits.first;
  }
  EXPECT_EQ(englishOrdinal(100), "");
  EXPECT_EQ(englishNumber(100), "");
}

TEST(ShiftLetters, WrapsBothWaysKeepsCaseAndLeavesTheRest) {
  EXPECT_EQ(shiftLetters("nudq", 1), "over");
  // F moved back 7 passes A and lands on Y. A shift of 27 acts as 1, so Z becomes A.
  EXPECT_EQ(shiftLetters("ILFVUK", -7), "BEYOND");
  EXPECT_EQ(shiftLetters("Zz a-1", 27), "Aa b-1");
}

TEST(TextMeasures, CountCharactersSentencesAndLines) {
  // Ç takes two bytes in UTF-8, so counting bytes would give 9.
  EXPECT_EQ(characterCount("Ç VESPER"), 8u);
  EXPECT_EQ(characterCount("A – Z …"), 7u);
  EXPECT_EQ(codePoints("\xEE\x80\x83"), std::vector<char32_t>{0xE003});
  EXPECT_EQ(codePoints("\xEE\x80"), std::nullopt) << "a cut-off sequence is no text";
  // The stop inside 14.10 does not count, and the unfinished tail adds no sentence.
  EXPECT_EQ(sentenceCount("One. Two? Three… and 14.10 is no end"), 3);
  EXPECT_EQ(sentenceCount("no stop at all"), 0);
  EXPECT_EQ(lines("\na\n"), (std::vector<std::string>{"", "a", ""}));
}

}  // namespace
}  // namespace qv::content
