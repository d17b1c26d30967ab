#pragma once
// The HUD: the answer bar, the page title, the title and tool buttons, the
// drawer toggle and the on-screen keyboard. Made once per run, it stands on
// the stage above every scene; levels only choose which members show.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "answers.hpp"
#include "core/game.hpp"
#include "engine/button.hpp"
#include "engine/sprite.hpp"
#include "keyboard_layout.hpp"

namespace qv::hud {

class Keyboard;

// Where the HUD stands. Every move between them is a 500 ms slide under the lock.
enum class HudMode { Rest, Keyboard, Drawer };
const char* modeName(HudMode m);

// The drawer's tabs; each panel builder is registered under its tab.
enum class Tab { Tools, Level, Screenshot, About };

// A button at one end of the bar, with its flip-book arrow and the red arrow
// that a pulse fades in and out.
struct BarButton {
  Ref<PushButton> button;
  Ref<FlipBook> arrow;
  Ref<ImageNode> red;
  TweenHandle transition;  // the running pulse step, while a pulse runs
  float origx = 0, origy = 0;
  // Hides the red arrow and ends its pulse.
  void stopPulse();
};

// One of the finale's four answer fields, which the keyboard edits in place.
struct FinalField {
  Ref<Node> box;
  float x = 0;  // centre x, where the cursor stands while the field is edited
  Ref<TextNode> text;
  std::string encodedText;  // the run of dots an unsolved field shows
  std::string correctText;  // compared exactly, capitals included
  bool solved = false;
  Ref<Node> green, red;
};

struct Final {
  std::array<FinalField, 4> fields;  // field i (1-4) is fields[i - 1]
  std::optional<int> i;              // the field being edited
  std::function<void()> checkFinalSolved = [] {};
  FinalField* editing() { return i ? &fields[static_cast<size_t>(*i - 1)] : nullptr; }
};

// The decoder tool's lines that the keyboard edits, set by the tool screen.
struct ToolLines {
  Ref<TextNode> input, key;
  std::function<void()> submit = [] {};
};

// An object of the panel on show. Those marked deleteRightAway go at once
// when the drawer closes; the rest slide down with the HUD first.
struct PanelObject {
  Ref<Node> node;
  bool deleteRightAway = false;
};

// A member of the drawer's tab column and where it rests, out of sight under the bar.
struct TabMember {
  Ref<Node> node;
  float origy = 0;
};

// A panel builder makes its objects below the bar's resting place, adds them
// with addToPanel and slides them up by `slide` points (0 for a tab switch).
using PanelBuilder = std::function<void(float slide)>;

class Shell {
 public:
  explicit Shell(core::Game& game);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // ---- members --------------------------------------------------------------
  Ref<ImageNode> basic_input;  // the answer bar
  Ref<TextNode> text;          // the bar's text
  Ref<TextNode> page_title;
  BarButton basic_arrow_button, tool_arrow_button;  // the title button, the tool button
  std::unique_ptr<Keyboard> keyboard;               // absent until the first keyboard
  std::vector<TabMember> tools;                     // the drawer's tab column
  std::vector<PanelObject> current_tool;            // the panel on show
  std::map<Tab, PanelBuilder> panels;
  ToolLines toolLines;
  Final final;

  // ---- state ----------------------------------------------------------------
  bool hudBusy = false;        // the slide lock
  std::optional<Tab> lastTab;  // the tab on show, or the one shown last; none before the first drawer
  bool answerKeyboardUp = false;
  bool firstEntry = false;  // set by each level: its first keyboard empties the bar
  std::optional<std::string> savedBarText;
  Target keyboardTarget = Target::Bar;
  std::string currentToolId;
  std::map<std::string, std::string> toolInputMemory, toolKeyMemory;
  float ixOffset = 0;
  HudMode mode() const { return mode_; }
  bool titleSwappedIn() const { return titleIn_; }

  // ---- the bar and the drawer -----------------------------------------------
  // The drawer toggle: at rest it opens the drawer; raised, it lowers the HUD.
  void showTools();
  void toggleTitle();
  void hideTitle();
  // A level's own text in the answer bar (a prefilled answer, a message's
  // fragments): it shows until the level's first keyboard empties the bar.
  void setBarText(const std::string& value);
  // The new-tool pulse: the tool button's red arrow fades in and out, with the
  // new tool's sound, until the drawer opens.
  void doPulseRed();
  // The same pulse on the title button, while `whileShown` lasts or until the
  // title is swapped in; `withSound` plays the new tool's sound with it.
  void pulseTitle(const Owner& whileShown, bool withSound);
  void switchTab(Tab tab);
  void addToPanel(Ref<Node> node, bool deleteRightAway = false);
  void resizeForX(Group& group) const;
  // A new vertical gradient for a rectangle, the old one fading over it.
  void transitionGradient(ShapeNode& rect, Color top, Color bottom, float timeMs = 500);

  // ---- the answer -----------------------------------------------------------
  // The bar's touch listener; a finale field passes its own touch with finale = true.
  bool answerInput(const TouchEvent& e, bool finale = false);
  void verifyAnswer();
  void acceptAnswer();

  // ---- the keyboard's needs -------------------------------------------------
  void showKeyboard(float offset = 0, bool toolMode = false);
  void destroyKeyboard();
  // Sets the target and makes the cursor. Final empties the field first.
  void changeKeyboardTarget(std::optional<Target> target = std::nullopt);
  Ref<TextNode> targetText();
  void placeCursor();
  Ref<TextNode> cursor() const { return cursor_; }
  void removeCursor();

  // Where the bar rests, and the unit of every slide.
  float restY() const;
  bool inFinale() const;
  core::Game& game() { return game_; }

 private:
  void makeMembers();
  void makeXOverlay();
  std::vector<Ref<Node>> barMembers();  // everything that slides with the bar
  void slideBar(float toY, float delay, bool clearsBusy);
  void openDrawer(bool pulseWasOn);
  void lower();
  void raiseKeyboard(bool finale);
  void keyboardForDrawer();
  void removePanel();
  void pulseStep(BarButton& b, const Owner& whileShown);

  core::Game& game_;
  HudMode mode_ = HudMode::Rest;
  bool titleIn_ = false;
  Ref<TextNode> cursor_;
  Ref<ShapeNode> xOverlay_;
  std::vector<TweenHandle> ySlides_;  // the running rise, which a right answer may cut short
  std::vector<TweenHandle> titleSlides_;
  bool drawerOpening_ = false;  // while the panel of an opening drawer is built
  Lifetime finaleHide_;         // the pending hiding of the finale's HUD after a close
};

// Makes the shell on the first load and installs the game's HUD hooks.
void install(core::Game& game);
// The game's shell, once loaded.
Shell* shellOf(core::Game& game);

}  // namespace qv::hud
