#include "content/load.hpp"

#include <gtest/gtest.h>

namespace qv::content {
namespace {

TEST(ParseChapter, ReadsTheTypedFieldsOfALevel) {
  const Loaded loaded = parseChapter(R"(
chapter = 1
word = "look"
[[level]]
level = 12
title = "\uE003\uE008"
blinks = true
answer = "mo"
hint = "A hint."
codeScreen = "standby"
design = "Two symbols."
[level.clue]
legend = { "\uE003" = "m" }
sequence = ["n", "e"]
shift = 7
)",
                                     "fixture.toml");
  ASSERT_TRUE(loaded.chapter);
  EXPECT_TRUE(loaded.faults.empty());
  const Level* level = loaded.chapter->level(12);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->title, "\uE003\uE008");
  EXPECT_TRUE(level->blinks);
  EXPECT_EQ(acceptedForms(*level), std::vector<std::string>{"mo"});
  EXPECT_EQ(level->codeScreen, CodeScreen::standby);
  EXPECT_EQ(level->clue.legend.at("\uE003"), "m");
  EXPECT_EQ(level->clue.sequence, (std::vector<std::string>{"n", "e"}));
  EXPECT_EQ(level->clue.shift, 7);
}

TEST(ParseChapter, NamesTheFileLevelAndKeyOfEveryFaultOfForm) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"chapter = 1\nword = \"look\n", "fixture.toml, line 2: "},
      {"word = \"look\"\n[[level]]\nlevel = 1\n", "fixture.toml: has no \"chapter\" number"},
      {"chapter = 1\n[[level]]\nlevel = 3\nhitn = \"x\"\n", "fixture.toml, level 1_3: unknown key \"hitn\""},
      {"chapter = 1\n[[level]]\nlevel = 3\nanswer = 7\n", "fixture.toml, level 1_3: \"answer\" must be a text"},
      {"chapter = 1\n[[level]]\nlevel = 3\nforms = [\"a\", 2]\n",
       "fixture.toml, level 1_3: \"forms\" must be a list of texts"},
      {"chapter = 1\n[[level]]\nlevel = 3\ncodeScreen = \"green\"\n",
       "fixture.toml, level 1_3: \"codeScreen\" must be \"standby\" or \"own\""},
      {"chapter = 1\n[[level]]\nlevel = 3\n[level.clue]\nshift = \"7\"\n",
       "fixture.toml, level 1_3, clue: \"shift\" must be a whole number"},
      {"chapter = 1\n[[level]]\ntitle = \"x\"\n", "fixture.toml, level entry 1: has no \"level\" number"},
  };
  for (const Case& c : cases) {
    const Loaded loaded = parseChapter(c.text, "fixture.toml");
    ASSERT_FALSE(loaded.faults.empty()) << c.text;
    EXPECT_TRUE(loaded.faults.front().starts_with(c.fault)) << loaded.faults.front();
  }
}

TEST(LoadChapter, AMissingFileIsAFaultNotACrash) {
  const Loaded loaded = loadChapter("/nonexistent/chapter9.toml", "content/chapter9.toml");
  EXPECT_FALSE(loaded.chapter);
  EXPECT_EQ(loaded.faults, std::vector<std::string>{"content/chapter9.toml: cannot be opened"});
}

}  // namespace
}  // namespace qv::content
