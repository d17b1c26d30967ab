#pragma once
// A lock opened by pressing symbols in one order (`sequenceLock`), and the
// feedback of each press (`pressFlash`). The rule is a plain value; the
// wiring below it puts the rule behind a level's pressable objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.hpp"
#include "engine/button.hpp"

namespace qv::levels {

// The presses matched so far against the expected sequence. A wrong press
// empties the progress and is not the first press of a new attempt.
class SequenceLock {
 public:
  enum class Outcome { Right, Wrong, Opened, AlreadyOpen };

  // `fromAnotherObject`: a symbol that comes again in the sequence must be
  // pressed on another object than the one that gave it before.
  explicit SequenceLock(std::vector<std::string> expected, bool fromAnotherObject = false);

  // A press of `object` (any number the caller gives its objects) standing for `symbol`.
  Outcome press(const std::string& symbol, int object = 0);

  size_t progress() const { return objects_.size(); }
  bool open() const { return progress() == expected_.size(); }
  const std::vector<std::string>& expected() const { return expected_; }

 private:
  std::vector<std::string> expected_;
  bool fromAnotherObject_;
  std::vector<int> objects_;  // the object of each matched press
};

// The pressed object dips to scale 0.9 and alpha 0.5 and comes back in 400 ms,
// while a circle of `flashImage`, `size` large, flashes over it on top of the
// stage and is removed when it has faded.
void pressFlash(Engine& engine, const Ref<Node>& dip, const std::string& flashImage, Vec2 size);

// One pressable object of a lock.
struct LockKey {
  Ref<PushButton> button;
  std::string symbol;
  Ref<Node> dip;           // what dips when pressed; the button itself when unset
  std::string flashImage;  // the circle that flashes over it
  Vec2 flashSize{};        // its size; the dipping object's own size when unset (give it for a button)
};

struct LockRules {
  std::vector<std::string> expected;
  std::string rightSound = "effect_button_beep_A";
  std::string wrongSound = "effect_button_beep_B";
  bool fromAnotherObject = false;
  // After each press, with its outcome and the progress it left.
  std::function<void(SequenceLock::Outcome, const SequenceLock&)> onPress;
  // When the last symbol has been matched; called once.
  std::function<void()> onOpen;
};

// Makes the keys' releases the presses of one lock; returns the lock, which
// lives as long as any of its keys.
std::shared_ptr<const SequenceLock> sequenceLock(core::Game& game, const std::vector<LockKey>& keys, LockRules rules);

}  // namespace qv::levels
