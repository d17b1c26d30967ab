#pragma once
// The game's own mixer: 32 channels (numbered 1-32), of which the first
// `reserved` are kept for music and never picked for a free-channel play.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio.hpp"

namespace qv {

class Mixer;

// A sound fully decoded into memory (an effect) or a stream decoded as it
// plays (music). Handles are shared; a disposed stream stops its channel.
struct AudioClip;
using ClipRef = std::shared_ptr<AudioClip>;

struct PlayOptions {
  int channel = 0;  // 0: a free channel above the reserved ones
  int loops = 0;    // extra passes after the first; -1 forever
  int fadeInMs = 0;
  // Called once when the channel stops: at the end, or stopped, faded out,
  // disposed or replaced (not when the mixer itself goes). `completed` is true
  // only when the sound ran to its end.
  std::function<void(int channel, bool completed)> onComplete;
};

class Mixer {
 public:
  static constexpr int kChannels = 32;

  explicit Mixer(AudioDecoderFactory& decoders);
  ~Mixer();

  ClipRef loadSound(const std::string& path);   // null when it does not decode
  ClipRef loadStream(const std::string& path);  // null when it does not decode

  // Plays `clip`; returns the channel it plays on, 0 when none was free or the
  // clip is null or disposed. A channel asked to play the clip's file that it
  // already plays plays on (the same channel number is returned); only a
  // fade-out under way there is turned back up, over fadeInMs.
  int play(const ClipRef& clip, const PlayOptions& options = {});
  void stop(int channel);                     // 0: every channel
  void fadeOut(int channel, int ms);          // then stops; 0: every channel
  void pause(int channel);                    // 0: every channel
  void resume(int channel);                   // 0: every channel
  void setVolume(int channel, float volume);  // 0-1, kept from play to play; 0: every channel
  float volume(int channel) const;
  bool isPlaying(int channel) const;                          // true while paused too
  std::optional<std::string> playingFile(int channel) const;  // what a channel plays
  void dispose(const ClipRef& clip);                          // stops every channel playing it
  void reserveChannels(int count);
  int reservedChannels() const;

  // Advances by `frames` stereo frames at 44.1 kHz and writes them to the sink
  // (if any) and to every listener. Completion notices run here, on the caller's thread.
  void produce(size_t frames);
  void setSink(AudioSink* sink);
  // A listener sees every produced block (for capture).
  void setCapture(std::function<void(const float*, size_t)> capture);

  // Paths of the clips that started on channels above the reserved ones since the last call.
  std::vector<std::string> takeStartedEffects();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
