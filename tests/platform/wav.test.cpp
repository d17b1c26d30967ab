/*
 * Encodes small float buffers with encodeWav and reads the bytes back, header fields at fixed
 * offsets and samples from byte 44 on, low byte first.
 */
#include "platform/wav.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace qv::platform {
namespace {

std::int16_t sampleAt(const std::vector<std::uint8_t>& wav, size_t index) {
  // The index counts single samples, not stereo frames: index 3 is read from bytes 50 and 51.
  const size_t at = 44 + 2 * index;
  return static_cast<std::int16_t>(wav[at] | wav[at + 1] << 8);
}

std::uint32_t word(const std::vector<std::uint8_t>& wav, size_t at) {
  // The top byte is widened before its shift, as 128 or more moved up 24 bits would not fit an
  // int.
  return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | static_cast<std::uint32_t>(wav[at + 3]) << 24;
}

TEST(Wav, HeaderDescribesSixteenBitStereoAt44100) {
  const std::vector<float> frames(2 * 3, 0.0f);
  const std::vector<std::uint8_t> wav = encodeWav(frames.data(), 3);
  ASSERT_EQ(wav.size(), 44u + 12u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(word(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(word(wav, 24), 44100u);
  EXPECT_EQ(word(wav, 28), 44100u * 4);
  EXPECT_EQ(wav[22] | wav[23] << 8, 2);   // channels
  EXPECT_EQ(wav[34] | wav[35] << 8, 16);  // bits
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(word(wav, 40), 12u);
}

TEST(Wav, SamplesAreRoundedAndClampedWithoutDither) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Full scale is 32767 both ways: 0.5 gives 16383.5 and rounds to 16384, 1/65534 gives half a
  // step and rounds to 1, nine tenths of that falls to 0.
  const std::vector<float> in{0.0f, 1.0f, -1.0f, 0.5f, 1.0f / 65534, -1.0f / 65534 * 0.9f, 3.0f, -7.0f, nan, 1e-9f};
  const std::vector<std::int16_t> expected{0, 32767, -32767, 16384, 1, 0, 32767, -32767, 0, 0};
  const std::vector<std::uint8_t> wav = encodeWav(in.data(), in.size() / 2);
  for (size_t i = 0; i < in.size(); ++i) EXPECT_EQ(sampleAt(wav, i), expected[i]) << "sample " << i;
}

}  // namespace
}  // namespace qv::platform
