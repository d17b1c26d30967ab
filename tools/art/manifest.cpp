/*
 * Keeps a map from recipe name to fingerprint, loaded from a text file by the constructor and
 * consulted by upToDate(). Each record() changes the map and writes the whole file anew, under the
 * mutex that upToDate() also takes for its lookup.
 */
#include "manifest.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {

// Part of every fingerprint: raise it when the builder draws or stores differently.
constexpr std::string_view kBuilderVersion = "quorvane-art 7";

// Passing an earlier result as `hash` continues it, so version and key hash as one joined text.
// The bytes are read unsigned because a negative char would disturb the upper bits.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

bool isFingerprint(std::string_view text) {
  return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string fingerprint(const Recipe& recipe) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(recipe.key, fnv1a(kBuilderVersion))));
  return hex;
}

Manifest::Manifest(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // "<fingerprint> <recipe name>"
    std::string_view print = std::string_view(line).substr(0, 16);
    // The shortest valid line has 18 characters: 16 hex digits, a space and a one-letter name.
    if (line.size() < 18 || line[16] != ' ' || !isFingerprint(print)) {
      warnings_.push_back(file_.string() + ":" + std::to_string(number) + ": not a manifest line, ignored");
      continue;
    }
    prints_[line.substr(17)] = print;
  }
}

bool Manifest::upToDate(const Recipe& recipe, const std::filesystem::path& assetRoot) const {
  {
    // Held for the lookup only; the file checks below run unlocked.
    std::lock_guard lock(mutex_);
    auto entry = prints_.find(recipe.name);
    if (entry == prints_.end() || entry->second != fingerprint(recipe)) return false;
  }
  for (const std::string& output : recipe.outputs)
    if (!storedFile(assetRoot, output)) return false;
  return true;
}

void Manifest::record(const Recipe& recipe) {
  std::lock_guard lock(mutex_);
  prints_[recipe.name] = fingerprint(recipe);
  // Written aside and renamed, so the manifest is whole even if we are killed.
  std::filesystem::path next = file_;
  next += ".next";
  {
    std::ofstream out(next, std::ios::trunc);
    for (const auto& [name, print] : prints_) out << print << ' ' << name << '\n';
    if (!out) throw std::runtime_error("cannot write " + next.string());
  }
  std::filesystem::rename(next, file_);
}

}  // namespace art
