/*
 * Asks SDL for a driver it does not have and checks that the device still opens and takes sound.
 */
#include "platform/audio_device.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace qv::platform {
namespace {

TEST(AudioDevice, FallsBackToTheDummyDriverWhenTheCardCannotOpen) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-card");
  {
    AudioDevice device;
    EXPECT_EQ(device.driver(), "dummy");
    // Two floats a frame; write() counts frames, not floats.
    const std::vector<float> second(2 * kSampleRate, 0.0f);
    device.write(second.data(), kSampleRate);
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace
}  // namespace qv::platform
