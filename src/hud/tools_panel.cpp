/*
 * Builds the drawer's tool strip and the chosen tool's screen, and runs the typed text through
 * that tool. Opening the tab calls build, which makes the strip before it loads the last tool,
 * because loadTool marks the chosen one among the icons makeStrip has listed. A tap on an unlocked
 * icon goes through the same loadTool, which swaps the screen's pieces and then sets up the
 * keyboard. The shell gets at the current lines and at submit through shell_.toolLines, which
 * makeScreen fills anew for each tool.
 */
#include "tools_panel.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "code_interface.hpp"
#include "decoders.hpp"
#include "engine/scroll_view.hpp"
#include "keyboard.hpp"
#include "tab_column.hpp"

namespace qv::hud {

namespace {

constexpr float kUnit = kHudUnit;
constexpr float kSlideMs = 500;
constexpr float kDragSlop = 5;         // points a touch on an icon travels before the strip scrolls with it
constexpr float kScrollStoreMs = 500;  // after a touch on the strip ends
constexpr double kRightEnd = 1000;     // the stored scroll that stands for the strip's right end
const Color kWhite = Color::rgb(255, 255, 255);
const char* const kLabel = "To use decoder, enter text below:";

// Gives nullptr for an id outside the table, "tbd" included; loadTool then keeps the present tool.
const ToolEntry* entryOf(std::string_view id) {
  for (const ToolEntry& e : toolTable)
    if (e.id == id) return &e;
  return nullptr;
}

std::string unlockKey(const ToolEntry& e) { return "tool_unlock_" + std::string(e.id); }

// One icon of the strip: what a tap on it loads ("tbd" when locked) and its selection mark.
struct Icon {
  std::string what;
  Ref<ImageNode> overlay;
};

class ToolsPanel {
 public:
  explicit ToolsPanel(Shell& shell) : shell_(shell), game_(shell.game()) {}

  void build(float slide) {
    markTab(shell_, Tab::Tools);
    makeStrip(slide);
    loadTool(lastTool_, slide);
  }

 private:
  // A stored unlock wins over the present position, so a tool once opened stays open when the
  // player goes back to an earlier level. Without a section and a sub only the stored flag counts.
  bool unlocked(const ToolEntry& e) const {
    if (core::isTrue(game_.fileHandler.getValue(unlockKey(e), false))) return true;
    const auto& nav = game_.navigation;
    return nav.section && nav.sub && reachedAt(e, *nav.section, *nav.sub);
  }

  void makeStrip(float slide) {
    const auto& g = game_.geometry;
    auto strip = game_.engine.stage().add<ScrollView>(g.width - kUnit, kUnit, Scroll::Horizontal);
    strip->name = "tool_strip";
    strip->x = g.left;
    strip->y = shell_.basic_input->y + kUnit / 2;
    // The case's felt, which shows only where the strip is pulled past its end.
    auto backing = strip->rect((g.width - kUnit) / 2, kUnit / 2, g.width - kUnit, kUnit, Color::rgb(12, 26, 40));
    backing->toBack();
    strip->setContentSize(toolTable.size() * kUnit, kUnit);
    strip_ = strip;
    // A scroll position lasts for the run: the splash resets it at launch.
    strip->onTouchEnded = [this](const TouchEvent&) {
      game_.engine.timers().after(kScrollStoreMs, strip_.owner(), [this] {
        if (strip_) game_.fileHandler.setValue("tool_scrollx", core::textForm(double(strip_->contentPosition().x)));
      });
    };

    // The panel outlives its strip, so the icons listed at the last opening must go before the new
    // ones are added.
    icons_.clear();
    for (size_t i = 0; i < toolTable.size(); ++i) {
      const ToolEntry& e = toolTable[i];
      const bool open = unlocked(e);
      // Stored while the level still vouches for it; unlocked() reads it back at later openings.
      if (open) game_.fileHandler.setValue(unlockKey(e), true);
      const std::string id(e.id);
      // Centres run from half a unit for the first icon to 7.5 units for the eighth, which fills
      // the content's width exactly.
      const float cx = float(i + 1) * kUnit - kUnit / 2;
      auto icon = strip->content().image(open ? "images/" + id + "_off.png" : "images/tbd_off.png", kUnit, kUnit, cx,
                                         kUnit / 2);
      icon->name = open ? id : "tbd";
      // A locked tool has an overlay too, but it stays hidden: loadTool compares the icon's "tbd"
      // with the tool's id, and they never match.
      auto overlay = strip->content().image("images/" + id + "_on.png", kUnit, kUnit, cx, kUnit / 2);
      overlay->visible = false;
      icon->onTouch = [this, what = icon->name, node = icon.get()](const TouchEvent& t) {
        return iconTouch(t, what, node);
      };
      icons_.push_back({icon->name, overlay});
    }

    // The right end is the default because the earliest tools sit there: the table runs from hex
    // at 4_18 down to binary at 1_6.
    const double stored = game_.fileHandler.getNumber("tool_scrollx", kRightEnd, {-1e6, 1e6, false});
    // The content's offset at the right end: with eight units of icons in a window of five, it is
    // minus three units.
    const float lowest = strip->windowSize().x - strip->contentSize().x;
    strip->scrollTo(stored == kRightEnd ? lowest : float(stored), 0, 0);

    shell_.addToPanel(strip);
    if (slide > 0)
      strip->tween(TweenSpec{.y = strip->y - slide, .time = kSlideMs, .delay = 5, .easing = Easing::OutQuad});
  }

