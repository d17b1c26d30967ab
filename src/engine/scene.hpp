#pragma once
// Named scenes with create, enter, exit and destroy. Going to a scene creates
// it (unless it still exists) before the transition and enters it after; the
// scene being left exits before. Requests made inside callbacks are carried
// out after the current step, so a scene may leave itself safely.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "node.hpp"

namespace qv {

class SceneManager;

struct Transition {
  enum class Kind { None, Fade, CrossFade };
  Kind kind = Kind::None;
  float ms = 0;
  static Transition none() { return {}; }
  static Transition fade(float ms) { return {Kind::Fade, ms}; }
  static Transition crossFade(float ms) { return {Kind::CrossFade, ms}; }
};

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void create() {}
  virtual void enter() {}
  virtual void exit() {}
  virtual void destroy() {}
  // A scene whose create takes what it needs from shared state at that moment
  // cannot be shown again as it was left: going to it while it still exists
  // removes it and makes it anew.
  virtual bool madeAnewEachVisit() const { return false; }

  const std::string& name() const { return name_; }
  Group& view() { return *view_; }
  // Owners for timers and callbacks: until the scene exits, until it is removed.
  Owner whileShown() const { return shown_.owner(); }
  Owner whileAlive() const { return alive_.owner(); }
  bool shown() const { return shown_.alive(); }
  bool entered() const { return entered_; }
  SceneManager& scenes() const { return *manager_; }

 private:
  friend class SceneManager;
  std::string name_;
  std::shared_ptr<Group> view_;
  Lifetime shown_, alive_;
  bool entered_ = false;
  SceneManager* manager_ = nullptr;
};

class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneManager(Group& layer);
  ~SceneManager();

  void define(const std::string& name, Factory factory);
  bool defined(const std::string& name) const { return factories_.count(name) > 0; }

  // Asks to go to a scene; carried out by the next apply(). A later request
  // replaces an earlier one that has not been carried out.
  void go(const std::string& name, Transition t = {});
  // Discards a scene's view and state (destroy runs first). The current scene is not removed.
  void remove(const std::string& name);

  Scene* find(const std::string& name) const;
  std::string current() const { return current_; }
  std::string previous() const { return previous_; }
  bool changing() const { return changing_; }

  // Exits and removes every scene (at the end of a run, while what the scenes use still exists).
  void clear();
  // Carries out pending requests; called by the engine after each step.
  void apply();
  // A line for the console when a scene that does not exist is asked for.
  std::function<void(const std::string&)> onMissing;
  // Told of a scene whose view has left the screen: hidden at the end of a
  // transition, or about to be removed.
  std::function<void(Scene&)> onGone;

 private:
  void start(const std::string& name, Transition t);
  void finish(Scene* incoming, Scene* outgoing);

  Group& layer_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<Scene>> scenes_;
  std::vector<std::unique_ptr<Scene>> graveyard_;
  std::optional<std::pair<std::string, Transition>> pending_;
  std::string current_, previous_;
  bool changing_ = false;
  std::function<void()> finishNow_;  // completes a running transition at once
};

}  // namespace qv
