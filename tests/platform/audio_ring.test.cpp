/*
 * Checks the frame ring's order, its dropping of old frames and its use from two threads. Numbered
 * frames make a loss, a swap or a torn left and right pair visible in the values read back.
 */
#include "platform/audio_ring.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qv::platform {
namespace {

// Frames numbered from `first`: left is the number, right its negative.
std::vector<float> numbered(float first, size_t count) {
  std::vector<float> frames;
  for (size_t i = 0; i < count; ++i) frames.insert(frames.end(), {first + i, -(first + i)});
  return frames;
}

std::vector<float> take(FrameRing& ring, size_t count) {
  std::vector<float> frames(2 * count);
  // read() returns the frames it had, perhaps fewer than asked for, so the unused tail is cut off.
  frames.resize(2 * ring.read(frames.data(), count));
  return frames;
}

TEST(FrameRing, GivesFramesOldestFirstAndNoMoreThanItHas) {
  FrameRing ring(8);
  ring.write(numbered(1, 3).data(), 3);
  EXPECT_EQ(take(ring, 2), numbered(1, 2));
  EXPECT_EQ(take(ring, 5), numbered(3, 1));
  EXPECT_TRUE(take(ring, 5).empty());
}

TEST(FrameRing, AFullRingDropsTheOldestFrames) {
  FrameRing ring(4);
  ring.write(numbered(1, 3).data(), 3);
  ring.write(numbered(4, 3).data(), 3);
  EXPECT_EQ(take(ring, 10), numbered(3, 4));
  // A single write longer than the ring keeps its own tail: of 1 to 10, the last four.
  ring.write(numbered(1, 10).data(), 10);
  EXPECT_EQ(take(ring, 10), numbered(7, 4));
}

TEST(FrameRing, AReaderOnAnotherThreadSeesWholeFramesInOrder) {
  FrameRing ring(2940);
  constexpr size_t kTotal = 1'000'000;
  std::thread writer([&] {
    // The last block starts at 999,600 and ends at 1,000,334, so the reader is sure to meet a
    // number that ends its loop.
    for (size_t done = 0; done < kTotal; done += 735) ring.write(numbered(static_cast<float>(done), 735).data(), 735);
  });
  // The writer's last block always arrives whole: nothing newer pushes it out.
  float last = -1;
  bool inOrder = true;
  while (inOrder && last < static_cast<float>(kTotal - 1)) {
    const std::vector<float> block = take(ring, 512);
    for (size_t i = 0; i < block.size(); i += 2) {
      // Gaps are allowed, since a slow reader loses old frames; going back, repeating or mixing
      // two frames is not.
      inOrder = inOrder && block[i] > last && block[i + 1] == -block[i];
      last = block[i];
    }
  }
  writer.join();
  EXPECT_TRUE(inOrder);
}

}  // namespace
}  // namespace qv::platform
