/*
 * Encodes known tones with the lame program, decodes them through Mp3Decoders and compares the
 * samples with the source. The files are made once for the whole suite and removed after it; where
 * lame is not found, each test is skipped. Sound is held as left and right floats in turn, so a
 * buffer has twice as many floats as frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/mp3_decoder.hpp"
#include "platform/wav.hpp"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

// Not a multiple of an MP3 frame (1152), so padding must be trimmed to match.
constexpr size_t kFrames = 20000;

// Two tones, one a side, that start at full height: a misplaced first sample shows.
std::vector<float> tones() {
  std::vector<float> pcm;
  for (size_t i = 0; i < kFrames; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    pcm.push_back(static_cast<float>(0.4 * std::cos(2 * std::numbers::pi * 440 * t)));
    pcm.push_back(static_cast<float>(0.3 * std::cos(2 * std::numbers::pi * 660 * t)));
  }
  return pcm;
}

std::vector<float> readAll(AudioDecoder& decoder) {
  std::vector<float> pcm(2 * 1000);
  size_t frames = 0;
  while (size_t got = decoder.read(pcm.data() + 2 * frames, 1000)) {
    frames += got;
    // Keeps room for 1000 more frames past those read, the most the next read() may write; the
    // last resize cuts the unused room off.
    pcm.resize(2 * (frames + 1000));
  }
  pcm.resize(2 * frames);
  return pcm;
}

// Walks one side by the length of `a`, so `b` must be at least as long; callers assert equal sizes
// first.
double rmsDifference(const std::vector<float>& a, const std::vector<float>& b, int side) {
  double sum = 0;
  for (size_t i = side; i < a.size(); i += 2) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(sum / (a.size() / 2));
}

class Mp3Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v lame >/dev/null 2>&1") != 0) return;
    // The random suffix keeps runs at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("qv-mp3-test-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    const std::vector<float> pcm = tones();
    ASSERT_TRUE(writeWav(root_ / "tones.wav", pcm.data(), kFrames));
    const std::string wav = (root_ / "tones.wav").string();
    // The -a option mixes down to mono. The third file is sound MP3 that differs from the first in
    // its sample rate, and is there to be refused.
    for (const auto& [name, options] : {std::pair{"stereo.mp3", "-b 192"}, std::pair{"mono.mp3", "-b 128 -a"},
                                        std::pair{"48k.mp3", "-b 192 --resample 48"}}) {
      const std::string command = "lame --silent " + std::string(options) + " " + wav + " " + (root_ / name).string();
      ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::ofstream(root_ / "damaged.mp3") << std::string(5000, 'x') << "not a sound at all";
    // Set last: an ASSERT that fails above returns early and leaves it false, so the tests do not
    // run on half the files.
    lameFound_ = true;
  }
  static void TearDownTestSuite() {
    // The path is still empty if lame was not found, and then there is nothing to remove.
    if (!root_.empty()) fs::remove_all(root_);
  }
  void SetUp() override {
    if (!lameFound_) GTEST_SKIP() << "lame is not installed";
  }

  static inline fs::path root_;
  static inline bool lameFound_ = false;
  // Built anew for each test, after the suite's set-up has filled in the path.
  Mp3Decoders decoders{root_};
};

TEST_F(Mp3Test, DecodesExactlyTheEncodedSamplesStereoAndMono) {
  const std::vector<float> source = tones();
  const std::vector<float> stereo = readAll(*decoders.open("stereo.mp3"));
  ASSERT_EQ(stereo.size(), source.size());
  // The codec is lossy, so samples only come close: 0.01 stands against a level of about 0.28 for
  // the left tone and 0.21 for the right.
  EXPECT_LT(rmsDifference(stereo, source, 0), 0.01);
  EXPECT_LT(rmsDifference(stereo, source, 1), 0.01);

  // Downmixed by the encoder to half of each tone, then played on both sides.
  const std::vector<float> mono = readAll(*decoders.open("mono.mp3"));
  ASSERT_EQ(mono.size(), source.size());
  std::vector<float> mixed(source.size());
  for (size_t i = 0; i < source.size(); i += 2) mixed[i] = mixed[i + 1] = (source[i] + source[i + 1]) / 2;
  EXPECT_LT(rmsDifference(mono, mixed, 0), 0.01);
  EXPECT_LT(rmsDifference(mono, mixed, 1), 0.01);
}

TEST_F(Mp3Test, RewindStartsAgainAtTheSameSample) {
  std::unique_ptr<AudioDecoder> decoder = decoders.open("stereo.mp3");
  const std::vector<float> first = readAll(*decoder);
  ASSERT_TRUE(decoder->rewind());
  // Exact equality is fair here, as both passes decode the same bytes.
  EXPECT_EQ(readAll(*decoder), first);

  // A loop may also be cut short and started again.
  ASSERT_TRUE(decoder->rewind());
  std::vector<float> part(2 * 3000);
  // 3000 frames end inside the third MP3 frame (2 x 1152 = 2304), so rewind() must also drop
  // decoded samples not yet read.
  ASSERT_EQ(decoder->read(part.data(), 3000), 3000u);
  ASSERT_TRUE(decoder->rewind());
  EXPECT_EQ(readAll(*decoder), first);
}

TEST_F(Mp3Test, WhatCannotPlayGivesNull) {
  // A file that is absent, one with no MP3 in it, one at another sample rate, and a directory.
  for (const char* path : {"missing.mp3", "damaged.mp3", "48k.mp3", "."}) {
    EXPECT_EQ(decoders.open(path), nullptr) << path;
  }
}

}  // namespace
}  // namespace qv::platform
