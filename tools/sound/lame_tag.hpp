#pragma once
// The encoder's info tag in the first frame of an MP3 file records how many
// samples of silence the encoder put before the sound (its delay) and after it
// (its padding). A gapless decoder drops both, and so gives back the exact
// length. These functions read and rewrite the two numbers.
#include <cstdint>
#include <span>

namespace sound {

struct EncoderGap {
  int delay = 0;
  int padding = 0;
};

constexpr int kLargestGap = 4095;  // each is stored in twelve bits

// Both throw std::runtime_error saying what is wrong when the bytes hold no
// such tag (a damaged file, or one from another encoder).
EncoderGap readGap(std::span<const std::uint8_t> mp3);
void writeGap(std::span<std::uint8_t> mp3, EncoderGap gap);

// The tag's own checksum (CRC-16 with polynomial 0x8005, bits reflected).
std::uint16_t crc16(std::span<const std::uint8_t> bytes);

}  // namespace sound
