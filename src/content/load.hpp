#pragma once
// Reading a content file into its typed form. Every fault is a message that names the file and,
// where there is one, the level: "content/chapter1.toml, level 1_14: ...".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chapter.hpp"

namespace qv::content {

struct Loaded {
  std::optional<Chapter> chapter;   // none when the file could not be read into the typed form
  std::vector<std::string> faults;  // what is wrong, in file order; empty when all is well
};

// The typed form of a file's text, with the faults of its form (syntax, types, unknown keys).
Loaded parseChapter(std::string_view text, const std::string& source);

// parseChapter on the file, then validateChapter: what the game reads at start.
Loaded loadChapter(const std::filesystem::path& file, const std::string& source);

}  // namespace qv::content
