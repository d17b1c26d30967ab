// The answer check's rule: lower-cased, never trimmed, one of the accepted forms.
#include "hud/answers.hpp"

#include <gtest/gtest.h>

namespace qv::hud {
namespace {

TEST(Answers, TypedTextMatchesAFormInAnyCaseButNeverTrimmed) {
  const std::vector<std::string> phrase{"under the old mast", "undertheoldmast"};
  const std::vector<std::string> number{"12", "xii", "twelve"};
  struct Case {
    std::string typed;
    // Refers to a list instead of copying it, so the lists have to be named variables that outlive
    // the cases.
    const std::vector<std::string>& forms;
    bool accepted;
  };
  const std::vector<std::string> none;
  // Spaces and punctuation count: one extra blank or a final dot makes a different text. Typing
  // nothing is refused even where forms exist, and an empty list accepts nothing.
  for (const Case& c : std::vector<Case>{{"UNDER the Old mast", phrase, true},
                                         {"undertheoldmast", phrase, true},
                                         {"under  the old mast", phrase, false},
                                         {"under the old mast ", phrase, false},
                                         {" under the old mast", phrase, false},
                                         {"XII", number, true},
                                         {"Twelve", number, true},
                                         {"12.", number, false},
                                         {"", number, false},
                                         {"anything", none, false},
                                         {"", none, false}})
    EXPECT_EQ(isAccepted(c.typed, c.forms), c.accepted) << '"' << c.typed << '"';
}

// Tries the capitals at both ends of the range, with digits, a blank and signs such as ':' and '_'
// that must stay as they are.
TEST(Answers, OnlyAsciiCapitalsAreLowered) { EXPECT_EQ(lowerAscii("AZaz09 :?<>_"), "azaz09 :?<>_"); }

}  // namespace
}  // namespace qv::hud
