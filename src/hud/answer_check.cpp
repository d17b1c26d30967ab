// The road of a typed answer: a tap on the bar raises the keyboard, submit
// checks the bar's text against the level's accepted forms.
#include "code_interface.hpp"
#include "keyboard.hpp"
#include "shell.hpp"

namespace qv::hud {

namespace {

TweenSpec slideY(float y) { return TweenSpec{.y = y, .time = 500, .easing = Easing::OutQuad}; }

}  // namespace

bool Shell::answerInput(const TouchEvent& e, bool finale) {
  if (e.phase != TouchPhase::Ended || titleIn_ || (inFinale() && !finale)) return true;
  if (hudBusy || answerKeyboardUp) return true;
  keyboardTarget = Target::Bar;
  answerKeyboardUp = true;
  if (mode_ == HudMode::Rest) raiseKeyboard(finale);
  else if (mode_ == HudMode::Drawer) keyboardForDrawer();
  return true;
}

// From rest: the keys fade in below the bar and everything rises five units.
void Shell::raiseKeyboard(bool finale) {
  hudBusy = true;
  mode_ = HudMode::Keyboard;
  current_tool.clear();
  changeKeyboardTarget(finale ? std::optional(Target::Final) : std::nullopt);
  showKeyboard();
  keyboard->fadeIn();
  const float rise = 5 * kHudUnit;
  slideBar(restY() - rise, 0.1f, true);
  if (cursor_ && !finale) ySlides_.push_back(cursor_->tween(slideY(cursor_->y - rise)));
  keyboard->slideKeys(-rise);
  keyboard->slideClear(-rise);
  tool_arrow_button.arrow->play(FlipBook::Mode::Once);
}

// From the open drawer: the keyboard takes the panel's place at once and the
// HUD settles three units lower.
void Shell::keyboardForDrawer() {
  removePanel();
  for (TabMember& m : tools)
    if (m.node) {
      m.node->cancelTweens();
      m.node->y = m.origy;
    }
  mode_ = HudMode::Keyboard;
  hudBusy = true;
  changeKeyboardTarget();
  showKeyboard();
  const float drop = 3 * kHudUnit;
  keyboard->moveKeys(drop);
  keyboard->slideClear(drop);
  slideBar(text->y + drop, 0, true);
  if (cursor_) ySlides_.push_back(cursor_->tween(slideY(cursor_->y + drop)));
}

void Shell::verifyAnswer() {
  const content::Level* level = game_.shownContent();
  const std::vector<std::string> forms = level ? content::acceptedForms(*level) : std::vector<std::string>{};
  if (isAccepted(text->text(), forms)) {
    acceptAnswer();
    return;
  }
  game_.playEffect("effect_incorrect");
  const auto& g = game_.geometry;
  Ref<ShapeNode> strip =
      game_.engine.stage().rect(g.middleX, basic_input->y, g.width - 2 * kHudUnit, kHudUnit, Color::rgb(255, 37, 8));
  strip->name = "wrongAnswerFlash";
  text->toFront();
  if (cursor_) cursor_->toFront();
  strip->tween(TweenSpec{.alpha = 0, .time = 400, .easing = Easing::OutQuad, .onComplete = [strip] {
                           if (strip) strip->removeSelf();
                         }});
}

// A right answer always lowers the keyboard, even when it comes while the
// keyboard is still rising: the rise is stopped where it stands and the
// close measures its way back from there.
void Shell::acceptAnswer() {
  if (hudBusy && mode_ == HudMode::Keyboard) {
    for (TweenHandle& h : ySlides_) h.cancel();
    if (keyboard) keyboard->stopSlides();
    hudBusy = false;
  }
  showTools();
  game_.navigation.correctAnswer();
}

}  // namespace qv::hud
