/*
 * Wraps a level's build and exit hooks around one shared player, which owns the sound's stream
 * from start to stop.
 */
#include "clue_sound.hpp"

#include <memory>
#include <utility>

namespace qv::levels {

void ClueSound::start(Mixer& mixer, const std::string& path, int fadeInMs, int loops) {
  stop();
  mixer_ = &mixer;
  clip_ = mixer.loadStream(path);
  if (!clip_) return;
  channel_ = mixer.play(clip_, {.channel = 0, .loops = loops, .fadeInMs = fadeInMs});
  // Channel 0 means nothing plays, so the loaded clip is released now.
  if (channel_ == 0) stop();
}

void ClueSound::stop() {
  if (!mixer_) return;
  // Disposing the stream stops the channels that play it, and only those.
  if (clip_) mixer_->dispose(clip_);
  clip_.reset();
  channel_ = 0;
}

LevelDef withClueSound(LevelDef def, std::string path) {
  // Shared because both hooks need the same player, and std::function requires copyable captures,
  // which ClueSound itself is not.
  auto sound = std::make_shared<ClueSound>();
  def.build = [sound, path = std::move(path), build = std::move(def.build)](Level& l) {
    if (build) build(l);
    sound->start(l.game().engine.mixer(), path);
  };
  def.onExit = [sound, onExit = std::move(def.onExit)](LevelScene& scene) {
    sound->stop();
    if (onExit) onExit(scene);
  };
  return def;
}

}  // namespace qv::levels
