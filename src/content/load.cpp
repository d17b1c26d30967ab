/*
 * Turns a chapter's TOML text into a Chapter and gathers faults along the way instead of stopping
 * at the first wrong key or type. loadChapter reads the file and passes its text to parseChapter,
 * which has toml++ parse it and gives the root table to a Reader. The Reader descends from chapter
 * to level to clue and layout, with small typed getters that all report into one list. A syntax
 * error or a missing chapter number yields no chapter; most other mistakes leave a default in the
 * field. A returned chapter may therefore still come with faults, and callers need to look at
 * both.
 */
#include "load.hpp"

#include <toml++/toml.h>

#include <fstream>
#include <set>
#include <sstream>

#include "validate.hpp"

namespace qv::content {
namespace {

// Turns toml++ nodes into typed fields, noting every key it does not know and every wrong type.
class Reader {
 public:
  // The source is only a name for messages. A Reader keeps the chapter's number and its faults as
  // it goes, so each chapter needs a new one.
  explicit Reader(std::string source) : source_(std::move(source)) {}

  // An empty `where` means the top level of the file, which gives "<source>: ..."; otherwise it is
  // "<source>, level 1_2: ...", the same form that Faults produces.
  void fault(const std::string& where, const std::string& what) {
    faults_.push_back(source_ + (where.empty() ? "" : ", " + where) + ": " + what);
  }

  // Faults for the keys of `table` that are not `known`.
  void onlyKnown(const toml::table& table, std::initializer_list<std::string_view> known, const std::string& where) {
    const std::set<std::string_view> allowed(known);
    // Without this a misspelt optional key would look just like an absent one and be lost. It only
    // reports; the known keys are still read.
    for (const auto& [key, node] : table)
      if (!allowed.count(key.str())) fault(where, "unknown key \"" + std::string(key.str()) + "\"");
  }

  template <typename T>
  std::optional<T> value(const toml::table& table, std::string_view key, const std::string& where, const char* kind) {
    // An absent key and a wrong type both return nothing, but only the wrong type is a fault. A
    // key that must be there therefore needs a call to needs() or a test of its own.
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    // The exact form does not convert: 3.0 is refused as a whole number, and 1 as true or false.
    if (auto v = node->value_exact<T>()) return *v;
    fault(where, "\"" + std::string(key) + "\" must be " + kind);
    return std::nullopt;
  }
  std::optional<std::string> text(const toml::table& t, std::string_view key, const std::string& where) {
    return value<std::string>(t, key, where, "a text");
  }
  std::optional<int> integer(const toml::table& t, std::string_view key, const std::string& where) {
    // toml++ holds whole numbers as int64_t, so the exact lookup has to ask for that type and not
    // for int.
    auto v = value<int64_t>(t, key, where, "a whole number");
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
  }

  // An absent key gives an empty list and no fault. In a mixed list the texts are kept, the rest
  // dropped, and one fault covers the whole list.
  std::vector<std::string> texts(const toml::table& table, std::string_view key, const std::string& where) {
    std::vector<std::string> out;
    const toml::node* node = table.get(key);
    if (!node) return out;
    const toml::array* array = node->as_array();
    // Starts out false for a value that is no list at all, so the same message serves both
    // mistakes.
    bool allTexts = array != nullptr;
    if (array) {
      for (const toml::node& item : *array) {
        if (auto s = item.value_exact<std::string>()) out.push_back(*s);
        else allTexts = false;
      }
    }
    if (!allTexts) fault(where, "\"" + std::string(key) + "\" must be a list of texts");
    return out;
  }

