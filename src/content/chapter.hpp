#pragma once
// The typed form of one content file, content/chapter<N>.toml: per level its title, answers,
// hint, code-screen text, and the clue data and layout that the level and its pictures are built from.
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

// A place from the screen's middle in points, x to the right and y down; or a size, across and down.
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Where a level's puzzle and its pictures put things: the level lays its puzzle out from these
// numbers and the picture builder draws to them, so the two cannot drift apart. Each part belongs
// to the one kind of level that reads it.
struct Layout {
  // The card of sums: its picture's size, and each ring's place from the card's middle.
  struct Card {
    Point size;
    std::vector<Point> rings;
  };

  // A star chart: its picture's size and middle, and the stars it marks, in the order they are
  // marked, each with where its label stands beside it, if it has one.
  enum class Label { none, right, left, below };
  struct StarMark {
    Point at;
    Label label = Label::none;
  };
  struct Chart {
    Point size, centre;
    std::vector<StarMark> marks;
  };

  // A ring of bands, innermost first. A band's size is in its picture's own units: the outermost
  // band is `side` points across and sets the scale. It starts `start` eighths of a turn round.
  struct Band {
    double size = 0;
    int start = 0;
  };
  struct Rings {
    Point centre;
    double side = 0;
    std::vector<Band> bands;
  };

  // A hidden tap zone, and so the instrument that the picture draws over it.
  struct Zone {
    Point at, size;
  };

  // The site plan: where the building bays and the lengths of cable come to rest, and their pictures' sizes.
  struct Plan {
    Point bay, cable;
    std::vector<Point> bays, cables;
  };

  // A grille: the card's size and the place where it catches.
  struct Grille {
    Point size, snap;
  };

  // A marker field: each marker at its place, turned clockwise by `turn` degrees. A ring swings
  // `ringTravel` points from its place and back: to the right when unturned, else down.
  enum class MarkerKind { dot, ring, arrow, triangle };
  struct Marker {
    MarkerKind kind = MarkerKind::dot;
    Point at;
    double turn = 0;
  };
  // Where the picture behind the field leaves less height than its table spans, the field
  // stands squeezed: each marker's height `squeeze` times as far from `squeezeAbout` as its
  // table gives it. A squeeze keeps every straight line through markers straight.
  struct Field {
    double ringTravel = 0;
    std::vector<Marker> markers;
    double squeeze = 1, squeezeAbout = 0;
    Point placeOf(const Marker& m) const { return {m.at.x, squeezeAbout + squeeze * (m.at.y - squeezeAbout)}; }
  };

  std::optional<double> aside;  // the background stands this far right of the middle (left when negative)
  std::optional<Card> card;
  std::optional<Chart> chart;
  std::optional<Rings> rings;
  std::vector<Zone> zones;
  std::optional<Plan> plan;
  std::optional<Grille> grille;
  std::optional<Field> field;
};

struct Level {
  int number = 0;
  std::optional<std::string> title;   // none: the previous title stays
  bool blinks = false;                // the title is a letter of the chapter's word
  std::optional<std::string> answer;  // the answer table's entry
  std::vector<std::string> forms;     // the fixed accepted forms of a level checked apart
  std::vector<std::string> spelled;   // the entry written out as a player may type it, taken as well
  std::string hint;
  CodeScreen codeScreen = CodeScreen::none;
  std::string codeText;                        // the body of an own code screen
  std::string story;                           // the letter of a chapter's end
  std::string design;                          // the puzzle's note, never shown
  std::optional<std::string> prefilledAnswer;  // written into the answer bar until the first keyboard
  Clue clue;
  Layout layout;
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
