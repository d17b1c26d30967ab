#pragma once
// What the rest of the game knows of each level: the scene that shows it and
// the few ways in which the HUD treats it apart. The chapters' tables of
// levels fill it when their scenes are defined; nothing else names a level.
#include <map>
#include <optional>
#include <string>

namespace qv::core {

inline constexpr int kChapters = 4, kLevelsPerChapter = 26;

struct LevelId {
  int chapter = 0, level = 0;
  auto operator<=>(const LevelId&) const = default;
  std::string name() const { return std::to_string(chapter) + "_" + std::to_string(level); }  // "1_7"
};

// How the HUD treats a level apart from the rest.
struct LevelTraits {
  bool finale = false;                       // the answer bar edits the final fields, and a plain answer does nothing
  bool drawerOpensOnTools = false;           // a drawer opened while the new-tool pulse shows opens on the tools
  std::optional<LevelId> toolsOnceReached;   // the tool arrow shows once that level (the tutorial's last) is reached
  std::optional<std::string> ownScreenshot;  // a screenshot taken here is this picture instead
  std::map<int, int> rowsLeadOn;             // in the level list, the row of level A goes to level B
};

// A level's place among the scenes.
struct LevelEntry {
  LevelId id;
  std::string scene;   // the scene that shows it
  std::string hostId;  // set when the scene hosts several levels: what the transit scene re-creates
  LevelTraits traits;
};

class LevelsTable {
 public:
  void add(LevelEntry entry) { entries_[entry.id] = std::move(entry); }
  const LevelEntry* find(LevelId id) const;
  // The scene that shows `id`: its entry's, or "section<C>_<L>" for a level no table lists.
  std::string sceneOf(LevelId id) const;
  // Its traits; a level no table lists has none.
  const LevelTraits& traitsOf(LevelId id) const;
  // The level a chapter's button enters when the chapter holds no resume point; 1 unless its table says.
  void setChapterStart(int chapter, int level) { starts_[chapter] = level; }
  int chapterStart(int chapter) const;

 private:
  std::map<LevelId, LevelEntry> entries_;
  std::map<int, int> starts_;
};

}  // namespace qv::core
