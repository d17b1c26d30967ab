#include "levels_table.hpp"

namespace qv::core {

const LevelEntry* LevelsTable::find(LevelId id) const {
  auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string LevelsTable::sceneOf(LevelId id) const {
  const LevelEntry* entry = find(id);
  // An unlisted 1_7 gives "section1_7".
  return entry ? entry->scene : "section" + id.name();
}

const LevelTraits& LevelsTable::traitsOf(LevelId id) const {
  // Static, so the returned reference stays valid after the call.
  static const LevelTraits none;
  const LevelEntry* entry = find(id);
  return entry ? entry->traits : none;
}

int LevelsTable::chapterStart(int chapter) const {
  auto it = starts_.find(chapter);
  return it == starts_.end() ? 1 : it->second;
}

}  // namespace qv::core
