#include "platform/audio_ring.hpp"

#include <algorithm>

namespace qv::platform {

FrameRing::FrameRing(size_t capacityFrames)
    : capacity_(std::max<size_t>(capacityFrames, 1)), samples_(new std::atomic<float>[2 * capacity_]) {
  for (size_t i = 0; i < 2 * capacity_; ++i) samples_[i].store(0.0f, std::memory_order_relaxed);
}

void FrameRing::write(const float* frames, size_t count) {
  if (count > capacity_) {
    frames += 2 * (count - capacity_);
    count = capacity_;
  }
  const std::uint64_t start = written_.load(std::memory_order_relaxed);
  const std::uint64_t end = start + count;
  // Make room first: the reader then cannot be copying the frames about to be overwritten
  // without noticing, as its claim on them fails.
  std::uint64_t oldest = read_.load(std::memory_order_acquire);
  while (end - oldest > capacity_ &&
         !read_.compare_exchange_weak(oldest, end - capacity_, std::memory_order_acq_rel, std::memory_order_acquire)) {}
  for (std::uint64_t frame = start; frame < end; ++frame, frames += 2) {
    slot(frame, 0).store(frames[0], std::memory_order_relaxed);
    slot(frame, 1).store(frames[1], std::memory_order_relaxed);
  }
  written_.store(end, std::memory_order_release);
}

size_t FrameRing::read(float* frames, size_t count) {
  for (;;) {
    std::uint64_t start = read_.load(std::memory_order_acquire);
    const std::uint64_t available = written_.load(std::memory_order_acquire) - start;
    const size_t taken = static_cast<size_t>(std::min<std::uint64_t>(count, available));
    for (size_t i = 0; i < taken; ++i) {
      frames[2 * i] = slot(start + i, 0).load(std::memory_order_relaxed);
      frames[2 * i + 1] = slot(start + i, 1).load(std::memory_order_relaxed);
    }
    // The copy holds only if the writer did not push these frames out meanwhile.
    if (read_.compare_exchange_strong(start, start + taken, std::memory_order_acq_rel)) return taken;
  }
}

}  // namespace qv::platform
