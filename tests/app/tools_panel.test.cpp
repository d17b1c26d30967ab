// The drawer's decoder tools in the running game: which icons a level shows,
// conversions typed on the keyboard and read back, and what the strip stores.
#include <gtest/gtest.h>

#include <unistd.h>

#include "drive/harness.hpp"
#include "engine/scroll_view.hpp"
#include "hud/keyboard.hpp"
#include "hud/shell.hpp"
#include "ink_contrast.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;

struct ToolsPanel : ::testing::Test {
  fs::path data = [] {
    std::string pattern = (fs::temp_directory_path() / "tools-panel-test-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  std::unique_ptr<drive::Harness> drive = std::make_unique<drive::Harness>(drive::Options{.data = data});
  core::Game& game = drive->game();
  Engine& engine = drive->engine();
  hud::Shell* shell = nullptr;

  void SetUp() override {
    engine.advance(1500);  // past the splash, which resets the stored scroll
    hud::install(game);
    game.loadHud();
    shell = hud::shellOf(game);
    shell->lastTab = hud::Tab::Tools;
  }
  void TearDown() override {
    drive.reset();
    fs::remove_all(data);
  }
  void openAt(int section, int sub) {
    game.navigation.section = section;
    game.navigation.sub = sub;
    toggleDrawer();
  }
  void toggleDrawer() {
    Rect b = shell->tool_arrow_button.button->contentBounds();
    tapAt({b.x + b.w / 2, b.y + b.h / 2});
    engine.advance(600);
  }
  void tapAt(Vec2 at) {
    engine.touchCanvas(1, TouchPhase::Began, at);
    engine.touchCanvas(1, TouchPhase::Ended, at);
  }
  void tap(const Node& n) {
    Rect b = n.contentBounds();
    tapAt({b.x + b.w / 2, b.y + b.h / 2});
  }
  Ref<Node> piece(const std::string& name) {
    for (const hud::PanelObject& o : shell->current_tool) {
      if (o.node && o.node->name == name) return o.node;
      if (auto* g = dynamic_cast<Group*>(o.node.get()))
        for (const NodePtr& c : g->children())
          if (c->name == name) return Ref<Node>(c);
    }
    return {};
  }
  ScrollView& strip() { return dynamic_cast<ScrollView&>(*piece("tool_strip")); }
  // The strip's icons in order: each tool's id, or "tbd" while it is locked.
  std::vector<std::string> icons() {
    std::vector<std::string> names;
    for (const NodePtr& c : strip().content().children())
      if (!c->name.empty()) names.push_back(c->name);
    return names;
  }
  Ref<Node> icon(const std::string& id) {
    for (const NodePtr& c : strip().content().children())
      if (c->name == id) return Ref<Node>(c);
    return {};
  }
  std::string output() { return static_cast<TextNode&>(*piece("tt")).text(); }
  std::string stored(const std::string& key) { return core::textForm(game.fileHandler.getValue(key, core::Value{})); }
};

TEST_F(ToolsPanel, EachToolUnlocksAtItsLevelAndStaysUnlockedOnceShown) {
  struct Case {
    int section, sub;
    std::vector<std::string> icons;
  };
  const std::string t = "tbd";
  const Case cases[] = {
      {1, 5, {t, t, t, t, t, t, t, t}},
      {1, 6, {t, t, t, t, t, t, t, "binary"}},
      {1, 16, {t, t, t, t, t, "caesar", "roman_numeral", "binary"}},
      {2, 19, {t, t, t, "numbers", "morse", "caesar", "roman_numeral", "binary"}},
      {1, 3, {t, t, t, "numbers", "morse", "caesar", "roman_numeral", "binary"}},  // an earlier level keeps them
      {4, 18, {"hex", "ascii", "base64", "numbers", "morse", "caesar", "roman_numeral", "binary"}},
  };
  game.fileHandler.setValue("unlocked_1_5", true);  // the tool button shows in the tutorial's levels
  for (const Case& c : cases) {
    openAt(c.section, c.sub);
    EXPECT_EQ(icons(), c.icons) << c.section << "_" << c.sub;
    toggleDrawer();
  }
  EXPECT_EQ(stored("tool_unlock_hex"), "true");
}

TEST_F(ToolsPanel, TheToolsConvertEachWayAndTheKeyBoxShiftsLetters) {
  openAt(1, 16);
  EXPECT_EQ(shell->currentToolId, "binary");  // the panel opens on the tool chosen last
  EXPECT_EQ(output(), "To use decoder, enter text below:");
  struct Conversion {
    std::string tool, typed, result;
  };
  const Conversion conversions[] = {
      {"binary", "HI", " 01001000 01001001"},
      {"binary", "01001000 01001001", "HI"},
      {"roman_numeral", "14", "XIV"},
      {"roman_numeral", "XIV", "14"},
  };
  for (const Conversion& c : conversions) {
    tap(*icon(c.tool));
    ASSERT_EQ(shell->currentToolId, c.tool);
    tap(*shell->keyboard->clearButton());
    ASSERT_EQ(game.typeKeys(c.typed + "\n"), "");
    EXPECT_EQ(output(), c.result) << c.tool << " " << c.typed;
  }
  tap(*icon("caesar"));
  game.typeKeys("Khoor");
  tap(*piece("shift"));  // "0" gives way to the key typed
  game.typeKeys("3\n");
  EXPECT_EQ(output(), "Hello");
  tap(*icon("binary"));
  tap(*icon("caesar"));  // the tool comes back with its input and key
  EXPECT_EQ(static_cast<TextNode&>(*piece("bt")).text(), "Khoor");
  EXPECT_EQ(static_cast<TextNode&>(*piece("st")).text(), "3");
}

TEST_F(ToolsPanel, ALockedIconNeitherLoadsNorSelects) {
  openAt(1, 6);
  tap(*strip().content().children().front());
  EXPECT_EQ(shell->currentToolId, "binary");
  EXPECT_EQ(output(), "To use decoder, enter text below:");
}

TEST_F(ToolsPanel, TheStripOpensAtItsRightEndAndKeepsAScrollStoredAfterTheTouch) {
  openAt(4, 18);
  const float rightEnd = strip().windowSize().x - strip().contentSize().x;
  EXPECT_FLOAT_EQ(strip().contentPosition().x, rightEnd);
  EXPECT_EQ(stored("tool_scrollx"), "1000");

  // A slow drag to the right, held still before the lift so it does not fling.
  Rect b = icon("base64")->contentBounds();
  Vec2 at{b.x + b.w / 2, b.y + b.h / 2};
  engine.touchCanvas(1, TouchPhase::Began, at);
  for (int i = 0; i < 20; ++i) {
    at.x += 4;
    engine.touchCanvas(1, TouchPhase::Moved, at);
    engine.advance(16);
  }
  engine.advance(200);
  engine.touchCanvas(1, TouchPhase::Ended, at);
  engine.advance(1000);
  const float scrolled = strip().contentPosition().x;
  ASSERT_GT(scrolled, rightEnd);
  EXPECT_EQ(shell->currentToolId, "binary");  // the drag loaded nothing
  EXPECT_EQ(stored("tool_scrollx"), core::textForm(double(scrolled)));

  toggleDrawer();
  toggleDrawer();
  EXPECT_FLOAT_EQ(strip().contentPosition().x, scrolled);
}

TEST_F(ToolsPanel, ATouchThatTravelsMoreThanFivePointsIsTheStripsAndLoadsNoTool) {
  openAt(4, 18);
  for (Vec2 step : {Vec2{7, 0}, Vec2{0, 7}}) {
    Rect b = icon("base64")->contentBounds();
    Vec2 at{b.x + b.w / 2, b.y + b.h / 2};
    engine.touchCanvas(1, TouchPhase::Began, at);
    engine.touchCanvas(1, TouchPhase::Moved, at + step);
    engine.touchCanvas(1, TouchPhase::Ended, at + step);
    engine.advance(1000);
    EXPECT_EQ(shell->currentToolId, "binary") << step.x << "," << step.y;
  }
}

// The output in mist at 0.72 over its window's glass, and what is typed in
// full mist over the input's, as they stand in the tool screen.
TEST(ToolsPanelInk, TheOutputAndTheTypedTextReadAt4Point5To1OverTheirWindows) {
  constexpr Band kText{.left = 0.04, .right = 0.92, .top = 0.3, .bottom = 0.7};
  EXPECT_GE(lowestContrast("images/tool_window.png", Color{1, 1, 1, 0.72f}, kText), 4.5);
  EXPECT_GE(lowestContrast("images/decode_overlay.png", Color{1, 1, 1, 1}, kText), 4.5);
}

}  // namespace
}  // namespace qv