  Clue clue(const toml::table& table, const std::string& where) {
    onlyKnown(table, {"header", "question", "caption", "symbols", "sequence", "labels", "legend", "shift", "check"},
              where);
    Clue c;
    // Only texts that are present get an entry, so a missing caption can be told from an empty
    // one.
    for (const char* name : {"header", "question", "caption"})
      if (auto s = text(table, name, where)) c.texts[name] = *s;
    c.symbols = texts(table, "symbols", where);
    c.sequence = texts(table, "sequence", where);
    c.labels = texts(table, "labels", where);
    c.shift = integer(table, "shift", where);
    // An absent check becomes "", which checkClue takes to mean that no check was named.
    c.check = text(table, "check", where).value_or("");
    if (const toml::node* node = table.get("legend")) {
      if (const toml::table* legend = node->as_table()) {
        // Only the type is tested here; that a symbol and its letter are one character each is
        // left to checkClue.
        for (const auto& [symbol, letter] : *legend) {
          if (auto s = letter.value_exact<std::string>()) c.legend[std::string(symbol.str())] = *s;
          else fault(where, "the legend's letter for \"" + std::string(symbol.str()) + "\" must be a text");
        }
      } else {
        fault(where, "\"legend\" must be a table of symbol = letter");
      }
    }
    return c;
  }

  // --- the layout: numbers and places, each part a table of its own --------------------------

  static std::optional<double> numberOf(const toml::node* node) {
    // Whole numbers are accepted beside fractions, so [120, 80.5] is a valid pair. The type test
    // comes first, so that a text or a true/false is not converted.
    if (node && (node->is_integer() || node->is_floating_point())) return node->value<double>();
    return std::nullopt;
  }
  static std::optional<Point> pointOf(const toml::node* node) {
    // Takes a null node, and gives nothing unless there are exactly two numbers. It reports no
    // fault itself, because only the callers know the key and whether one place or a list was
    // wanted.
    const toml::array* pair = node ? node->as_array() : nullptr;
    if (!pair || pair->size() != 2) return std::nullopt;
    auto x = numberOf(pair->get(0)), y = numberOf(pair->get(1));
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
  }

  // A fault for each of `keys` that `table` lacks.
  void needs(const toml::table& table, std::initializer_list<std::string_view> keys, const std::string& where) {
    // Fills the gap left by the getters, which are silent about absent keys. A key that is present
    // with a wrong type passes here and is reported by its getter, so each mistake is named once.
    for (std::string_view key : keys)
      if (!table.contains(key)) fault(where, "has no \"" + std::string(key) + "\"");
  }

  std::optional<double> number(const toml::table& table, std::string_view key, const std::string& where) {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    if (auto n = numberOf(node)) return n;
    fault(where, "\"" + std::string(key) + "\" must be a number");
    return std::nullopt;
  }
  // Falls back to a default Point whether the key is absent or wrong, so that the rest of the
  // table is still read and checked in the same run.
  Point point(const toml::table& table, std::string_view key, const std::string& where) {
    const toml::node* node = table.get(key);
    if (!node) return {};
    if (auto p = pointOf(node)) return *p;
    fault(where, "\"" + std::string(key) + "\" must be two numbers, [x, y]");
    return {};
  }
  // Works as texts() does: good places are kept, and one fault stands for all the bad ones.
  std::vector<Point> points(const toml::table& table, std::string_view key, const std::string& where) {
    std::vector<Point> out;
    const toml::node* node = table.get(key);
    if (!node) return out;
    const toml::array* array = node->as_array();
    bool allPoints = array != nullptr;
    if (array) {
      for (const toml::node& item : *array) {
        if (auto p = pointOf(&item)) out.push_back(*p);
        else allPoints = false;
      }
    }
    if (!allPoints) fault(where, "\"" + std::string(key) + "\" must be a list of [x, y] places");
    return out;
  }
  // The tables of a list such as `marks = [{ at = [1, 2] }, ...]`.
  std::vector<const toml::table*> tables(const toml::table& table, std::string_view key, const std::string& where) {
    // These point into the parsed document and do not own it. They hold only while the root table
    // in parseChapter lives, so nothing in the result may keep them.
    std::vector<const toml::table*> out;
    const toml::node* node = table.get(key);
    if (!node) return out;
    const toml::array* array = node->as_array();
    bool allTables = array != nullptr;
    if (array) {
      for (const toml::node& item : *array) {
        if (const toml::table* t = item.as_table()) out.push_back(t);
        else allTables = false;
      }
    }
    if (!allTables) fault(where, "\"" + std::string(key) + "\" must be a list of tables");
    return out;
  }
  // Null means there is nothing to read, whether the part is absent or of the wrong type; the
  // second has been reported by then. Callers just skip the part.
  const toml::table* part(const toml::table& layout, std::string_view key, const std::string& where) {
    const toml::node* node = layout.get(key);
    if (!node) return nullptr;
    if (const toml::table* t = node->as_table()) return t;
    fault(where, "\"" + std::string(key) + "\" must be a table");
    return nullptr;
  }

