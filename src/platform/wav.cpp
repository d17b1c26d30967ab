/*
 * Turns interleaved stereo floats into a complete 16-bit PCM WAV file, in memory or on disk. The
 * small put helpers append to one growing byte vector, so the order of the calls in encodeWav is
 * the file's layout: 44 header bytes, then the samples. writeWav adds only the disk step to that.
 */
#include "platform/wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/audio.hpp"

namespace qv::platform {
namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kBytesPerSample = 2;
constexpr std::uint32_t kHeaderBytes = 44;

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// NaN is caught first because clamp would let it through to lround, whose result is then
// unspecified. Scaling by 32767 on both sides keeps -1 and 1 symmetric; 0.5 becomes 16383.5 and
// rounds to 16384.
std::int16_t toPcm16(float sample) {
  if (std::isnan(sample)) return 0;
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const float* frames, size_t count) {
  const auto dataBytes = static_cast<std::uint32_t>(count * kChannels * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + dataBytes);
  putTag(out, "RIFF");
  // RIFF's size leaves out its own tag and size field, 8 bytes: one frame has 4 data bytes, so 40
  // is written for a 48-byte file.
  put32(out, kHeaderBytes - 8 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);  // the size of a plain PCM format block
  put16(out, 1);   // PCM
  put16(out, kChannels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * kChannels * kBytesPerSample);
  put16(out, kChannels * kBytesPerSample);
  put16(out, 8 * kBytesPerSample);
  putTag(out, "data");
  put32(out, dataBytes);
  for (size_t i = 0; i < count * kChannels; ++i) put16(out, static_cast<std::uint16_t>(toPcm16(frames[i])));
  return out;
}

bool writeWav(const std::filesystem::path& file, const float* frames, size_t count) {
  const std::vector<std::uint8_t> bytes = encodeWav(frames, count);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the one check below also catches a late write
  // error, as well as a failed open.
  stream.close();
  if (!stream) {
    std::fprintf(stderr, "audio: could not write %s\n", file.string().c_str());
    return false;
  }
  return true;
}

}  // namespace qv::platform
