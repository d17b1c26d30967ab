#pragma once
// 16-bit PCM WAV files at 44.1 kHz stereo, from the mixer's float frames.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qv::platform {

// The whole file in memory. Each sample is rounded to the nearest 16-bit step
// (no dither, so the same frames always give the same bytes) and clamped to
// full scale.
std::vector<std::uint8_t> encodeWav(const float* frames, size_t count);

// Writes `count` interleaved stereo frames; false, with a console line, when
// the file cannot be written.
bool writeWav(const std::filesystem::path& file, const float* frames, size_t count);

}  // namespace qv::platform
