/*
 * Finds the encoder's tag inside an MP3 file held in memory and reads or rewrites the delay and
 * padding stored there. Both readGap and writeGap go through locate, which skips a leading ID3
 * tag, steps over the first frame's header and side information, and checks that the whole tag is
 * present. That check is what lets them index the bytes directly. writeGap also renews the
 * checksum, which covers the bytes it changes.
 */
#include "lame_tag.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

struct TagPlace {
  std::size_t frame;  // where the first frame starts
  std::size_t tag;    // where the encoder's tag starts, inside that frame
};

constexpr std::size_t kGapField = 21;  // offsets within the encoder's tag
constexpr std::size_t kCrcField = 34;
constexpr std::size_t kTagSize = 36;

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error("MP3 info tag: " + why); }

std::uint32_t bigEndian(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

bool holds(std::span<const std::uint8_t> b, std::size_t at, const char* text) {
  const std::size_t n = std::strlen(text);
  return at + n <= b.size() && std::memcmp(b.data() + at, text, n) == 0;
}

// Size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the frame is looked for at 10 + 257 = 267.
std::size_t firstFrame(std::span<const std::uint8_t> b) {
  std::size_t at = 0;
  if (holds(b, 0, "ID3") && b.size() >= 10) {
    // A leading tag's size is four bytes of seven bits each.
    at = 10 + (std::size_t(b[6] & 0x7f) << 21 | std::size_t(b[7] & 0x7f) << 14 | std::size_t(b[8] & 0x7f) << 7 |
               std::size_t(b[9] & 0x7f));
    if (b[5] & 0x10) at += 10;  // a footer follows it
  }
  if (at + 4 > b.size() || b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) fail("no MPEG frame where one should start");
  if (((b[at + 1] >> 1) & 3) != 1) fail("the first frame is not Layer III");
  return at;
}

TagPlace locate(std::span<const std::uint8_t> b) {
  const std::size_t frame = firstFrame(b);
  const bool mpeg1 = ((b[frame + 1] >> 3) & 3) == 3;
  // A cleared bit means that a two-byte checksum follows the four-byte frame header.
  const bool checksum = (b[frame + 1] & 1) == 0;
  const bool mono = ((b[frame + 3] >> 6) & 3) == 3;
  const std::size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  std::size_t at = frame + 4 + (checksum ? 2 : 0) + sideInfo;
  if (!holds(b, at, "Info") && !holds(b, at, "Xing")) fail("the first frame carries no Info header");
  if (at + 8 > b.size()) fail("the Info header is cut short");
  const std::uint32_t flags = bigEndian(b, at + 4);
  at += 8;
  // Each flag announces an optional field, and an absent one takes no room. In an MPEG-1 stereo
  // frame without checksum the header starts at byte 36, so with all four fields the encoder's tag
  // starts at 36 + 8 + 112 = 156.
  if (flags & 1) at += 4;    // frame count
  if (flags & 2) at += 4;    // byte count
  if (flags & 4) at += 100;  // seek table
  if (flags & 8) at += 4;    // quality
  if (!holds(b, at, "LAME")) fail("the Info header has no encoder tag with delay and padding");
  if (at + kTagSize > b.size()) fail("the encoder tag is cut short");
  return {frame, at};
}

}  // namespace

std::uint16_t crc16(std::span<const std::uint8_t> bytes) {
  std::uint16_t crc = 0;
  for (std::uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

EncoderGap readGap(std::span<const std::uint8_t> mp3) {
  const TagPlace place = locate(mp3);
  const std::uint8_t* g = mp3.data() + place.tag + kGapField;
  // Two twelve-bit numbers share three bytes: 24 04 b0 in hexadecimal gives a delay of 0x240 = 576
  // and a padding of 0x4b0 = 1200.
  return {g[0] << 4 | g[1] >> 4, (g[1] & 0x0f) << 8 | g[2]};
}

void writeGap(std::span<std::uint8_t> mp3, EncoderGap gap) {
  // Checked before any byte is touched, so a refused gap leaves the file's bytes as they were.
  if (gap.delay < 0 || gap.delay > kLargestGap || gap.padding < 0 || gap.padding > kLargestGap)
    fail("delay " + std::to_string(gap.delay) + " or padding " + std::to_string(gap.padding) +
         " does not fit in twelve bits");
  const TagPlace place = locate(mp3);
  std::uint8_t* g = mp3.data() + place.tag + kGapField;
  g[0] = static_cast<std::uint8_t>(gap.delay >> 4);
  g[1] = static_cast<std::uint8_t>((gap.delay & 0x0f) << 4 | gap.padding >> 8);
  g[2] = static_cast<std::uint8_t>(gap.padding & 0xff);
  // The checksum covers the frame from its first byte up to the checksum itself.
  const std::size_t crcAt = place.tag + kCrcField;
  // Computed after the gap is stored, because the three gap bytes lie within the covered range.
  const std::uint16_t crc = crc16(mp3.subspan(place.frame, crcAt - place.frame));
  mp3[crcAt] = static_cast<std::uint8_t>(crc >> 8);
  mp3[crcAt + 1] = static_cast<std::uint8_t>(crc & 0xff);
}

}  // namespace sound
