#include "engine/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv {

struct AudioClip {
  std::string path;
  bool stream = false;
  bool disposed = false;
  // A sound's interleaved frames, shared with the plays still reading them.
  std::shared_ptr<const std::vector<float>> pcm;
};

namespace {

// Volume changes, pauses and stops move the gain by at most this much a frame:
// a full swing takes 3 ms, too short to hear as a fade, long enough not to
// click. A power of two keeps the steps exact.
constexpr int kRampFrames = 128;
constexpr float kRampStep = 1.0f / kRampFrames;

// The limiter leaves quiet mixes untouched and bends loud ones smoothly
// towards full scale, which they never reach.
constexpr float kKnee = 0.75f;
constexpr float kCeiling = 1.0f - 1.0f / 32768.0f;

float softLimit(float x) {
  const float level = std::fabs(x);
  if (level <= kKnee) return x;
  const float room = 1.0f - kKnee;
  const float bent = kKnee + room * std::tanh((level - kKnee) / room);
  return std::copysign(std::min(bent, kCeiling), x);
}

float approach(float value, float target) {
  if (value < target) return std::min(value + kRampStep, target);
  return std::max(value - kRampStep, target);
}

size_t framesIn(int ms) { return static_cast<size_t>(std::max(ms, 0)) * kSampleRate / 1000; }

// Frames a ramp needs to bring `gain` down to silence.
size_t framesToSilence(float gain) {
  size_t frames = 0;
  for (; gain > 0; gain = approach(gain, 0.0f)) ++frames;
  return frames;
}

// A gain moving in a straight line from `from` to `to` over `length` frames.
struct Fade {
  float from = 1, to = 1;
  size_t length = 0, position = 0;
  bool endsPlay = false;  // a fade-out: the play stops when it reaches silence

  float gain() const {
    if (position >= length) return to;
    return from + (to - from) * static_cast<float>(position) / static_cast<float>(length);
  }
  void advance() { position += position < length; }
  size_t remaining() const { return length - position; }
};

// One play of a clip: where it reads and how many passes remain.
struct Voice {
  ClipRef clip;
  std::shared_ptr<const std::vector<float>> pcm;  // a sound
  std::unique_ptr<AudioDecoder> decoder;          // a stream, opened for this play alone
  size_t position = 0;                            // frames into a sound
  size_t passFrames = 0;                          // frames read in the current pass
  int loopsLeft = 0;                              // -1: for ever

  // Reads up to `frames`, starting the next pass at each end while passes
  // remain; fewer frames than asked means the play has ended.
  size_t read(float* out, size_t frames, AudioDecoderFactory& decoders) {
    size_t done = 0;
    while (done < frames) {
      const size_t got = readPass(out + 2 * done, frames - done);
      done += got;
      passFrames += got;
      if (got > 0) continue;
      // An empty pass would loop for ever without producing a frame.
      if (loopsLeft == 0 || passFrames == 0 || !restart(decoders)) break;
      if (loopsLeft > 0) --loopsLeft;
      passFrames = 0;
    }
    return done;
  }

 private:
  size_t readPass(float* out, size_t frames) {
    if (decoder) return decoder->read(out, frames);
    const size_t total = pcm->size() / 2;
    const size_t count = std::min(frames, total - position);
    std::copy_n(pcm->data() + 2 * position, 2 * count, out);
    position += count;
    return count;
  }

  bool restart(AudioDecoderFactory& decoders) {
    if (!decoder) {
      position = 0;
      return true;
    }
    if (decoder->rewind()) return true;
    decoder = decoders.open(clip->path);
    return decoder != nullptr;
  }
};

struct Channel {
  std::optional<Voice> voice;
  float volume = 1;  // the setting, kept from one play to the next
  float gain = 1;    // follows the volume (or silence while paused) along a ramp
  Fade fade;
  bool paused = false;
  std::function<void(int, bool)> onComplete;

  float target() const { return paused ? 0.0f : volume; }
};

// A stopped play, still sounding for the few frames its ramp to silence takes.
struct Tail {
  Voice voice;
  float gain;
};

// A completion owed to whoever started a play, delivered once the mixer's
// own state is settled, so that the callback may use the mixer freely.
struct Notice {
  std::function<void(int, bool)> callback;
  int channel = 0;
  bool completed = false;

  void deliver() {
    if (callback) callback(channel, completed);
  }
};

void deliverAll(std::vector<Notice>& notices) {
  for (Notice& notice : notices) notice.deliver();
}

}  // namespace

struct Mixer::Impl {
  explicit Impl(AudioDecoderFactory& factory) : decoders(factory) {}

