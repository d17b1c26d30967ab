#pragma once
// The level skeleton every level scene follows: its two layers, the order of
// its setup, the progress it stores, the HUD members it shows, how it goes on
// after a right answer, its music and the code screen behind its picture. A
// level itself only gives its settings and builds its puzzle.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/chapter.hpp"
#include "core/game.hpp"
#include "hud/code_interface.hpp"

namespace qv::levels {

// The HUD members a level shows.
enum class HudSet { None, Input, InputTools, Full };

// What plays on the two level channels: a loop name ("saturn" stands for
// "sounds/loop_saturn.mp3") or silence.
struct Music {
  std::optional<std::string> loop, loop2;
  int fadeInMs = 250;
  bool restart = false;  // start afresh even when the channel already plays the file
  bool onEnter = false;  // applied when the scene is entered rather than when it is made
  // The loop plays on only when the level comes from this scene; from any other it starts afresh.
  std::optional<std::string> playsOnOnlyFrom;
};

// The state the levels share for the whole run.
struct Kit {
  explicit Kit(core::Game& g) : game(g), codeInterface(g) {}
  core::Game& game;
  hud::CodeInterface codeInterface;
  TweenHandle blinkTransition;  // the running blink of the page title
};

class LevelScene;

// A level's full picture, and the same with the bleed its recipe may draw
// above and below it: the tallest phone shows 694 points of its column.
constexpr Vec2 kPictureSize{384, 658};
constexpr Vec2 kBleedingPicture{384, 698};

// What a level's build step gets: the puzzle layer and a few words that make
// a level read like its description.
class Level {
 public:
  Level(LevelScene& scene, Group& puzzle) : scene_(scene), puzzle_(puzzle) {}
  Group& puzzle() { return puzzle_; }
  // The scene's own view, above the puzzle layer: what is drawn here does not
  // slide with a code screen and is not part of a screenshot.
  Group& view();
  LevelScene& scene() { return scene_; }
  core::Game& game();
  // The level's own entry of its chapter's content: answer, clue, texts.
  const content::Level& content() const;
  // The background: 384 x 658 points unless told, centred (dx from the middle), at the back.
  Ref<ImageNode> background(const std::string& path, float dx = 0, Vec2 size = kPictureSize);
  // A background whose material runs on 20 points above and below the picture
  // (kBleedingPicture), to the tallest screen's edges, over what lies behind.
  Ref<ImageNode> bleedingBackground(const std::string& path, float dx = 0) {
    return background(path, dx, kBleedingPicture);
  }
  Ref<ImageNode> image(const std::string& path, Vec2 size, Vec2 offsetFromMiddle = {});
  // Names a picture (or a group of them) as one that carries the clue: the
  // layout check holds it clear of the answer bar and the screen's edges.
  void clue(const Ref<Node>& picture);
  bool active() const;
  // An owner for delayed steps that reach beyond the level's own objects.
  Owner whileActive() const;

 private:
  friend class LevelScene;
  LevelScene& scene_;
  Group& puzzle_;
  Ref<ImageNode> background_;
};

// A level's settings and its puzzle.
struct LevelDef {
  int section = 1, sub = 1;
  HudSet hud = HudSet::Full;
  std::optional<HudSet> hudOnceTutorialDone;  // the tutorial's levels show more once it is solved
  Music music;
  std::optional<std::string> prefilled;  // text written into the answer bar at setup (else the content's)
  bool storesUnlock = true;              // 1_5 stores its key only when solved
  std::vector<int> alsoUnlocks;          // levels of the same chapter marked as reached before its own
  bool installsHook = true;              // levels won only in their scene may leave the hook alone
  bool activeFromSetup = false;          // its delayed steps may start while it still fades in
  bool clearsPuzzle = true;              // false: a hosted level's own build replaces what it needs
  bool newLayersInPlace = false;         // set up in place on new puzzle and code layers, the old ones gone at once
  bool codeScreenAtOnce = false;         // its code screen (as its content names it) shows from the start
  bool redCodeScreen = false;            // ... and is drawn in red instead of green
  // Over a code screen that carries the clue: the picture is tugged aside each time the
  // screen has lain untouched this long, until the player first uncovers it (0: never).
  float tugsWhenIdleMs = 0;
  core::LevelTraits traits;  // how the HUD treats it apart from the rest
  // The next step after a right answer; the default goes to the next level's scene in 1000 ms.
  std::function<void(LevelScene&)> next;
  std::function<void(Level&)> build;
  std::function<void(LevelScene&)> onEnter;  // the level's extra step on enter
  std::function<void(LevelScene&)> onExit;   // a step of its own when the scene is left
  // How long after the entry the scene it came from is removed, by that scene's name; 500 ms when unset.
  std::function<float(const std::string& cameFrom)> removesPreviousAfter;
};

class LevelScene : public Scene {
 public:
  // A scene of one level, or a host of several (`fallback`: the level shown
  // when `sub` names none of them; none: nothing is built).
  LevelScene(Kit& kit, std::vector<LevelDef> levels, std::optional<int> fallback = std::nullopt);

  void create() override;
  void enter() override;
  void exit() override;
  // Its layers become the game's current ones when it is made, and the next
  // level's replace them: a level left is never shown again as it stands.
  bool madeAnewEachVisit() const override { return true; }

  Kit& kit() { return kit_; }
  core::Game& game() { return kit_.game; }
  bool active() const { return active_; }
  // The scene that was on show when this one was made ("" for the first).
  const std::string& cameFrom() const { return cameFrom_; }
  Owner whileActive() const { return activeLife_.owner(); }
  // Runs `step` now if the scene is active, else as soon as it becomes active,
  // never once it has been left; `step` gets an owner that lasts until then.
  void whenActive(std::function<void(const Owner& active)> step);
  // Runs the setup of another hosted level in place; the puzzle layer is
  // emptied first unless the level that ends takes its own objects away.
  void setupLevel(int sub, bool clearPuzzle = true);
  // The contract's default next step: the next level's scene with a cross-fade.
  void goToNext(float crossFadeMs = 1000);

 private:
  friend class Level;
  const LevelDef* find(int sub) const;
  const content::Level& entry() const;
  void setup(const LevelDef& def);
  void addCodeScreen(const Ref<Node>& target);
  void applyHudSet(HudSet set);
  void applyMusic(const Music& music);
  void newLayers();

  Kit& kit_;
  std::vector<LevelDef> levels_;
  std::optional<int> fallback_;
  const LevelDef* current_ = nullptr;  // the level on show
  std::string cameFrom_;
  bool active_ = false, left_ = false;
  Lifetime activeLife_;
  std::vector<std::function<void(const Owner&)>> onEnter_;  // steps waiting for the scene to become active
  Ref<Group> puzzle_, code_;
};

// Defines the scene of a chapter's table that shows the levels `make` gives
// (made afresh on every visit), named after its first level, and enters each
// of them in the game's table of levels. `fallback` as for LevelScene.
void defineLevelScene(const std::shared_ptr<Kit>& kit, std::function<std::vector<LevelDef>()> make,
                      std::optional<int> fallback = std::nullopt);

// Whether the tutorial has been solved: the stored unlock of 1_5 reads "true".
bool tutorialDone(core::Game& game);

// Whether a level of chapter 1 from 1_18 on (and every later chapter) makes its own code layer.
bool replacesCodeLayer(int section, int sub);

}  // namespace qv::levels
