/*
 * Converts between seconds and frames and between decibels and gain, and mixes, scales, fades and
 * measures sample buffers, changing them in place. Times come in as seconds and are rounded to
 * whole frames before a sample is touched. Most Stereo versions run the Mono one on each side; the
 * others take their length from the left channel alone, so both channels must be equally long.
 */
#include "signal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

// Negative time counts as zero: 0.01 s gives 441 frames, -0.3 s gives 0.
std::size_t framesOf(double seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate)); }

double secondsOf(std::size_t frames) { return static_cast<double>(frames) / kRate; }

double gainOf(double decibels) { return std::pow(10.0, decibels / 20.0); }

// The floor keeps the logarithm finite, so silence reads as -240 dB.
double decibelsOf(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }

void mix(Mono& into, const Mono& voice, double at, double gain) {
  const std::size_t offset = framesOf(at);
  if (into.size() < offset + voice.size()) into.resize(offset + voice.size());
  for (std::size_t i = 0; i < voice.size(); ++i) into[offset + i] += static_cast<float>(voice[i] * gain);
}

void mix(Stereo& into, const Stereo& voice, double at, double gain) {
  mix(into.left, voice.left, at, gain);
  mix(into.right, voice.right, at, gain);
}

void mixAround(Stereo& loop, const Stereo& voice, double at, double gain) {
  const auto length = static_cast<long long>(loop.frames());
  // The remainder keeps the sign of a negative start, so the length is added and the remainder
  // taken again: in a loop of 100 frames, -30 becomes 70. The loop must hold at least one frame.
  const auto offset = static_cast<std::size_t>(((std::llround(at * kRate) % length) + length) % length);
  for (std::size_t i = 0; i < voice.frames(); ++i) {
    const std::size_t j = (offset + i) % loop.frames();
    loop.left[j] += static_cast<float>(voice.left[i] * gain);
    loop.right[j] += static_cast<float>(voice.right[i] * gain);
  }
}

void scale(Mono& sound, double gain) {
  for (float& sample : sound) sample = static_cast<float>(sample * gain);
}

void scale(Stereo& sound, double gain) {
  scale(sound.left, gain);
  scale(sound.right, gain);
}

void fadeEdges(Mono& sound, double fadeIn, double fadeOut) {
  const std::size_t n = sound.size();
  const std::size_t in = std::min(framesOf(fadeIn), n);
  const std::size_t out = std::min(framesOf(fadeOut), n);
  const auto ramp = [](std::size_t i, std::size_t length) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
  };
  for (std::size_t i = 0; i < in; ++i) sound[i] = static_cast<float>(sound[i] * ramp(i, in));
  // Counts inward from the end, so the very last sample is multiplied by 0. Where the two fades
  // overlap, both gains apply.
  for (std::size_t i = 0; i < out; ++i) sound[n - 1 - i] = static_cast<float>(sound[n - 1 - i] * ramp(i, out));
}

void fadeEdges(Stereo& sound, double fadeIn, double fadeOut) {
  fadeEdges(sound.left, fadeIn, fadeOut);
  fadeEdges(sound.right, fadeIn, fadeOut);
}

void extend(Stereo& sound, double seconds) {
  const std::size_t frames = sound.frames() + framesOf(seconds);
  sound.left.resize(frames);
  sound.right.resize(frames);
}

double peak(const Stereo& sound) {
  double highest = 0.0;
  for (const Mono* channel : {&sound.left, &sound.right})
    for (float sample : *channel) highest = std::max(highest, static_cast<double>(std::abs(sample)));
  return highest;
}

double rms(const Stereo& sound) {
  if (sound.frames() == 0) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < sound.frames(); ++i)
    sum += double(sound.left[i]) * sound.left[i] + double(sound.right[i]) * sound.right[i];
  return std::sqrt(sum / (2.0 * static_cast<double>(sound.frames())));
}

double mean(const Mono& channel) {
  if (channel.empty()) return 0.0;
  double sum = 0.0;
  for (float sample : channel) sum += sample;
  return sum / static_cast<double>(channel.size());
}

void normalisePeak(Stereo& sound, double decibels) {
  const double highest = peak(sound);
  // Silence has no peak to divide by and stays as it is. A peak of 0.25 brought to -6 dB is scaled
  // by about 2.
  if (highest > 0.0) scale(sound, gainOf(decibels) / highest);
}

}  // namespace sound