  // Focus is taken for this touch's id on Began and given back on Ended and in the default branch,
  // so no finished touch stays bound to the icon.
  bool iconTouch(const TouchEvent& t, const std::string& what, Node* icon) {
    const bool locked = what == "tbd";
    switch (t.phase) {
      case TouchPhase::Began:
        game_.engine.stage().setFocus(icon, t.id);
        return true;
      case TouchPhase::Moved: {
        const Vec2 d = t.pos - t.start;
        // Measured from where the touch began, on either axis: (4, 3) is still a tap, (6, 0) hands
        // the touch to the strip.
        if (std::abs(d.x) > kDragSlop || std::abs(d.y) > kDragSlop) strip_->claim(t);
        return true;
      }
      case TouchPhase::Ended:
        game_.engine.stage().setFocus(nullptr, t.id);
        // The focused icon can get the end of a touch that has left it, hence the hit test:
        // lifting the finger elsewhere chooses nothing.
        if (!locked && !shell_.hudBusy && icon->hit(t.pos)) {
          shell_.hudBusy = true;
          loadTool(what, 0);
        }
        return true;
      default:
        game_.engine.stage().setFocus(nullptr, t.id);
        return true;
    }
  }

  void loadTool(const std::string& id, float slide) {
    // Cleared ahead of the lookup, so that the early return for an unknown id cannot leave the HUD
    // busy.
    shell_.hudBusy = false;
    const ToolEntry* entry = entryOf(id);
    if (!entry) return;
    tool_ = entry->tool;
    // Must precede makeScreen, whose remembered() looks texts up under lastTool_. When build
    // calls, id refers to lastTool_ itself, and the self-assignment leaves it unchanged.
    shell_.currentToolId = lastTool_ = id;
    for (Icon& icon : icons_)
      if (icon.overlay) icon.overlay->visible = icon.what == id;
    removeScreen();
    makeScreen();

    shell_.showKeyboard(3 * kUnit, true);
    shell_.changeKeyboardTarget(Target::Input);
    // Raised in the order they were kept, the pieces keep their stacking, plate lowest and texts
    // over their windows. The nodes raised after them end up higher still, game_.xOverlay last of
    // all.
    for (const Ref<Node>& piece : screen_)
      if (piece) piece->toFront();
    if (Ref<Node> mark = tabMember(shell_, "tools_button_overlay")) mark->toFront();
    if (Ref<TextNode> cursor = shell_.cursor()) cursor->toFront();
    if (shell_.keyboard && shell_.keyboard->clearButton()) shell_.keyboard->clearButton()->toFront();
    if (game_.xOverlay) game_.xOverlay->toFront();

    if (slide > 0)
      for (const Ref<Node>& piece : screen_)
        piece->tween(TweenSpec{.y = piece->y - slide, .time = kSlideMs, .easing = Easing::OutQuad});
  }

  // Takes the pieces out of the shell's list as well as off the stage. The strip is not in
  // screen_, so it survives a change of tool.
  void removeScreen() {
    for (const Ref<Node>& piece : screen_) {
      std::erase_if(shell_.current_tool, [&](const PanelObject& o) { return o.node == piece; });
      if (piece) piece->removeSelf();
    }
    screen_.clear();
  }

  // A line of the tool screen: a push button of one picture, `length` wide,
  // ending one unit left of the screen's right edge.
  Ref<PushButton> line(const std::string& image, float length, float y, float alpha, const std::string& what) {
    const ButtonImage face{image, length, kUnit};
    auto button = game_.engine.stage().add<PushButton>(face, face);
    button->x = game_.geometry.right - kUnit - length / 2;
    button->y = y;
    button->alpha = alpha;
    button->name = what;
    keep(button);
    return button;
  }

  // A line's text in the code face, left-aligned 15 points in from the line's left edge.
  Ref<TextNode> lineText(Group& parent, const std::string& s, float left, float y, Color colour,
                         const std::string& name) {
    auto text = parent.text(s, left + 15, y, TextStyle{.font = game_.fonts.UnitedSansRegMedium, .size = 9.5f}, colour);
    // With the anchor at the left edge, longer text grows to the right only.
    text->anchorX = 0;
    text->x = left + 15;
    text->name = name;
    return text;
  }

