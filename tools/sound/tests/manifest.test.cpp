/*
 * Checks that a manifest, which pairs sound names with fingerprints, survives a round trip through
 * a file and loses only its damaged lines, and that a fingerprint follows both the samples and the
 * loop flag. Problems with a manifest are gathered in the caller's list, not thrown, so those
 * tests look at the list as well as the result.
 */
#include "manifest.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "build.hpp"

namespace sound {
namespace {

TEST(Manifest, SkipsDamagedLinesAndKeepsTheRest) {
  std::istringstream in(
      "effect_camera 0123456789abcdef\n"
      "effect_locked\n"     // no fingerprint
      "effect_void 0123\n"  // cut short
      "\n"
      "music_intro fedcba9876543210 extra\n"  // a word too many
      "placeholder 00000000000000ff\n"
      "\x01\xff\xfe garbage\n");
  std::vector<std::string> problems;
  const Manifest m = parseManifest(in, problems);
  EXPECT_EQ(m, (Manifest{{"effect_camera", "0123456789abcdef"}, {"placeholder", "00000000000000ff"}}));
  EXPECT_EQ(problems.size(), 4u);
  EXPECT_NE(problems[0].find("line 2"), std::string::npos);
}

TEST(Manifest, WritesWhatItReads) {
  const auto path = std::filesystem::path(testing::TempDir()) / "manifest-round-trip";
  const Manifest m{{"a", "0000000000000001"}, {"b", "abcdefabcdefabcd"}};
  writeManifest(path, m);
  std::vector<std::string> problems;
  EXPECT_EQ(readManifest(path, problems), m);
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(readManifest(path.string() + ".absent", problems).empty());
}

// Skipping rests on the fingerprint: one changed sample, or the sound turned
// into a loop, must change it.
TEST(Fingerprint, ChangesWithAnySample) {
  Sound s{"x", {}};
  Stereo samples(100);
  const std::string before = fingerprint(s, samples);
  EXPECT_EQ(fingerprint(s, samples), before);
  samples.right[99] = 1e-6f;
  EXPECT_NE(fingerprint(s, samples), before);
  // Restores the sample, so that the loop flag is the only difference from `before`.
  samples.right[99] = 0.0f;
  s.loop = true;
  EXPECT_NE(fingerprint(s, samples), before);
}

}  // namespace
}  // namespace sound
