/*
 * Finds chapters and levels by number, giving null for an unknown one, and gathers a level's
 * accepted answers.
 */
#include "chapter.hpp"

#include <algorithm>

namespace qv::content {

std::vector<std::string> acceptedForms(const Level& level) {
  // Once an answer is set, forms is ignored.
  if (level.answer) {
    std::vector<std::string> out{*level.answer};
    out.insert(out.end(), level.spelled.begin(), level.spelled.end());
    return out;
  }
  return level.forms;
}

const Level* Chapter::level(int wanted) const {
  auto found = std::ranges::find(levels, wanted, &Level::number);
  // Points into levels, so adding to that vector can leave it dangling; of duplicate numbers the
  // first wins.
  return found == levels.end() ? nullptr : &*found;
}

const Chapter* Library::chapter(int number) const {
  auto found = chapters.find(number);
  return found == chapters.end() ? nullptr : &found->second;
}

const Level* Library::level(int chapterNumber, int number) const {
  const Chapter* c = chapter(chapterNumber);
  return c ? c->level(number) : nullptr;
}

}  // namespace qv::content
