/*
 * Writes a sound as a 16-bit stereo PCM file, building the 44-byte header and the interleaved
 * samples in memory before writing them at once. Numbers are split into bytes low byte first, so
 * the result does not depend on the machine's byte order.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "oscillator.hpp"

namespace sound {
namespace {

void put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Copies exactly four characters, hence the space that pads "fmt ".
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void writeWav(const std::filesystem::path& path, const Stereo& sound, std::uint64_t ditherSeed) {
  constexpr int kChannels = 2, kBytes = 2;
  const auto dataBytes = static_cast<std::uint32_t>(sound.frames() * kChannels * kBytes);
  std::vector<char> file;
  file.reserve(44 + dataBytes);
  putTag(file, "RIFF");
  // Counts the bytes after this field: one second of sound has 176400 bytes of data, so 176436.
  put32(file, 36 + dataBytes);
  putTag(file, "WAVE");
  putTag(file, "fmt ");
  put32(file, 16);
  put16(file, 1);  // integer PCM
  put16(file, kChannels);
  put32(file, kRate);
  put32(file, kRate * kChannels * kBytes);
  put16(file, kChannels * kBytes);
  put16(file, 8 * kBytes);
  putTag(file, "data");
  put32(file, dataBytes);
  Noise dither(ditherSeed);
  for (std::size_t i = 0; i < sound.frames(); ++i)
    for (float sample : {sound.left[i], sound.right[i]}) {
      const double noise = (dither.next() + dither.next()) * 0.5;  // triangular, one step wide each way
      // Dither can push a full-scale sample past the 16-bit range, where the cast below would be
      // undefined, so clamping must come first.
      const double value = std::clamp(std::round(sample * 32767.0 + noise), -32767.0, 32767.0);
      put16(file, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
  std::ofstream out(path, std::ios::binary);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace sound
