#pragma once
// What the HUD and the levels expect of each chapter's content: which levels are typed, which
// titles spell the chapter's word, which levels carry fixed accepted forms or a code screen.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chapter.hpp"

namespace qv::content {

inline constexpr int levelsPerChapter = 26;
inline constexpr size_t maxAnswerLength = 20;  // the answer bar's limit
inline constexpr size_t maxWordLetters = 17;
inline constexpr size_t maxDigits = 4;
inline constexpr size_t codeLineWidth = 37;  // the code screen's title is 36 characters, its emblem two cells
inline constexpr size_t maxCodeLines = 32;   // what fits above the dash rows at size 8

// The accepted forms of the levels that the answer check treats apart.
enum class FixedForms {
  spacedAndUnspaced,  // a phrase of `words` words, then the same without its spaces
  numberThreeWays,    // a number as digits, as a Roman numeral and as an English word
};
struct FixedFormsRule {
  FixedForms kind;
  int words = 0;
};

// The part of a level's layout that its puzzle and pictures are built from (Layout's members),
// and, where the pictures are drawn for a fixed number of them, how many places it holds.
enum class LayoutPart { aside, card, chart, rings, zones, plan, grille, field };
struct LayoutRule {
  LayoutPart part;
  size_t places = 0;  // 0: as many as the content gives
};

// The least screen, in points: every screen shows at least this much round its middle.
inline constexpr double leastScreenWidth = 320, leastScreenHeight = 480;

struct ChapterRules {
  size_t wordLength = 0;
  std::vector<int> wordLevels;          // their titles are the word's letters, in this order
  std::vector<int> levelsWithoutEntry;  // no answer table entry: won in the scene, checked apart, or an end
  std::map<int, FixedFormsRule> fixedForms;
  bool holdsCodeScreenTexts = false;  // the file that defines the code-screen title and standby text
  // Where known: the code screen each level has, and the line count of an own text.
  std::optional<std::map<int, CodeScreen>> codeScreens;
  std::map<int, size_t> ownTextLines;
  // Fixed lines a level draws, by clue text name, with their lengths in characters.
  std::map<int, std::map<std::string, size_t>> fixedTexts;
  // The levels that read a part of their layout; no other level has one.
  std::map<int, LayoutRule> layouts;
};

// The rules of chapter 1 to 4; none for any other number.
const ChapterRules* rulesFor(int chapter);

// The answer table's entries over the whole game.
inline constexpr size_t gameEntries = 76;
inline constexpr size_t gameWordEntries = 67;
inline constexpr size_t gameDigitEntries = 7;
// Its two phrases, as (words, characters).
inline constexpr std::pair<int, size_t> gamePhrases[] = {{3, 12}, {4, 15}};

}  // namespace qv::content
