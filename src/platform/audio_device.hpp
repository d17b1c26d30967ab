#pragma once
// The sound card, fed by the mixer on the game thread through a lock-free ring.
// With no sound card it falls back to SDL's dummy driver, and with no driver at
// all it drops the samples: the game always starts.
#include <SDL.h>

#include <string>

#include "engine/audio.hpp"
#include "platform/audio_ring.hpp"

namespace qv::platform {

class AudioDevice final : public qv::AudioSink {
 public:
  AudioDevice();
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void write(const float* frames, size_t count) override;

  // The SDL driver in use ("alsa", "dummy", ...), empty when the samples are dropped.
  const std::string& driver() const { return driver_; }

 private:
  bool open();
  static void SDLCALL fill(void* device, Uint8* stream, int bytes);

  FrameRing ring_;
  SDL_AudioDeviceID device_ = 0;
  std::string driver_;
};

}  // namespace qv::platform
