#pragma once
// The game's content files, read into their typed form the way the game reads them, while the
// pictures are built: a level's clue is computed from its answer, clue data and layout, never
// typed into a picture.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/chapter.hpp"

namespace art::content {

// The folder holding chapter<N>.toml; the builder's --content option sets it.
void setFolder(std::filesystem::path folder);
const std::filesystem::path& folder();

// The entry of level `number` of `chapter`, whose file is read and validated once. Throws, with
// every fault of the file, when it is damaged, and when it has no such level.
const qv::content::Level& level(int chapter, int number);

// What a picture needs of an entry: `part`, or a throw naming the level and `what` it lacks.
template <typename T>
const T& needed(const std::optional<T>& part, const qv::content::Level& level, const std::string& what) {
  if (!part) throw std::runtime_error("level " + std::to_string(level.number) + " has no " + what);
  return *part;
}

// `word` in capitals.
std::string upper(std::string word);

// The level's answer as capital letters A to Z; anything else in it is a content fault.
std::string answerLetters(const qv::content::Level& level);

}  // namespace art::content
