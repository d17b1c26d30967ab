#pragma once
// Sample buffers and the plain operations on them. Everything is rendered at
// one rate, in floats between -1 and 1, and mixed by adding.
#include <cstddef>
#include <vector>

namespace sound {

constexpr int kRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;

  explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t frames() const { return left.size(); }
};

std::size_t framesOf(double seconds);
double secondsOf(std::size_t frames);
double gainOf(double decibels);
double decibelsOf(double gain);

// Adds `voice` into `into` starting `at` seconds in, growing `into` if needed.
void mix(Stereo& into, const Stereo& voice, double at = 0.0, double gain = 1.0);
void mix(Mono& into, const Mono& voice, double at = 0.0, double gain = 1.0);

// Adds `voice` into a loop of fixed length, wrapping whatever runs past its
// end; `at` may be negative, counting back from the end.
void mixAround(Stereo& loop, const Stereo& voice, double at, double gain = 1.0);

void scale(Stereo& sound, double gain);
void scale(Mono& sound, double gain);

// Raised-cosine fades, so that no edge steps out of silence.
void fadeEdges(Stereo& sound, double fadeIn, double fadeOut);
void fadeEdges(Mono& sound, double fadeIn, double fadeOut);

// Adds silence at the end, room for a tail to ring out.
void extend(Stereo& sound, double seconds);

double peak(const Stereo& sound);
double rms(const Stereo& sound);
double mean(const Mono& channel);

// Scales the sound so that its highest sample lies at `decibels` below full scale.
void normalisePeak(Stereo& sound, double decibels);

}  // namespace sound