  Layout::Chart chart(const toml::table& table, const std::string& where) {
    onlyKnown(table, {"size", "centre", "marks"}, where);
    // Each table is handled the same way: unknown keys, then missing ones, then the values. A new
    // key must be added to the known list, or files that use it are faulted.
    needs(table, {"size", "centre", "marks"}, where);
    Layout::Chart c{point(table, "size", where), point(table, "centre", where), {}};
    const auto marks = tables(table, "marks", where);
    for (size_t i = 0; i < marks.size(); ++i) {
      // Each level of nesting extends the place, so a message can read "level 1_3, layout.chart,
      // mark 2".
      const std::string at = where + ", mark " + std::to_string(i + 1);
      onlyKnown(*marks[i], {"at", "label"}, at);
      needs(*marks[i], {"at"}, at);
      Layout::StarMark mark{point(*marks[i], "at", at)};
      // Without a label the mark keeps the default of its type. An unknown word is reported and
      // leaves that default too.
      if (auto label = text(*marks[i], "label", at)) {
        if (*label == "right") mark.label = Layout::Label::right;
        else if (*label == "left") mark.label = Layout::Label::left;
        else if (*label == "below") mark.label = Layout::Label::below;
        else fault(at, "\"label\" must be \"right\", \"left\" or \"below\", not \"" + *label + "\"");
      }
      c.marks.push_back(mark);
    }
    return c;
  }

  Layout::Rings rings(const toml::table& table, const std::string& where) {
    onlyKnown(table, {"centre", "side", "bands"}, where);
    needs(table, {"centre", "side", "bands"}, where);
    Layout::Rings r{point(table, "centre", where), number(table, "side", where).value_or(0), {}};
    const auto bands = tables(table, "bands", where);
    for (size_t i = 0; i < bands.size(); ++i) {
      const std::string at = where + ", band " + std::to_string(i + 1);
      onlyKnown(*bands[i], {"size", "start"}, at);
      needs(*bands[i], {"size", "start"}, at);
      // The zeros stand in for values already reported as missing or wrong. The band is added all
      // the same, so the ones after it keep their numbers in later messages.
      r.bands.push_back({number(*bands[i], "size", at).value_or(0), integer(*bands[i], "start", at).value_or(0)});
    }
    return r;
  }

  Layout::Field field(const toml::table& table, const std::string& where) {
    onlyKnown(table, {"ringTravel", "markers", "squeeze", "squeezeAbout"}, where);
    // The two squeeze keys are optional and so not listed here; their defaults, 1 and 0, are
    // filled in below.
    needs(table, {"ringTravel", "markers"}, where);
    Layout::Field f{number(table, "ringTravel", where).value_or(0), {}};
    f.squeeze = number(table, "squeeze", where).value_or(1);
    f.squeezeAbout = number(table, "squeezeAbout", where).value_or(0);
    const auto markers = tables(table, "markers", where);
    for (size_t i = 0; i < markers.size(); ++i) {
      const std::string at = where + ", marker " + std::to_string(i + 1);
      onlyKnown(*markers[i], {"kind", "at", "turn"}, at);
      needs(*markers[i], {"kind", "at"}, at);
      // Turn is optional as well; its default of 0 is what checkField treats as a swing along x.
      Layout::Marker m{.at = point(*markers[i], "at", at), .turn = number(*markers[i], "turn", at).value_or(0)};
      // An absent or unknown kind leaves the marker's default kind, and the marker is still added.
      if (auto kind = text(*markers[i], "kind", at)) {
        if (*kind == "dot") m.kind = Layout::MarkerKind::dot;
        else if (*kind == "ring") m.kind = Layout::MarkerKind::ring;
        else if (*kind == "arrow") m.kind = Layout::MarkerKind::arrow;
        else if (*kind == "triangle") m.kind = Layout::MarkerKind::triangle;
        else fault(at, "\"kind\" must be \"dot\", \"ring\", \"arrow\" or \"triangle\", not \"" + *kind + "\"");
      }
      f.markers.push_back(m);
    }
    return f;
  }

