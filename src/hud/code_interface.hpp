#pragma once
// The code screen: a green terminal in its housing that lies behind a level's picture. The
// player drags the picture to the left to uncover it and taps it to bring the
// picture back.
#include <string>
#include <vector>

#include "core/game.hpp"

namespace qv::hud {

class CodeInterface {
 public:
  explicit CodeInterface(core::Game& game) : game_(game) {}

  struct Style {
    bool atOnce = false;   // on show from the start, not faded in after the level
    bool red = false;      // the red variant instead of the green ...
    std::string redGlass;  // ... seen through this picture
  };
  // Draws the code screen into `group` (the level's code layer, under the
  // puzzle layer) and makes `target` draggable.
  void build(Group& group, const Ref<Node>& target, const std::string& title, const std::string& text,
             const Style& style);
  // The touch listener of the drag target.
  bool drag(const TouchEvent& e);
  // Slides the picture back over the code screen.
  void codePress();
  // Tugs the picture at rest to the left until a strip of the screen shows beside
  // it, and lets it settle back, as a loose sheet gives under a finger; nothing
  // while it is away, held or sliding.
  void nudge();
  // Ends a tug at once, the picture back at rest.
  void stopNudge();
  bool nudging() const { return nudge_.running(); }

  const std::vector<Ref<Node>>& objs() const { return objs_; }
  // Whether the picture is away (the code screen shows).
  bool uncovered() const;

 private:
  struct Look;
  void startMotions(int sharedDelay, bool restart);
  void buildHousing(Group& group);
  int randomDelay() { return game_.engine.randomInt(100, 500); }

  core::Game& game_;
  std::vector<Ref<Node>> objs_;
  Ref<Node> target_;
  TweenHandle dragSlide_, pressSlide_, nudge_;
  Lifetime motions_;  // the pending starts of the blinks; renewed when the motions restart
  bool isFocus_ = false;
  float startX_ = 0, x0_ = 0;
  // The objects of the latest build by role, for the motions.
  Ref<Node> topCopy_, bottomCopy_, upperDashCopy_, bodyBlink_, glyphRow_, scan1_, scan2_, interlacing_;
};

// The height of the answer bar, the HUD's unit of slides and insets.
inline constexpr float kHudUnit = 42;

}  // namespace qv::hud
