/*
 * Checks chapters in their typed form against the rules of their number and collects a message for
 * each fault instead of stopping at the first. validateChapter looks up the rules, tests the order
 * of the levels and the chapter-wide texts, then runs the per-level checks, and last compares
 * neighbouring levels. Each check adds to one shared Faults object and changes nothing in the
 * chapter. Where one fault would only cause another, a check returns early, so an author sees the
 * cause once. validateGame is separate: it counts the answers of all chapters together, which no
 * single chapter can show.
 */
#include "validate.hpp"

#include <algorithm>
#include <cctype>

#include "faults.hpp"
#include "rules.hpp"
#include "text.hpp"

namespace qv::content {
namespace {

bool contains(const std::vector<int>& list, int n) { return std::ranges::find(list, n) != list.end(); }

std::string listed(const std::vector<int>& levels) {
  std::string out;
  for (int n : levels) out += (out.empty() ? "" : ", ") + std::to_string(n);
  return out;
}

// The caller makes sure that the level has an answer, since it is dereferenced here without a
// test.
void checkEntry(const Level& level, Faults& faults) {
  const std::string& entry = *level.answer;
  if (const size_t n = characterCount(entry); n > maxAnswerLength) {
    faults.add(level, "the answer " + quoted(entry) + " has " + std::to_string(n) + " characters; at most " +
                          std::to_string(maxAnswerLength));
    // An entry that is too long gets this one message; its form is not looked at as well.
    return;
  }
  std::string why;
  if (!answerForm(entry, why)) faults.add(level, "the answer " + quoted(entry) + " " + why);
}

// Both kinds share the length limit. After that the number of forms is tested before any is read
// by index, so a level with no forms ends in the "needs" message.
void checkFixedForms(const Level& level, const FixedFormsRule& rule, Faults& faults) {
  const auto& forms = level.forms;
  for (const std::string& form : forms)
    if (characterCount(form) > maxAnswerLength)
      faults.add(level, "the form " + quoted(form) + " has " + std::to_string(characterCount(form)) +
                            " characters; at most " + std::to_string(maxAnswerLength));
  if (rule.kind == FixedForms::spacedAndUnspaced) {
    std::string why;
    // The order matters: the size guards forms[0], and wordCount is only right for text that
    // answerForm has found to be a phrase.
    if (forms.size() != 2 || answerForm(forms[0], why) != AnswerForm::phrase || wordCount(forms[0]) != rule.words) {
      faults.add(level, "needs two forms: a phrase of " + std::to_string(rule.words) +
                            " lower-case words joined by single spaces, then the same without its spaces");
      return;
    }
    // The second form is derived from the first and compared whole: "over the hill" asks for
    // "overthehill".
    std::string unspaced = forms[0];
    std::erase(unspaced, ' ');
    if (forms[1] != unspaced)
      faults.add(level, "the second form must be " + quoted(unspaced) + ", the first without its spaces");
    return;
  }
  std::string why;
  if (forms.size() != 3 || answerForm(forms[0], why) != AnswerForm::digits) {
    faults.add(level, "needs three forms: a number in digits, the same as a Roman numeral and as an English word");
    return;
  }
  // answerForm has limited this to one to four digits, so stoi can neither throw nor overflow. The
  // other two forms are worked out from the number: 42 asks for "xlii" and "forty-two".
  const int n = std::stoi(forms[0]);
  if (forms[1] != romanNumeral(n))
    faults.add(level, "the Roman form of " + forms[0] + " is " + quoted(romanNumeral(n)) + ", not " + quoted(forms[1]));
  const std::string word = englishNumber(n);
  // englishNumber is empty outside 1 to 99, so 0 or 100 is reported as out of range and the third
  // form is not compared.
  if (word.empty())
    faults.add(level, "the number " + forms[0] + " must lie between 1 and 99 to be written as one word");
  else if (forms[2] != word)
    faults.add(level, "the English form of " + forms[0] + " is " + quoted(word) + ", not " + quoted(forms[2]));
}

void checkAnswers(const Level& level, const ChapterRules& rules, Faults& faults) {
  if (auto fixed = rules.fixedForms.find(level.number); fixed != rules.fixedForms.end()) {
    if (level.answer) faults.add(level, "is checked by its fixed forms and takes no \"answer\"; give \"forms\"");
    checkFixedForms(level, fixed->second, faults);
    // Levels with fixed forms are also listed in levelsWithoutEntry; returning here keeps an
    // answer on them from being reported a second time below.
    return;
  }
  if (!level.forms.empty()) faults.add(level, "only the levels the answer check treats apart have \"forms\"");
  const bool typed = !contains(rules.levelsWithoutEntry, level.number);
  if (typed && !level.answer) faults.add(level, "is solved by typing and needs an \"answer\"");
  if (!typed && level.answer)
    faults.add(level,
               "has no entry in the answer table (it is won in its scene or ends the chapter), so no \"answer\"");
  // Runs for an answer that should not be there too, so its form is reported along with its
  // presence.
  if (level.answer) checkEntry(level, faults);
}

void checkHint(const Level& level, Faults& faults) {
  const std::string& hint = level.hint;
  if (level.number == levelsPerChapter) {
    if (!hint.empty()) faults.add(level, "the hint of a chapter's last level is empty");
    return;
  }
  // Characters and bytes have limits of their own. A hint of 169 characters with one "…" takes 168
  // + 3 = 171 bytes and passes; with a second "…" it takes 173 and fails.
  const size_t n = characterCount(hint);
  if (hint.empty()) faults.add(level, "has no hint");
  else if (n < 5 || n > 169) faults.add(level, "the hint has " + std::to_string(n) + " characters; it needs 5 to 169");
  else if (hint.size() > 171)
    faults.add(level, "the hint takes " + std::to_string(hint.size()) + " bytes; at most 171");
  const int sentences = sentenceCount(hint);
  // Hints under 5 characters have been reported above, so their sentences are left out.
  if (n >= 5 && (sentences < 1 || sentences > 3))
    faults.add(level,
               "the hint has " + std::to_string(sentences) + " sentences; it needs 1 to 3, each ending in . ! ? or …");
}

// A prefilled answer is a placeholder the player types over: it fits the bar and never solves the level.
void checkPrefilled(const Level& level, Faults& faults) {
  if (!level.prefilledAnswer) return;
  const std::string& text = *level.prefilledAnswer;
  if (text.empty() || characterCount(text) > maxAnswerLength)
    faults.add(level, "the prefilled answer " + quoted(text) + " needs 1 to " + std::to_string(maxAnswerLength) +
                          " characters");
  // Compared in lower case, so a placeholder that differs from an accepted form only by capitals
  // is caught. The cast to unsigned char is needed because tolower is undefined for negative
  // values other than EOF, and bytes of UTF-8 can be negative.
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::vector<std::string> forms = acceptedForms(level);
  if (std::ranges::find(forms, lower) != forms.end())
    faults.add(level, "the prefilled answer " + quoted(text) + " would solve the level untouched");
}

void checkTitle(const Level& level, const ChapterRules& rules, Faults& faults) {
  const bool wordLevel = contains(rules.wordLevels, level.number);
  if (wordLevel && !level.blinks) faults.add(level, "its title is a letter of the chapter's word, so it blinks");
  if (!wordLevel && level.blinks)
    faults.add(level, "its title blinks, but only the titles of levels " + listed(rules.wordLevels) + " do");
  if (!wordLevel) return;
  // A missing title is treated as an empty one and fails the test below. The reference keeps the
  // temporary string alive to the end of the function.
  const std::string& title = level.title.value_or("");
  // The size is in bytes, so an accented letter in UTF-8 fails. Either case is accepted, because
  // checkWord lowers the letters before it compares them.
  if (title.size() != 1 || !std::isalpha(static_cast<unsigned char>(title[0])))
    faults.add(level, "its title must be one letter of the chapter's word, not " + quoted(title));
}

void checkCodeText(const Level& level, const ChapterRules& rules, Faults& faults) {
  if (level.codeScreen == CodeScreen::own && level.codeText.empty())
    faults.add(level, "has a code screen of its own but no \"codeText\"");
  if (level.codeScreen != CodeScreen::own && !level.codeText.empty())
    faults.add(level, "has a \"codeText\" but its code screen is not its own (codeScreen = \"own\")");
  if (rules.codeScreens) {
    // Indexed by the value of a CodeScreen, so the order here must follow the order of its
    // enumerators.
    static const char* names[] = {"none", "the standby text", "a text of its own"};
    // at() throws for a level the map lacks. The map is filled for 1 to levelsPerChapter, and
    // validateChapter passes on no level outside that range.
    const CodeScreen expected = rules.codeScreens->at(level.number);
    if (level.codeScreen != expected)
      faults.add(level, std::string("its code screen shows ") + names[static_cast<int>(expected)] + ", not " +
                            names[static_cast<int>(level.codeScreen)]);
  }
  // lines() gives one row even for an empty text, so without this return a missing text would also
  // be reported for its number of lines.
  if (level.codeText.empty()) return;
  const auto rows = lines(level.codeText);
  if (auto want = rules.ownTextLines.find(level.number);
      want != rules.ownTextLines.end() && rows.size() != want->second)
    faults.add(level,
               "its code text has " + std::to_string(rows.size()) + " lines; it needs " + std::to_string(want->second));
  if (rows.size() > maxCodeLines)
    faults.add(level, "its code text has " + std::to_string(rows.size()) + " lines; at most " +
                          std::to_string(maxCodeLines) + " fit");
  for (size_t i = 0; i < rows.size(); ++i)
    if (characterCount(rows[i]) > codeLineWidth)
      faults.add(level, "line " + std::to_string(i + 1) + " of its code text has " +
                            std::to_string(characterCount(rows[i])) + " characters; at most " +
                            std::to_string(codeLineWidth));
}

void checkStory(const Level& level, Faults& faults) {
  const bool end = level.number == levelsPerChapter;
  if (end && level.story.empty()) faults.add(level, "the chapter's last level needs its \"story\"");
  if (!end && !level.story.empty()) faults.add(level, "only the chapter's last level has a \"story\"");
  const std::string dash = "—", noBreakSpace = "\u00A0";
  // A dash at the very end of the story is a fault too, as nothing follows it. The loop stops at
  // the first fault, so a story gets this message once.
  for (size_t at = level.story.find(dash); at != std::string::npos; at = level.story.find(dash, at + 1))
    if (level.story.compare(at + dash.size(), noBreakSpace.size(), noBreakSpace) != 0) {
      faults.add(level, "every em dash of the story is followed by a no-break space");
      break;
    }
}

void checkFixedTexts(const Level& level, const ChapterRules& rules, Faults& faults) {
  auto fixed = rules.fixedTexts.find(level.number);
  if (fixed == rules.fixedTexts.end()) return;
  // Lengths must match exactly, in characters; a missing line is reported by its name instead of
  // as a length of 0.
  for (const auto& [name, length] : fixed->second) {
    auto text = level.clue.texts.find(name);
    if (text == level.clue.texts.end()) faults.add(level, "its clue needs the " + name + " line");
    else if (characterCount(text->second) != length)
      faults.add(level, "its " + name + " line has " + std::to_string(characterCount(text->second)) +
                            " characters; it needs " + std::to_string(length));
  }
}

void checkWord(const Chapter& chapter, const ChapterRules& rules, Faults& faults) {
  const std::string& word = chapter.word;
  if (word.size() != rules.wordLength || !std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) {
    faults.add("the chapter's word must be " + std::to_string(rules.wordLength) + " lower-case letters, not " +
               quoted(word));
    // With a malformed word the comparison with the titles would say nothing new.
    return;
  }
  std::string spelled;
  for (int n : rules.wordLevels)
    if (const Level* level = chapter.level(n); level && level->title && level->title->size() == 1)
      spelled += static_cast<char>(std::tolower(static_cast<unsigned char>((*level->title)[0])));
  // The titles carry the word moved forward by letterShift, so it is moved back here. With a shift
  // of 3, the titles F, R, G, H spell "code".
  spelled = shiftLetters(spelled, -chapter.letterShift);
  if (spelled != word)
    faults.add("the blinking titles of levels " + listed(rules.wordLevels) + " spell " + quoted(spelled) +
               ", not the word " + quoted(word));
}

// Neighbours are entries next to each other in the list of one chapter; the last level of a
// chapter is not compared with the first of the next. The later level of the pair carries the
// fault, one for each shared form.
void checkNeighbours(const Chapter& chapter, Faults& faults) {
  for (size_t i = 1; i < chapter.levels.size(); ++i) {
    const auto before = acceptedForms(chapter.levels[i - 1]), here = acceptedForms(chapter.levels[i]);
    for (const std::string& form : here)
      if (std::ranges::find(before, form) != before.end())
        faults.add(chapter.levels[i],
                   "shares the answer " + quoted(form) + " with level " + std::to_string(chapter.number) + "_" +
                       std::to_string(chapter.levels[i - 1].number) + "; neighbours never share one");
  }
}

void checkCodeScreenTexts(const Chapter& chapter, const ChapterRules& rules, Faults& faults) {
  if (!rules.holdsCodeScreenTexts) {
    if (chapter.codeScreenTitle || chapter.standbyCodeText)
      faults.add("the code-screen title and standby text belong to chapter 1's file");
    return;
  }
  const std::string title = chapter.codeScreenTitle.value_or("");
  const std::string head = "Ç ", statement = " COMMAND STATEMENT ---------";
  // The head has 2 characters and the statement 28, so a total of 36 leaves six for the name.
  // Length and both ends are tested first, which keeps the two iterators in order; they step by
  // bytes, and "Ç" takes two.
  const bool titleFits =
      characterCount(title) == 36 && title.starts_with(head) && title.ends_with(statement) &&
      std::all_of(title.begin() + static_cast<long>(head.size()), title.end() - static_cast<long>(statement.size()),
                  [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!titleFits)
    faults.add("codeScreenTitle must be 36 characters: \"Ç\", a space, the computer's six-letter name in capitals, \"" +
               statement.substr(1) + "\"");

  const auto rows = lines(chapter.standbyCodeText.value_or(""));
  const std::string rule = "!" + std::string(35, '-') + "!";
  // True when the row is exactly as wide as the rule, has "!" at both ends and holds just these
  // words between any number of spaces. A row of spaces alone is turned down before substr, which
  // would throw for npos.
  auto framed = [](const std::string& row, const std::string& words) {
    if (row.size() != codeLineWidth || row.front() != '!' || row.back() != '!') return false;
    const std::string inner = row.substr(1, row.size() - 2);
    const size_t from = inner.find_first_not_of(' '), to = inner.find_last_not_of(' ');
    return from != std::string::npos && inner.substr(from, to - from + 1) == words;
  };
  // The row count comes first because begin() + 6 needs that many rows; the five rows from index 6
  // to 10 carry the bullets.
  const bool listing = rows.size() == 11 && std::all_of(rows.begin() + 6, rows.end(),
                                                        [](const std::string& r) { return r.starts_with("•"); });
  const bool standbyFits =
      listing && rows[0].empty() && rows[1] == rule && framed(rows[2], "System on standby.") && rows[3] == rule &&
      rows[4].empty() && rows[5].empty() && rows[6].find("program decode") != std::string::npos &&
      std::ranges::any_of(rows, [](const std::string& r) { return r.find("Code Parsed") != std::string::npos; });
  if (!standbyFits)
    faults.add(
        "standbyCodeText must be 11 lines: an empty one, \"System on standby.\" in a 37-character frame of \"!\" and "
        "dashes, two empty "
        "lines, then five bulleted lines of the \"program decode\" block around \"Code Parsed\"");
}

}  // namespace

std::vector<std::string> validateChapter(const Chapter& chapter) {
  Faults faults(chapter);
  const ChapterRules* rules = rulesFor(chapter.number);
  if (!rules) {
    faults.add("the chapter number is " + std::to_string(chapter.number) + "; chapters are 1 to 4");
    // Without rules there is nothing to compare with, so an unknown chapter number is the only
    // fault returned.
    return faults.take();
  }
  for (size_t i = 0; i < chapter.levels.size() || i < levelsPerChapter; ++i) {
    const int expected = static_cast<int>(i) + 1;
    if (i >= chapter.levels.size() || chapter.levels[i].number != expected) {
      faults.add("the levels must be listed once each, 1 to " + std::to_string(levelsPerChapter) + " in order; entry " +
                 std::to_string(expected) +
                 (i < chapter.levels.size() ? " is level " + std::to_string(chapter.levels[i].number) : " is missing"));
      // One missing or doubled level puts the later entries out of step, so only the first is
      // reported: after 1, 2, 4 the message names entry 3.
      break;
    }
  }
  checkWord(chapter, *rules, faults);
  checkCodeScreenTexts(chapter, *rules, faults);
  for (const Level& level : chapter.levels) {
    // The order check has reported such a number already, and the tables of rules have no place
    // for it.
    if (level.number < 1 || level.number > levelsPerChapter) continue;
    if (level.design.empty()) faults.add(level, "has no design note");
    checkAnswers(level, *rules, faults);
    checkHint(level, faults);
    checkPrefilled(level, faults);
    checkTitle(level, *rules, faults);
    checkCodeText(level, *rules, faults);
    checkStory(level, faults);
    checkFixedTexts(level, *rules, faults);
    checkClue(level, faults);
    auto layout = rules->layouts.find(level.number);
    // A null rule tells checkLayout that the rules name no layout part for this level.
    checkLayout(level, layout == rules->layouts.end() ? nullptr : &layout->second, faults);
  }
  checkNeighbours(chapter, faults);
  return faults.take();
}

// Expects all the chapters of the game at once, as the totals are those of the whole answer table.
// Levels without an answer, such as those with fixed forms, do not count.
std::vector<std::string> validateGame(const std::vector<Chapter>& chapters) {
  std::vector<std::string> faults;
  size_t entries = 0, words = 0, digits = 0;
  std::vector<std::pair<int, size_t>> phrases;
  for (const Chapter& chapter : chapters)
    for (const Level& level : chapter.levels) {
      if (!level.answer) continue;
      ++entries;
      std::string why;
      // An answer that fits no form is counted as a word, so the total still includes it;
      // checkEntry is where its form is reported.
      switch (answerForm(*level.answer, why).value_or(AnswerForm::word)) {
        case AnswerForm::word:
          ++words;
          break;
        case AnswerForm::digits:
          ++digits;
          break;
        case AnswerForm::phrase:
          // A phrase holds only a-z and spaces, so its size in bytes is its number of characters.
          phrases.emplace_back(wordCount(*level.answer), level.answer->size());
          break;
      }
    }
  // gamePhrases is in rising order, so sorting makes the comparison independent of which level
  // holds which phrase.
  std::ranges::sort(phrases);
  const std::vector<std::pair<int, size_t>> expected(std::begin(gamePhrases), std::end(gamePhrases));
  if (entries != gameEntries || words != gameWordEntries || digits != gameDigitEntries || phrases != expected)
    faults.push_back("the answer table holds " + std::to_string(entries) + " entries: " + std::to_string(words) +
                     " words, " + std::to_string(digits) + " numbers and " + std::to_string(phrases.size()) +
                     " phrases; it needs 76: 67 words, 7 numbers and two phrases, of 3 words (12 characters) and 4 "
                     "words (15 characters)");
  return faults;
}

}  // namespace qv::content
