#pragma once
// Collects fault messages in the one form every check uses: "<file>, level <S>_<L>: <what>".
#include <string>
#include <vector>

#include "chapter.hpp"

namespace qv::content {

class Faults {
 public:
  explicit Faults(const Chapter& chapter) : chapter_(chapter) {}

  void add(const std::string& what) { messages_.push_back(chapter_.source + ": " + what); }
  void add(const Level& level, const std::string& what) { add(level.number, what); }
  void add(int level, const std::string& what) {
    messages_.push_back(chapter_.source + ", level " + std::to_string(chapter_.number) + "_" + std::to_string(level) +
                        ": " + what);
  }

  std::vector<std::string> take() { return std::move(messages_); }

 private:
  const Chapter& chapter_;
  std::vector<std::string> messages_;
};

inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The clue checks of one level (clues.cpp).
void checkClue(const Level& level, Faults& faults);

struct LayoutRule;
// The layout checks of one level (layout.cpp); `rule` names the part it reads, if any.
void checkLayout(const Level& level, const LayoutRule* rule, Faults& faults);

}  // namespace qv::content
