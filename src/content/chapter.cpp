#include "chapter.hpp"

#include <algorithm>

namespace qv::content {

std::vector<std::string> acceptedForms(const Level& level) {
  if (level.answer) return {*level.answer};
  return level.forms;
}

const Level* Chapter::level(int wanted) const {
  auto found = std::ranges::find(levels, wanted, &Level::number);
  return found == levels.end() ? nullptr : &*found;
}

}  // namespace qv::content
