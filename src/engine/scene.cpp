/*
 * Switches between named scenes, with at most one current. A request from go waits until apply
 * takes it, completes any transition still running and hands over to start. start exits the old
 * scene, makes the new one current and sets the fades going; finish, reached directly, at the end
 * of the fade or through finishNow_, hides the old view and enters the new scene. Removed scenes
 * rest in graveyard_ until the next apply or clear.
 */
#include "scene.hpp"

#include "stage.hpp"

namespace qv {

SceneManager::SceneManager(Group& layer) : layer_(layer) {}

SceneManager::~SceneManager() = default;

void SceneManager::clear() {
  pending_.reset();
  // Dropped without being called, so a half-done transition does not enter its scene here.
  finishNow_ = nullptr;
  if (Scene* s = find(current_); s && s->entered_) {
    s->entered_ = false;
    s->exit();
  }
  // remove refuses the current scene, so the loop below would never end while current_ still named
  // one.
  current_.clear();
  while (!scenes_.empty()) remove(scenes_.begin()->first);
  graveyard_.clear();
}

void SceneManager::define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

Scene* SceneManager::find(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : it->second.get();
}

void SceneManager::go(const std::string& name, Transition t) { pending_ = {name, t}; }

void SceneManager::remove(const std::string& name) {
  if (name.empty() || name == current_) return;
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  std::unique_ptr<Scene> s = std::move(it->second);
  // `name` may refer to this entry's own key, as it does from clear, so it must not be read after
  // the erase.
  scenes_.erase(it);
  if (s->entered_) {
    s->entered_ = false;
    s->exit();
  }
  s->shown_.end();
  s->destroy();
  s->alive_.end();
  if (onGone) onGone(*s);
  if (s->view_) s->view_->removeSelf();
  graveyard_.push_back(std::move(s));  // it may be running the very call that removed it
}

void SceneManager::apply() {
  graveyard_.clear();
  while (pending_) {
    auto [name, t] = *pending_;
    // Emptied before any callback runs, so a go made inside one is kept for the next round of the
    // loop.
    pending_.reset();
    if (finishNow_) {
      // Moved out first because the function clears finishNow_ while it runs.
      auto f = std::move(finishNow_);
      f();
    }
    start(name, t);
  }
}

void SceneManager::start(const std::string& name, Transition t) {
  if (!defined(name)) {
    if (onMissing) onMissing(name);
    return;
  }
  Scene* outgoing = find(current_);
  if (outgoing == find(name) && outgoing) return;  // already there
  if (outgoing) {
    outgoing->entered_ = false;
    outgoing->exit();
    outgoing->shown_.end();
    if (Stage* stage = outgoing->view_->stage()) stage->cancelWithin(*outgoing->view_);
  }
  Scene* incoming = find(name);
  if (incoming && incoming->madeAnewEachVisit()) {
    remove(name);
    incoming = nullptr;
  }
  if (!incoming) {
    auto s = factories_[name]();
    s->name_ = name;
    s->manager_ = this;
    s->view_ = std::make_shared<Group>();
    s->view_->name = "scene:" + name;
    s->view_->fadesAsOne = true;
    layer_.insert(s->view_);
    incoming = s.get();
    scenes_[name] = std::move(s);
    incoming->shown_.renew();
    incoming->create();
  } else {
    incoming->shown_.renew();
    incoming->view_->visible = true;
    incoming->view_->toFront();
  }
  previous_ = current_;
  current_ = name;
  changing_ = true;

  Group& in = *incoming->view_;
  Ref<Group> out = outgoing ? Ref<Group>(outgoing->view_) : Ref<Group>();
  in.cancelTweens();
  if (t.kind == Transition::Kind::None || t.ms <= 0) {
    in.alpha = 1;
    finish(incoming, outgoing);
    return;
  }
  const std::string& inName = name;  // each callback below keeps a copy
  // Looks both scenes up again by name, since the old one may be removed during the fade.
  auto done = [this, inName] {
    finishNow_ = nullptr;
    Scene* s = find(inName);
    Scene* o = find(previous_);
    if (s && current_ == inName) finish(s, o);
  };
  finishNow_ = [this, inName, out]() mutable {
    if (Scene* s = find(inName)) {
      s->view_->cancelTweens();
      s->view_->alpha = 1;
    }
    if (out) {
      out->cancelTweens();
    }
    finishNow_ = nullptr;
    Scene* s = find(inName);
    if (s && current_ == inName) finish(s, find(previous_));
  };
  if (t.kind == Transition::Kind::CrossFade) {
    in.alpha = 0;
    in.tween({.alpha = 1, .time = t.ms, .onComplete = done});
    if (out) out->tween({.alpha = 0, .time = t.ms});
  } else {  // fade through black
    in.alpha = 0;
    // For 400 ms the old view fades out over the first 200; the new one waits 200, then fades in
    // over the last 200.
    float half = t.ms / 2;
    if (out) out->tween({.alpha = 0, .time = half});
    in.tween({.alpha = 1, .time = half, .delay = half, .onComplete = done});
  }
}

void SceneManager::finish(Scene* incoming, Scene* outgoing) {
  if (outgoing && outgoing != incoming && outgoing->view_) {
    outgoing->view_->visible = false;
    outgoing->view_->alpha = 1;
    if (onGone) onGone(*outgoing);
  }
  // Lowered before enter, which therefore sees changing() as false.
  changing_ = false;
  if (!incoming->entered_) {
    incoming->entered_ = true;
    incoming->enter();
  }
}

}  // namespace qv
