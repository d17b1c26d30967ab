#pragma once
// Builds the sounds of the catalogue into an asset folder, many at a time,
// skipping those that have not changed since the last build.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "catalogue.hpp"

namespace sound {

struct BuildOptions {
  std::filesystem::path out;  // the asset folder; files go to out/sounds/
  unsigned jobs = 1;
  std::string only;  // build only sounds whose names contain this
};

// A fingerprint of everything the file is made from: the builder's version,
// the encoder's settings and the synthesised samples themselves, so that a
// change anywhere in the synthesis is noticed without anyone bumping a number.
std::string fingerprint(const Sound& sound, const Stereo& samples);

// Returns true when every sound was built or was already up to date; each
// failure is reported on `log` with the sound's name.
bool build(const std::vector<Sound>& sounds, const BuildOptions& options, std::ostream& log);

}  // namespace sound
