/*
 * Builds the drawer's tabs as pairs of a button and an overlay and stores them, with their resting
 * height, in the shell's tools list, from which the shell slides them. A tap goes to the shell's
 * switchTab. Marking finds the nodes again by the names given when they were made, so those names
 * must match between the two steps.
 */
#include "tab_column.hpp"

#include <array>
#include <string>

#include "code_interface.hpp"

namespace qv::hud {

namespace {

struct TabLook {
  Tab tab;
  std::string_view member;   // the tab's name in the column; its overlay adds "_overlay"
  std::string_view picture;  // "images/<picture>_off.png" and "_on.png"
  float unitsBelow;          // from the bar's centre to the tab's
};

constexpr std::array<TabLook, 4> kTabs = {{
    {Tab::Tools, "tools_button", "tools", 1},
    {Tab::Level, "level_button", "levelselect", 2},
    {Tab::Screenshot, "screenshot_button", "screenshot", 3},
    {Tab::About, "about_button", "about", 8},
}};

// The order in which marking brings the tabs to the front.
constexpr std::array<Tab, 4> kFrontOrder = {Tab::Level, Tab::Tools, Tab::Screenshot, Tab::About};

const TabLook& lookOf(Tab tab) {
  for (const TabLook& t : kTabs)
    if (t.tab == tab) return t;
  // Every Tab has a row above, so this only answers a value outside the enum.
  return kTabs[1];
}

std::string overlayName(const TabLook& t) { return std::string(t.member) + "_overlay"; }

}  // namespace

void makeTabColumn(Shell& shell) {
  core::Game& game = shell.game();
  Stage& stage = game.engine.stage();
  const float x = game.geometry.right - kHudUnit / 2;
  const float barY = shell.restY();
  auto keep = [&shell](const Ref<Node>& node, std::string name) {
    node->name = std::move(name);
    // Records the current y as the resting place, so a node must have its final y before it is
    // kept.
    shell.tools.push_back({node, node->y});
  };
  auto makeTab = [&](const TabLook& t) {
    const std::string stem = "images/" + std::string(t.picture);
    const ButtonImage face{stem + "_off.png", kHudUnit, kHudUnit};
    auto button = stage.add<PushButton>(face, face);
    button->x = x;
    button->y = barY + t.unitsBelow * kHudUnit;
    // lastTab is the tab on show while the drawer is open, so a tap on that tab does not rebuild
    // its panel.
    button->onRelease = [&shell, tab = t.tab] {
      if (shell.lastTab != tab) shell.switchTab(tab);
    };
    keep(button, std::string(t.member));
    auto overlay = stage.image(stem + "_on.png", kHudUnit, kHudUnit, x, button->y);
    overlay->visible = t.tab == Tab::Level;
    keep(overlay, overlayName(t));
  };
  for (Tab tab : {Tab::Tools, Tab::Level, Tab::Screenshot}) makeTab(lookOf(tab));
  // The filler closes the column between the screenshot tab and the about tab.
  auto filler = stage.image("images/white_block.png", kHudUnit, 4 * kHudUnit, x, barY + 5.5f * kHudUnit);
  // Four units centred 5.5 below the bar span 3.5 to 7.5, exactly from the screenshot tab's lower
  // edge to the about tab's upper edge.
  filler->alpha = 0.75f;
  keep(filler, "bg");
  makeTab(lookOf(Tab::About));
}

void markTab(Shell& shell, Tab tab) {
  for (Tab t : kFrontOrder) {
    const TabLook& look = lookOf(t);
    // The button goes first and its overlay second, or the button would cover the mark.
    if (Ref<Node> button = tabMember(shell, look.member)) button->toFront();
    if (Ref<Node> overlay = tabMember(shell, overlayName(look))) {
      overlay->toFront();
      overlay->visible = t == tab;
    }
  }
  // The about overlay needs no entry here, as the loop above already hides it for the tools.
  const bool framed = tab != Tab::Tools;
  for (std::string_view name : {"bg", "about_button"})
    if (Ref<Node> n = tabMember(shell, name)) n->visible = framed;
}

Ref<Node> tabMember(const Shell& shell, std::string_view name) {
  // Returns the first node with the name; callers have to expect an empty handle.
  for (const TabMember& m : shell.tools)
    if (m.node && m.node->name == name) return m.node;
  return {};
}

}  // namespace qv::hud