  // Reads whichever parts are present, even several at once. Whether a level may have them is not
  // decided here but in checkLayout.
  Layout layout(const toml::table& table, const std::string& where) {
    onlyKnown(table, {"aside", "card", "chart", "rings", "zones", "plan", "grille", "field"}, where);
    Layout l;
    // The one part that is a bare number and not a table, so it needs no call to part().
    l.aside = number(table, "aside", where);
    if (const toml::table* t = part(table, "card", where)) {
      const std::string at = where + ".card";
      onlyKnown(*t, {"size", "rings"}, at);
      needs(*t, {"size", "rings"}, at);
      l.card = Layout::Card{point(*t, "size", at), points(*t, "rings", at)};
    }
    if (const toml::table* t = part(table, "chart", where)) l.chart = chart(*t, where + ".chart");
    if (const toml::table* t = part(table, "rings", where)) l.rings = rings(*t, where + ".rings");
    // Zones are a list straight under the layout, so their place is written ", zone 1" and not
    // ".zones".
    const auto zones = tables(table, "zones", where);
    for (size_t i = 0; i < zones.size(); ++i) {
      const std::string at = where + ", zone " + std::to_string(i + 1);
      onlyKnown(*zones[i], {"at", "size"}, at);
      needs(*zones[i], {"at", "size"}, at);
      l.zones.push_back({point(*zones[i], "at", at), point(*zones[i], "size", at)});
    }
    if (const toml::table* t = part(table, "plan", where)) {
      const std::string at = where + ".plan";
      onlyKnown(*t, {"bay", "bays", "cable", "cables"}, at);
      needs(*t, {"bay", "bays", "cable", "cables"}, at);
      // The values are given by position, and the order here is bay, cable, bays, cables, unlike
      // the key lists above. Neighbours have the same type, so a swap would compile and go
      // unnoticed.
      l.plan =
          Layout::Plan{point(*t, "bay", at), point(*t, "cable", at), points(*t, "bays", at), points(*t, "cables", at)};
    }
    if (const toml::table* t = part(table, "grille", where)) {
      const std::string at = where + ".grille";
      onlyKnown(*t, {"size", "snap"}, at);
      needs(*t, {"size", "snap"}, at);
      // Size and snap are both points given by position, so here too a swap would compile.
      l.grille = Layout::Grille{point(*t, "size", at), point(*t, "snap", at)};
    }
    if (const toml::table* t = part(table, "field", where)) l.field = field(*t, where + ".field");
    return l;
  }

  std::optional<Level> level(const toml::table& table, size_t index) {
    // With no number yet, the entry is named by its position: index 2 is "level entry 3".
    auto number = integer(table, "level", "level entry " + std::to_string(index + 1));
    if (!number) {
      // integer() has already reported a number of the wrong type, so only an absent key needs a
      // message here. Either way the level is dropped, because its faults could not be named by
      // number.
      if (!table.contains("level")) fault("level entry " + std::to_string(index + 1), "has no \"level\" number");
      return std::nullopt;
    }
    // Uses chapter_, so chapter() has to set it before it reads any level. Chapter 2 and level 5
    // give "level 2_5".
    const std::string where = "level " + std::to_string(chapter_) + "_" + std::to_string(*number);
    onlyKnown(table,
              {"level", "title", "blinks", "answer", "forms", "spelled", "hint", "codeScreen", "codeText", "story",
               "design", "prefilledAnswer", "clue", "layout"},
              where);
    Level l;
    l.number = *number;
    // Title, answer and prefilledAnswer stay optional, so absent differs from empty. Hint,
    // codeText, story and design become "" when absent.
    l.title = text(table, "title", where);
    l.blinks = value<bool>(table, "blinks", where, "true or false").value_or(false);
    l.answer = text(table, "answer", where);
    l.forms = texts(table, "forms", where);
    l.spelled = texts(table, "spelled", where);
    l.hint = text(table, "hint", where).value_or("");
    l.codeText = text(table, "codeText", where).value_or("");
    l.story = text(table, "story", where).value_or("");
    l.design = text(table, "design", where).value_or("");
    l.prefilledAnswer = text(table, "prefilledAnswer", where);
    // An absent key leaves the level's default screen without a fault; an unknown word leaves it
    // as well, but is reported.
    if (auto screen = text(table, "codeScreen", where)) {
      if (*screen == "standby") l.codeScreen = CodeScreen::standby;
      else if (*screen == "own") l.codeScreen = CodeScreen::own;
      else fault(where, "\"codeScreen\" must be \"standby\" or \"own\", not \"" + *screen + "\"");
    }
    if (const toml::node* node = table.get("clue")) {
      if (const toml::table* clueTable = node->as_table()) l.clue = clue(*clueTable, where + ", clue");
      else fault(where, "\"clue\" must be a table");
    }
    if (const toml::node* node = table.get("layout")) {
      if (const toml::table* layoutTable = node->as_table()) l.layout = layout(*layoutTable, where + ", layout");
      else fault(where, "\"layout\" must be a table");
    }
    return l;
  }