  // Rows are placed by their centres, in units below the bar's y: the output at 2 and the input at
  // 3. The plate, two units high and centred at 2.5, spans both, from 1.5 to 3.5. Any slide is
  // added afterwards by loadTool.
  void makeScreen() {
    const auto& g = game_.geometry;
    const float barY = shell_.basic_input->y;
    const bool shifts = tool_ == Tool::caesar;
    // The letter shift gives up a unit at the left for its key box. On a screen from 0 to 320 with
    // a unit of 40, its lines run from 40 to 280, other tools' from 0 to 280.
    const float length = g.width - (shifts ? 2 : 1) * kUnit;
    const float left = g.right - kUnit - length;
    Stage& stage = game_.engine.stage();

    // The screen is an enamel plate with a window of smoked glass for each line.
    auto backing = stage.image("images/tool_plate.png", g.width - kUnit, 2 * kUnit, g.left + (g.width - kUnit) / 2,
                               barY + 2.5f * kUnit);
    backing->name = "textboxbg";
    keep(backing);

    line("images/tool_window.png", length, barY + 2 * kUnit, 1, "top");
    // The label is quieter than what is typed, yet keeps 4.5:1 over the glass.
    Color faint = kWhite;
    faint.a = 0.72f;
    // The output's group clips it to its line: a long result never runs under the tab column.
    auto outputFrame = stage.group();
    outputFrame->clip = Rect{left, barY + 1.5f * kUnit, length, kUnit};
    // Only the group is kept: the output text is its child and moves and goes with it.
    keep(outputFrame);
    output_ = lineText(*outputFrame, kLabel, left, barY + 2 * kUnit, faint, "tt");

    auto input = line("images/decode_overlay.png", length, barY + 3 * kUnit, 1, "bottom");
    input->onRelease = [this] { shell_.changeKeyboardTarget(Target::Input); };
    auto inputText = lineText(stage, remembered(shell_.toolInputMemory, ""), left, barY + 3 * kUnit, kWhite, "bt");
    keep(inputText);
    shell_.toolLines.input = inputText;

    // Emptied for every tool, so that one without a key box does not go on reading the letter
    // shift's key.
    shell_.toolLines.key = {};
    if (shifts) {
      const float x = g.left + kUnit / 2;
      auto keyBacking = stage.image("images/caesar_overlay.png", kUnit, kUnit, x, barY + 3 * kUnit);
      keyBacking->name = "shiftbg";
      keep(keyBacking);
      const ButtonImage face{"images/clear_block.png", kUnit, kUnit};
      auto box = stage.add<PushButton>(face, face);
      box->x = x;
      box->y = barY + 3 * kUnit + 2;
      box->name = "shift";
      box->onRelease = [this] { shell_.changeKeyboardTarget(Target::Shift); };
      keep(box);
      auto key = stage.text(remembered(shell_.toolKeyMemory, "0"), x, box->y,
                            TextStyle{.font = game_.fonts.UnitedSansRegMedium, .size = 10}, kWhite);
      key->name = "st";
      keep(key);
      shell_.toolLines.key = key;
    }
    shell_.toolLines.submit = [this] { submit(); };
  }

  // The fallback serves only a tool with no entry; a remembered empty text comes back empty.
  std::string remembered(const std::map<std::string, std::string>& memory, const std::string& fallback) const {
    auto it = memory.find(lastTool_);
    return it == memory.end() ? fallback : it->second;
  }

  // Each piece goes into both lists: screen_ for the next change of tool, the shell's for the
  // panel as a whole.
  void keep(const Ref<Node>& piece) {
    screen_.push_back(piece);
    shell_.addToPanel(piece);
  }

  void submit() {
    const Ref<TextNode>& input = shell_.toolLines.input;
    if (!input || !output_) return;
    const Ref<TextNode>& key = shell_.toolLines.key;
    // A tool without a key box passes an empty key. When runTool gives no result, the output keeps
    // what it showed, be it the label or the last result.
    if (auto result = runTool(tool_, input->text(), key ? key->text() : std::string())) output_->setText(*result);
  }

  Shell& shell_;
  core::Game& game_;
  std::string lastTool_ = "binary";
  Tool tool_ = Tool::binary;
  Ref<ScrollView> strip_;
  std::vector<Icon> icons_;
  std::vector<Ref<Node>> screen_;  // the tool screen's pieces, replaced by each tool
  Ref<TextNode> output_;
};

}  // namespace

void registerToolsPanel(Shell& shell) {
  // Copies of the callback share this one panel, which keeps lastTool_ between openings and keeps
  // alive the object that the touch and submit handlers point to.
  auto panel = std::make_shared<ToolsPanel>(shell);
  shell.panels[Tab::Tools] = [panel](float slide) { panel->build(slide); };
}

}  // namespace qv::hud
