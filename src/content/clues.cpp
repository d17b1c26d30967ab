// The checks that decode a level's hand-written clue and compare the result with its answer, so
// that a clue and its answer cannot drift apart.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

#include "faults.hpp"
#include "text.hpp"

namespace qv::content {
namespace {

// The check and its message both read this limit, so they cannot disagree: 17 presses pass, 18 are
// a fault.
constexpr size_t maxSequence = 17;

// "(Q)=17": a letter and its place in the alphabet; the one label without a letter gives the answer.
void letterNumbers(const Level& level, Faults& faults) {
  // Matched against the whole label, so exactly two digits are needed: "(C)=03" passes, "(C)=3"
  // does not. That also keeps the number read below at 99 or less.
  const std::regex form(R"(\(([A-Z ])\)=(\d\d))");
  std::string blankLetter;
  for (const std::string& label : level.clue.labels) {
    std::smatch m;
    if (!std::regex_match(label, m, form)) {
      faults.add(level, "the label " + quoted(label) + " is not of the form \"(X)=NN\"");
      // A malformed label is skipped, not fatal, so that one run reports the faults of all the
      // labels.
      continue;
    }
    const int place = std::stoi(m[2]);
    const char letter = m[1].str()[0];
    // The range comes first because both branches below count on a place from 1 to 26. "( )=17"
    // adds 'a' + 16 = 'q' to the blank letters; "(C)=04" is a fault, since 'C' - 'A' + 1 is 3.
    if (place < 1 || place > 26)
      faults.add(level, "the label " + quoted(label) + " names no letter: places run from 01 to 26");
    else if (letter == ' ') blankLetter += static_cast<char>('a' + place - 1);
    else if (letter - 'A' + 1 != place)
      faults.add(level, "the label " + quoted(label) + " is wrong: " + letter + " is letter " +
                            std::to_string(letter - 'A' + 1));
  }
  // Blank letters are gathered in a string so that none and two or more both fail this one test.
  // An absent answer never equals a text, so a level without one is reported too.
  if (blankLetter.size() != 1) faults.add(level, "exactly one label has a blank letter; it gives the answer");
  else if (level.answer != blankLetter)
    faults.add(level, "the blank label stands for " + quoted(blankLetter) + ", not the answer");
}

// The title, one symbol at a time through the legend.
void legend(const Level& level, Faults& faults) {
  // Keyed by code point because a symbol may take several bytes. An entry whose key is not a
  // single code point is left out, so a title that uses it is reported as having a symbol outside
  // the legend.
  std::map<char32_t, std::string> letterOf;
  for (const auto& [symbol, letter] : level.clue.legend)
    if (auto points = codePoints(symbol); points && points->size() == 1) letterOf[points->front()] = letter;
  std::string decoded;
  // An absent title gives no symbols here, which leaves the decoded text empty for the comparison
  // at the end.
  for (char32_t symbol : codePoints(level.title.value_or("")).value_or(std::vector<char32_t>{})) {
    auto found = letterOf.find(symbol);
    if (found == letterOf.end()) {
      // The symbol is named by its number in hexadecimal, at least four digits long. "U+", eight
      // digits at most and the closing zero make 11 bytes, which fit in 16.
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(symbol));
      faults.add(level, std::string("the title's symbol ") + name + " is not in the legend");
      // Stops at the first gap: comparing a half-decoded title with the answer would only add a
      // second, misleading fault.
      return;
    }
    decoded += found->second;
  }
  if (level.answer != decoded)
    faults.add(level, "the title decodes through the legend to " + quoted(decoded) + ", not the answer");
}

// "let r = w" lines of the code text, applied to the title's letters.
void definitions(const Level& level, Faults& faults) {
  const std::regex form(R"(let ([a-z]) = ([a-z]))");
  std::map<char, char> let;
  for (const std::string& row : lines(level.codeText)) {
    std::smatch m;
    // Searched, not matched whole, so a definition may stand among other code on its row. Only the
    // first one on a row counts, and a later row for the same letter replaces the earlier one.
    if (std::regex_search(row, m, form)) let[m[1].str()[0]] = m[2].str()[0];
  }
  std::string decoded;
  // Only a to z can be keys, so a space or a capital in the title ends in the fault below. With
  // "let r = w" and "let x = y", the title "rx" decodes to "wy".
  for (char c : level.title.value_or("")) {
    auto found = let.find(c);
    if (found == let.end()) {
      faults.add(level, std::string("the code text defines no letter for the title's \"") + c + "\"");
      return;
    }
    decoded += found->second;
  }
  if (level.answer != decoded)
    faults.add(level, "the code text decodes the title to " + quoted(decoded) + ", not the answer");
}

// One "[word]" in the code text, moved by the title's sign and digit.
void bracketedShift(const Level& level, Faults& faults) {
  const std::regex word(R"(\[([a-z]+)\])");
  std::vector<std::string> found;
  for (std::sregex_iterator it(level.codeText.begin(), level.codeText.end(), word), end; it != end; ++it)
    found.push_back((*it)[1]);
  const std::string title = level.title.value_or("");
  // The pattern sees only lower-case words, so the plain count of '[' is needed to catch other
  // brackets: "[abc] x[0]" has one matching word but two brackets, and fails.
  if (found.size() != 1 || std::ranges::count(level.codeText, '[') != 1) {
    faults.add(level, "the code text must hold exactly one bracketed lower-case word");
    return;
  }
  // This must come before the title is indexed below; it also turns away an empty or absent title.
  // "-3" then gives -1 * 3 = -3.
  if (!std::regex_match(title, std::regex(R"([+-][0-9])"))) {
    faults.add(level, "the title must be a sign and a digit, such as \"+1\"");
    return;
  }
  const int by = (title[0] == '-' ? -1 : 1) * (title[1] - '0');
  const std::string shifted = shiftLetters(found[0], by);
  if (level.answer != shifted)
    faults.add(level, quoted(found[0]) + " moved by " + title + " is " + quoted(shifted) + ", not the answer");
}

// The code text's quoted names, one letter of each: the one that its "stage = N" line counts to.
void stageLetters(const Level& level, Faults& faults) {
  std::smatch stage;
  // The word boundary refuses longer numbers: "stage = 12" does not match as stage 1.
  if (!std::regex_search(level.codeText, stage, std::regex(R"(stage = ([1-9])\b)"))) {
    faults.add(level, "the code text must set \"stage = N\" to one digit from 1 to 9");
    return;
  }
  // Stage 1 is index 0. The pattern excludes 0, so the subtraction cannot wrap round.
  const size_t at = static_cast<size_t>(std::stoi(stage[1])) - 1;
  const std::regex name(R"('([a-z ]+)')");
  std::string decoded;
  for (std::sregex_iterator it(level.codeText.begin(), level.codeText.end(), name), end; it != end; ++it) {
    std::string letters = (*it)[1];
    // Spaces do not count as letters: at stage 3 the name 'ab cd' gives c. The fault below quotes
    // the name from the match again, with its spaces still in it.
    std::erase(letters, ' ');
    if (at >= letters.size()) {
      faults.add(level, "the name " + quoted((*it)[1]) + " has no letter " + stage[1].str());
      return;
    }
    decoded += letters[at];
  }
  if (level.answer != decoded)
    faults.add(level, "the code text's names give " + quoted(decoded) + " at their stage letter, not the answer");
}

// The code text's numbered entries, each a letter as itself, in 8-bit binary, in Morse or as its
// place in the alphabet; decoded in order they spell the answer, once or more times over.
void notations(const Level& level, Faults& faults) {
  // Built at the first call and then kept for the levels that follow.
  static const std::map<std::string, char> morse = {
      {".-", 'a'},   {"-...", 'b'}, {"-.-.", 'c'}, {"-..", 'd'},  {".", 'e'},    {"..-.", 'f'}, {"--.", 'g'},
      {"....", 'h'}, {"..", 'i'},   {".---", 'j'}, {"-.-", 'k'},  {".-..", 'l'}, {"--", 'm'},   {"-.", 'n'},
      {"---", 'o'},  {".--.", 'p'}, {"--.-", 'q'}, {".-.", 'r'},  {"...", 's'},  {"-", 't'},    {"..-", 'u'},
      {"...-", 'v'}, {".--", 'w'},  {"-..-", 'x'}, {"-.--", 'y'}, {"--..", 'z'}};
  // Three columns: a word, one digit from 1 to 9 and the value. The digit is not used for
  // ordering; entries are read from top to bottom.
  const std::regex entry(R"(^\S+\s+[1-9]\s+(\S+)$)");
  std::string decoded;
  for (const std::string& row : lines(level.codeText)) {
    std::smatch m;
    // Rows of any other shape are passed over without a fault, so the code text may hold headings
    // and blank lines.
    if (!std::regex_match(row, m, entry)) continue;
    const std::string value = m[1];
    char letter = 0;
    // The four forms cannot be mistaken for one another: "q", "01110001", "--.-" and "17" each fit
    // one branch only, and each gives q.
    if (value.size() == 1 && value[0] >= 'a' && value[0] <= 'z') letter = value[0];
    else if (value.size() == 8 && value.find_first_not_of("01") == std::string::npos)
      letter = static_cast<char>(std::stoi(value, nullptr, 2));
    else if (auto sign = morse.find(value); sign != morse.end()) letter = sign->second;
    else if (value.size() == 2 && std::isdigit(static_cast<unsigned char>(value[0])) &&
             std::isdigit(static_cast<unsigned char>(value[1])) && std::stoi(value) >= 1 && std::stoi(value) <= 26)
      letter = static_cast<char>('a' + std::stoi(value) - 1);
    // One test serves two cases: the letter is still 0 if no form fitted, and eight binary digits
    // can give a character outside a to z, such as "01000001", a capital A.
    if (letter < 'a' || letter > 'z') {
      faults.add(level, "the entry " + quoted(value) + " is no letter in any of the four notations");
      return;
    }
    decoded += letter;
  }
  const std::string answer = level.answer.value_or("");
  // The answer is repeated until it is at least as long as the decoded text, so the two are equal
  // only for whole repeats: with "abc", "abcabc" passes and "abcab" fails. Without the test for an
  // empty answer the loop would never end.
  std::string repeated;
  while (!answer.empty() && repeated.size() < decoded.size()) repeated += answer;
  if (decoded.empty() || repeated != decoded)
    faults.add(level, "the code text's entries decode to " + quoted(decoded) + ", not the answer over and over");
}

// "N:  sign K  + D" steps of the code text: the clue's K-th letter moved D places gives the answer's N-th.
void letterSteps(const Level& level, Faults& faults) {
  const std::regex form(R"(([1-9]):\s+sign ([1-9])\s+([+-])\s*([0-9]+))");
  const std::vector<std::string>& letters = level.clue.labels;
  // Ordered by step number, so the rows may stand in any order and the word still comes out right.
  // A number used twice keeps its last row.
  std::map<int, char> decoded;
  for (const std::string& row : lines(level.codeText)) {
    std::smatch m;
    if (!std::regex_search(row, m, form)) continue;
    // "sign 2" is labels[1]; the pattern admits no sign 0. The bounds test below must stay ahead
    // of the two that index the list.
    const size_t sign = std::stoul(m[2]) - 1;
    if (sign >= letters.size() || letters[sign].size() != 1 ||
        !std::isupper(static_cast<unsigned char>(letters[sign][0]))) {
      faults.add(level, "step " + m[1].str() + " moves sign " + m[2].str() + ", which is not one capital letter");
      return;
    }
    const int by = (m[3] == "-" ? -1 : 1) * std::stoi(m[4]);
    // The capital is made lower-case before it is shifted: for "1:  sign 2  + 3" and a second
    // label "C", shiftLetters gets "c" and 3.
    decoded[std::stoi(m[1])] = shiftLetters(std::string(1, static_cast<char>(std::tolower(letters[sign][0]))), by)[0];
  }
  std::string word;
  for (const auto& [step, letter] : decoded) word += letter;
  // The keys are different and start at 1 or more, so the last one equals their count only if none
  // is missing: steps 1, 2, 4 give 4 against 3. The test for empty must come first, as an empty
  // map has no last key.
  if (decoded.empty() || decoded.rbegin()->first != static_cast<int>(decoded.size()))
    faults.add(level, "the code text must number its steps 1, 2, 3 ... in the form \"1:  sign 2  + 3\"");
  else if (level.answer != word)
    faults.add(level, "the steps move the letters to " + quoted(word) + ", not the answer");
}

// Checks the symbols and presses of any level, whatever check its clue names. A clue with neither
// list has no sequence and passes; one with only one of them goes on and is reported.
void sequence(const Level& level, Faults& faults) {
  const Clue& clue = level.clue;
  if (clue.symbols.empty() && clue.sequence.empty()) return;
  const std::set<std::string> symbols(clue.symbols.begin(), clue.symbols.end());
  // The set drops repeats, so a smaller set means a symbol was listed twice: a, b, a gives 2
  // against 3.
  if (symbols.size() < 2 || symbols.size() != clue.symbols.size())
    faults.add(level, "a sequence needs two or more different symbols");
  if (clue.sequence.empty() || clue.sequence.size() > maxSequence)
    faults.add(level, "the sequence has " + std::to_string(clue.sequence.size()) + " presses; it needs 1 to " +
                          std::to_string(maxSequence));
  for (const std::string& press : clue.sequence)
    if (!symbols.count(press))
      faults.add(level, "the sequence presses " + quoted(press) + ", which is not one of its symbols");
}

}  // namespace