  AudioDecoderFactory& decoders;
  std::array<Channel, kChannels> channels;
  std::vector<Tail> tails;
  int reserved = 0;
  AudioSink* sink = nullptr;
  std::function<void(const float*, size_t)> capture;
  std::vector<std::string> startedEffects;
  std::vector<float> mix, scratch;

  static bool exists(int number) { return number >= 1 && number <= kChannels; }
  Channel* at(int number) { return exists(number) ? &channels[number - 1] : nullptr; }
  const Channel* at(int number) const { return exists(number) ? &channels[number - 1] : nullptr; }

  // The channels a call names: one, or every channel for 0.
  std::vector<int> named(int number) const {
    if (number != 0) return exists(number) ? std::vector<int>{number} : std::vector<int>{};
    std::vector<int> all(kChannels);
    for (int i = 0; i < kChannels; ++i) all[i] = i + 1;
    return all;
  }

  int freeChannel() const {
    for (int number = reserved + 1; number <= kChannels; ++number) {
      if (!at(number)->voice) return number;
    }
    return 0;
  }

  std::optional<Voice> open(const ClipRef& clip, int loops) {
    Voice voice{.clip = clip, .pcm = clip->pcm, .loopsLeft = std::max(loops, -1)};
    if (clip->stream) {
      voice.decoder = decoders.open(clip->path);
      if (!voice.decoder) return std::nullopt;
    }
    return voice;
  }

  // Empties a channel. A play cut short keeps sounding as a tail along its ramp to silence.
  Notice release(int number, bool completed, bool declick) {
    Channel& channel = *at(number);
    Notice notice{std::move(channel.onComplete), number, completed};
    channel.onComplete = nullptr;
    const float gain = channel.gain * channel.fade.gain();
    if (declick && gain > 0) tails.push_back({std::move(*channel.voice), gain});
    channel.voice.reset();
    channel.fade = {};
    channel.paused = false;
    channel.gain = channel.volume;
    return notice;
  }

  std::vector<Notice> releaseAll(int number) {
    std::vector<Notice> notices;
    for (int n : named(number)) {
      if (at(n)->voice) notices.push_back(release(n, false, true));
    }
    return notices;
  }

  // Mixes a channel's next `frames` into `mix`; a play that ends inside them is released.
  std::optional<Notice> mixChannel(int number, size_t frames) {
    Channel& channel = *at(number);
    size_t wanted = frames;
    if (channel.paused) wanted = std::min(wanted, framesToSilence(channel.gain));
    if (channel.fade.endsPlay) wanted = std::min(wanted, channel.fade.remaining());
    const size_t got = channel.voice->read(scratch.data(), wanted, decoders);
    for (size_t i = 0; i < got; ++i) {
      channel.gain = approach(channel.gain, channel.target());
      const float gain = channel.gain * channel.fade.gain();
      channel.fade.advance();
      mix[2 * i] += gain * scratch[2 * i];
      mix[2 * i + 1] += gain * scratch[2 * i + 1];
    }
    if (got < wanted) return release(number, !channel.fade.endsPlay, false);
    if (channel.fade.endsPlay && channel.fade.remaining() == 0) return release(number, false, false);
    return std::nullopt;
  }

  void mixTails(size_t frames) {
    for (Tail& tail : tails) {
      const size_t got = tail.voice.read(scratch.data(), std::min(frames, framesToSilence(tail.gain)), decoders);
      for (size_t i = 0; i < got; ++i) {
        tail.gain = approach(tail.gain, 0.0f);
        mix[2 * i] += tail.gain * scratch[2 * i];
        mix[2 * i + 1] += tail.gain * scratch[2 * i + 1];
      }
      if (got < frames) tail.gain = 0;  // ended, or reached silence
    }
    std::erase_if(tails, [](const Tail& tail) { return tail.gain <= 0; });
  }
};

Mixer::Mixer(AudioDecoderFactory& decoders) : impl_(std::make_unique<Impl>(decoders)) {}
Mixer::~Mixer() = default;

ClipRef Mixer::loadSound(const std::string& path) {
  std::unique_ptr<AudioDecoder> decoder = impl_->decoders.open(path);
  if (!decoder) return nullptr;
  auto pcm = std::make_shared<std::vector<float>>();
  constexpr size_t kChunk = 4096;
  for (size_t got = 1; got > 0;) {
    const size_t end = pcm->size();
    pcm->resize(end + 2 * kChunk);
    got = decoder->read(pcm->data() + end, kChunk);
    pcm->resize(end + 2 * got);
  }
  pcm->shrink_to_fit();
  return std::make_shared<AudioClip>(AudioClip{.path = path, .pcm = std::move(pcm)});
}

