// The drawer's level list through the driver: row colours, jumps, the row
// lock, taps that scrolled, the way home, and levels not in the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <unistd.h>

#include "driven_game.hpp"
#include "engine/table_view.hpp"
#include "hud/level_list.hpp"
#include "hud/shell.hpp"
#include "hud/tab_column.hpp"
#include "ink_contrast.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;

constexpr float kUnit = 42;
// The inks of the current level's number, an open one's and a locked one's.
const Color kCurrent = Color::rgb(160, 22, 4), kOpen = Color::rgb(14, 30, 44), kLocked = Color::rgb(80, 77, 74);

// A level scene that records that it was made, stores its unlock as every
// level does, and removes the one before.
struct StandIn : Scene {
  std::vector<std::string>& made;
  core::Game& game;
  StandIn(std::vector<std::string>& m, core::Game& g) : made(m), game(g) {}
  void create() override {
    made.push_back(name());
    const auto& nav = game.navigation;
    // Both numbers must be set when the scene is made, as they are after gotoLevel. The key has
    // the form unlock() writes, such as "unlocked_1_5".
    game.fileHandler.setValue("unlocked_" + std::to_string(*nav.section) + "_" + std::to_string(*nav.sub), true);
  }
  void enter() override {
    // The guard ties the step to this scene's life, since the lambda uses the scene when it fires.
    // The previous scene is looked up at that moment, not on entry.
    game.engine.timers().after(500, whileAlive(), [this] { scenes().remove(scenes().previous()); });
  }
};

struct LevelList : ::testing::Test {
  fs::path data;
  std::unique_ptr<drive::Harness> drive;
  nlohmann::json run(const std::string& line) { return runChecked(*drive, line); }
  std::vector<std::string> made;

  // Only the data directory is made here; a test calls launch() itself and so can choose the
  // device model or start again.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "level-list-test-XXXXXX").string();
    data = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    // The harness goes before its directory is deleted, and while the vector its scenes write to
    // still exists.
    drive.reset();
    fs::remove_all(data);
  }
  // Chapter 1 is in this build, and stand-ins for 2_10 and 3_7 to 3_9; 2_12 is not.
  void launch(const std::string& model = "Desktop") {
    // Ends any earlier run before a new one starts on the same data directory.
    drive.reset();
    drive::Options o;
    o.data = data;
    o.model = model;
    drive = std::make_unique<drive::Harness>(o);
    for (const char* s : {"section1_1", "section1_5", "section1_6", "section1_7", "section2_10", "section3_7",
                          "section3_8", "section3_9"})
      drive->engine().scenes().define(s, [this] { return std::make_unique<StandIn>(made, drive->game()); });
    // While 3_8 is the current level, the row of 3_7 leads to 3_9.
    drive->game().levels.add({.id = {3, 8}, .scene = "section3_8", .traits = {.rowsLeadOn = {{7, 9}}}});
    run("wait 1500");
    // The shell's helpers need the HUD, so they may be used only once this has run.
    game().loadHud();
  }
  core::Game& game() { return drive->game(); }
  hud::Shell& shell() { return *hud::shellOf(game()); }
  void unlock(const std::string& level) { game().fileHandler.setValue("unlocked_" + level, true); }
  std::string scene() { return drive->engine().scenes().current(); }
  std::string mode() { return *game().hudState().mode; }

  // Enters the level and opens the drawer on the list.
  void openAt(int section, int sub) {
    // The drawer must be closed on entry, because showTools() closes one that is open.
    game().gotoLevel(section, sub, true);
    run("wait 600");
    shell().showTools();
    run("wait 600");
  }
  // Searches just the tools on show, so it throws once the list is no longer among them. Tests
  // that go on touching a departing list take this handle beforehand.
  Ref<Node> listRef() {
    for (auto& o : shell().current_tool)
      if (o.node && o.node->name == "level_list") return o.node;
    throw std::runtime_error("no level list on show");
  }
  TableView& list() { return static_cast<TableView&>(*listRef()); }
  // A chapter takes 27 rows, its heading and 26 levels. Row 0 is the first heading, 1_1 is row 1,
  // 2_1 is 27 + 1 = 28 and 3_5 is 54 + 5 = 59.
  static size_t indexOf(int chapter, int level) { return static_cast<size_t>((chapter - 1) * 27 + level); }
  // The centre of a row on the stage, as it stands now; a list on its way out still takes touches.
  Vec2 rowCentre(size_t index, Ref<Node> shown = {}) {
    // The content position is negative once the list has scrolled. With 1_5 at the top it is -210,
    // so the centre of 1_6, row 6, lies at -210 + 252 + 21 = 63 below the list's upper edge.
    TableView& t = static_cast<TableView&>(shown ? *shown : *listRef());
    return {t.x + t.windowSize().x / 2, t.y + t.contentPosition().y + static_cast<float>(index) * kUnit + kUnit / 2};
  }
  // A press and release in one instant, so that a sliding row stays under the finger.
  void tapRow(int chapter, int level, Ref<Node> shown = {}) {
    Vec2 at = rowCentre(indexOf(chapter, level), shown);
    const std::string where = std::to_string(at.x) + " " + std::to_string(at.y);
    run("down 1 " + where);
    run("up 1 " + where);
    run("wait 50");
  }
  // Finds a row by its exact position, which works because multiples of 42 this small are exact in
  // a float. Rows that have not been made cause a throw, so the level asked for should be in view.
  Group& row(size_t index) {
    for (auto& child : list().content().children())
      if (child->y == static_cast<float>(index) * kUnit) return static_cast<Group&>(*child);
    throw std::runtime_error("row not made");
  }
  // Returns the first child of the wanted type, so the order of a row's parts matters if it holds
  // two of one kind.
  template <class T>
  T& partOf(Group& g) {
    for (auto& child : g.children())
      if (auto* t = dynamic_cast<T*>(child.get())) return *t;
    throw std::runtime_error("row without that part");
  }
  // Works only while the first heading is among the rows made, which is why its callers open the
  // list at 1_1.
  Node& house() {
    for (auto& child : row(0).children())
      if (child->name == "menu_house") return *child;
    throw std::runtime_error("no house on the heading");
  }
  Color colourOf(int chapter, int level) { return partOf<TextNode>(row(indexOf(chapter, level))).color; }
};

