/*
 * Matches presses against an expected sequence and ties that rule to buttons. Each button's
 * release handler shares one state, asks the lock for an outcome first, and then plays the sound,
 * runs the callbacks and shows the flash.
 */
#include "sequence_lock.hpp"

#include "engine/stage.hpp"

namespace qv::levels {

SequenceLock::SequenceLock(std::vector<std::string> expected, bool fromAnotherObject)
    : expected_(std::move(expected)), fromAnotherObject_(fromAnotherObject) {}

SequenceLock::Outcome SequenceLock::press(const std::string& symbol, int object) {
  // This also keeps the index below in range. An empty sequence counts as open from the start, so
  // its presses never report Opened.
  if (open()) return Outcome::AlreadyOpen;
  size_t next = progress();
  bool right = symbol == expected_[next];
  // With A, B, A expected and the first A pressed on object 0, the last A is wrong on object 0 and
  // right on object 2.
  if (right && fromAnotherObject_)
    for (size_t i = 0; i < next; ++i)
      if (expected_[i] == symbol && objects_[i] == object) right = false;
  if (!right) {
    objects_.clear();
    return Outcome::Wrong;
  }
  objects_.push_back(object);
  return open() ? Outcome::Opened : Outcome::Right;
}

void pressFlash(Engine& engine, const Ref<Node>& dip, const std::string& flashImage, Vec2 size) {
  if (!dip) return;
  dip->setScale(0.9f);
  dip->alpha = 0.5f;
  dip->tween(TweenSpec{.alpha = 1, .time = 400, .easing = Easing::OutQuad}.scale(1));

  // The flash is a child of the stage, so it is centred on the object's bounds and not on its x
  // and y, which belong to its parent.
  Rect box = dip->contentBounds();
  Vec2 at{box.x + box.w / 2, box.y + box.h / 2};
  auto flash = engine.stage().image(flashImage, size.x, size.y, at.x, at.y);
  flash->alpha = 0.4f;
  flash->setScale(0.9f);
  flash->tween(TweenSpec{
      .alpha = 0, .time = 400, .easing = Easing::OutQuad, .onComplete = [flash] {
        if (flash) flash->removeSelf();
      }}.scale(1));
}

std::shared_ptr<const SequenceLock> sequenceLock(core::Game& game, const std::vector<LockKey>& keys, LockRules rules) {
  struct State {
    SequenceLock lock;
    LockRules rules;
  };
  // Braces evaluate from left to right, so the sequence is copied into the lock before the rules
  // are moved.
  auto state = std::make_shared<State>(State{SequenceLock(rules.expected, rules.fromAnotherObject), std::move(rules)});
  for (size_t i = 0; i < keys.size(); ++i) {
    const LockKey& key = keys[i];
    // A skipped key still uses up its index, so object numbers match positions in `keys`.
    if (!key.button) continue;
    Ref<Node> dip = key.dip ? key.dip : Ref<Node>(key.button);
    Vec2 size = key.flashSize.x > 0 ? key.flashSize : Vec2{dip->width, dip->height};
    // The handler owns copies of the key's data and a share of the state, but holds the game by
    // reference, so the game must outlive the buttons.
    key.button->onRelease = [&game, state, i, symbol = key.symbol, dip, flash = key.flashImage, size] {
      using Outcome = SequenceLock::Outcome;
      Outcome outcome = state->lock.press(symbol, static_cast<int>(i));
      const LockRules& r = state->rules;
      if (outcome == Outcome::Right || outcome == Outcome::Opened) game.playEffect(r.rightSound);
      if (outcome == Outcome::Wrong) game.playEffect(r.wrongSound);
      // The lock has already changed here: after a wrong press the callback sees a progress of 0.
      // On the last symbol it runs before onOpen.
      if (r.onPress && outcome != Outcome::AlreadyOpen) r.onPress(outcome, state->lock);
      if (outcome == Outcome::Opened && r.onOpen) r.onOpen();
      pressFlash(game.engine, dip, flash, size);
    };
  }
  // The returned pointer aims at the lock but shares ownership of the whole state.
  return std::shared_ptr<const SequenceLock>(state, &state->lock);
}

}  // namespace qv::levels
