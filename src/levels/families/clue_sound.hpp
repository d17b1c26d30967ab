#pragma once
// A clue sound of a level's own: streamed from its file and played round and
// round on a free effects channel, so that the effects volume governs it and
// the music volume does not. It is stopped at once and released when the
// level is left, whichever way it is left, and it never stops another sound.
#include <string>

#include "levels/level.hpp"

namespace qv::levels {

class ClueSound {
 public:
  ClueSound() = default;
  ClueSound(const ClueSound&) = delete;
  ClueSound& operator=(const ClueSound&) = delete;
  ~ClueSound() { stop(); }

  // Starts `path` on a free channel above the reserved ones; nothing plays
  // when the file does not decode or no channel is free. A sound already
  // started by this one is stopped first.
  void start(Mixer& mixer, const std::string& path, int fadeInMs = 250, int loops = -1);
  // Stops its channel without a fade and releases the stream; harmless when
  // nothing plays.
  void stop();
  // The channel it plays on, 0 when it plays on none.
  int channel() const { return channel_; }

 private:
  Mixer* mixer_ = nullptr;
  ClipRef clip_;
  int channel_ = 0;
};

// The level `def` with its clue sound `path`: started, looping with a 250 ms
// fade-in, while the level is built, and stopped when its scene is left.
LevelDef withClueSound(LevelDef def, std::string path);

}  // namespace qv::levels
