/*
 * Builds small MP3 frames in memory to check that the encoder's delay and padding can be read,
 * rewritten under a fresh checksum, and refused with a reason when the bytes are damaged.
 * infoFrame supplies the well-formed frame, which the tests then use whole, put behind another
 * tag, or spoil at chosen bytes. Those offsets follow the layout infoFrame writes, so a change
 * there must be carried into them.
 */
#include "lame_tag.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace sound {
namespace {

// The first frame of an encoded file, as small as the tag allows: a Layer III
// header, empty side information, an Info header with all four optional fields,
// and the encoder tag with its delay and padding.
std::vector<std::uint8_t> infoFrame(bool mono, EncoderGap gap) {
  // The top two bits of the last byte give the channel mode: 0xc4 is mono, 0x44 joint stereo. The
  // side information is 17 or 32 bytes long to match, so the two choices must agree.
  std::vector<std::uint8_t> f = {0xff, 0xfb, 0x90, static_cast<std::uint8_t>(mono ? 0xc4 : 0x44)};
  f.resize(f.size() + (mono ? 17 : 32));
  const auto put = [&](std::string_view text) { f.insert(f.end(), text.begin(), text.end()); };
  put("Info");
  f.insert(f.end(), {0, 0, 0, 0x0f});
  f.resize(f.size() + 4 + 4 + 100 + 4);
  put("LAME3.100");
  f.resize(f.size() + 12);
  // Delay and padding take 12 bits each, packed into three bytes: 576 and 1234 are 0x240 and
  // 0x4d2, stored as 24 04 d2.
  f.push_back(static_cast<std::uint8_t>(gap.delay >> 4));
  f.push_back(static_cast<std::uint8_t>((gap.delay & 15) << 4 | gap.padding >> 8));
  f.push_back(static_cast<std::uint8_t>(gap.padding & 0xff));
  f.resize(f.size() + 12 + 200);  // the rest of the tag and of the frame
  return f;
}

TEST(LameTag, ChecksumIsTheStandardSixteenBitOne) {
  const std::string_view check = "123456789";
  EXPECT_EQ(crc16({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xBB3D);
}

TEST(LameTag, RewritesDelayAndPaddingWithAValidChecksum) {
  for (bool mono : {false, true}) {
    std::vector<std::uint8_t> frame = infoFrame(mono, {576, 1234});
    EXPECT_EQ(readGap(frame).delay, 576);
    EXPECT_EQ(readGap(frame).padding, 1234);
    writeGap(frame, {2880, 4095});
    EXPECT_EQ(readGap(frame).delay, 2880);
    EXPECT_EQ(readGap(frame).padding, 4095);
    // Skips the header and side information, 8 bytes of name and flags, 112 of optional fields and
    // 34 of encoder tag: byte 175 for mono, 190 for stereo. The checksum covers all that comes
    // before it and is stored high byte first.
    const std::size_t crcAt = (mono ? 4 + 17 : 4 + 32) + 8 + 112 + 34;
    const std::uint16_t crc = crc16({frame.data(), crcAt});
    EXPECT_EQ(frame[crcAt], crc >> 8) << (mono ? "mono" : "stereo");
    EXPECT_EQ(frame[crcAt + 1], crc & 0xff);
  }
}

TEST(LameTag, SkipsALeadingId3Tag) {
  // The tenth byte gives the size of the tag's body, 5, so the frame starts at byte 15.
  std::vector<std::uint8_t> file = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
  const std::vector<std::uint8_t> frame = infoFrame(false, {576, 700});
  file.insert(file.end(), frame.begin(), frame.end());
  EXPECT_EQ(readGap(file).padding, 700);
}

TEST(LameTag, RefusesWhatItCannotReadWithAReason) {
  const std::vector<std::uint8_t> good = infoFrame(false, {576, 700});
  // In the stereo frame the encoder tag starts at byte 156 and the delay at 177, so a cut at 170
  // keeps the name but loses the numbers.
  std::vector<std::uint8_t> noTag = good, notInfo = good, cut(good.begin(), good.begin() + 170), layer2 = good;
  std::memcpy(noTag.data() + 156, "Lavf", 4);
  std::memcpy(notInfo.data() + 36, "Junk", 4);
  // Changes only the two layer bits, from 01 (Layer III) to 10 (Layer II).
  layer2[1] = 0xfd;
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {{"empty", {}, "no MPEG frame"},
               {"text", {'h', 'e', 'l', 'l', 'o'}, "no MPEG frame"},
               {"no encoder tag", noTag, "no encoder tag"},
               {"no Info header", notInfo, "no Info header"},
               {"cut short", cut, "cut short"},
               {"Layer II", layer2, "not Layer III"}};
  for (const auto& c : cases) {
    try {
      readGap(c.bytes);
      ADD_FAILURE() << c.name << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
    }
  }
  std::vector<std::uint8_t> frame = good;
  // 4096 needs 13 bits, one more than the field holds.
  EXPECT_THROW(writeGap(frame, {4096, 0}), std::runtime_error);
}

}  // namespace
}  // namespace sound
