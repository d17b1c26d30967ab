/*
 * Checks chapter validation by damage: soundChapter builds a chapter that passes, a table entry
 * spoils one thing in a fresh copy, and expectOnly demands exactly one fault with exactly the
 * given text. Because a second fault also fails the test, an edit to the fixture or to a case must
 * keep the other rules satisfied, such as line counts, label counts and neighbouring answers. The
 * last test is separate and checks the totals that validateGame takes over several chapters.
 */
#include "content/validate.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/rules.hpp"

namespace qv::content {
namespace {

// Gives exactly lineCount lines: lineCount - 1 bulleted ones, then an end line without a line
// break. For 3 that is two "• line" and one "• end". Text appended directly lands on the last line
// and leaves the count alone; a case that wants another line puts "\n" first. Zero still gives one
// line.
std::string codeText(size_t lineCount) {
  std::string text;
  for (size_t i = 1; i < lineCount; ++i) text += "• line\n";
  return text + "• end";
}

// A sound chapter 1: every level as plain as the rules allow. Each test breaks one thing.
Chapter soundChapter() {
  const ChapterRules& rules = *rulesFor(1);
  Chapter c;
  c.source = "fixture.toml";
  c.number = 1;
  c.word = "look";
  // The title is 36 characters long: Ç, a space, six letters, a space, COMMAND STATEMENT, a space
  // and nine dashes.
  c.codeScreenTitle = "Ç VESPER COMMAND STATEMENT ---------";
  // The leading line break makes the empty first line, and the run of three after the frame makes
  // the two empty ones, so the text comes to 11 lines.
  c.standbyCodeText =
      "\n!-----------------------------------!\n!        System on standby.         !\n"
      "!-----------------------------------!\n\n\n• program decode {\n•    ---------------\n"
      "•    | Code Parsed |\n•    ---------------\n• }";
  for (int n = 1; n <= levelsPerChapter; ++n) {
    Level l;
    l.number = n;
    l.hint = n == levelsPerChapter ? "" : "Look again.";
    l.design = "A note.";
    // Screens and line counts are taken from the rules themselves, so the fixture follows them
    // when they change. The cases below that write out their own code text carry fixed line counts
    // and do not.
    l.codeScreen = rules.codeScreens->at(n);
    if (l.codeScreen == CodeScreen::own) l.codeText = codeText(rules.ownTextLines.at(n));
    // The letter after "word" changes with n, so neighbours never share an answer: level 6 gets
    // "wordg" and level 7 "wordh". Some cases below quote these. At n = 26 the sum is past z, so
    // the scheme relies on level 26 being among the levels without an entry.
    if (std::ranges::find(rules.levelsWithoutEntry, n) == rules.levelsWithoutEntry.end())
      l.answer = std::string("word") + char('a' + n);
    c.levels.push_back(l);
  }
  auto& levels = c.levels;
  // The question is exactly 20 characters long, as the rule for level 1 demands.
  levels[0].clue.texts = {
      {"header", "VESPER NIGHT DESK"}, {"question", "OPEN THE NIGHT LOGS?"}, {"caption", "RESERVE CELL 2 - 38%"}};
  // Indexes here count from 0, so levels[10] is level 11. Its second form is the first without
  // spaces, and the three forms of level 14 all write 40.
  levels[10].forms = {"not by the wind", "notbythewind"};
  levels[13].forms = {"40", "xl", "forty"};
  // These four titles in level order spell the chapter's word. They are capitals while the word is
  // lower case, so the comparison ignores case.
  for (auto [n, letter] : {std::pair{13, "L"}, {19, "O"}, {22, "O"}, {24, "K"}}) {
    levels[n - 1].title = letter;
    levels[n - 1].blinks = true;
  }
  levels[25].story = "The vane turned —\u00A0again.";
  // The layouts that the levels reading one need, each as plain as its checks allow.
  using L = Layout;
  // Four digits for the four rings of the card on the next line, since each ring sets one digit.
  levels[4].answer = "1010";
  levels[4].layout.card = L::Card{{300, 350}, {{0, -100}, {100, 0}, {50, 20}, {0, 100}}};
  // Q is letter 17. The two labels match the two chart marks that carry one; the third mark has
  // none, and the counts must agree.
  levels[7].clue.labels = {"(Q)=17", "( )=22"};
  levels[7].layout.chart =
      L::Chart{{300, 480}, {0, -30}, {{{-70, -210}, L::Label::right}, {{90, -40}, L::Label::left}, {{20, -90}}}};
  // Bands run from the inside out, so sizes must grow, here 192 then 404. The second number is the
  // starting turn in eighths, and the two must differ or the card would begin whole.
  levels[12].layout.rings = L::Rings{{0, -25}, 321, {{192, 2}, {404, 7}}};
  levels[16].layout.zones.assign(5, L::Zone{{83, -162}, {157, 135}});
  levels[17].layout.aside = -50;
  levels[20].layout.plan = L::Plan{{31, 39}, {1, 14}, {{-15, -72}}, {{-45, -202}}};
  levels[21].layout.grille = L::Grille{{148, 172}, {-29, 0}};
  // 27 is how far a ring swings. The loop sets 17 markers 10 apart from x = -80 to 80, and the
  // tenth, at x = 10, is the ring.
  L::Field field{27, {}};
  for (int i = 0; i < 17; ++i)
    field.markers.push_back({i == 9 ? L::MarkerKind::ring : L::MarkerKind::dot, {-80.0 + 10 * i, 50}});
  levels[23].layout.field = field;
  return c;
}

// Turns a level number, counted from 1, into its place in the list. It goes by position and not by
// the stored number, and n must lie between 1 and the number of levels, as nothing checks it.
Level& level(Chapter& c, int n) { return c.levels[static_cast<size_t>(n - 1)]; }

// Look at this test first when many fail together: a fault in the fixture itself is added to each
// case below and breaks its count of one.
TEST(ValidateChapter, TheSoundFixtureHasNoFaults) {
  EXPECT_EQ(validateChapter(soundChapter()), std::vector<std::string>{});
}

// One way to spoil the chapter: what labels the case in failure output, breakIt edits the copy in
// place, and message is the whole expected text with source and level, so rewording a fault means
// editing it here too.
struct Fault {
  const char* what;
  std::function<void(Chapter&)> breakIt;
  const char* message;
};

// Builds a new chapter for each call, so damage from one case never reaches the next. The ASSERT
// leaves only this helper when it fails, so the calling loop goes on to the remaining cases; it
// also keeps front() off an empty list. On a wrong count, up to two faults are printed.
void expectOnly(const Fault& f) {
  Chapter c = soundChapter();
  f.breakIt(c);
  const auto faults = validateChapter(c);
  ASSERT_EQ(faults.size(), 1u) << f.what
                               << (faults.empty()
                                       ? ""
                                       : ": " + faults.front() + (faults.size() > 1 ? " | " + faults[1] : ""));
  EXPECT_EQ(faults.front(), f.message) << f.what;
}

TEST(ValidateChapter, AnswersKeepTheirFormLengthAndPlace) {
  // The first answer has 10 letters, a space and 11 letters, so both words are short enough and
  // only the total of 22 is too long. A shared answer is reported once, at the later level, and
  // the fixed forms of level 14 count as its answers too.
  const Fault faults[] = {
      {"over twenty", [](Chapter& c) { level(c, 15).answer = "abcdefghij klmnopqrstu"; },
       "fixture.toml, level 1_15: the answer \"abcdefghij klmnopqrstu\" has 22 characters; at most 20"},
      {"capitals", [](Chapter& c) { level(c, 7).answer = "West"; },
       "fixture.toml, level 1_7: the answer \"West\" holds a character other than a-z and spaces; an answer is "
       "lower-case letters, or digits only"},
      {"typed level without answer", [](Chapter& c) { level(c, 8).answer.reset(); },
       "fixture.toml, level 1_8: is solved by typing and needs an \"answer\""},
      {"scene level with answer", [](Chapter& c) { level(c, 13).answer = "ring"; },
       "fixture.toml, level 1_13: has no entry in the answer table (it is won in its scene or ends the chapter), so no "
       "\"answer\""},
      {"neighbours", [](Chapter& c) { level(c, 7).answer = *level(c, 6).answer; },
       "fixture.toml, level 1_7: shares the answer \"wordg\" with level 1_6; neighbours never share one"},
      {"neighbour of fixed forms", [](Chapter& c) { level(c, 15).answer = "forty"; },
       "fixture.toml, level 1_15: shares the answer \"forty\" with level 1_14; neighbours never share one"},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, FixedFormsAgreeWithEachOther) {
  const Fault faults[] = {
      {"roman", [](Chapter& c) { level(c, 14).forms[1] = "xxxx"; },
       "fixture.toml, level 1_14: the Roman form of 40 is \"xl\", not \"xxxx\""},
      {"english", [](Chapter& c) { level(c, 14).forms[2] = "fourty"; },
       "fixture.toml, level 1_14: the English form of 40 is \"forty\", not \"fourty\""},
      {"not one word",
       [](Chapter& c) {
         // "cxl" is the correct Roman form of 140, so the range is the only thing wrong. The
         // single expected fault also shows that the missing English word for a number past 99 is
         // not reported on top.
         level(c, 14).forms = {"140", "cxl", "one hundred forty"};
       },
       "fixture.toml, level 1_14: the number 140 must lie between 1 and 99 to be written as one word"},
      {"unspaced", [](Chapter& c) { level(c, 11).forms[1] = "notbythe wind"; },
       "fixture.toml, level 1_11: the second form must be \"notbythewind\", the first without its spaces"},
      {"three words",
       [](Chapter& c) {
         // The second form fits the first, which leaves the word count, three instead of four, as
         // the only fault.
         level(c, 11).forms = {"by the wind", "bythewind"};
       },
       "fixture.toml, level 1_11: needs two forms: a phrase of 4 lower-case words joined by single spaces, then the "
       "same without its spaces"},
      {"answer instead", [](Chapter& c) { level(c, 11).answer = "wind"; },
       "fixture.toml, level 1_11: is checked by its fixed forms and takes no \"answer\"; give \"forms\""},
      {"spelled word",
       [](Chapter& c) {
         // "1010th" is accepted, because an ordinal in digits is still possible past 99, where the
         // single-word forms end. Only "ten" is reported.
         level(c, 5).spelled = {"1010th", "ten"};
       },
       "fixture.toml, level 1_5: \"ten\" is not 1010 written out (its English word, its ordinal in words or digits, "
       "or its Roman numeral)"},
      {"spelled a word's entry", [](Chapter& c) { level(c, 7).spelled = {"west"}; },
       "fixture.toml, level 1_7: only a number's entry is \"spelled\" out"},
      {"spelled like a neighbour",
       [](Chapter& c) {
         // The four spellings of 3 are right and "third" is a proper answer for level 6. The clash
         // arises only because spelled forms are compared with the neighbours as well as the
         // answer.
         level(c, 7).answer = "3";
         level(c, 7).spelled = {"three", "third", "3rd", "iii"};
         level(c, 6).answer = "third";
       },
       "fixture.toml, level 1_7: shares the answer \"third\" with level 1_6; neighbours never share one"},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, OnlyTheWordsLettersBlinkAndTheySpellIt) {
  // With X at level 22 the titles read l, o, x, k. For "looks" only the length is reported,
  // although four titles could not spell it either.
  const Fault faults[] = {
      {"wrong letter", [](Chapter& c) { level(c, 22).title = "X"; },
       "fixture.toml: the blinking titles of levels 13, 19, 22, 24 spell \"loxk\", not the word \"look\""},
      {"word letter not blinking", [](Chapter& c) { level(c, 19).blinks = false; },
       "fixture.toml, level 1_19: its title is a letter of the chapter's word, so it blinks"},
      {"other title blinking", [](Chapter& c) { level(c, 20).blinks = true; },
       "fixture.toml, level 1_20: its title blinks, but only the titles of levels 13, 19, 22, 24 do"},
      {"word's length", [](Chapter& c) { c.word = "looks"; },
       "fixture.toml: the chapter's word must be 4 lower-case letters, not \"looks\""},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, HintsStoriesAndNotesAreWhereTheyBelong) {
  // 168 letters, a stop and a space make 170 characters, one over the limit, so the trailing space
  // counts. The swap puts level 6 in fifth place, and the fault names both the place and the
  // number found there.
  const Fault faults[] = {
      {"missing hint", [](Chapter& c) { level(c, 4).hint.clear(); }, "fixture.toml, level 1_4: has no hint"},
      {"long hint", [](Chapter& c) { level(c, 4).hint = std::string(168, 'a') + ". "; },
       "fixture.toml, level 1_4: the hint has 170 characters; it needs 5 to 169"},
      {"four sentences", [](Chapter& c) { level(c, 4).hint = "One. Two. Three. Four."; },
       "fixture.toml, level 1_4: the hint has 4 sentences; it needs 1 to 3, each ending in . ! ? or …"},
      {"hint on the end", [](Chapter& c) { level(c, 26).hint = "Go on."; },
       "fixture.toml, level 1_26: the hint of a chapter's last level is empty"},
      {"dash", [](Chapter& c) { level(c, 26).story = "The vane turned — again."; },
       "fixture.toml, level 1_26: every em dash of the story is followed by a no-break space"},
      {"no design", [](Chapter& c) { level(c, 9).design.clear(); }, "fixture.toml, level 1_9: has no design note"},
      {"order", [](Chapter& c) { std::swap(c.levels[4], c.levels[5]); },
       "fixture.toml: the levels must be listed once each, 1 to 26 in order; entry 5 is level 6"},
      {"tutorial line", [](Chapter& c) { level(c, 1).clue.texts["question"] = "OPEN?"; },
       "fixture.toml, level 1_1: its question line has 5 characters; it needs 20"},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, CodeScreensHaveTheirTextsAndFit) {
  // Level 18 needs 22 lines and level 21 needs 25. The wide line is therefore added to 21 others,
  // so that only its 38 characters are at fault. "stand-by" is as long as the "standby." it
  // replaces, which keeps the frame 37 wide and leaves just the wording wrong.
  const Fault faults[] = {
      {"own without text", [](Chapter& c) { level(c, 18).codeText.clear(); },
       "fixture.toml, level 1_18: has a code screen of its own but no \"codeText\""},
      {"wrong screen", [](Chapter& c) { level(c, 23).codeScreen = CodeScreen::none; },
       "fixture.toml, level 1_23: its code screen shows the standby text, not none"},
      {"line count", [](Chapter& c) { level(c, 21).codeText = codeText(24); },
       "fixture.toml, level 1_21: its code text has 24 lines; it needs 25"},
      {"wide line", [](Chapter& c) { level(c, 18).codeText = codeText(21) + "\n" + std::string(38, '!'); },
       "fixture.toml, level 1_18: line 22 of its code text has 38 characters; at most 37"},
      {"title", [](Chapter& c) { c.codeScreenTitle = "Ç VESPER COMMAND STATEMENT --------"; },
       "fixture.toml: codeScreenTitle must be 36 characters: \"Ç\", a space, the computer's six-letter name in "
       "capitals, \"COMMAND STATEMENT ---------\""},
      {"standby", [](Chapter& c) { c.standbyCodeText->replace(c.standbyCodeText->find("standby."), 8, "stand-by"); },
       "fixture.toml: standbyCodeText must be 11 lines: an empty one, \"System on standby.\" in a 37-character frame "
       "of \"!\" and dashes, two empty "
       "lines, then five bulleted lines of the \"program decode\" block around \"Code Parsed\""},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, CluesMustDecodeToTheirAnswers) {
  // Sets up level 8 so that its blank label must stand for the answer: ( )=22 is v. Pass two
  // labels, because the fixture's chart has two labelled marks and another number would add a
  // layout fault.
  auto starChart = [](Chapter& c, std::vector<std::string> labels) {
    level(c, 8).answer = "v";
    level(c, 8).clue.check = "letter-numbers";
    level(c, 8).clue.labels = std::move(labels);
  };
  // The undamaged clue must pass first; otherwise the label cases below could fail for a reason
  // they do not name.
  EXPECT_EQ(validateChapter([&] {
              Chapter c = soundChapter();
              starChart(c, {"(Q)=17", "( )=22"});
              return c;
            }()),
            std::vector<std::string>{});

  const Fault faults[] = {
      {"label",
       [&](Chapter& c) {
         // The blank still gives v, so only the wrong number for Q is reported.
         starChart(c, {"(Q)=18", "( )=22"});
       },
       "fixture.toml, level 1_8: the label \"(Q)=18\" is wrong: Q is letter 17"},
      {"blank",
       [&](Chapter& c) {
         // Q is right here, but letter 21 is u.
         starChart(c, {"(Q)=17", "( )=21"});
       },
       "fixture.toml, level 1_8: the blank label stands for \"u\", not the answer"},
      {"legend",
       [](Chapter& c) {
         level(c, 12).title = "\uE003\uE008";
         level(c, 12).answer = "mo";
         // Assigning a whole clue drops whatever the level had in it, and check names the decoding
         // to run. The symbols give m and a, against the answer "mo".
         level(c, 12).clue = {.legend = {{"\uE003", "m"}, {"\uE008", "a"}}, .check = "legend"};
       },
       "fixture.toml, level 1_12: the title decodes through the legend to \"ma\", not the answer"},
      {"legend gap",
       [](Chapter& c) {
         // The answer stays "wordm", which the title could not give either. Just the gap is
         // expected, so a symbol without a meaning takes the place of the comparison.
         level(c, 12).title = "\uE003\uE009";
         level(c, 12).clue = {.legend = {{"\uE003", "m"}}, .check = "legend"};
       },
       "fixture.toml, level 1_12: the title's symbol U+E009 is not in the legend"},
      {"definitions",
       [](Chapter& c) {
         level(c, 18).title = "re";
         level(c, 18).answer = "wa";
         // 20 lines and two definitions keep level 18 at its 22 lines. The definitions turn r into
         // w and e into o.
         level(c, 18).codeText = codeText(20) + "\n• let r = w\n• let e = o";
         level(c, 18).clue.check = "definitions";
       },
       "fixture.toml, level 1_18: the code text decodes the title to \"wo\", not the answer"},
      {"bracketed",
       [](Chapter& c) {
         level(c, 21).title = "+2";
         level(c, 21).answer = "over";
         // The bracket is added to the last line, so the text stays at 25 lines. Moving by 2 turns
         // n, u, d, q into p, w, f, s; a move of 1 would have given "over".
         level(c, 21).codeText = codeText(25) + " !?[nudq]?!";
         level(c, 21).clue.check = "bracketed-shift";
       },
       "fixture.toml, level 1_21: \"nudq\" moved by +2 is \"pwfs\", not the answer"},
      {"two brackets",
       [](Chapter& c) {
         // Moving "nudq" by 1 does give the answer, so the second bracketed word is the only thing
         // wrong.
         level(c, 21).title = "+1";
         level(c, 21).answer = "over";
         level(c, 21).codeText = codeText(25) + " [nudq] [abcd]";
         level(c, 21).clue.check = "bracketed-shift";
       },
       "fixture.toml, level 1_21: the code text must hold exactly one bracketed lower-case word"},
      {"stage letters",
       [](Chapter& c) {
         level(c, 18).answer = "ea";
         // The stage picks the same letter from each name: the second of "dew cap" is e and of
         // "star diagonal" is t. Two lines on top of 20 make the required 22.
         level(c, 18).codeText = codeText(20) + "\n•|  'dew cap' 'star diagonal'\n•|  stage = 2";
         level(c, 18).clue.check = "stage-letters";
       },
       "fixture.toml, level 1_18: the code text's names give \"et\" at their stage letter, not the answer"},
      {"stage past a name",
       [](Chapter& c) {
         // "dew cap" is long enough for stage 5, but "pier" has four letters, so the fault names
         // only that one.
         level(c, 18).codeText = codeText(20) + "\n•|  'dew cap' 'pier'\n•|  stage = 5";
         level(c, 18).clue.check = "stage-letters";
       },
       "fixture.toml, level 1_18: the name \"pier\" has no letter 5"},
      {"notations",
       [](Chapter& c) {
         // 01101111 is 111, the ASCII code of o; .-. is Morse for r; 02 is the second letter, b.
         // Then come a plain o, 18 for r and --- for o. Six entries should read "orborb", and with
         // 16 lines before them they make 22.
         level(c, 18).answer = "orb";
         // o r b in each notation, then o again where b should stand
         level(c, 18).codeText =
             codeText(16) + "\n•|    1  01101111\n•|    2  .-.\n•|    3  02\n•|    4  o\n•|    5  18\n•|    6  ---";
         level(c, 18).clue.check = "notations";
       },
       "fixture.toml, level 1_18: the code text's entries decode to \"orboro\", not the answer over and over"},
      {"no notation",
       [](Chapter& c) {
         // Four binary digits are too few for an ASCII letter, and taken as a letter number 110
         // lies far past 26.
         level(c, 18).codeText = codeText(21) + "\n•|    1  0110";
         level(c, 18).clue.check = "notations";
       },
       "fixture.toml, level 1_18: the entry \"0110\" is no letter in any of the four notations"},
      {"sequence",
       [](Chapter& c) {
         // No check is named here, yet the sequence is still compared with the symbols.
         level(c, 25).clue = {.symbols = {"e", "s", "w", "n"}, .sequence = {"n", "up"}};
       },
       "fixture.toml, level 1_25: the sequence presses \"up\", which is not one of its symbols"},
      {"shift", [](Chapter& c) { level(c, 16).clue.shift = 26; },
       "fixture.toml, level 1_16: the shift is 26; it must be 1 to 25"},
      {"letter steps",
       [](Chapter& c) {
         // J + 3 is M, F - 5 is A, R + 1 is S and V + 2 is X, where T was needed. The four steps
         // follow 18 lines to keep the count at 22.
         level(c, 18).answer = "mast";
         level(c, 18).clue = {.labels = {"J", "F", "R", "V"}, .check = "letter-steps"};
         level(c, 18).codeText =
             codeText(18) + "\n• 1:  sign 1  + 3\n• 2:  sign 2  - 5\n• 3:  sign 3  + 1\n• 4:  sign 4  + 2";
       },
       "fixture.toml, level 1_18: the steps move the letters to \"masx\", not the answer"},
      {"letter steps past the signs",
       [](Chapter& c) {
         // There is one sign but two steps. A sign that does not exist gets the same message as
         // one that is not a capital letter.
         level(c, 18).clue = {.labels = {"J"}, .check = "letter-steps"};
         level(c, 18).codeText = codeText(20) + "\n• 1:  sign 1  + 3\n• 2:  sign 2  - 5";
       },
       "fixture.toml, level 1_18: step 2 moves sign 2, which is not one capital letter"},
      {"unknown check", [](Chapter& c) { level(c, 5).clue.check = "sums"; },
       "fixture.toml, level 1_5: there is no clue check called \"sums\""},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, APrefilledAnswerFitsTheBarAndNeverSolvesTheLevel) {
  Chapter fine = soundChapter();
  level(fine, 11).prefilledAnswer = "xxxxx";
  EXPECT_EQ(validateChapter(fine), std::vector<std::string>{});
  // Level 12 of the fixture has "wordm", so "WORDM" shows that case is ignored. The second fixed
  // form counts as a solution just as the first does, and 21 characters is one past the limit.
  const Fault faults[] = {
      {"the answer itself", [](Chapter& c) { level(c, 12).prefilledAnswer = "WORDM"; },
       "fixture.toml, level 1_12: the prefilled answer \"WORDM\" would solve the level untouched"},
      {"a fixed form", [](Chapter& c) { level(c, 11).prefilledAnswer = "notbythewind"; },
       "fixture.toml, level 1_11: the prefilled answer \"notbythewind\" would solve the level untouched"},
      {"too long", [](Chapter& c) { level(c, 12).prefilledAnswer = std::string(21, 'x'); },
       "fixture.toml, level 1_12: the prefilled answer \"xxxxxxxxxxxxxxxxxxxxx\" needs 1 to 20 characters"},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, EachLevelHasTheLayoutPartItReadsAndNoOther) {
  // A part is judged by the level it sits on: the grille borrowed from level 22 is sound in itself
  // but wrong on level 7. Where a part is a list, its length must equal the number of pictures, so
  // one fewer and one more both fail.
  const Fault faults[] = {
      {"missing", [](Chapter& c) { level(c, 22).layout.grille.reset(); },
       "fixture.toml, level 1_22: its layout needs \"grille\": its puzzle and its pictures are built from it"},
      {"on a level that reads none", [](Chapter& c) { level(c, 7).layout.grille = level(c, 22).layout.grille; },
       "fixture.toml, level 1_7: its layout has \"grille\", which this level does not read"},
      {"beside its own", [](Chapter& c) { level(c, 21).layout.aside = 20; },
       "fixture.toml, level 1_21: its layout has \"aside\", which this level does not read"},
      {"fewer places than pictures", [](Chapter& c) { level(c, 17).layout.zones.pop_back(); },
       "fixture.toml, level 1_17: its layout's \"zones\" holds 4 places; its pictures are drawn for 5"},
      {"more places than pictures",
       [](Chapter& c) {
         // The extra marker is a plain dot in the middle of the screen, so its position is fine
         // and only the count of 18 is wrong.
         level(c, 24).layout.field->markers.push_back({Layout::MarkerKind::dot, {0, 0}});
       },
       "fixture.toml, level 1_24: its layout's \"field\" holds 18 places; its pictures are drawn for 17"},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateChapter, LayoutsFitTheirPicturesAndTheLeastScreen) {
  // The least screen is 320 x 480 measured from its middle, so x runs from -160 to 160 and y from
  // -240 to 240. Messages count marks, rings, bands and zones from 1, while the code indexes from
  // 0. A start of 8 eighths would be a whole turn, the same as 0, hence the range 0 to 7.
  const Fault faults[] = {
      {"grille off the screen",
       [](Chapter& c) {
         // The card is 148 wide, so even with its middle at x = 100 its edge reaches 174, past
         // 160.
         level(c, 22).layout.grille->snap = {100, 0};
       },
       "fixture.toml, level 1_22: its layout's \"grille\": the card, caught at (100, 0), does not lie wholly on the "
       "least screen"},
      {"grille of no size",
       [](Chapter& c) {
         level(c, 22).layout.grille->size = {0, 172};
       },
       "fixture.toml, level 1_22: its layout's \"grille\": the size (0, 172) must be more than nothing both ways"},
      {"zone of no size",
       [](Chapter& c) {
         level(c, 17).layout.zones[2].size = {106, -1};
       },
       "fixture.toml, level 1_17: its layout's \"zones\": the size of zone 3 (106, -1) must be more than nothing "
       "both ways"},
      {"star off the screen",
       [](Chapter& c) {
         // y = -250.5 is beyond -240. The half also fixes how a fraction is written in the
         // message.
         level(c, 8).layout.chart->marks[2].at = {0, -250.5};
       },
       "fixture.toml, level 1_8: its layout's \"chart\": mark 3 at (0, -250.5) lies off the least screen, 320 x 480 "
       "round its middle"},
      {"a label too many", [](Chapter& c) { level(c, 8).layout.chart->marks[2].label = Layout::Label::below; },
       "fixture.toml, level 1_8: its layout's \"chart\": 3 marks have a label, but the clue has 2 labels"},
      {"ring off the card",
       [](Chapter& c) {
         // The card is 300 wide, so its edge lies 150 from the middle and 151 is just off it.
         level(c, 5).layout.card->rings[1] = {151, 0};
       },
       "fixture.toml, level 1_5: its layout's \"card\": ring 2 at (151, 0) lies off the card"},
      {"a digit short", [](Chapter& c) { level(c, 5).answer = "101"; },
       "fixture.toml, level 1_5: its layout's \"card\": 4 rings for an answer of 3 digits; each ring sets one"},
      {"bands alike", [](Chapter& c) { level(c, 13).layout.rings->bands[1].start = 2; },
       "fixture.toml, level 1_13: its layout's \"rings\": the bands all start at the same turn, so the card is whole "
       "before it is touched"},
      {"band inside out", [](Chapter& c) { level(c, 13).layout.rings->bands[1].size = 192; },
       "fixture.toml, level 1_13: its layout's \"rings\": band 2 is 192 across; each band is larger than the one "
       "inside it"},
      {"band past a turn", [](Chapter& c) { level(c, 13).layout.rings->bands[0].start = 8; },
       "fixture.toml, level 1_13: its layout's \"rings\": band 1 starts 8 eighths round; it needs 0 to 7"},
      {"ring swings off",
       [](Chapter& c) {
         // At rest x = 150 is still on the screen, but the swing of 27 carries the ring to 177.
         // The check therefore has to cover the whole swing and not just the resting place.
         level(c, 24).layout.field->markers[9].at = {150, 0};
       },
       "fixture.toml, level 1_24: its layout's \"field\": marker 10 swings to (177, 0), off the least screen"},
      {"ring that stays", [](Chapter& c) { level(c, 24).layout.field->ringTravel = 0; },
       "fixture.toml, level 1_24: its layout's \"field\": ringTravel is 0; a ring needs room to swing"},
      {"field squeezed flat", [](Chapter& c) { level(c, 24).layout.field->squeeze = 0; },
       "fixture.toml, level 1_24: its layout's \"field\": squeeze is 0; it must lie in (0, 1]"},
      {"plan without cables", [](Chapter& c) { level(c, 21).layout.plan->cables.clear(); },
       "fixture.toml, level 1_21: its layout's \"plan\": there is no cable"},
      {"picture far aside", [](Chapter& c) { level(c, 18).layout.aside = -200; },
       "fixture.toml, level 1_18: its layout's \"aside\": -200 points takes the picture off the screen; at most 160 "
       "either way"},
  };
  for (const Fault& f : faults) expectOnly(f);
}

TEST(ValidateGame, TheAnswerTableHoldsItsTotals) {
  std::vector<Chapter> chapters(4);
  // Puts every entry into the first chapter and fills in only the answer. Such bare levels, with
  // "word" repeated side by side, would fail validateChapter, so validateGame has to look at
  // totals alone.
  auto add = [&](const std::string& answer) {
    Level l;
    l.answer = answer;
    chapters[0].levels.push_back(l);
  };
  // 67 words, 7 numbers and the two phrases below come to 76 entries.
  for (int i = 0; i < 67; ++i) add("word");
  for (int i = 0; i < 7; ++i) add("12");
  add("two six nine");
  add("one two six ten");
  EXPECT_EQ(validateGame(chapters), std::vector<std::string>{});

  // One more letter leaves the entry a phrase and the counts at 67, 7 and 2, so the fault must
  // come from a finer total than these. Only the start of the message is compared, which leaves
  // the rest free to change.
  chapters[0].levels.back().answer = "one two six tens";
  ASSERT_EQ(validateGame(chapters).size(), 1u);
  EXPECT_TRUE(validateGame(chapters).front().starts_with(
      "the answer table holds 76 entries: 67 words, 7 numbers and 2 phrases"))
      << validateGame(chapters).front();
}

}  // namespace
}  // namespace qv::content
