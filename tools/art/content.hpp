#pragma once
// The game's content files, read while the pictures are built: a level's clue
// is computed from its answer and clue data, never typed into a picture.
#include <filesystem>

#include <toml++/toml.h>

namespace art::content {

// The folder holding chapter<N>.toml; the builder's --content option sets it.
void setFolder(std::filesystem::path folder);
const std::filesystem::path& folder();

// The [[level]] entry of `chapter` whose `level` is `number`. Throws, naming
// the file, when it cannot be read or has no such level.
const toml::table& level(int chapter, int number);

// The string at `key` of a level entry (e.g. "answer" or "clue.words");
// throws, naming the level and the key, when it is missing or not a string.
std::string text(const toml::table& level, std::string_view key);

}  // namespace art::content
