/*
 * Builds the on-screen keys and turns touches on them into edits of whichever line the shell names
 * as its keyboard target. A key press flashes the key, changes the text, then lets afterKey()
 * bring the cursor, the clear button and the tool memories into line. Holding backspace runs its
 * own chain of timed deletions, which has to be ended before the pieces go. The driver's typing
 * goes through the same touch path as a finger. build() must come before any motion call, because
 * most of those use the group unchecked.
 */
#include "keyboard.hpp"

#include "code_interface.hpp"
#include "engine/stage.hpp"
#include "shell.hpp"

namespace qv::hud {

namespace {

constexpr float kKeyAlpha = 0.85f, kWideKeyAlpha = 0.75f;  // the wide keys let more of the level through
const Color kAccentRed = Color::rgb(255, 37, 8);
const Color kGrey = Color::rgb(147, 138, 125);
const Color kLabel = Color::rgb(200, 200, 200);
constexpr float kClearSize = 17;
constexpr long kDriverTouch = 9001;  // the finger the driver types with

TweenSpec slide(float y) { return TweenSpec{.y = y, .time = 500, .easing = Easing::OutQuad}; }

}  // namespace

Keyboard::~Keyboard() = default;

void Keyboard::build(float barY) {
  destroy();
  // destroy() empties the old group but leaves the node itself on the stage, so it is removed here
  // before its replacement is made.
  if (group_) group_->removeSelf();  // its slides end with it
  Stage& stage = shell_.game().engine.stage();
  group_ = stage.group();
  group_->name = "keyboard";

  // The button's right edge ends 18 units left of the point half a HUD unit before the arrow
  // button's origin.
  const float clearX = shell_.tool_arrow_button.origx - kHudUnit / 2 - 18 - kClearSize / 2;
  // The clear button sits on the stage and not in the group, so moving the keys does not carry it
  // along. Only its x is set here; placeClear() gives it a height.
  clear_ = stage.add<PushButton>(ButtonImage{"images/delete.png", kClearSize, kClearSize},
                                 ButtonImage{"images/delete.png", kClearSize, kClearSize});
  clear_->x = clearX;
  clear_->onRelease = [this] { clearTarget(); };
  makeKeys(barY);
}

Ref<PushButton> Keyboard::keyButton(float cx, float cy, float w, const std::string& image, float alpha) {
  auto b = group_->add<PushButton>(ButtonImage{image, w, kHudUnit}, ButtonImage{image, w, kHudUnit});
  b->x = cx;
  b->y = cy;
  b->alpha = alpha;
  pieces_.push_back(b);
  return b;
}

void Keyboard::makeKeys(float top) {
  const auto& g = shell_.game().geometry;
  const float k = g.width / kKeyColumns;
  const std::string& face = shell_.game().fonts.UnitedSansRegMedium;
  for (int r = 0; r < kKeyRows; ++r)
    for (int c = 0; c < kKeyColumns; ++c) {
      Key key;
      key.lower = kLowerRows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      key.upper = kUpperRows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      // The offset of 4.5 centres ten columns: with k at 32, column 0 lies 144 left of the middle
      // and column 9 lies 144 right of it.
      key.button = keyButton(g.middleX + k * (static_cast<float>(c) - 4.5f), top + static_cast<float>(r + 1) * kHudUnit,
                             k, "images/white_block.png", kKeyAlpha);
      key.label = key.button->setLabel(std::string(1, key.lower), face, 20, kLabel);
      // The handler keeps the lower-case character as the key's name in both layouts; press()
      // picks the character to type from upper_ at the time of the tap.
      const char lower = key.lower;
      key.button->onRelease = [this, lower] { press(lower); };
      keys_.push_back(key);
    }

  const float y = top + 5 * kHudUnit;
  float left = g.left;
  // Each call moves `left` on, so the keys must be requested from left to right. With k at 32 and
  // left at 0, a key 1.5 wide gets centre 24 and width 48, and the next one starts at 48.
  auto next = [&](float widthInKeys) {
    const float w = widthInKeys * k;
    left += w;
    return std::pair{left - w / 2, w};
  };
  auto [shiftX, shiftW] = next(kShiftKeys);
  shift_ = keyButton(shiftX, y, shiftW, "images/white_block.png", kWideKeyAlpha);
  shift_->onRelease = [this] { toggleShift(); };
  shiftIcon_ = group_->image("images/upper.png", shiftW, kHudUnit, shiftX, y);
  shiftIcon_->tint = kGrey;
  pieces_.push_back(shiftIcon_);

  auto [spaceX, spaceW] = next(kSpaceKeys);
  space_ = keyButton(spaceX, y, spaceW, "images/white_block.png", kWideKeyAlpha);
  space_->setLabel("space", face, 9, kGrey);
  space_->onRelease = [this] { press(' '); };

  auto [enterX, enterW] = next(kSubmitKeys);
  enter_ = keyButton(enterX, y, enterW, "images/white_block_2.png", 1);
  enter_->setLabel("submit", face, 9, Color::rgb(255, 38, 9));
  enter_->onRelease = [this] { submit(); };

  auto [backX, backW] = next(kBackspaceKeys);
  backspace_ = group_->image("images/white_block.png", backW, kHudUnit, backX, y);
  backspace_->alpha = kWideKeyAlpha;
  // Backspace is a plain image with a touch handler, because a hold needs the press, move and
  // release phases and not just the release.
  backspace_->onTouch = [this](const TouchEvent& e) { return holdBackspace(e); };
  pieces_.push_back(backspace_);
  backspaceIcon_ = group_->image("images/backspace.png", backW, kHudUnit, backX, y);
  pieces_.push_back(backspaceIcon_);
  makeSeams(top, k);
}

// Hairlines between neighbouring keys, so the rows read as keys and not as bands.
void Keyboard::makeSeams(float top, float k) {
  const auto& g = shell_.game().geometry;
  const Color seam = Color::rgb(0, 0, 0, 0.5f);
  // The character rows are centred 1 to 4 units below top, so their common middle is at 2.5.
  const float rowsMiddle = top + 2.5f * kHudUnit, rowsHeight = kKeyRows * kHudUnit;
  for (int c = 1; c < kKeyColumns; ++c)
    pieces_.push_back(group_->rect(g.left + k * static_cast<float>(c), rowsMiddle, 0.5f, rowsHeight, seam));
  float x = g.left;
  // The last key, backspace, is left out: a seam follows each of the other three, and none is
  // needed at the row's outer edge.
  for (float keys : {kShiftKeys, kSpaceKeys, kSubmitKeys}) {
    x += keys * k;
    pieces_.push_back(group_->rect(x, top + 5 * kHudUnit, 0.5f, kHudUnit, seam));
  }
}

void Keyboard::destroy() {
  // The hold ends first, so that no timed deletion outlives the keys.
  endHold();
  for (Ref<Node>& n : pieces_)
    if (n) n->removeSelf();
  pieces_.clear();
  keys_.clear();
  // The clear button is not among pieces_, so it needs its own removal.
  if (clear_) clear_->removeSelf();
  if (group_) group_->clear();
  // The next build labels its keys in lower case, and the flag has to agree with them.
  upper_ = false;
}

Ref<PushButton> Keyboard::key(int row, int column) const {
  // Keys are stored row by row, so with ten columns row 2, column 3 is index 23. Before build()
  // the list is empty and the result is an empty reference.
  const size_t i = static_cast<size_t>(row) * kKeyColumns + static_cast<size_t>(column);
  return i < keys_.size() ? keys_[i].button : Ref<PushButton>();
}

// ---- motion -------------------------------------------------------------------

void Keyboard::fadeIn() {
  for (Ref<Node>& n : pieces_) {
    // The alpha found on entry is taken as the resting value, so this must be called while the
    // pieces stand at their full strength.
    const float to = n->alpha;
    n->alpha = 0;
    n->tween(TweenSpec{.alpha = to, .time = 500, .easing = Easing::OutQuad});
  }
}

// The distance counts from where the group is at the time of the call.
void Keyboard::slideKeys(float dy) { group_->tween(slide(group_->y + dy)); }

void Keyboard::slideClear(float dy) { clear_->tween(slide(clear_->y + dy)); }

void Keyboard::stopSlides() {
  if (group_) group_->cancelTweens();
  if (clear_) clear_->cancelTweens();
}

void Keyboard::moveKeys(float dy) { group_->y += dy; }

void Keyboard::slideAway(float dy, std::function<void()> done) {
  if (clear_) clear_->tween(slide(clear_->y + dy));
  TweenSpec s = slide(group_->y + dy);
  // Only the keys' slide carries the callback; the clear button moves beside it without one, so
  // `done` runs once.
  s.onComplete = std::move(done);
  group_->tween(s);
}

void Keyboard::fadeClear(float alpha, float delayMs, float timeMs) {
  if (!clear_) return;
  // Fading out leaves the button visible at alpha 0, which is why clearTarget() tests the alpha.
  if (alpha > 0) clear_->visible = true;
  clear_->tween(TweenSpec{.alpha = alpha, .time = timeMs, .delay = delayMs, .easing = Easing::OutQuad});
}

void Keyboard::placeClear(float y, bool shown) {
  // Takes effect at once, without a tween, and leaves the visible flag alone.
  clear_->y = y;
  clear_->alpha = shown ? 1.f : 0.f;
}

// ---- keys ---------------------------------------------------------------------

// While the page title stands in the bar, the keys leave the bar alone.
bool Keyboard::barLocked() const { return shell_.keyboardTarget == Target::Bar && shell_.titleSwappedIn(); }

void Keyboard::flash(const Node& key) {
  Rect b = key.contentBounds();
  // The light is a child of the group, so the group's own y is taken off again. With the group at
  // -200 and a key's middle at 300, the light goes to 500 and shows at 300.
  Vec2 at{b.x + b.w / 2, b.y + b.h / 2 - group_->y};
  Ref<ShapeNode> light = group_->rect(at.x, at.y, b.w, b.h, kAccentRed);
  light->tween(TweenSpec{.alpha = 0, .time = 250, .easing = Easing::OutQuad, .onComplete = [light] {
                           if (light) light->removeSelf();
                         }});
}

void Keyboard::toggleShift() {
  if (barLocked() || !shell_.targetText()) return;
  flash(*shift_);
  shell_.game().playEffect("effect_keyboard_tap");
  setLayout(!upper_);
  afterKey();
}

// A character key or the space bar, named by the character it types in the lower layout.
void Keyboard::press(char lower) {
  Ref<TextNode> target = shell_.targetText();
  if (barLocked() || !target) return;
  // The space bar is not in keys_, so a null key after the search means space.
  const Key* key = nullptr;
  for (const Key& k : keys_)
    if (k.lower == lower) key = &k;
  flash(key ? static_cast<const Node&>(*key->button) : static_cast<const Node&>(*space_));
  const char c = key ? (upper_ ? key->upper : key->lower) : ' ';
  // On a full line the key still flashes, but it makes no sound and adds nothing.
  if (target->text().size() < maxLength(shell_.keyboardTarget)) {
    shell_.game().playEffect("effect_keyboard_tap");
    target->setText(target->text() + c);
  }
  afterKey();
}

void Keyboard::setLayout(bool upper) {
  upper_ = upper;
  shiftIcon_->tint = upper ? kAccentRed : kGrey;
  for (Key& k : keys_) k.label->setText(std::string(1, upper ? k.upper : k.lower));
}

void Keyboard::submit() {
  Ref<TextNode> target = shell_.targetText();
  if (barLocked() || !target) return;
  flash(*enter_);
  // The bar and the tool lines hand the text on to the shell; a final field is checked right here.
  switch (shell_.keyboardTarget) {
    case Target::Bar:
      shell_.verifyAnswer();
      break;
    case Target::Input:
    case Target::Shift:
      shell_.toolLines.submit();
      break;
    case Target::Final: {
      FinalField* f = shell_.final.editing();
      if (!f) return;
      // The comparison is exact, case included. A wrong answer leaves the text and the field as
      // they are, ready for another try.
      if (target->text() != f->correctText) {
        shell_.game().playEffect("effect_incorrect");
        return;
      }
      // The solved state is stored per field, under the level's name and the field's index, and
      // the field is marked before checkFinalSolved() runs.
      shell_.game().fileHandler.setValue(shell_.game().shownLevel().name() + "_" + std::to_string(*shell_.final.i),
                                         true);
      f->solved = true;
      if (f->green) f->green->visible = true;
      if (f->red) f->red->visible = false;
      shell_.final.checkFinalSolved();
      shell_.showTools();
      return;
    }
  }
}

// Keeps the bar text centred, the cursor after the last character, the
// clear button in step with the text, and the tool's memories up to date.
void Keyboard::afterKey() {
  Ref<TextNode> target = shell_.targetText();
  if (!target) return;
  shell_.placeCursor();
  const Target t = shell_.keyboardTarget;
  // The clear button follows only the bar and the input line; typing in the shift key box or a
  // final field leaves it unchanged.
  if (t == Target::Bar || t == Target::Input) fadeClear(target->text().empty() ? 0.f : 1.f, 0);
  remember();
}

void Keyboard::remember() {
  Ref<TextNode> target = shell_.targetText();
  if (!target) return;
  // Input and key are remembered separately for each tool id; the bar and the final fields have no
  // memory here.
  if (shell_.keyboardTarget == Target::Input) shell_.toolInputMemory[shell_.currentToolId] = target->text();
  if (shell_.keyboardTarget == Target::Shift) shell_.toolKeyMemory[shell_.currentToolId] = target->text();
}

void Keyboard::clearTarget() {
  Ref<TextNode> target = shell_.targetText();
  // A button that has faded out can still be hit, so a tap at alpha 0 is ignored.
  if (!target || clear_->alpha <= 0) return;
  shell_.game().playEffect("effect_keyboard_tap");
  target->setText("");
  fadeClear(0, 0);
  shell_.placeCursor();
  remember();
}

// ---- hold to delete -------------------------------------------------------------

bool Keyboard::holdBackspace(const TouchEvent& e) {
  Stage& stage = shell_.game().engine.stage();
  switch (e.phase) {
    case TouchPhase::Began: {
      // Focus ties this finger to the backspace key, so its later phases arrive here even after it
      // leaves the key.
      stage.setFocus(backspace_.get(), e.id);
      endHold();
      hold_.renew();
      holdLight_ = group_->rect(backspace_->x, backspace_->y, backspace_->width, backspace_->height, kAccentRed);
      holdLight_->alpha = 0.6f;
      // The red light was added last and would cover the icon, so the icon is raised above it.
      backspaceIcon_->toFront();
      // The first character goes at once. Later steps come from the 250 ms timer owned by hold_,
      // so endHold() stops them.
      deleteStep();
      shell_.game().engine.timers().after(
          250, hold_.owner(), [this](int) { deleteStep(); }, 0);
      return true;
    }
    case TouchPhase::Moved: {
      Rect r = backspace_->contentBounds();
      // The finger must stay 5 units inside the key: on one from 200 to 260, x below 205 or above
      // 255 ends the hold. Sliding back does not resume it, as only a new press starts one.
      if (e.pos.x < r.x + 5 || e.pos.x > r.x + r.w - 5 || e.pos.y < r.y + 5 || e.pos.y > r.y + r.h - 5) endHold();
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      stage.setFocus(nullptr, e.id);
      endHold();
      return true;
  }
  return true;
}

void Keyboard::deleteStep() {
  Ref<TextNode> target = shell_.targetText();
  // The tap sounds on each step, even when nothing is left to delete or the bar is locked.
  shell_.game().playEffect("effect_keyboard_tap");
  if (!target) return;
  if (!barLocked() && !target->text().empty()) {
    std::string t = target->text();
    t.pop_back();
    target->setText(t);
    const Target kind = shell_.keyboardTarget;
    if (t.empty() && (kind == Target::Bar || kind == Target::Input)) fadeClear(0, 0);
  }
  shell_.placeCursor();
  remember();
}

void Keyboard::endHold() {
  hold_.end();
  // This also runs when no hold is active, from destroy() or before a new press, and then there is
  // no light to fade.
  if (!holdLight_) return;
  Ref<ShapeNode> light = holdLight_;
  // The member is emptied before the fade starts, so a second call does not fade the same light
  // again and a new hold can set its own.
  holdLight_.reset();
  light->tween(TweenSpec{.alpha = 0, .time = 500, .easing = Easing::OutQuad, .onComplete = [light] {
                           if (light) light->removeSelf();
                         }});
}

// ---- typing for the driver ------------------------------------------------------

void Keyboard::tap(const Node& piece) {
  Rect b = piece.contentBounds();
  Vec2 at{b.x + b.w / 2, b.y + b.h / 2};
  Engine& engine = shell_.game().engine;
  // The touches enter through the engine, so the key's usual handlers run, with their flash, sound
  // and locks.
  engine.touchCanvas(kDriverTouch, TouchPhase::Began, at);
  engine.touchCanvas(kDriverTouch, TouchPhase::Ended, at);
}

std::string Keyboard::type(const std::string& chars) {
  if (!built()) return "no keyboard on show";
  for (char c : chars) {
    if (c == '\n') tap(*enter_);
    else if (c == ' ') tap(*space_);
    else if (auto place = findKey(c, upper_)) {
      // Shift is tapped only when the layout differs, and it stays: from lower case, "aB" taps a,
      // shift, B and leaves the upper layout showing.
      if (place->upper != upper_) tap(*shift_);
      tap(*key(place->row, place->column));
    } else {
      // Typing stops at the first character without a key; those before it have already been
      // typed.
      return std::string("the keyboard has no key for \"") + c + "\"";
    }
    if (!built()) break;  // a right answer closes the keyboard
  }
  return "";
}

}  // namespace qv::hud
