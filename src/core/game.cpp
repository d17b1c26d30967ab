/*
 * Sets up the state the screens share and carries out what they ask of it: sounds, volumes and the
 * jump into a level. Channels up to kReservedChannels belong to music and the rest to effects, and
 * the volume methods split them at that line. loadSounds has to run before playEffect can find a
 * clip. gotoLevel ties the parts together: it checks the level, stops the level loops, records the
 * navigation and then changes scene.
 */
#include "game.hpp"

#include <cstdio>

namespace qv::core {

FontRoles FontRoles::forPlatform(const std::string& platform) {
  std::string code = "RangeMono-Code", retro = "Print Char 21";
  if (platform == "Win") code = "Range Mono";
  if (platform == "Android") {
    code = "range-mono-code";
    retro = "PrintChar21";
  }
  return {code, code, retro, retro, retro};
}

// The store is built over the member `files`, not the parameter, which has been moved from.
// FileHandler keeps a reference, so `files` must stay declared before it.
Game::Game(Engine& e, Files f, Config c) : engine(e), files(std::move(f)), fileHandler(files), config(std::move(c)) {
  fileHandler.log = [this](const std::string& line) { log(line); };
  links = config.storeLinks();
  computeGeometry();
}

void Game::log(const std::string& line) {
  if (logSink) logSink(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

void Game::computeGeometry() {
  geometry = engine.geometry();
  // On ios, a 640 by 1280 screen gives exactly 2 and counts as tall.
  isX = config.build.deviceBuild == "ios" && geometry.height / geometry.width >= 2;
}

void Game::loadSounds() {
  for (const char* name : kEffectNames) {
    auto clip = engine.mixer().loadSound(std::string("sounds/") + name + ".mp3");
    if (!clip) log(std::string("sounds: could not load sounds/") + name + ".mp3; it will stay silent");
    // A clip that failed is stored as null, and playEffect then returns 0 for it as for an unknown
    // name.
    sounds[name] = clip;
  }
}

int Game::playEffect(const std::string& name) {
  auto it = sounds.find(name);
  if (it == sounds.end() || !it->second) return 0;
  return engine.mixer().play(it->second);
}

void Game::stopLoop(int channel) {
  // Any number other than the two level loops selects the title clip.
  ClipRef& clip = channel == kLoopChannel ? music.loop : channel == kLoop2Channel ? music.loop2 : music.loop3;
  if (!clip) return;
  engine.mixer().stop(channel);
  engine.mixer().dispose(clip);
  // With the reference emptied, a second stop of the same channel returns early.
  clip.reset();
}

void Game::applyVolumes(double musicPercent, double soundPercent) {
  applyMusicVolume(musicPercent);
  applySoundVolume(soundPercent);
}

void Game::applyMusicVolume(double percent) {
  for (int ch = 1; ch <= kReservedChannels; ++ch) engine.mixer().setVolume(ch, static_cast<float>(percent / 100.0));
}

void Game::applySoundVolume(double percent) {
  for (int ch = kReservedChannels + 1; ch <= Mixer::kChannels; ++ch)
    engine.mixer().setVolume(ch, static_cast<float>(percent / 100.0));
}

const content::Level* Game::shownContent() const {
  const LevelId id = shownLevel();
  return content ? content->level(id.chapter, id.level) : nullptr;
}

LevelId Game::shownLevel() const { return {navigation.section.value_or(0), navigation.sub.value_or(0)}; }

bool Game::levelExists(int section, int level) const {
  // The range check comes first because sceneOf makes up a scene name even for a level no table
  // lists.
  return section >= 1 && section <= kChapters && level >= 1 && level <= kLevelsPerChapter &&
         engine.scenes().defined(levels.sceneOf({section, level}));
}

void Game::gotoLevel(int section, int level, bool force) {
  if (!levelExists(section, level)) {
    log("gotoLevel: there is no level " + std::to_string(section) + "_" + std::to_string(level) + " in this build");
    return;
  }
  // Going to the level already shown does nothing unless forced.
  if (navigation.section == section && navigation.sub == level && !force) return;
  stopLoop(kLoopChannel);
  stopLoop(kLoop2Channel);
  // Set before the scene change, so that a scene asking for shownLevel() while it is made gets the
  // new level.
  navigation.section = section;
  navigation.sub = level;
  auto& scenes = engine.scenes();
  Transition change = scenes.current() == "selectLevel" ? Transition::crossFade(500) : Transition::none();
  const std::string scene = levels.sceneOf({section, level});
  const LevelEntry* entry = levels.find({section, level});
  // Two levels with one host share a scene name, so the change goes through the transit scene,
  // which re-creates the host named in `force`.
  if (entry && !entry->hostId.empty() && scenes.current() == scene) {
    navigation.force = entry->hostId;
    scenes.go("force_refresh", Transition::none());
    return;
  }
  scenes.go(scene, change);
}

}  // namespace qv::core
