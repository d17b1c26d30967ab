/*
 * Looks up levels in the chapter files of one chosen folder and prepares their answers as
 * capitals. level goes through chapterFile, which parses a file on first use and keeps it for the
 * rest of the run. Faults are thrown as runtime_error.
 */
#include "content.hpp"

#include <cctype>
#include <map>
#include <mutex>

#include "content/load.hpp"

namespace art::content {

namespace {

#ifndef QV_CONTENT_DIR
#error "QV_CONTENT_DIR must name the repository's content folder"
#endif

std::filesystem::path& chosenFolder() {
  static std::filesystem::path folder = QV_CONTENT_DIR;
  return folder;
}

// Each chapter file is read once, however many pictures draw from it.
const qv::content::Chapter& chapterFile(int chapter) {
  static std::mutex mutex;
  // Keyed by full path, so chapters of a folder set earlier are not mistaken for the current
  // one's. Nothing is erased and map nodes stay put, so returned references remain valid.
  static std::map<std::filesystem::path, qv::content::Chapter> read;
  std::lock_guard lock(mutex);
  const std::filesystem::path file = folder() / ("chapter" + std::to_string(chapter) + ".toml");
  if (auto found = read.find(file); found != read.end()) return found->second;
  qv::content::Loaded loaded = qv::content::loadChapter(file, file.string());
  // Thrown before the emplace, so a damaged file is not kept and a later call loads it again.
  if (!loaded.faults.empty() || !loaded.chapter) {
    std::string all;
    for (const std::string& fault : loaded.faults) all += "\n  " + fault;
    throw std::runtime_error(file.string() + " is damaged; no picture is drawn from it:" + all);
  }
  return read.emplace(file, std::move(*loaded.chapter)).first->second;
}

}  // namespace

void setFolder(std::filesystem::path folder) { chosenFolder() = std::move(folder); }
const std::filesystem::path& folder() { return chosenFolder(); }

const qv::content::Level& level(int chapter, int number) {
  if (const qv::content::Level* found = chapterFile(chapter).level(number)) return *found;
  throw std::runtime_error("chapter" + std::to_string(chapter) + ".toml has no level " + std::to_string(number));
}

std::string upper(std::string word) {
  // toupper is undefined for negative values, which a plain char can hold.
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

std::string answerLetters(const qv::content::Level& level) {
  std::string word = upper(needed(level.answer, level, "answer"));
  for (char c : word)
    if (c < 'A' || c > 'Z') throw std::runtime_error("the answer \"" + word + "\" must be letters only");
  return word;
}

}  // namespace art::content
