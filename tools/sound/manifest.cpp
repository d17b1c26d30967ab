/*
 * Keeps the build record as text, a name and a fingerprint to a line, parted by a space. Reading
 * drops damaged lines and reports them; writing fills a neighbouring file that then takes the old
 * one's place. Names must hold no whitespace, because the parser splits on it.
 */
#include "manifest.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sound {
namespace {

bool isFingerprint(const std::string& text) {
  return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

Manifest parseManifest(std::istream& in, std::vector<std::string>& problems) {
  Manifest manifest;
  std::string line;
  // The count rises in the loop header, so skipped and blank lines still count.
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string name, fingerprint, extra;
    if (line.empty()) continue;
    if (!(words >> name >> fingerprint) || (words >> extra) || !isFingerprint(fingerprint)) {
      problems.push_back("line " + std::to_string(number) + " is damaged and was ignored");
      continue;
    }
    // When a name appears twice, the later line wins.
    manifest[name] = fingerprint;
  }
  return manifest;
}

Manifest readManifest(const std::filesystem::path& path, std::vector<std::string>& problems) {
  std::ifstream in(path);
  if (!in) return {};  // the first build has none
  return parseManifest(in, problems);
}

void writeManifest(const std::filesystem::path& path, const Manifest& manifest) {
  const std::filesystem::path partial = path.string() + ".part";
  {
    std::ofstream out(partial);
    for (const auto& [name, fingerprint] : manifest) out << name << ' ' << fingerprint << '\n';
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  // The block above has closed the stream, so the file is no longer open when it is renamed.
  std::filesystem::rename(partial, path);
}

}  // namespace sound
