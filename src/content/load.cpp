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
  explicit Reader(std::string source) : source_(std::move(source)) {}

  void fault(const std::string& where, const std::string& what) {
    faults_.push_back(source_ + (where.empty() ? "" : ", " + where) + ": " + what);
  }

  // Faults for the keys of `table` that are not `known`.
  void onlyKnown(const toml::table& table, std::initializer_list<std::string_view> known, const std::string& where) {
    const std::set<std::string_view> allowed(known);
    for (const auto& [key, node] : table)
      if (!allowed.count(key.str())) fault(where, "unknown key \"" + std::string(key.str()) + "\"");
  }

  template <typename T>
  std::optional<T> value(const toml::table& table, std::string_view key, const std::string& where, const char* kind) {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    if (auto v = node->value_exact<T>()) return *v;
    fault(where, "\"" + std::string(key) + "\" must be " + kind);
    return std::nullopt;
  }
  std::optional<std::string> text(const toml::table& t, std::string_view key, const std::string& where) {
    return value<std::string>(t, key, where, "a text");
  }
  std::optional<int> integer(const toml::table& t, std::string_view key, const std::string& where) {
    auto v = value<int64_t>(t, key, where, "a whole number");
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
  }

  std::vector<std::string> texts(const toml::table& table, std::string_view key, const std::string& where) {
    std::vector<std::string> out;
    const toml::node* node = table.get(key);
    if (!node) return out;
    const toml::array* array = node->as_array();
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
    for (const char* name : {"header", "question", "caption"})
      if (auto s = text(table, name, where)) c.texts[name] = *s;
    c.symbols = texts(table, "symbols", where);
    c.sequence = texts(table, "sequence", where);
    c.labels = texts(table, "labels", where);
    c.shift = integer(table, "shift", where);
    c.check = text(table, "check", where).value_or("");
    if (const toml::node* node = table.get("legend")) {
      if (const toml::table* legend = node->as_table()) {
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

  std::optional<Level> level(const toml::table& table, size_t index) {
    auto number = integer(table, "level", "level entry " + std::to_string(index + 1));
    if (!number) {
      if (!table.contains("level")) fault("level entry " + std::to_string(index + 1), "has no \"level\" number");
      return std::nullopt;
    }
    const std::string where = "level " + std::to_string(chapter_) + "_" + std::to_string(*number);
    onlyKnown(
        table,
        {"level", "title", "blinks", "answer", "forms", "hint", "codeScreen", "codeText", "story", "design", "clue"},
        where);
    Level l;
    l.number = *number;
    l.title = text(table, "title", where);
    l.blinks = value<bool>(table, "blinks", where, "true or false").value_or(false);
    l.answer = text(table, "answer", where);
    l.forms = texts(table, "forms", where);
    l.hint = text(table, "hint", where).value_or("");
    l.codeText = text(table, "codeText", where).value_or("");
    l.story = text(table, "story", where).value_or("");
    l.design = text(table, "design", where).value_or("");
    if (auto screen = text(table, "codeScreen", where)) {
      if (*screen == "standby") l.codeScreen = CodeScreen::standby;
      else if (*screen == "own") l.codeScreen = CodeScreen::own;
      else fault(where, "\"codeScreen\" must be \"standby\" or \"own\", not \"" + *screen + "\"");
    }
    if (const toml::node* node = table.get("clue")) {
      if (const toml::table* clueTable = node->as_table()) l.clue = clue(*clueTable, where + ", clue");
      else fault(where, "\"clue\" must be a table");
    }
    return l;
  }

  std::optional<Chapter> chapter(const toml::table& root) {
    onlyKnown(root, {"chapter", "word", "letterShift", "codeScreenTitle", "standbyCodeText", "level"}, "");
    auto number = integer(root, "chapter", "");
    if (!number) {
      if (!root.contains("chapter")) fault("", "has no \"chapter\" number");
      return std::nullopt;
    }
    chapter_ = *number;
    Chapter c;
    c.source = source_;
    c.number = *number;
    c.word = text(root, "word", "").value_or("");
    c.letterShift = integer(root, "letterShift", "").value_or(0);
    c.codeScreenTitle = text(root, "codeScreenTitle", "");
    c.standbyCodeText = text(root, "standbyCodeText", "");
    const toml::array* levels = root.get_as<toml::array>("level");
    if (!levels) {
      fault("", "has no [[level]] entries");
      return c;
    }
    for (size_t i = 0; i < levels->size(); ++i) {
      if (const toml::table* t = levels->get(i)->as_table()) {
        if (auto l = level(*t, i)) c.levels.push_back(std::move(*l));
      } else {
        fault("", "\"level\" must be a list of tables, [[level]]");
      }
    }
    return c;
  }

  std::vector<std::string> takeFaults() { return std::move(faults_); }

 private:
  std::string source_;
  int chapter_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace

Loaded parseChapter(std::string_view text, const std::string& source) {
  toml::table root;
  try {
    root = toml::parse(text, source);
  } catch (const toml::parse_error& e) {
    return {std::nullopt,
            {source + ", line " + std::to_string(e.source().begin.line) + ": " + std::string(e.description())}};
  }
  Reader reader(source);
  Loaded out;
  out.chapter = reader.chapter(root);
  out.faults = reader.takeFaults();
  return out;
}

Loaded loadChapter(const std::filesystem::path& file, const std::string& source) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, {source + ": cannot be opened"}};
  std::ostringstream text;
  text << in.rdbuf();
  Loaded loaded = parseChapter(text.str(), source);
  if (loaded.chapter) {
    for (std::string& fault : validateChapter(*loaded.chapter)) loaded.faults.push_back(std::move(fault));
  }
  return loaded;
}

}  // namespace qv::content