// Runs the general checks first and then the one check that the clue names. Faults found early do
// not stop the later steps.
void checkClue(const Level& level, Faults& faults) {
  const Clue& clue = level.clue;
  sequence(level, faults);
  if (clue.shift && (*clue.shift < 1 || *clue.shift > 25))
    faults.add(level, "the shift is " + std::to_string(*clue.shift) + "; it must be 1 to 25");
  // The symbol is measured in characters and the letter in bytes, because only the letter is bound
  // to a to z.
  for (const auto& [symbol, letter] : clue.legend)
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z' || characterCount(symbol) != 1)
      faults.add(level, "the legend maps one symbol to one lower-case letter; " + quoted(symbol) + " = " +
                            quoted(letter) + " does not");

  // A new check needs a function of this signature and an entry here; the key is the word a level
  // writes as its clue's "check".
  static const std::map<std::string, void (*)(const Level&, Faults&)> checks{
      {"letter-numbers", letterNumbers}, {"legend", legend},
      {"definitions", definitions},      {"bracketed-shift", bracketedShift},
      {"stage-letters", stageLetters},   {"notations", notations},
      {"letter-steps", letterSteps}};
  // Naming no check is allowed, but an unknown name is a fault, so that a misspelt one does not
  // silently switch the check off.
  if (clue.check.empty()) return;
  auto check = checks.find(clue.check);
  if (check == checks.end()) faults.add(level, "there is no clue check called " + quoted(clue.check));
  else check->second(level, faults);
}

}  // namespace qv::content
