/*
 * Builds the four chapters' tables of expectations and hands them out by chapter number. They are
 * made together on the first call of rulesFor and live until the program ends, so callers may keep
 * the pointer. Chapters 3 and 4 leave codeScreens unset, which turns off the comparison of code
 * screens for them.
 */
#include "rules.hpp"

namespace qv::content {
namespace {

ChapterRules chapter1() {
  ChapterRules r;
  r.wordLength = 4;
  r.wordLevels = {13, 19, 22, 24};
  // Levels with fixed forms (11 and 14) stand here too. Over the four chapters these lists leave
  // 16 + 19 + 17 + 24 = 76 typed levels, which must equal gameEntries.
  r.levelsWithoutEntry = {1, 2, 3, 9, 11, 13, 14, 17, 25, 26};
  r.fixedForms = {{11, {FixedForms::spacedAndUnspaced, 4}}, {14, {FixedForms::numberThreeWays}}};
  r.holdsCodeScreenTexts = true;
  std::map<int, CodeScreen> screens;
  // Every level gets a value before the exceptions overwrite it: checkCodeText reads the map with
  // at(), which throws for a missing level.
  for (int level = 1; level <= levelsPerChapter; ++level) screens[level] = CodeScreen::none;
  for (int level : {19, 22, 23, 24, 25}) screens[level] = CodeScreen::standby;
  for (int level : {18, 21}) screens[level] = CodeScreen::own;
  r.codeScreens = screens;
  r.ownTextLines = {{18, 22}, {21, 25}};
  r.fixedTexts = {{1, {{"header", 17}, {"question", 20}, {"caption", 20}}}};
  // The card has four sums, the wall five instruments, and the board a chalk letter for each of its 17 markers.
  r.layouts = {{5, {LayoutPart::card, 4}},   {8, {LayoutPart::chart}},     {13, {LayoutPart::rings}},
               {17, {LayoutPart::zones, 5}}, {18, {LayoutPart::aside}},    {21, {LayoutPart::plan}},
               {22, {LayoutPart::grille}},   {24, {LayoutPart::field, 17}}};
  return r;
}

ChapterRules chapter2() {
  ChapterRules r;
  r.wordLength = 7;
  r.wordLevels = {12, 13, 17, 18, 20, 23, 25};
  r.levelsWithoutEntry = {1, 2, 9, 10, 12, 21, 26};
  r.fixedForms = {{21, {FixedForms::spacedAndUnspaced, 2}}};
  std::map<int, CodeScreen> screens;
  for (int level = 1; level <= levelsPerChapter; ++level) screens[level] = CodeScreen::none;
  for (int level : {1, 2, 3, 4, 12, 13, 14, 16, 17, 22}) screens[level] = CodeScreen::standby;
  for (int level : {6, 7, 15, 18, 20, 21}) screens[level] = CodeScreen::own;
  r.codeScreens = screens;
  // Levels 6 and 7 have own texts without a count here, so their number of lines is bound only by
  // maxCodeLines.
  r.ownTextLines = {{15, 24}, {18, 23}, {20, 12}, {21, 24}};
  r.layouts = {{4, {LayoutPart::field, 19}}};  // the star plate's markers
  return r;
}

ChapterRules chapter3() {
  ChapterRules r;
  r.wordLength = 7;
  r.wordLevels = {1, 6, 8, 9, 10, 17, 21};
  r.levelsWithoutEntry = {1, 3, 5, 7, 8, 14, 18, 21, 26};
  return r;
}

ChapterRules chapter4() {
  ChapterRules r;
  r.wordLength = 8;
  r.wordLevels = {5, 6, 12, 14, 18, 20, 21, 25};
  r.levelsWithoutEntry = {2, 26};
  return r;
}

}  // namespace

const ChapterRules* rulesFor(int chapter) {
  static const ChapterRules all[] = {chapter1(), chapter2(), chapter3(), chapter4()};
  if (chapter < 1 || chapter > 4) return nullptr;
  return &all[chapter - 1];
}

}  // namespace qv::content
