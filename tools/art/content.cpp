#include "content.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace art::content {

namespace {

#ifndef QV_CONTENT_DIR
#error "QV_CONTENT_DIR must name the repository's content folder"
#endif

std::filesystem::path& chosenFolder() {
  static std::filesystem::path folder = QV_CONTENT_DIR;
  return folder;
}

// Each chapter file is parsed once, however many pictures read it.
const toml::table& chapterFile(int chapter) {
  static std::mutex mutex;
  static std::map<int, toml::table> parsed;
  std::lock_guard lock(mutex);
  if (auto found = parsed.find(chapter); found != parsed.end()) return found->second;
  std::filesystem::path file = folder() / ("chapter" + std::to_string(chapter) + ".toml");
  try {
    return parsed.emplace(chapter, toml::parse_file(file.string())).first->second;
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(file.string() + ":" + std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
  }
}

}  // namespace

void setFolder(std::filesystem::path folder) { chosenFolder() = std::move(folder); }
const std::filesystem::path& folder() { return chosenFolder(); }

const toml::table& level(int chapter, int number) {
  if (const toml::array* levels = chapterFile(chapter)["level"].as_array())
    for (const toml::node& entry : *levels)
      if (const toml::table* table = entry.as_table())
        if ((*table)["level"].value<int64_t>() == number) return *table;
  throw std::runtime_error("chapter" + std::to_string(chapter) + ".toml has no level " + std::to_string(number));
}

std::string text(const toml::table& level, std::string_view key) {
  if (std::optional<std::string> value = level.at_path(key).value<std::string>()) return *value;
  throw std::runtime_error("level " + std::to_string(level["level"].value_or<int64_t>(0)) + " has no text \"" +
                           std::string(key) + "\"");
}

}  // namespace art::content
