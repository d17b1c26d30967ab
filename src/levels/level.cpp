/*
 * Takes puzzle levels from their table entries to the screen and away again. A scene is registered
 * once and built afresh on each visit: creating it makes the layers, picks one level and sets it
 * up, entering it releases the steps that waited for activity, and leaving it ends them. Setup
 * points navigation and progress at the level, dresses the HUD, lets the level build its puzzle,
 * then lays the code screen behind the picture. Layers, clue pictures, navigation and music live
 * in the shared game, so each setup overwrites what the level before left there.
 */
#include "level.hpp"

#include <algorithm>
#include <utility>

#include "hud/shell.hpp"
#include "hud/tool_table.hpp"

namespace qv::levels {

bool replacesCodeLayer(int section, int sub) { return section > 1 || sub >= 18; }

namespace {
constexpr core::LevelId kTutorialsLast{1, 5};
// The red code screen is seen through the first chapter's closing picture.
constexpr const char* kRedCodeGlass = "images/1_26/bg.png";
}  // namespace

namespace {

// While `active` lasts and until the player first uncovers the code screen, the
// picture over it is tugged aside whenever nothing has touched the screen for
// `idleMs` and the HUD is at rest; a touch, or the HUD on the move, ends a tug at once.
void tugWhileIdle(core::Game& game, hud::CodeInterface& code, const Owner& active, float idleMs) {
  struct Watch {
    double quietFrom = 0;
    bool found = false;
  };
  // The frame callback outlives this call, so the state sits behind a shared pointer. Starting
  // from the present moment makes the first wait a full idleMs, however long ago the last touch
  // was.
  auto watch = std::make_shared<Watch>(Watch{.quietFrom = game.engine.nowMs()});
  game.engine.onFrame(active, [&game, &code, watch, idleMs] {
    if (watch->found) return;
    // A tug in progress does not count as the player's find; only a screen uncovered with no tug
    // running ends the watch for good.
    if (code.uncovered() && !code.nudging()) {
      watch->found = true;
      return;
    }
    const Engine& engine = game.engine;
    const hud::Shell* shell = hud::shellOf(game);
    const bool atRest = !shell || (shell->mode() == hud::HudMode::Rest && !shell->hudBusy && !shell->titleSwappedIn());
    if (code.nudging()) {
      // While a tug runs, quietFrom holds the moment it began, so any touch from then on stops it.
      if (!atRest || engine.lastTouchMs() >= watch->quietFrom) code.stopNudge();
      return;
    }
    // The wait runs from the later of the last tug's start and the last touch. With idleMs 5000
    // and a touch at 2000, a tug starts at 7000; a touch at 7300 ends it and the next is due at
    // 12300, while an untouched screen is due again at 12000. A busy HUD only holds a due tug
    // back: it starts on the first frame at rest.
    const double quietFrom = std::max(watch->quietFrom, engine.lastTouchMs());
    if (atRest && engine.nowMs() - quietFrom >= idleMs) {
      code.nudge();
      watch->quietFrom = engine.nowMs();
    }
  });
}

}  // namespace

bool tutorialDone(core::Game& game) { return game.progress.reached(kTutorialsLast); }

void defineLevelScene(const std::shared_ptr<Kit>& kit, std::function<std::vector<LevelDef>()> make,
                      std::optional<int> fallback) {
  // These definitions serve only to fill the level table and name the scene; the factory below
  // calls `make` again for every scene it builds.
  const std::vector<LevelDef> levels = make();
  if (levels.empty()) return;
  const core::LevelId first{levels.front().section, levels.front().sub};
  const std::string name = "section" + first.name();
  for (const LevelDef& def : levels)
    kit->game.levels.add({.id = {def.section, def.sub},
                          .scene = name,
                          .hostId = levels.size() > 1 ? first.name() : "",
                          .traits = def.traits});
  // LevelScene keeps only a reference to the kit, so the factory holds a shared pointer that keeps
  // the kit alive.
  kit->game.engine.scenes().define(
      name, [kit, make = std::move(make), fallback] { return std::make_unique<LevelScene>(*kit, make(), fallback); });
}

// ---- Level -------------------------------------------------------------------

core::Game& Level::game() { return scene_.game(); }
Group& Level::view() { return scene_.view(); }

const content::Level& Level::content() const { return scene_.entry(); }

// Goes to the back of the puzzle layer, so a build step may place it after other pictures. If
// called twice, the last picture is the one setup hands to the code screen.
Ref<ImageNode> Level::background(const std::string& path, float dx, Vec2 size) {
  auto& g = game().geometry;
  game().origX = puzzle_.x;
  background_ = puzzle_.image(path, size.x, size.y, g.middleX + dx, g.middleY);
  background_->toBack();
  return background_;
}

Ref<ImageNode> Level::image(const std::string& path, Vec2 size, Vec2 offset) {
  auto& g = game().geometry;
  return puzzle_.image(path, size.x, size.y, g.middleX + offset.x, g.middleY + offset.y);
}

void Level::clue(const Ref<Node>& picture) { game().cluePictures.push_back(picture); }

bool Level::active() const { return scene_.active(); }
Owner Level::whileActive() const { return scene_.whileActive(); }

// ---- LevelScene -------------------------------------------------------------

LevelScene::LevelScene(Kit& kit, std::vector<LevelDef> levels, std::optional<int> fallback)
    : kit_(kit), levels_(std::move(levels)), fallback_(fallback) {
  activeLife_.end();  // active only from enter to exit
}

const LevelDef* LevelScene::find(int sub) const {
  for (const auto& d : levels_)
    if (d.sub == sub) return &d;
  return nullptr;
}

const content::Level& LevelScene::entry() const {
  // Static because a reference to it is returned; it stands in when no level is set up or the
  // content has no entry for it.
  static const content::Level none;
  const content::Level* found = current_ ? kit_.game.content->level(current_->section, current_->sub) : nullptr;
  return found ? *found : none;
}

// Must follow the level's build, which supplies `target`, and needs current_ set. Without a code
// layer, or when the content names no code screen, nothing is drawn.
void LevelScene::addCodeScreen(const Ref<Node>& target) {
  const content::Level& level = entry();
  if (!code_ || level.codeScreen == content::CodeScreen::none) return;
  // The code screen's title and standby text are the computer's own, the same in every
  // chapter: the first chapter's file holds them.
  const content::Chapter* chapter = game().content->chapter(1);
  std::string title = chapter ? chapter->codeScreenTitle.value_or("") : "";
  std::string text = level.codeScreen == content::CodeScreen::own ? level.codeText
                     : chapter                                    ? chapter->standbyCodeText.value_or("")
                                                                  : "";
  kit_.codeInterface.build(
      *code_, target, title, text,
      {.atOnce = current_->codeScreenAtOnce, .red = current_->redCodeScreen, .redGlass = kRedCodeGlass});
  puzzle_->toFront();
}

void LevelScene::newLayers() {
  core::Game& g = game();
  // The first level decides for the whole scene: a host that starts at 1_17 keeps the game's
  // existing code layer even when it goes on to 1_18.
  const LevelDef& first = levels_.front();
  if (replacesCodeLayer(first.section, first.sub)) {
    if (g.codeGroup) g.codeGroup->removeSelf();
    code_ = view().group();
    code_->name = "codeGroup";
    g.codeGroup = code_;
  } else {
    code_ = g.codeGroup;
  }
  if (g.puzzleGroup) g.puzzleGroup->removeSelf();
  puzzle_ = view().group();
  puzzle_->name = "puzzleGroup";
  g.puzzleGroup = puzzle_;
  if (g.isX)
    if (hud::Shell* shell = hud::shellOf(g)) shell->resizeForX(*puzzle_);
  // The layer rests where it is made: a level that places no background (and so
  // records none) is still at rest there, for the code screen and the screenshots.
  g.origX = puzzle_->x;
}

void LevelScene::create() {
  // Read before anything else, since the music rules below compare against the scene being left.
  cameFrom_ = scenes().current();
  newLayers();
  core::Game& g = game();
  // A scene of one level shows it; a host shows the level `sub` names.
  int sub = levels_.size() == 1 ? levels_.front().sub : g.navigation.sub.value_or(0);
  // An unknown sub is replaced in navigation too. If the fallback names no level either, nothing
  // is set up and current_ stays null, which enter and exit check for.
  if (!find(sub) && fallback_) {
    sub = *fallback_;
    g.navigation.sub = sub;
  }
  if (const LevelDef* def = find(sub)) {
    // Music is applied here or on enter, not in setup, so a hosted level set up in place leaves
    // the loops as they are.
    if (!def->music.onEnter) applyMusic(def->music);
    // Has to come before setup: steps the build passes to whenActive then run at once instead of
    // queueing until enter.
    if (def->activeFromSetup) {
      active_ = true;
      activeLife_.renew();
    }
    setup(*def);
  }
}

void LevelScene::enter() {
  active_ = true;
  if (!activeLife_.alive()) activeLife_.renew();  // a level active since its setup keeps its steps
  if (current_ && current_->music.onEnter) applyMusic(current_->music);
  const float removeAfter =
      current_ && current_->removesPreviousAfter ? current_->removesPreviousAfter(cameFrom_) : 500;
  game().engine.timers().after(removeAfter, whileAlive(), [this] { scenes().remove(scenes().previous()); });
  // The queue is moved out first, so a step that leaves the scene cannot clear the list being
  // walked.
  for (auto& step : std::exchange(onEnter_, {})) step(whileActive());
  if (current_ && current_->onEnter) current_->onEnter(*this);
}

void LevelScene::exit() {
  active_ = false;
  left_ = true;
  // Ending this life expires the owners handed out by whileActive. It happens before the level's
  // onExit, so a step that onExit passes to whenActive is dropped.
  activeLife_.end();
  onEnter_.clear();
  if (current_ && current_->onExit) current_->onExit(*this);
}

void LevelScene::whenActive(std::function<void(const Owner&)> step) {
  if (active_) step(whileActive());
  else if (!left_) onEnter_.push_back(std::move(step));
}

// An unknown sub changes nothing. Both layer flags are read from the level about to start, and new
// layers make clearing needless. Neither the old level's onExit nor the new one's onEnter is run
// here.
void LevelScene::setupLevel(int sub, bool clearPuzzle) {
  if (const LevelDef* def = find(sub)) {
    if (def->newLayersInPlace) newLayers();
    else if (clearPuzzle && def->clearsPuzzle) puzzle_->clear();
    setup(*def);
  }
}

void LevelScene::setup(const LevelDef& def) {
  // Set first because entry() and addCodeScreen read it. It points into levels_, which must
  // therefore not change after construction.
  current_ = &def;
  core::Game& g = game();
  hud::Shell* shell = hud::shellOf(g);
  g.cluePictures.clear();
  g.navigation.section = def.section;
  g.navigation.sub = def.sub;
  if (shell) shell->firstEntry = true;
  g.progress.setResumePoint({def.section, def.sub});
  for (int sub : def.alsoUnlocks) g.progress.markReached({def.section, sub});
  if (def.storesUnlock) g.progress.markReached({def.section, def.sub});

  const content::Level& content = entry();
  if (content.title && shell && shell->page_title) {
    shell->page_title->setText(*content.title);
    // The title belongs to the HUD and may still be blinking for an earlier level; the blink is
    // stopped before alpha is restored, or it could go on changing it. Content without a title
    // leaves text and blink alone.
    kit_.blinkTransition.cancel();
    shell->page_title->alpha = 1;
    if (content.blinks) kit_.blinkTransition = shell->page_title->blink(4000);
  }
  applyHudSet(def.hudOnceTutorialDone && tutorialDone(g) ? *def.hudOnceTutorialDone : def.hud);
  // The level's own text wins over the content's; with neither, the answer bar keeps what it
  // holds.
  if (const auto& prefilled = def.prefilled ? def.prefilled : content.prefilledAnswer;
      prefilled && shell && shell->text)
    shell->text->setText(*prefilled);
  if (hud::isNewToolLevel(def.section, def.sub) && shell) shell->doPulseRed();

  if (def.installsHook) {
    auto next = def.next;
    Owner alive = whileAlive();
    g.navigation.correctAnswer = [this, next, alive] {
      // The hook is stored in the game and can outlast this scene, so the owner is checked before
      // `this` is touched.
      if (alive.expired()) return;
      if (next) next(*this);
      else goToNext();
    };
  }
  Level level(*this, *puzzle_);
  if (def.build) def.build(level);
  addCodeScreen(level.background_);
  if (def.tugsWhenIdleMs > 0)
    whenActive([this, idle = def.tugsWhenIdleMs](const Owner& active) {
      tugWhileIdle(game(), kit_.codeInterface, active, idle);
    });
}

void LevelScene::applyHudSet(HudSet set) {
  hud::Shell* shell = hud::shellOf(game());
  if (!shell) return;
  auto show = [](const Ref<Node>& n, bool on) {
    if (n) n->visible = on;
  };
  // Each set includes the smaller ones: InputTools shows the answer bar and the tool arrow but
  // hides the basic arrow and the title. Members are switched off as well as on, so nothing
  // lingers from the previous level.
  bool input = set != HudSet::None, tools = set == HudSet::InputTools || set == HudSet::Full,
       full = set == HudSet::Full;
  show(shell->basic_input, input);
  show(shell->text, input);
  show(shell->tool_arrow_button.button, tools);
  show(shell->tool_arrow_button.arrow, tools);
  show(shell->basic_arrow_button.button, full);
  show(shell->basic_arrow_button.arrow, full);
  show(shell->page_title, full);
}

void LevelScene::applyMusic(const Music& music) {
  core::Game& g = game();
  auto& mixer = g.engine.mixer();
  auto apply = [&](int channel, const std::optional<std::string>& name, ClipRef& clip) {
    std::string file = name ? "sounds/loop_" + *name + ".mp3" : "";
    // With playsOnOnlyFrom naming scene A, arriving from A lets a matching loop run on, while
    // arriving from B stops it and starts it again.
    const bool restart = music.restart || (music.playsOnOnlyFrom && *music.playsOnOnlyFrom != cameFrom_);
    if (name && !restart && mixer.playingFile(channel) == file) return;  // plays on untouched
    // A channel with no loop name is stopped here and stays silent.
    g.stopLoop(channel);
    if (!name) return;
    clip = mixer.loadStream(file);
    mixer.play(clip, {.channel = channel, .loops = -1, .fadeInMs = music.fadeInMs});
  };
  apply(core::kLoopChannel, music.loop, g.music.loop);
  apply(core::kLoop2Channel, music.loop2, g.music.loop2);
}

void LevelScene::goToNext(float crossFadeMs) {
  auto& nav = game().navigation;
  // Only the sub advances: 2_7 leads to 2_8. With navigation unset, the values 1 and 0 lead to
  // 1_1.
  int section = nav.section.value_or(1), sub = nav.sub.value_or(0);
  scenes().go(game().levels.sceneOf({section, sub + 1}), Transition::crossFade(crossFadeMs));
}

}  // namespace qv::levels