ClipRef Mixer::loadStream(const std::string& path) {
  // Opened once to learn that it decodes; each play opens its own decoder.
  if (!impl_->decoders.open(path)) return nullptr;
  return std::make_shared<AudioClip>(AudioClip{.path = path, .stream = true});
}

int Mixer::play(const ClipRef& clip, const PlayOptions& options) {
  if (!clip || clip->disposed) return 0;
  const int number = options.channel == 0 ? impl_->freeChannel() : options.channel;
  Channel* channel = impl_->at(number);
  if (!channel) return 0;

  if (channel->voice && channel->voice->clip->path == clip->path) {
    // The same file plays on; only a fade-out under way is turned back up.
    if (channel->fade.endsPlay) {
      const size_t length = std::max(framesIn(options.fadeInMs), size_t{kRampFrames});
      channel->fade = {.from = channel->fade.gain(), .to = 1, .length = length};
    }
    return number;
  }

  std::optional<Voice> voice = impl_->open(clip, options.loops);
  if (!voice) return 0;
  std::optional<Notice> replaced;
  if (channel->voice) replaced = impl_->release(number, false, true);
  channel->voice = std::move(voice);
  channel->gain = channel->volume;
  if (options.fadeInMs > 0) channel->fade = {.from = 0, .to = 1, .length = framesIn(options.fadeInMs)};
  channel->onComplete = options.onComplete;
  if (number > impl_->reserved) impl_->startedEffects.push_back(clip->path);
  if (replaced) replaced->deliver();
  return number;
}

void Mixer::stop(int channel) {
  std::vector<Notice> notices = impl_->releaseAll(channel);
  deliverAll(notices);
}

void Mixer::fadeOut(int channel, int ms) {
  std::vector<Notice> notices;
  for (int number : impl_->named(channel)) {
    Channel& c = *impl_->at(number);
    if (!c.voice) continue;
    if (ms <= 0 || c.paused) {
      notices.push_back(impl_->release(number, false, true));
    } else {
      c.fade = {.from = c.fade.gain(), .to = 0, .length = framesIn(ms), .endsPlay = true};
    }
  }
  deliverAll(notices);
}

void Mixer::pause(int channel) {
  for (int number : impl_->named(channel)) impl_->at(number)->paused = impl_->at(number)->voice.has_value();
}

void Mixer::resume(int channel) {
  for (int number : impl_->named(channel)) impl_->at(number)->paused = false;
}

void Mixer::setVolume(int channel, float volume) {
  for (int number : impl_->named(channel)) impl_->at(number)->volume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::volume(int channel) const {
  const Channel* c = impl_->at(channel);
  return c ? c->volume : 0.0f;
}

bool Mixer::isPlaying(int channel) const {
  const Channel* c = impl_->at(channel);
  return c && c->voice;
}

std::optional<std::string> Mixer::playingFile(int channel) const {
  const Channel* c = impl_->at(channel);
  if (!c || !c->voice) return std::nullopt;
  return c->voice->clip->path;
}

void Mixer::dispose(const ClipRef& clip) {
  if (!clip) return;
  std::vector<Notice> notices;
  for (int number = 1; number <= kChannels; ++number) {
    const Channel& c = *impl_->at(number);
    if (c.voice && c.voice->clip == clip) notices.push_back(impl_->release(number, false, true));
  }
  clip->disposed = true;
  clip->pcm.reset();
  deliverAll(notices);
}

void Mixer::reserveChannels(int count) { impl_->reserved = std::clamp(count, 0, kChannels); }
int Mixer::reservedChannels() const { return impl_->reserved; }

void Mixer::produce(size_t frames) {
  Impl& m = *impl_;
  m.mix.assign(2 * frames, 0.0f);
  m.scratch.resize(2 * frames);
  std::vector<Notice> notices;
  for (int number = 1; number <= kChannels; ++number) {
    if (!m.at(number)->voice) continue;
    if (std::optional<Notice> ended = m.mixChannel(number, frames)) notices.push_back(std::move(*ended));
  }
  m.mixTails(frames);
  for (float& sample : m.mix) sample = softLimit(sample);
  if (m.sink) m.sink->write(m.mix.data(), frames);
  if (m.capture) m.capture(m.mix.data(), frames);
  deliverAll(notices);
}

void Mixer::setSink(AudioSink* sink) { impl_->sink = sink; }

void Mixer::setCapture(std::function<void(const float*, size_t)> capture) { impl_->capture = std::move(capture); }

std::vector<std::string> Mixer::takeStartedEffects() { return std::exchange(impl_->startedEffects, {}); }

}  // namespace qv