  // Returns nothing only if the chapter number cannot be read; later faults still give a chapter,
  // with what could be read.
  std::optional<Chapter> chapter(const toml::table& root) {
    onlyKnown(root, {"chapter", "word", "letterShift", "codeScreenTitle", "standbyCodeText", "level"}, "");
    auto number = integer(root, "chapter", "");
    if (!number) {
      if (!root.contains("chapter")) fault("", "has no \"chapter\" number");
      return std::nullopt;
    }
    // Must be set before the loop below, because level() builds its messages from it.
    chapter_ = *number;
    Chapter c;
    // The name goes into the chapter as well, since Faults starts its messages with it.
    c.source = source_;
    c.number = *number;
    c.word = text(root, "word", "").value_or("");
    c.letterShift = integer(root, "letterShift", "").value_or(0);
    c.codeScreenTitle = text(root, "codeScreenTitle", "");
    c.standbyCodeText = text(root, "standbyCodeText", "");
    // Null both for a missing key and for one that is no list, such as a single [level] table, so
    // one message covers the two cases. The chapter comes back without levels.
    const toml::array* levels = root.get_as<toml::array>("level");
    if (!levels) {
      fault("", "has no [[level]] entries");
      return c;
    }
    for (size_t i = 0; i < levels->size(); ++i) {
      if (const toml::table* t = levels->get(i)->as_table()) {
        // A level without a usable number is left out, so the chapter can hold fewer levels than
        // the file has entries.
        if (auto l = level(*t, i)) c.levels.push_back(std::move(*l));
      } else {
        fault("", "\"level\" must be a list of tables, [[level]]");
      }
    }
    return c;
  }

  // Moves the list out, so it is called once, after all the reading is done.
  std::vector<std::string> takeFaults() { return std::move(faults_); }

 private:
  std::string source_;
  // 0 until chapter() has read the number; level() needs it to name its level.
  int chapter_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace

// Works on text alone and does not call validateChapter; loadChapter adds that step.
Loaded parseChapter(std::string_view text, const std::string& source) {
  toml::table root;
  try {
    root = toml::parse(text, source);
  } catch (const toml::parse_error& e) {
    // The parser stops at the first syntax error, so this is the only fault returned, with its
    // line and no chapter.
    return {std::nullopt,
            {source + ", line " + std::to_string(e.source().begin.line) + ": " + std::string(e.description())}};
  }
  Reader reader(source);
  Loaded out;
  out.chapter = reader.chapter(root);
  // Taken after chapter() has run, because that call is what fills the list.
  out.faults = reader.takeFaults();
  return out;
}

Loaded loadChapter(const std::filesystem::path& file, const std::string& source) {
  // `file` is what gets opened, `source` only what messages show. Binary mode passes the bytes on
  // unchanged, without translating line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, {source + ": cannot be opened"}};
  std::ostringstream text;
  text << in.rdbuf();
  Loaded loaded = parseChapter(text.str(), source);
  // Validation needs a chapter, but not one free of faults: fields that failed to read are
  // validated with their defaults. What it finds is listed after the reading faults.
  if (loaded.chapter) {
    for (std::string& fault : validateChapter(*loaded.chapter)) loaded.faults.push_back(std::move(fault));
  }
  return loaded;
}

}  // namespace qv::content
