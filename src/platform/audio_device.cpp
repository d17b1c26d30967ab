#include "platform/audio_device.hpp"

#include <algorithm>
#include <cstdio>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace qv::platform {
namespace {

// Four frames of the game's 1/60 s: enough to ride out a late frame, short
// enough that a sound stays with the picture that caused it.
constexpr size_t kRingFrames = 4 * kSampleRate / 60;
// The card asks for this many frames at a time (about 12 ms).
constexpr Uint16 kCallbackFrames = 512;

// ALSA prints lines of its own when there is no card; the one line below says
// it all. SDL loads the library at run time, so it is reached the same way,
// and it stays loaded for as long as SDL may call into it.
#if defined(__linux__) && !defined(__ANDROID__)
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(&ignoreAlsaError);
  }
}
#else
void quietAlsa() {}
#endif

}  // namespace

AudioDevice::AudioDevice() : ring_(kRingFrames) {
  quietAlsa();
  if (open()) return;
  std::fprintf(stderr, "audio: no sound card (%s); playing to the dummy driver\n", SDL_GetError());
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (open()) return;
  std::fprintf(stderr, "audio: no audio driver (%s); the game plays silent\n", SDL_GetError());
}

AudioDevice::~AudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for the callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = kCallbackFrames;
  wanted.callback = &AudioDevice::fill;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the card needs.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  driver_ = SDL_GetCurrentAudioDriver();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::write(const float* frames, size_t count) {
  if (device_ != 0) ring_.write(frames, count);
}

void SDLCALL AudioDevice::fill(void* device, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
  const size_t got = static_cast<AudioDevice*>(device)->ring_.read(out, frames);
  std::fill(out + 2 * got, out + 2 * frames, 0.0f);  // a late game thread is heard as silence
}

}  // namespace qv::platform
