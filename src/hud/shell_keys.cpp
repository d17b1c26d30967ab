// The shell's side of the keyboard: building and removing it, its target and the cursor.
#include "code_interface.hpp"
#include "keyboard.hpp"
#include "shell.hpp"

namespace qv::hud {

void Shell::showKeyboard(float offset, bool toolMode) {
  if (!keyboard) keyboard = std::make_unique<Keyboard>(*this);
  // Measured from where the bar's text stands now, so the bar's position at the time of the call
  // decides where the keys go.
  keyboard->build(text->y + offset);
  if (toolMode) {
    Ref<TextNode> line = toolLines.input;
    keyboard->placeClear(line ? line->y : text->y, line && !line->text().empty());
  } else {
    // Saved before the bar is emptied, because lower puts this text back if nothing is typed.
    savedBarText = text->text();
    if (text->text() == "[input]" || firstEntry) {
      text->setText("");
      firstEntry = false;
    }
    placeCursor();
    keyboard->placeClear(text->y, !text->text().empty());
  }
  tool_arrow_button.stopPulse();
  tool_arrow_button.button->visible = tool_arrow_button.arrow->visible = true;
  if (toolMode) {
    for (TabMember& m : tools)
      if (m.node) m.node->toFront();
    // In an opening drawer the keys rise with the panel; after a tab switch the drawer is already
    // up and they appear in place. The 8 units match the drawer's rise.
    if (drawerOpening_) {
      keyboard->fadeIn();
      keyboard->slideKeys(-8 * kHudUnit);
      keyboard->slideClear(-8 * kHudUnit);
    }
  }
  if (xOverlay_) xOverlay_->toFront();
}

void Shell::destroyKeyboard() {
  // The Keyboard object itself stays, and the next showKeyboard builds it again.
  if (keyboard) keyboard->destroy();
  removeCursor();
  // showKeyboard made the tool button visible; here it is hidden again until the level named by
  // the trait has been reached.
  if (auto last = game_.shownTraits().toolsOnceReached) {
    const bool tutorialDone = game_.progress.reached(*last);
    tool_arrow_button.button->visible = tool_arrow_button.arrow->visible = tutorialDone;
  }
}

// The handle is empty when no tool lines are set or no finale field is being edited, so callers
// test it first.
Ref<TextNode> Shell::targetText() {
  switch (keyboardTarget) {
    case Target::Bar:
      return text;
    case Target::Input:
      return toolLines.input;
    case Target::Shift:
      return toolLines.key;
    case Target::Final: {
      FinalField* f = final.editing();
      return f ? f->text : Ref<TextNode>();
    }
  }
  return {};
}

void Shell::changeKeyboardTarget(std::optional<Target> target) {
  if (target) keyboardTarget = *target;
  Ref<TextNode> edited = targetText();
  // A key of "0" is cleared so that typing does not append to it.
  if (edited && keyboardTarget == Target::Shift && edited->text() == "0") edited->setText("");
  if (edited && keyboardTarget == Target::Final) edited->setText("");
  // The old cursor goes even when the new target has no text, which leaves no cursor at all.
  removeCursor();
  if (!edited) return;
  cursor_ =
      game_.engine.stage().text("|", edited->x, edited->y - 1,
                                TextStyle{.font = game_.fonts.UnitedSansRegMedium, .size = 12}, Color::rgb(255, 37, 8));
  cursor_->name = "keyboardCursor";
  cursor_->blink(2000);
  placeCursor();
}

// Just right of the edited text's last character, or at the text's own x
// when it is empty; a finale field keeps it at the field's centre.
void Shell::placeCursor() {
  Ref<TextNode> edited = targetText();
  if (!cursor_ || !edited) return;
  cursor_->y = edited->y - 1;
  if (keyboardTarget == Target::Final) {
    if (FinalField* f = final.editing()) cursor_->x = f->x;
    return;
  }
  const Rect b = edited->contentBounds();
  // The cursor is placed by its centre: for text from 100 to 140 and a cursor 4 wide, x is 143 and
  // a gap of 1 point remains.
  cursor_->x = edited->text().empty() ? edited->x : b.x + b.w + 1 + cursor_->width / 2;
}

void Shell::removeCursor() {
  if (cursor_) cursor_->removeSelf();
  cursor_.reset();
}

}  // namespace qv::hud
