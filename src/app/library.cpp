/*
 * Builds the chapter library by walking the chapter numbers in order, skipping an absent optional
 * file and logging the faults of a damaged one. The map can therefore have gaps, so look a chapter
 * up before using it.
 */
#include "library.hpp"

#include <stdexcept>

#include "content/load.hpp"

namespace qv::app {

std::shared_ptr<const content::Library> loadLibrary(core::Game& game, int required) {
  auto library = std::make_shared<content::Library>();
  for (int n = 1; n <= core::kChapters; ++n) {
    std::string name = "content/chapter" + std::to_string(n) + ".toml";
    auto file = game.files.resourcePath(name);
    std::error_code ec;
    // With the error code, a failed lookup counts as a missing file instead of throwing its own
    // exception.
    if (!std::filesystem::exists(file, ec)) {
      if (n <= required)
        throw std::runtime_error(file.string() + " is missing: the levels of chapter " + std::to_string(n) +
                                 " have no answers, titles or hints without it");
      continue;
    }
    content::Loaded loaded = content::loadChapter(file, name);
    for (const auto& fault : loaded.faults) game.log(fault);
    if (loaded.chapter && loaded.faults.empty()) library->chapters.emplace(n, std::move(*loaded.chapter));
  }
  return library;
}

}  // namespace qv::app
