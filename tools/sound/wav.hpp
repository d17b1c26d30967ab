#pragma once
// 16-bit stereo WAV files, the form the encoder reads.
#include <cstdint>
#include <filesystem>

#include "signal.hpp"

namespace sound {

// Writes the sound with triangular dither from a seeded generator, so that the
// same sound always gives the same file. Throws with the path if writing fails.
void writeWav(const std::filesystem::path& path, const Stereo& sound, std::uint64_t ditherSeed = 1);

}  // namespace sound
