#pragma once
// The HUD's own keyboard: four rows of ten character keys in two layouts,
// then shift, space, submit and a hold-to-delete backspace, with a clear
// button beside the edited line. It edits the shell's keyboard target.
#include <functional>
#include <string>
#include <vector>

#include "engine/button.hpp"
#include "keyboard_layout.hpp"

namespace qv::hud {

class Shell;

class Keyboard {
 public:
  explicit Keyboard(Shell& shell) : shell_(shell) {}
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Makes a fresh set of keys in lower case, row 1 one unit below `barY`,
  // replacing any earlier set.
  void build(float barY);
  void destroy();
  bool built() const { return !keys_.empty(); }
  Ref<Group> group() const { return group_; }
  bool upperShowing() const { return upper_; }

  // Fades every piece in from nothing to its resting alpha.
  void fadeIn();
  // Moves the keys by `dy`, at once or sliding; the clear button slides on its own.
  void moveKeys(float dy);
  void slideKeys(float dy);
  void slideClear(float dy);
  void stopSlides();
  // Slides the keys down by `dy` and runs `done` when they arrive.
  void slideAway(float dy, std::function<void()> done);
  // Fades the clear button to `alpha` (150 ms), after `delayMs`.
  void fadeClear(float alpha, float delayMs, float timeMs = 150);
  void placeClear(float y, bool shown);

  // Taps the keys that type `chars` ("\n" is submit), shifting as needed.
  // Returns what could not be typed, or an empty text.
  std::string type(const std::string& chars);

  // The pieces by role, for tests and the driver.
  Ref<PushButton> clearButton() const { return clear_; }
  Ref<Node> backspaceKey() const { return backspace_; }
  Ref<PushButton> key(int row, int column) const;

 private:
  struct Key {
    Ref<PushButton> button;
    Ref<TextNode> label;
    char lower = 0, upper = 0;
  };
  void makeKeys(float top);
  void makeSeams(float top, float k);
  Ref<PushButton> keyButton(float cx, float cy, float w, const std::string& image, float alpha);
  void press(char lower);
  void toggleShift();
  void setLayout(bool upper);
  void submit();
  void flash(const Node& key);
  void afterKey();
  bool barLocked() const;
  void clearTarget();
  bool holdBackspace(const TouchEvent& e);
  void deleteStep();
  void endHold();
  void remember();
  void tap(const Node& piece);

  Shell& shell_;
  Ref<Group> group_;
  Ref<PushButton> clear_;
  std::vector<Key> keys_;
  Ref<PushButton> shift_, space_, enter_;
  Ref<ImageNode> shiftIcon_, backspaceIcon_, backspace_;
  std::vector<Ref<Node>> pieces_;  // every piece, for fades and slides
  bool upper_ = false;
  Ref<ShapeNode> holdLight_;
  Lifetime hold_;  // the pending delete steps of the running hold
};

}  // namespace qv::hud
