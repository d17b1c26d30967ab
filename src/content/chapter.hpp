#pragma once
// The typed form of one content file, content/chapter<N>.toml: per level its title, answers,
// hint, code-screen text and the clue data that the level and its pictures are built from.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::content {

enum class CodeScreen { none, standby, own };

// What a level's pictures and puzzle are computed from, where the answer alone is not enough.
struct Clue {
  std::map<std::string, std::string> texts;   // fixed lines the level draws: "header", "question", "caption"
  std::vector<std::string> symbols;           // the symbols of a sequence lock ...
  std::vector<std::string> sequence;          // ... and the presses that open it
  std::vector<std::string> labels;            // labels shown one after another, such as star labels
  std::map<std::string, std::string> legend;  // a symbol of the title -> the letter it stands for
  std::optional<int> shift;                   // the key of a letter shift applied to the answer
  std::string check;                          // which decoding proves that the clue gives the answer
};

struct Level {
  int number = 0;
  std::optional<std::string> title;   // none: the previous title stays
  bool blinks = false;                // the title is a letter of the chapter's word
  std::optional<std::string> answer;  // the answer table's entry
  std::vector<std::string> forms;     // the fixed accepted forms of a level checked apart
  std::string hint;
  CodeScreen codeScreen = CodeScreen::none;
  std::string codeText;  // the body of an own code screen
  std::string story;     // the letter of a chapter's end
  std::string design;    // the puzzle's note, never shown
  Clue clue;
};

// Every text that solves the level when typed, in lower case; empty for a level won in its scene.
std::vector<std::string> acceptedForms(const Level& level);

struct Chapter {
  std::string source;  // the file it was read from, for messages
  int number = 0;
  std::string word;     // spelled by the blinking one-letter titles
  int letterShift = 0;  // the blinking letters are the word's letters moved this far forward
  std::optional<std::string> codeScreenTitle;
  std::optional<std::string> standbyCodeText;
  std::vector<Level> levels;

  const Level* level(int number) const;
};

// Every chapter the game has read, by number.
struct Library {
  std::map<int, Chapter> chapters;

  const Chapter* chapter(int number) const;
  const Level* level(int chapter, int number) const;
};

}  // namespace qv::content
