#pragma once
// What every screen shares: the store, the navigation state and the level
// jump, the build settings and links, the screen geometry, the font roles,
// the sound effects and the music channels. One Game per run; a test makes a
// new one to start the game afresh.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "config.hpp"
#include "content/chapter.hpp"
#include "engine/engine.hpp"
#include "levels_table.hpp"
#include "progress.hpp"
#include "store.hpp"

namespace qv::hud {
class Shell;
}

namespace qv::core {

// What the HUD shows, as the test driver reports it; unset parts do not exist yet.
struct HudState {
  std::optional<std::string> bar, title, mode;
  std::optional<bool> busy;
};

// The shared navigation state.
struct Navigation {
  std::optional<int> section, sub;
  std::string force;  // the host scene id that the transit scene re-creates
  std::function<void()> correctAnswer = [] {};
};

// Font roles resolved for the platform the system reports.
struct FontRoles {
  std::string UnitedSansRegMedium, Range, PrintChar21, BPdots, OrbitronLight;
  static FontRoles forPlatform(const std::string& platformName);
};

// The 22 sound effects, in loading order.
inline constexpr std::array<const char*, 22> kEffectNames = {
    "effect_button_aura_A",  "effect_button_aura_B",  "effect_button_aura_D",  "effect_button_beep_A",
    "effect_button_beep_B",  "effect_button_confirm", "effect_button_drone_1", "effect_button_slide_1",
    "effect_button_swipe_1", "effect_button_void",    "effect_camera",         "effect_clickBack",
    "effect_clickForward",   "effect_incorrect",      "effect_keyboard_tap",   "effect_locked",
    "effect_new_tool",       "effect_transition_1",   "effect_transition_2",   "placeholder",
    "puzzle_2_17_morse",     "effect_button_drone_2"};

// Channels: 1 the level loop, 2 the second level loop, 3 the title music, 4 kept free.
inline constexpr int kLoopChannel = 1, kLoop2Channel = 2, kTitleChannel = 3, kReservedChannels = 4;

struct Music {
  ClipRef loop, loop2, loop3;
};

class Game {
 public:
  Game(Engine& engine, Files files, Config config);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Engine& engine;
  Files files;
  FileHandler fileHandler;
  Progress progress{fileHandler};
  Navigation navigation;
  LevelsTable levels;  // filled by the chapters' tables
  // Every chapter's content as read at start: answers, hints, titles, clues.
  std::shared_ptr<const content::Library> content = std::make_shared<content::Library>();
  // The content entry of the level navigation names, if there is one.
  const content::Level* shownContent() const;
  Config config;
  StoreLinks links;
  ScreenGeometry geometry;
  bool isX = false;
  FontRoles fonts;
  Music music;
  bool onSelectLevel = false;
  // The title music's fade-out after leaving the title: the title ends it
  // when it comes back before the music has stopped.
  struct TitleFade {
    Lifetime stop;
    bool pending = false;
    float volume = 1;  // channel 3's volume before the fade
  } titleFade;
  std::map<std::string, ClipRef> sounds;

  // The current level's layers, replaced by each level.
  Ref<Group> puzzleGroup, codeGroup;
  // The pictures of the current level that carry its clue (for layout checks).
  std::vector<Ref<Node>> cluePictures;
  // Where the puzzle layer rests; the code screen slides it away from here and back.
  float origX = 0;
  // The tall-screen overlay, made by the HUD.
  Ref<Node> xOverlay;
  // The HUD, made by its first load.
  std::shared_ptr<hud::Shell> shell;
  // Makes the HUD the first time and shows it; installed by the HUD.
  std::function<void()> loadHud = [] {};
  // The HUD's view of itself, and a way to tap keys of its keyboard by their
  // characters ("\n" is submit); the message says what could not be typed.
  std::function<HudState()> hudState;
  std::function<std::string(const std::string&)> typeKeys;

  // Swallows a touch or a tap: blockers behind overlays use it.
  static bool catchTouch() { return true; }

  void computeGeometry();
  void loadSounds();
  // Plays an effect on a free channel above the music channels.
  int playEffect(const std::string& name);
  // Stops a level loop channel and lets its stream go.
  void stopLoop(int channel);
  void applyVolumes(double musicPercent, double soundPercent);
  // Each volume alone: music on channels 1-4, effects on 5-32, in percent.
  void applyMusicVolume(double percent);
  void applySoundVolume(double percent);

  // The level navigation names (0_0 when none), and how the HUD treats it.
  LevelId shownLevel() const;
  const LevelTraits& shownTraits() const { return levels.traitsOf(shownLevel()); }

  // Whether a level of that number is in this build: chapters 1-4, levels
  // 1-26, and a scene that shows it.
  bool levelExists(int section, int level) const;
  // The one way from a menu into a level. A level that is not in this build
  // changes nothing and is said on the console.
  void gotoLevel(int section, int level, bool force);

  void log(const std::string& line);
  std::function<void(const std::string&)> logSink;  // console lines; stderr when unset
};

}  // namespace qv::core
