#pragma once
// Audio seams. The mixer is the engine's own; it pulls decoded PCM from
// decoders the platform supplies and produces 44.1 kHz stereo float frames
// on simulated time, so that the same game always plays the same samples.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace qv {

constexpr int kSampleRate = 44100;

class AudioDecoder {
 public:
  virtual ~AudioDecoder() = default;
  // Fills up to `frames` stereo frames (interleaved L,R floats in -1..1);
  // returns the number written, 0 at the end of the file.
  virtual size_t read(float* out, size_t frames) = 0;
  // Starts again from the first sample. False when that is not possible.
  virtual bool rewind() = 0;
};

class AudioDecoderFactory {
 public:
  virtual ~AudioDecoderFactory() = default;
  // Opens a sound file of the asset tree ("sounds/x.mp3"); null when it is
  // missing or does not decode (a console line says why).
  virtual std::unique_ptr<AudioDecoder> open(const std::string& path) = 0;
};

// Where the mixer's output goes: a sound card, a capture buffer, or nowhere.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void write(const float* frames, size_t count) = 0;  // interleaved stereo
};

}  // namespace qv