TEST(LevelListColours, EveryNumberReadsAt4Point5To1OverTheDarkestFibreOfTheLedgersLines) {
  // Where the numbers stand on a phone and on a tablet, as parts of the line's picture.
  constexpr Band kNumbers{.left = 0.45, .right = 0.7, .top = 0.3, .bottom = 0.7};
  // Four line pictures with three inks each make twelve measurements, and the message names the
  // pair that fails.
  for (int line = 0; line <= 3; ++line)
    for (const Color& ink : {kCurrent, kOpen, kLocked})
      EXPECT_GE(lowestContrast("images/ledger_row_" + std::to_string(line) + ".png", ink, kNumbers), 4.5)
          << "line " << line << ", ink " << ink.r << " " << ink.g << " " << ink.b;
}

TEST_F(LevelList, RowsInkTheCurrentLevelRedWhatIsOpenDarkAndTheRestGrey) {
  launch();
  unlock("1_5");
  openAt(1, 6);
  EXPECT_EQ(list().contentPosition().y, -5 * kUnit);  // 1_5 at the top, the current level under it
  EXPECT_EQ(colourOf(1, 6), kCurrent);
  EXPECT_EQ(colourOf(1, 5), kOpen);
  EXPECT_EQ(colourOf(1, 7), kLocked);

  // The first call closes the drawer and the later one opens it again, with the setting changed in
  // between so that it is in place when the list next opens.
  shell().showTools();
  run("wait 600");
  game().config.build.unlockAllLevels = true;
  shell().showTools();
  run("wait 600");
  EXPECT_EQ(colourOf(1, 7), kOpen);
}

TEST_F(LevelList, TheListOpensWithTheCurrentLevelSectionRowsBelowTheTop) {
  launch();
  struct Case {
    int section, sub;
    size_t top;  // the row at the top of the view
  };
  // The top row is the current level's index less its section: 1 - 1 = 0, 28 - 2 = 26 and 59 - 3 =
  // 56, which is indexOf(3, 2).
  for (Case c : {Case{1, 1, 0}, Case{2, 1, indexOf(1, 26)}, Case{3, 5, indexOf(3, 2)}}) {
    // Setting the navigation is enough to place the list; no level is entered for these cases.
    game().navigation.section = c.section;
    game().navigation.sub = c.sub;
    shell().showTools();
    run("wait 600");
    EXPECT_EQ(list().contentPosition().y, -static_cast<float>(c.top) * kUnit) << c.section << "_" << c.sub;
    shell().showTools();
    run("wait 600");
  }
}

