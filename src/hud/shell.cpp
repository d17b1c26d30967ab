/*
 * Builds the HUD's nodes once and moves them between rest and raised. A tap on the tool button
 * goes through showTools, which opens the drawer or lowers whatever is up; the title button swaps
 * the bar's text with the page title. Both refuse to start while hudBusy is set, set it
 * themselves, and leave it to the end of the bar text's slide to clear it. Panels come from
 * builders looked up by tab, and their nodes are kept in current_tool so that a close or a tab
 * switch can remove them. The pulses run apart from the lock, as a chain of tweens on a red arrow.
 */
#include "shell.hpp"

#include "code_interface.hpp"
#include "keyboard.hpp"
#include "level_list.hpp"
#include "tab_column.hpp"

namespace qv::hud {

namespace {

constexpr float kSlideMs = 500;
// The drawer's rise in HUD units. showKeyboard slides a tool's keys by a literal 8 units, and the
// about tab rests 8 units below the bar, so the three have to change together.
constexpr int kDrawerUnits = 8;

// "images/sprites/<folder>/<n>.png" for n = 1 to count, each `repeats` times:
// a flip-book shows one entry a display frame.
std::vector<std::string> frameList(const std::string& folder, int count, int repeats) {
  // With 12 pictures and 3 repeats the list has 36 entries, and each picture stays for 3 display
  // frames.
  std::vector<std::string> frames;
  for (int n = 1; n <= count; ++n)
    for (int r = 0; r < repeats; ++r) frames.push_back("images/sprites/" + folder + "/" + std::to_string(n) + ".png");
  return frames;
}

TweenSpec slideY(float y, float delay = 0) {
  return TweenSpec{.y = y, .time = kSlideMs, .delay = delay, .easing = Easing::OutQuad};
}
TweenSpec slideX(float x) { return TweenSpec{.x = x, .time = kSlideMs, .easing = Easing::OutQuad}; }

}  // namespace

const char* modeName(HudMode m) {
  switch (m) {
    case HudMode::Rest:
      return "rest";
    case HudMode::Keyboard:
      return "keyboard";
    case HudMode::Drawer:
      return "drawer";
  }
  return "rest";
}

void BarButton::stopPulse() {
  // Hiding the arrow also ends the chain: pulseStep returns at once when the arrow is not visible.
  if (red) {
    red->cancelTweens();
    red->visible = false;
    red->alpha = 0;
  }
  transition = {};
}

Shell::Shell(core::Game& game) : game_(game) {
  // Comes first because restY reads it, and both the bar's members and the tab column are placed
  // from restY.
  ixOffset = game_.isX ? 32 : 0;
  makeMembers();
  makeTabColumn(*this);
  panels[Tab::Level] = levelListPanel(*this);
  if (game_.isX) makeXOverlay();
}

// Defined here, where keyboard.hpp is included, because the header only declares Keyboard and the
// unique_ptr needs the full type to delete it.
Shell::~Shell() = default;

float Shell::restY() const { return game_.geometry.bottom - kHudUnit / 2 - ixOffset; }

bool Shell::inFinale() const { return game_.shownTraits().finale; }

void Shell::makeMembers() {
  const auto& g = game_.geometry;
  Stage& stage = game_.engine.stage();
  const float y = restY();
  const std::string& face = game_.fonts.UnitedSansRegMedium;

  basic_input = stage.image("images/brown_box.png", g.width, kHudUnit, g.middleX, y);
  basic_input->name = "basic_input";
  basic_input->alpha = 0.8f;
  basic_input->onTouch = [this](const TouchEvent& e) { return answerInput(e); };
  text = stage.text("[input]", g.middleX, y, TextStyle{.font = face, .size = 12}, Color::rgb(255, 255, 255));
  page_title = stage.text("<page title>", g.middleX - g.width, y, TextStyle{.font = face, .size = 10},
                          Color::rgb(255, 255, 255));

  auto barButton = [&](BarButton& b, const std::string& image, float x, std::vector<std::string> frames,
                       float arrowSize, float arrowX, const std::string& red, float redSize) {
    b.button = stage.add<PushButton>(ButtonImage{image, kHudUnit, kHudUnit}, ButtonImage{image, kHudUnit, kHudUnit});
    b.button->x = b.origx = x;
    b.button->y = b.origy = y;
    b.arrow = stage.flipBook(std::move(frames), arrowSize, arrowSize, arrowX, y);
    b.red = stage.image(red, redSize, redSize, arrowX, y);
    b.red->visible = false;
    b.red->alpha = 0;
  };
  const float titleX = g.left + kHudUnit / 2;
  barButton(basic_arrow_button, "images/button_with_shadow.png", titleX, frameList("titlebar", 12, 3), 50, titleX - 1,
            "images/arrow_title_bar_red.png", 50);
  basic_arrow_button.button->name = "basic_arrow_button";
  basic_arrow_button.button->onRelease = [this] { toggleTitle(); };
  const float toolX = g.right - kHudUnit / 2;
  barButton(tool_arrow_button, "images/white_block.png", toolX, frameList("menu", 17, 3), 20, toolX,
            "images/red_arrow.png", 11);
  tool_arrow_button.button->name = "tool_arrow_button";
  tool_arrow_button.button->onRelease = [this] { showTools(); };
  tool_arrow_button.red->rotation = -90;
}

void Shell::makeXOverlay() {
  const auto& g = game_.geometry;
  // One point more than the offset: at 32 the strip is 33 high and runs from 32 points above the
  // screen's bottom to 1 below it.
  const float h = ixOffset + 1;
  auto strip = game_.engine.stage().rect(g.middleX, g.bottom + 1 - h / 2, g.width + 20, h, Color::rgb(0, 0, 0, 0));
  strip->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
  strip->onTap = [](const TapEvent&) { return core::Game::catchTouch(); };
  xOverlay_ = strip;
  game_.xOverlay = strip;
  transitionGradient(*strip, Color::rgb(20, 20, 20), Color::rgb(0, 0, 0));
}

// The tool button's red arrow is left out, since showTools hides it before the slide.
std::vector<Ref<Node>> Shell::barMembers() {
  return {text,        basic_arrow_button.button, basic_arrow_button.arrow, basic_arrow_button.red, page_title,
          basic_input, tool_arrow_button.button,  tool_arrow_button.arrow};
}

// Slides the bar and what stands on it to `toY`; the bar text's slide, which
// starts first, clears the lock when it ends.
void Shell::slideBar(float toY, float delay, bool clearsBusy) {
  ySlides_.clear();
  for (const Ref<Node>& n : barMembers()) {
    if (!n) continue;
    TweenSpec s = slideY(toY, n == Ref<Node>(text) ? 0 : delay);
    // The text has landed when the lock opens, which matters because lower measures its distance
    // from the text. With clearsBusy false, the caller has to open the lock.
    if (clearsBusy && n == Ref<Node>(text)) s.onComplete = [this] { hudBusy = false; };
    ySlides_.push_back(n->tween(s));
  }
}

// ---- the drawer toggle --------------------------------------------------------

void Shell::showTools() {
  if (hudBusy) return;
  // Read before stopPulse, which hides the arrow and with it the answer.
  const bool pulseWasOn = tool_arrow_button.red && tool_arrow_button.red->visible;
  tool_arrow_button.stopPulse();
  hudBusy = true;
  answerKeyboardUp = false;
  if (mode_ == HudMode::Rest) openDrawer(pulseWasOn);
  else lower();
  // A builder may have just added nodes above the strip, so it is raised again last.
  if (xOverlay_) xOverlay_->toFront();
}

void Shell::openDrawer(bool pulseWasOn) {
  mode_ = HudMode::Drawer;
  current_tool.clear();
  // A pulse overrides the remembered tab. If About was shown last, a plain opening shows About
  // again, but an opening during a pulse shows Tools where the level's traits ask for it and Level
  // otherwise.
  if (pulseWasOn) lastTab.reset();
  Tab tab = Tab::Level;
  if (lastTab == Tab::Tools || (pulseWasOn && game_.shownTraits().drawerOpensOnTools)) tab = Tab::Tools;
  else if (lastTab) tab = *lastTab;
  lastTab = tab;  // the tab on show, also when none was chosen yet: a tap on it changes nothing
  const float rise = kDrawerUnits * kHudUnit;
  // Holds only during the builder's call; showKeyboard reads it to tell an opening drawer, whose
  // keys must slide up, from a tab switch.
  drawerOpening_ = true;
  if (auto builder = panels.find(tab); builder != panels.end()) builder->second(rise);
  drawerOpening_ = false;

  slideBar(restY() - rise, 1, true);
  if (cursor_) cursor_->tween(slideY(cursor_->y - rise, 1));
  tool_arrow_button.arrow->play(FlipBook::Mode::Once);
  // The column's targets are counted from origy and not from the current y, so repeated openings
  // cannot make it drift.
  for (TabMember& m : tools)
    if (m.node) m.node->tween(slideY(m.origy - rise));
}

// Back to rest from the keyboard or the drawer. The distance is measured from
// where the bar text stands now, so a close always lands exactly at rest.
void Shell::lower() {
  mode_ = HudMode::Rest;
  removeCursor();
  // Taken before any slide starts. From an open drawer it is 8 units, positive because y grows
  // downwards.
  const float d = restY() - text->y;
  for (PanelObject& o : current_tool) {
    if (!o.node) continue;
    if (o.deleteRightAway) {
      o.node->removeSelf();
      continue;
    }
    // The callback needs a handle of its own, as current_tool is emptied long before the slide
    // ends.
    Ref<Node> node = o.node;
    node->tween(TweenSpec{.y = node->y + d, .time = kSlideMs, .easing = Easing::OutQuad, .onComplete = [node] {
                            if (node) node->removeSelf();
                          }});
  }
  current_tool.clear();
  toolLines = {};
  slideBar(restY(), 0, true);
  tool_arrow_button.arrow->play(FlipBook::Mode::Backward);
  for (TabMember& m : tools)
    if (m.node) m.node->tween(slideY(m.origy));

  if (inFinale()) {
    finaleHide_.renew();
    // At 400 ms the members vanish shortly before their 500 ms slide is over.
    game_.engine.timers().after(400, finaleHide_.owner(), [this] {
      for (const Ref<Node>& n :
           {Ref<Node>(text), Ref<Node>(tool_arrow_button.button), Ref<Node>(tool_arrow_button.arrow),
            Ref<Node>(basic_arrow_button.button), Ref<Node>(basic_arrow_button.arrow), Ref<Node>(page_title)})
        if (n) n->visible = false;
    });
    // Starting to edit a field empties it, so one left empty gets its dots back. This must precede
    // the reset of final.i, without which editing() finds no field.
    if (FinalField* f = final.editing(); f && f->text && f->text->text().empty()) f->text->setText(f->encodedText);
    final.i.reset();
  }
  if (keyboard) {
    // A bar left empty gets back the text it had when the keyboard opened. Setting firstEntry
    // makes the next keyboard empty it again: a prefilled "ABC" returns after a close without
    // typing and is cleared once more on the next opening.
    if (keyboard->built() && text->text().empty() && savedBarText) {
      text->setText(*savedBarText);
      firstEntry = true;
    }
    keyboard->slideAway(d, [this] { destroyKeyboard(); });
  }
}

void Shell::removePanel() {
  // Unlike lower, this removes the nodes at once, with no slide, because the bar stays where it
  // is.
  for (PanelObject& o : current_tool)
    if (o.node) o.node->removeSelf();
  current_tool.clear();
  toolLines = {};
}

void Shell::switchTab(Tab tab) {
  if (hudBusy || mode_ != HudMode::Drawer) return;
  // The old panel goes before the builder runs; afterwards, removePanel would take the new panel's
  // nodes too.
  removePanel();
  lastTab = tab;
  if (auto builder = panels.find(tab); builder != panels.end()) builder->second(0);
}

void Shell::addToPanel(Ref<Node> node, bool deleteRightAway) {
  current_tool.push_back({std::move(node), deleteRightAway});
}

// ---- the title swap -----------------------------------------------------------

void Shell::toggleTitle() {
  if (hudBusy) return;
  BarButton& b = basic_arrow_button;
  // Stopped before the slides are made, because stopPulse cancels the red arrow's tweens.
  if (b.transition) b.stopPulse();
  hudBusy = true;
  const auto& g = game_.geometry;
  // The cursor travels with the bar's text only when it stands in it; in a tool line or a finale
  // field it stays put.
  const bool editsBar = cursor_ && keyboardTarget == Target::Bar;
  titleIn_ = !titleIn_;
  titleSlides_.clear();
  auto slideTo = [this](const Ref<Node>& n, float x) { titleSlides_.push_back(n->tween(slideX(x))); };
  if (titleIn_) {
    if (editsBar) slideTo(cursor_, cursor_->x + g.width);
    // One unit left of the tool button's centre, plus 8 points, so the two buttons overlap by 8.
    // That is why the tool button and its arrow are brought to the front at the end.
    const float x = g.right - 1.5f * kHudUnit + 8;
    slideTo(b.button, x);
    slideTo(b.arrow, x - 1);
    slideTo(b.red, x - 1);
    b.arrow->play(FlipBook::Mode::Once);
    slideTo(page_title, g.middleX);
    if (keyboard) keyboard->fadeClear(0, 0, 200);
  } else {
    if (editsBar) slideTo(cursor_, g.middleX + text->width / 2 + 1);
    slideTo(b.button, b.origx);
    slideTo(b.arrow, b.origx - 1);
    slideTo(b.red, b.origx - 1);
    b.arrow->play(FlipBook::Mode::Backward);
    slideTo(page_title, g.middleX - g.width);
    if (keyboard && !text->text().empty()) keyboard->fadeClear(1, 300, 200);
  }
  // The bar text's slide ends the lock.
  TweenSpec s = slideX(titleIn_ ? g.middleX + g.width : g.middleX);
  s.onComplete = [this] { hudBusy = false; };
  titleSlides_.push_back(text->tween(s));
  tool_arrow_button.button->toFront();
  tool_arrow_button.arrow->toFront();
}

void Shell::hideTitle() {
  if (!titleIn_) return;
  const auto& g = game_.geometry;
  BarButton& b = basic_arrow_button;
  titleIn_ = false;
  // Slides still running would pull the members away from the places set below.
  for (TweenHandle& h : titleSlides_) h.cancel();
  titleSlides_.clear();
  text->x = g.middleX;
  if (cursor_ && keyboardTarget == Target::Bar) cursor_->x = g.middleX + text->width / 2 + 1;
  b.button->x = b.origx;
  b.arrow->x = b.red->x = b.origx - 1;
  b.arrow->stop();
  b.arrow->setIndex(0);
  page_title->x = g.middleX - g.width;
  // The text's slide may have been cancelled above, so the lock is opened here and does not wait
  // for it.
  hudBusy = false;
  tool_arrow_button.button->toFront();
  tool_arrow_button.arrow->toFront();
}

void Shell::setBarText(const std::string& value) {
  if (!text) return;
  text->setText(value);
  // A new text has a new width, so a cursor in the bar has to move to its new end.
  if (keyboardTarget == Target::Bar) placeCursor();
}

// ---- the new-tool pulse -------------------------------------------------------

void Shell::doPulseRed() {
  game_.playEffect("effect_new_tool");
  BarButton& b = tool_arrow_button;
  b.stopPulse();
  b.red->visible = true;
  b.red->alpha = 0;
  const Owner whileShown = b.red.owner();
  // This tween changes nothing and only waits 500 ms before the first fade. The owner is the red
  // arrow's own, so in practice stopPulse is what ends this pulse.
  b.transition = b.red->tween(
      TweenSpec{.time = 500, .onComplete = [this, whileShown] { pulseStep(tool_arrow_button, whileShown); }});
}

void Shell::pulseTitle(const Owner& whileShown, bool withSound) {
  if (withSound) game_.playEffect("effect_new_tool");
  BarButton& b = basic_arrow_button;
  b.stopPulse();
  b.red->visible = true;
  pulseStep(b, whileShown);
}

// One leg of a pulse: the red arrow fades in, or out, over 800 ms.
void Shell::pulseStep(BarButton& b, const Owner& whileShown) {
  if (!b.red->visible) return;
  // Checked only between legs, so a pulse whose owner is gone can go on until its current fade
  // ends.
  if (whileShown.expired()) {
    b.stopPulse();
    return;
  }
  // From alpha 0 the leg goes to 1, from 1 back to 0, so a full cycle takes 1600 ms. The callback
  // keeps a reference to b, which must therefore be a member of the shell and not a temporary.
  b.transition = b.red->tween(TweenSpec{.alpha = b.red->alpha >= 1 ? 0.f : 1.f,
                                        .time = 800,
                                        .easing = Easing::InQuad,
                                        .onComplete = [this, &b, whileShown] { pulseStep(b, whileShown); }});
}

// ---- tall screens -------------------------------------------------------------

void Shell::resizeForX(Group& group) const {
  group.setScale(1.025f);
  group.x = -4.5f;
  // With an offset of 32 this gives -16.5 - 4.5 = -21.
  group.y = -(ixOffset + 1) / 2 - 4.5f;
}

void Shell::transitionGradient(ShapeNode& rect, Color top, Color bottom, float timeMs) {
  // Points into rect.fill, so the veil must copy the old colours before the fill is replaced. A
  // rectangle without a gradient gets a clear veil, and its new gradient shows at once.
  auto* old = std::get_if<GradientFill>(&rect.fill);
  const Color clear = Color::rgb(0, 0, 0, 0);
  Ref<ShapeNode> veil = game_.engine.stage().rect(rect.x, rect.y, rect.width, rect.height, clear);
  veil->fill = GradientFill{old ? old->from : clear, old ? old->to : clear};
  veil->tween(TweenSpec{.alpha = 0, .time = timeMs, .onComplete = [veil] {
                          if (veil) veil->removeSelf();
                        }});
  rect.fill = GradientFill{top, bottom};
}

// ---- installation -------------------------------------------------------------

Shell* shellOf(core::Game& game) { return game.shell.get(); }

}  // namespace qv::hud
