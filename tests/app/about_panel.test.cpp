// The drawer's about panel in the running game: hint credits spent and
// renewed by the wall clock, a hint that a closed drawer cut short, and the
// volume sliders heard in the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <unistd.h>

#include "driven_game.hpp"
#include "engine/slider.hpp"
#include "hud/shell.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;

constexpr double kDay = 86400, kSpentAt = 1'900'000'000;
const std::string kHint = "The needle rests where a name was scratched away.";

struct AboutPanel : ::testing::Test {
  fs::path data = [] {
    std::string pattern = (fs::temp_directory_path() / "about-panel-test-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  std::unique_ptr<drive::Harness> drive;
  nlohmann::json run(const std::string& line) { return runChecked(*drive, line); }
  hud::Shell* shell = nullptr;

  void SetUp() override { launch(); }
  void TearDown() override {
    drive.reset();
    fs::remove_all(data);
  }
  // Starts the game on the documents folder, in level 1_7 with the drawer set to open on the about panel.
  void launch() {
    drive.reset();
    drive = std::make_unique<drive::Harness>(drive::Options{.data = data});
    engine().advance(1500);
    auto library = std::make_shared<content::Library>();
    library->chapters[1].levels.push_back({.number = 7, .hint = kHint});
    game().content = library;
    hud::install(game());
    game().loadHud();
    shell = hud::shellOf(game());
    shell->lastTab = hud::Tab::About;
    game().navigation.section = 1;
    game().navigation.sub = 7;
  }
  core::Game& game() { return drive->game(); }
  Engine& engine() { return drive->engine(); }
  void clock(double seconds) { run("clock " + std::to_string(static_cast<long long>(seconds))); }
  void toggleDrawer() {
    tap(*shell->tool_arrow_button.button);
    engine().advance(600);
  }
  void tap(const Node& n) {
    Rect b = n.contentBounds();
    const Vec2 at{b.x + b.w / 2, b.y + b.h / 2};
    engine().touchCanvas(1, TouchPhase::Began, at);
    engine().touchCanvas(1, TouchPhase::Ended, at);
  }
  Ref<Node> piece(const std::string& name) {
    for (const hud::PanelObject& o : shell->current_tool)
      if (o.node && o.node->name == name) return o.node;
    return {};
  }
  // Confirms a hint on the open panel.
  void askForHint() {
    tap(*piece("distress"));
    engine().advance(600);
    tap(*piece("images/distress_y.png"));
  }
  std::string stored(const std::string& key) { return core::textForm(game().fileHandler.getValue(key, core::Value{})); }
  // The credit dots from left to right: true where a credit is available.
  std::vector<bool> dots() {
    std::vector<std::pair<float, bool>> found;
    for (const hud::PanelObject& o : shell->current_tool)
      if (o.node && (o.node->name == "images/distress_full.png" || o.node->name == "images/distress_empty.png"))
        found.emplace_back(o.node->x, o.node->name == "images/distress_full.png");
    std::sort(found.begin(), found.end());
    std::vector<bool> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
  }
  // The hint on show with its full opacity, or nothing.
  std::optional<std::string> hintShown() {
    Ref<Node> hint = piece("hint");
    if (!hint || hint->alpha < 1) return std::nullopt;
    return static_cast<TextNode&>(*hint).text();
  }
};

TEST_F(AboutPanel, CreditsAreSpentInOrderAndComeBackOnlyAfterADay) {
  clock(kSpentAt);
  toggleDrawer();
  EXPECT_EQ(dots(), (std::vector<bool>{true, true, true}));
  askForHint();
  engine().advance(11000);
  EXPECT_EQ(hintShown(), kHint);
  EXPECT_EQ(stored("d1"), "1900000001");  // the clock ran on while the drawer opened
  EXPECT_EQ(piece("images/distress_empty.png")->width, 12);
  askForHint();
  engine().advance(600);
  EXPECT_NE(stored("d2"), "0");
  EXPECT_EQ(stored("d3"), "0");
  toggleDrawer();

  const double d1 = kSpentAt + 1, d2 = std::stod(stored("d2"));
  struct Case {
    double now;
    std::vector<bool> dots;
  };
  const Case cases[] = {
      {d1 + kDay, {false, false, true}},     // exactly a day: still spent
      {d1 + kDay + 1, {true, false, true}},  // a second more: back
      {d2 + kDay + 1, {true, true, true}},
  };
  for (const Case& c : cases) {
    clock(c.now);
    toggleDrawer();
    EXPECT_EQ(dots(), c.dots) << static_cast<long long>(c.now - kSpentAt);
    toggleDrawer();
  }
}

TEST_F(AboutPanel, AClockSetBackNeitherFreesACreditEarlyNorLocksItForMoreThanADay) {
  clock(kSpentAt);
  toggleDrawer();
  askForHint();
  engine().advance(11000);
  toggleDrawer();

  const double seen = kSpentAt - 30 * kDay;  // the clock goes back a month
  clock(seen);
  toggleDrawer();
  EXPECT_EQ(dots(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(stored("d1"), std::to_string(static_cast<long long>(seen)));  // dated to when it was seen
  toggleDrawer();
  for (auto [now, back] : {std::pair{seen + kDay, false}, std::pair{seen + kDay + 1, true}}) {
    clock(now);
    toggleDrawer();
    EXPECT_EQ(dots().front(), back) << static_cast<long long>(now - seen);
    toggleDrawer();
  }
}

TEST_F(AboutPanel, AHintCutShortByTheDrawerOrARestartShowsWhenThePanelIsBuiltAgain) {
  enum class Cut { CloseDrawer, SwitchTab, Restart };
  for (Cut cut : {Cut::CloseDrawer, Cut::SwitchTab, Cut::Restart}) {
    SCOPED_TRACE(static_cast<int>(cut));
    toggleDrawer();
    askForHint();
    engine().advance(2000);  // the thinking dots are still up
    EXPECT_EQ(hintShown(), std::nullopt);
    if (cut == Cut::SwitchTab) {
      shell->switchTab(hud::Tab::Level);
    } else {
      toggleDrawer();
    }
    engine().advance(11000);  // long past the wait: nothing shows for the cut hint
    if (cut == Cut::Restart) launch();
    if (cut == Cut::SwitchTab) {
      shell->switchTab(hud::Tab::About);
      engine().advance(600);
    } else {
      toggleDrawer();
    }
    EXPECT_EQ(hintShown(), kHint);
    EXPECT_FALSE(piece("thinking_dot"));  // owed, so no second wait
    toggleDrawer();
    toggleDrawer();
    EXPECT_EQ(hintShown(), std::nullopt);  // shown once: the next panel owes nothing
    toggleDrawer();
  }
  for (const char* credit : {"d1", "d2", "d3"}) EXPECT_NE(stored(credit), "0") << credit;  // one for each cut
}

TEST_F(AboutPanel, SlidersSetTheirChannelsAtOnceAndAreStoredWhenReleased) {
  run("goto 1 7");
  engine().advance(1500);
  ASSERT_TRUE(engine().mixer().isPlaying(core::kLoopChannel));
  toggleDrawer();
  float loudest = 0;
  engine().mixer().setCapture([&](const float* frames, size_t count) {
    for (size_t i = 0; i < count * 2; ++i) loudest = std::max(loudest, std::abs(frames[i]));
  });
  // Drags a slider's handle to its left end and holds it there.
  auto holdAtZero = [&](const std::string& key) {
    Slider& s = static_cast<Slider&>(*piece(key));
    engine().touchCanvas(2, TouchPhase::Began, {s.x + 30, s.y});
    engine().touchCanvas(2, TouchPhase::Moved, {s.x - 80, s.y});
    return &s;
  };
  auto release = [&](Slider* s) { engine().touchCanvas(2, TouchPhase::Ended, {s->x - 80, s->y}); };

  release(holdAtZero("vol_music"));
  EXPECT_EQ(stored("vol_music"), "0");
  Slider* sound = holdAtZero("vol_sound");
  EXPECT_EQ(engine().mixer().volume(5), 0);
  EXPECT_EQ(engine().mixer().volume(32), 0);
  EXPECT_EQ(engine().mixer().volume(4), 0);
  EXPECT_EQ(stored("vol_sound"), "100");  // not while the finger is down
  release(sound);
  EXPECT_EQ(stored("vol_sound"), "0");

  engine().advance(50);  // the mixer's short ramp to the new volumes
  game().playEffect("effect_clickForward");
  loudest = 0;
  engine().advance(300);
  EXPECT_EQ(loudest, 0);  // the loop and the effect are both silent

  Slider& s = static_cast<Slider&>(*piece("vol_sound"));
  engine().touchCanvas(3, TouchPhase::Began, {s.x + 60, s.y});
  engine().touchCanvas(3, TouchPhase::Ended, {s.x + 60, s.y});
  EXPECT_EQ(stored("vol_sound"), "100");
  EXPECT_EQ(engine().mixer().volume(1), 0);
  game().playEffect("effect_clickForward");
  loudest = 0;
  engine().advance(300);
  EXPECT_GT(loudest, 0.01f);  // the effect alone is heard
}

}  // namespace
}  // namespace qv
