#pragma once
// What the last build made: for each recipe, a fingerprint of its key. A
// recipe is built again when its fingerprint changes or an output is missing.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "recipe.hpp"

namespace art {

// FNV-1a of 64 bits over the builder's version and the recipe's key, in hex.
std::string fingerprint(const Recipe& recipe);

class Manifest {
 public:
  // Reads `file` if it exists. Lines that make no sense are dropped, and
  // their recipes simply built again; `warnings` says which.
  explicit Manifest(std::filesystem::path file);

  bool upToDate(const Recipe& recipe, const std::filesystem::path& assetRoot) const;
  // Remembers a finished recipe and rewrites the file at once, so an
  // interrupted build resumes where it stopped. Safe from several threads.
  void record(const Recipe& recipe);

  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::filesystem::path file_;
  std::map<std::string, std::string> prints_;  // recipe name to fingerprint
  std::vector<std::string> warnings_;
  mutable std::mutex mutex_;
};

}  // namespace art
