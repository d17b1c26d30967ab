#pragma once
// The record of what was built: one line per sound, its name and the
// fingerprint of what it was built from. A sound whose fingerprint matches
// and whose file exists is not built again.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace sound {

using Manifest = std::map<std::string, std::string>;  // name to fingerprint

// Lines that cannot be read are skipped and described in `problems`; the
// sounds they named are simply built again.
Manifest parseManifest(std::istream& in, std::vector<std::string>& problems);
Manifest readManifest(const std::filesystem::path& path, std::vector<std::string>& problems);

// Writes beside the file and renames, so a build cut short never leaves half a manifest.
void writeManifest(const std::filesystem::path& path, const Manifest& manifest);

}  // namespace sound
