#pragma once
// Stereo frames handed from the game thread to the sound card's thread: one
// writer, one reader, no lock. When the reader falls behind, the oldest frames
// give way, so what plays stays close to what the screen shows.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace qv::platform {

class FrameRing {
 public:
  explicit FrameRing(size_t capacityFrames);

  // The writer's side. Frames beyond the room left push out the oldest.
  void write(const float* frames, size_t count);
  // The reader's side: up to `count` frames, oldest first; fewer when the ring runs dry.
  size_t read(float* frames, size_t count);

  size_t capacity() const { return capacity_; }

 private:
  std::atomic<float>& slot(std::uint64_t frame, int side) { return samples_[2 * (frame % capacity_) + side]; }

  const size_t capacity_;
  std::unique_ptr<std::atomic<float>[]> samples_;
  // Frames written and read since the start; they only grow, so no two states look alike.
  std::atomic<std::uint64_t> written_{0};
  std::atomic<std::uint64_t> read_{0};
};

}  // namespace qv::platform