TEST_F(LevelList, AReleaseOnAnOpenRowClosesTheDrawerAndJumpsOnlyOnce) {
  launch();
  unlock("1_5");
  unlock("1_7");
  openAt(1, 6);
  // Kept from before the first tap, as the list may no longer be among the tools on show when the
  // second one lands. 1_7 is unlocked too, so nothing but the row lock can stop that tap.
  Ref<Node> shown = listRef();
  tapRow(1, 5);
  tapRow(1, 7, shown);  // within the row lock, as the list slides away
  run("wait 1200");
  EXPECT_EQ(scene(), "section1_5");
  EXPECT_EQ(game().navigation.sub, 5);
  EXPECT_EQ(mode(), "rest");
}

TEST_F(LevelList, TheCurrentLevelsRowClosesTheDrawerAndStaysInTheLevel) {
  launch();
  openAt(1, 6);
  tapRow(1, 6);
  run("wait 1200");
  EXPECT_EQ(scene(), "section1_6");
  // The single entry comes from openAt(); a second would mean that the tap had entered the level
  // again.
  EXPECT_EQ(made, (std::vector<std::string>{"section1_6"}));  // not made again
  EXPECT_EQ(mode(), "rest");
}

TEST_F(LevelList, ALockedRowDoesNothingAndSwallowsReleasesForHalfASecond) {
  launch();
  unlock("1_5");
  openAt(1, 6);
  tapRow(1, 7);
  // This release comes 50 ms after the locked row's and is swallowed although 1_5 is open. The
  // waits then bring the next tap to about 600 ms, past the half second.
  tapRow(1, 5);
  run("wait 100");
  EXPECT_EQ(scene(), "section1_6");
  EXPECT_EQ(mode(), "drawer");
  run("wait 400");
  tapRow(1, 5);
  run("wait 1200");
  EXPECT_EQ(scene(), "section1_5");
}

TEST_F(LevelList, ARowOfALevelNotInTheBuildSaysSoOnceAndStaysPut) {
  launch();
  unlock("3_1");  // stored, but the level is not in this build
  // From 2_25, row 52, the list opens with row 50 at the top, so 3_1, row 55, is five rows down
  // and can be tapped without scrolling.
  openAt(2, 25);
  EXPECT_EQ(colourOf(3, 1), kLocked);
  size_t before = drive->console().size();
  tapRow(3, 1);
  run("wait 600");
  // Takes just the console lines added since the tap, so that earlier output does not count
  // towards the one expected.
  std::vector<std::string> said(drive->console().begin() + static_cast<long>(before), drive->console().end());
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("3_1"), std::string::npos);
  EXPECT_EQ(scene(), "section2_25");
  EXPECT_EQ(mode(), "drawer");
  // Even with all levels unlocked, a level that is not in the build stays grey.
  game().config.build.unlockAllLevels = true;
  shell().showTools();
  run("wait 600");
  shell().showTools();
  run("wait 600");
  EXPECT_EQ(colourOf(3, 1), kLocked);
}

TEST_F(LevelList, ATouchThatScrolledTheListJumpsNowhere) {
  launch();
  unlock("1_5");
  openAt(1, 6);
  Vec2 at = rowCentre(indexOf(1, 5));
  float scrolled = list().contentPosition().y;
  // The finger goes down on an open row, where a plain tap would jump, and moves up 90, a little
  // over two rows. The content position therefore falls.
  run("drag " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.x) + " " +
      std::to_string(at.y - 90) + " 300");
  run("wait 1200");
  EXPECT_LT(list().contentPosition().y, scrolled);
  EXPECT_EQ(scene(), "section1_6");
  EXPECT_EQ(mode(), "drawer");
}

TEST_F(LevelList, FromLevel3_8TheRowOf3_7LeadsOnTo3_9) {
  launch();
  unlock("3_7");
  struct Case {
    int from;
    std::string to;
  };
  // The second case taps the same row from 3_9 and reaches 3_7 itself, which shows that the detour
  // belongs to 3_8 and not to the row.
  for (Case c : {Case{8, "section3_9"}, Case{9, "section3_7"}}) {
    openAt(3, c.from);
    tapRow(3, 7);
    run("wait 1200");
    EXPECT_EQ(scene(), c.to) << "from 3_" << c.from;
  }
}

TEST_F(LevelList, TheHouseLeavesForTheTitleAndTakesTheHudAway) {
  launch();
  openAt(1, 1);
  // The house's x is relative to the list, so the list's own x is added to reach the stage.
  // Opening at 1_1 puts the heading, row 0, at the top.
  Vec2 at{list().x + house().x, rowCentre(0).y};
  run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
  run("wait 300");
  EXPECT_EQ(scene(), "selectLevel");
  // Both numbers are emptied, not set to zero, so the title screen counts as no level.
  EXPECT_FALSE(game().navigation.section);
  EXPECT_FALSE(game().navigation.sub);
  EXPECT_EQ(mode(), "rest");
  for (const Ref<Node>& n : {Ref<Node>(shell().basic_input), Ref<Node>(shell().text), Ref<Node>(shell().page_title),
                             Ref<Node>(shell().tool_arrow_button.button), Ref<Node>(shell().basic_arrow_button.button)})
    EXPECT_FALSE(n->visible) << n->name;
}

TEST_F(LevelList, OnAnIPadTheLabelsAndTheHouseStandFurtherRight) {
  struct Case {
    std::string model;
    float labelShift, houseShift;
  };
  for (Case c : {Case{"Desktop", 0, 0}, Case{"iPad", 20, 15}}) {
    launch(c.model);
    openAt(1, 1);
    const auto& g = game().geometry;
    EXPECT_EQ(partOf<TextNode>(row(0)).x, g.middleX + c.labelShift) << c.model;
    // Half a unit is 21, so the house stands 21 from the left edge on the desktop and 21 + 15 = 36
    // on the iPad.
    EXPECT_EQ(house().x, g.left + kUnit / 2 + c.houseShift) << c.model;
    EXPECT_EQ(partOf<TextNode>(row(1)).x, g.middleX + c.labelShift) << c.model;
  }
}

// The tab on show answers a tap with nothing in every drawer of a run: the
// list stays, scrolled where the player left it.
TEST_F(LevelList, ATapOnTheShownTabKeepsTheListAsItWasScrolledInEveryDrawer) {
  launch();
  game().gotoLevel(1, 7, true);
  run("wait 600");
  auto tapAt = [this](const Node& n) {
    run("tap " + std::to_string(n.x) + " " + std::to_string(n.y));
    run("wait 600");
  };
  // Goes through the real arrow button, so the touch path is tested along with the drawer.
  auto toggle = [&] { tapAt(*shell().tool_arrow_button.button); };
  auto tapTab = [&](const char* name) { tapAt(*hud::tabMember(shell(), name)); };
  struct Case {
    const char* drawer;
    std::function<void()> before;
  };
  // The cases share one run and their order counts: what an earlier one did to the drawer is still
  // in force for the next.
  const Case cases[] = {
      {"the run's first", [] {}},
      {"after the tools were chosen and then the list",
       [&] {
         // Opens the drawer, visits the tools, returns to the list and closes again, so that the
         // loop's own toggle opens it.
         toggle();
         tapTab("tools_button");
         tapTab("level_button");
         toggle();
       }},
      {"after the new-tool pulse",
       [&] {
         shell().doPulseRed();
         run("wait 1500");
       }},
  };
  for (const Case& c : cases) {
    c.before();
    toggle();
    ASSERT_EQ(mode(), "drawer") << c.drawer;
    Ref<Node> shown = listRef();
    const float opened = list().contentPosition().y;
    run("drag 150 420 150 320 300");
    // Lets the list come to rest; if it were still gliding, the position would change by itself
    // before the comparison after the tap.
    run("wait 1200");
    const float scrolled = list().contentPosition().y;
    ASSERT_LT(scrolled, opened) << c.drawer;
    tapTab("level_button");
    EXPECT_TRUE(listRef() == shown) << c.drawer;  // not made anew
    EXPECT_EQ(list().contentPosition().y, scrolled) << c.drawer;
    EXPECT_TRUE(hud::tabMember(shell(), "level_button_overlay")->visible) << c.drawer;
    EXPECT_FALSE(hud::tabMember(shell(), "tools_button_overlay")->visible) << c.drawer;
    // Closes the drawer so that the next case starts from the same state.
    toggle();
  }
}

}  // namespace
}  // namespace qv
