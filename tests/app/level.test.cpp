// The level skeleton: what every level stores, how it goes on, its music, its
// host scenes, and that its delayed steps end when it is left.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "driven_game.hpp"
#include "levels/chapter1/picture_level.hpp"
#include "levels/level.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using levels::LevelDef;
using levels::LevelScene;

// The real asset tree, with two loops of our own (copies of the title music).
fs::path assetsWithLoops() {
  // Built on the first call and shared by the later ones in the same process. mkdtemp writes the
  // final name over the X's in place, so the pattern has to be a string that can be changed.
  static fs::path root = [] {
    std::string pattern = (fs::temp_directory_path() / "level-test-assets-XXXXXX").string();
    fs::path dir = ::mkdtemp(pattern.data());
    fs::path real = drive::defaultAssetRoot();
    for (auto& e : fs::directory_iterator(real))
      if (e.path().filename() != "sounds") fs::create_directory_symlink(e.path(), dir / e.path().filename());
    // The sounds directory is a real one with a link for each file. Were it a link like its
    // neighbours, the two loops below would be created inside the real asset tree.
    fs::create_directories(dir / "sounds");
    for (auto& e : fs::directory_iterator(real / "sounds"))
      fs::create_symlink(e.path(), dir / "sounds" / e.path().filename());
    // Both loops lead to the same audio but have different names, so a test can tell by the path
    // which one a channel plays.
    fs::create_symlink(real / "sounds" / "music_intro.mp3", dir / "sounds" / "loop_one.mp3");
    fs::create_symlink(real / "sounds" / "music_intro.mp3", dir / "sounds" / "loop_two.mp3");
    return dir;
  }();
  return root;
}

// Runs levels made up by the tests in a real game and checks what they leave behind: files in the
// data directory, files on the mixer's channels, scenes in the engine and entries in the log. A
// test defines its scenes first, then enters one by navigation. The kit is built from the
// harness's game, so the harness has to exist before it.
struct Levels : ::testing::Test {
  std::unique_ptr<drive::Harness> drive;
  nlohmann::json run(const std::string& line) { return runChecked(*drive, line); }
  std::unique_ptr<levels::Kit> kit;
  std::vector<std::string> log;

  void SetUp() override {
    drive::Options o;
    o.assets = assetsWithLoops();
    drive = std::make_unique<drive::Harness>(o);
    kit = std::make_unique<levels::Kit>(drive->game());
    run("wait 200");
  }
  // The factory holds its own copies of the definitions and the fallback, so the caller's may go
  // out of scope. The kit is reached through the fixture when a scene is made.
  void define(const std::string& scene, std::vector<LevelDef> defs, std::optional<int> fallback = {}) {
    drive->engine().scenes().define(
        scene, [this, defs, fallback] { return std::make_unique<LevelScene>(*kit, defs, fallback); });
  }
  // The smallest level that can be told apart: building it only adds a line such as "build 12" to
  // the log. Tests that need content replace the build step.
  LevelDef level(int sub, levels::Music music = {}) {
    LevelDef d;
    d.section = 1;
    d.sub = sub;
    d.music = music;
    d.build = [this, sub](levels::Level& l) {
      log.push_back("build " + std::to_string(sub));
      (void)l;
    };
    return d;
  }
  // A silent channel gives an empty string, so silence can be compared like a file name.
  std::string music(int channel) {
    auto f = drive->engine().mixer().playingFile(channel);
    return f ? *f : "";
  }
  // Reads the file itself and not the game's own view of it, which proves that the value reached
  // the disk. A missing file gives an empty string.
  std::string stored(const std::string& key) {
    std::ifstream in(drive->dataDir() / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(Levels, ALevelStoresItsResumePointAndUnlockAndGoesOnByDefault) {
  define("section1_12", {level(12)});
  define("section1_13", {level(13)});
  drive->game().gotoLevel(1, 12, true);
  run("wait 100");
  EXPECT_EQ(stored("lastSection"), "1");
  EXPECT_EQ(stored("lastSub"), "12");
  EXPECT_EQ(stored("unlocked_1_12"), "true");
  drive->game().navigation.correctAnswer();
  // By 1100 ms the next scene is current while the old one may still stand behind it; its removal
  // is checked 600 ms later.
  run("wait 1100");
  EXPECT_EQ(drive->engine().scenes().current(), "section1_13");
  EXPECT_EQ(stored("lastSub"), "13");
  run("wait 600");  // the new level removes the old one
  EXPECT_EQ(drive->engine().scenes().find("section1_12"), nullptr);
}

TEST_F(Levels, AChannelThatKeepsItsFilePlaysOnAndAChangedOneRestarts) {
  define("section1_12", {level(12, {.loop = "one"})});
  define("section1_13", {level(13, {.loop = "one", .loop2 = "two"})});
  define("section1_14", {level(14, {.loop2 = "two"})});
  drive->game().gotoLevel(1, 12, true);
  run("wait 1000");
  // The clip is kept for comparison because the file name would be the same after a restart.
  auto clip = drive->game().music.loop;
  drive->game().navigation.correctAnswer();
  run("wait 1100");
  EXPECT_EQ(drive->game().music.loop, clip);  // not reopened: the same stream plays on
  EXPECT_EQ(music(1), "sounds/loop_one.mp3");
  EXPECT_EQ(music(2), "sounds/loop_two.mp3");
  drive->game().navigation.correctAnswer();
  run("wait 1100");
  EXPECT_EQ(music(1), "");
  EXPECT_EQ(music(2), "sounds/loop_two.mp3");
}

TEST_F(Levels, AHostShowsTheLevelSubNamesOrItsFallback) {
  define("section1_9", {level(9), level(10), level(11)}, 9);
  drive->game().navigation.section = 1;
  // 8 is not among the host's 9, 10 and 11, so the fallback 9 is built and written back to the
  // navigation.
  drive->game().navigation.sub = 8;  // the level before arrives with its own number
  drive->engine().scenes().go("section1_9");
  run("wait 50");
  EXPECT_EQ(log, (std::vector<std::string>{"build 9"}));
  EXPECT_EQ(drive->game().navigation.sub, 9);
  auto* host = static_cast<LevelScene*>(drive->engine().scenes().find("section1_9"));
  host->setupLevel(10);  // in place
  EXPECT_EQ(log.back(), "build 10");
  EXPECT_EQ(stored("lastSub"), "10");
  EXPECT_EQ(drive->engine().scenes().current(), "section1_9");
}

TEST_F(Levels, ADelayedStepOfALevelDoesNothingOnceTheLevelIsLeft) {
  bool fired = false;
  LevelDef slow = level(13);
  // The step is due after 500 ms and tied to the level being active. The level is left after about
  // 100 ms, and the 1000 ms wait that follows runs well past the due time, so a false flag means
  // the step was dropped and not merely pending.
  slow.build = [&](levels::Level& l) { l.game().engine.timers().after(500, l.whileActive(), [&] { fired = true; }); };
  define("section1_13", {slow});
  define("section1_14", {level(14)});
  drive->game().gotoLevel(1, 13, true);
  run("wait 100");
  EXPECT_FALSE(drive->engine().scenes().find("section1_13")->entered() && fired);
  drive->game().gotoLevel(1, 14, true);  // left through the level list before the step is due
  run("wait 1000");
  EXPECT_FALSE(fired);
}

TEST_F(Levels, LevelsFromTheEighteenthMakeTheirOwnCodeLayerUnderThePuzzle) {
  define("section1_17", {level(17)});
  define("section1_18", {level(18)});
  drive->game().gotoLevel(1, 17, true);
  run("wait 100");
  auto before = drive->game().codeGroup;
  drive->game().gotoLevel(1, 18, true);
  run("wait 100");
  auto& game = drive->game();
  ASSERT_TRUE(game.codeGroup);
  EXPECT_FALSE(game.codeGroup == before);
  const auto& kids = game.codeGroup->parent()->children();
  // Finds a layer's place among its siblings; the code layer must come earlier in the list to lie
  // under the puzzle.
  auto at = [&](Node* n) { return std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == n; }); };
  EXPECT_LT(at(game.codeGroup.get()), at(game.puzzleGroup.get()));
}

TEST_F(Levels, PicturesThatDropInEndExactlyAtTheirPlacesAndTheRingTurnsWithoutAJump) {
  std::vector<Vec2> places = {{-15, -72}, {43, 120}, {-45, 6}};
  // Declared outside the build step, which fills them in when the level is made, so that the test
  // can watch them afterwards.
  Ref<ImageNode> ring;
  Ref<ShapeNode> noise;
  LevelDef pictures = level(21);
  pictures.build = [&](levels::Level& l) {
    l.background("images/bg1.jpg");
    levels::dropIn(l, {"images/start_button.png", {31, 39}, places});
    ring = l.image("images/start_button.png", {200, 200});
    levels::spin(ring, 20000);
    noise = levels::noiseOverlay(l, {});
  };
  define("section1_21", {pictures});
  drive->game().gotoLevel(1, 21, true);
  auto& g = drive->game().geometry;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 60; ++i) {  // one second
    // Stepping frame by frame samples the whole sweep of the noise; one long wait would show just
    // its last value.
    drive->engine().step();
    float scale = noise->get(Prop::Param);
    lowest = std::min(lowest, scale);
    highest = std::max(highest, scale);
  }
  EXPECT_GE(lowest, 140);
  EXPECT_LE(highest, 200);
  EXPECT_GT(highest - lowest, 40);  // it crawls
  run("wait 1000");
  // The width of 31 picks out the dropped pictures, as the ring is 200 wide. Places are compared
  // exactly, relative to the middle, so even a small remainder of the fall would fail.
  std::vector<Vec2> landed;
  for (auto& n : drive->game().puzzleGroup->children())
    if (n->width == 31) landed.push_back({n->x - g.middleX, n->y - g.middleY});
  EXPECT_EQ(landed, places);
  // A turn takes 20000 ms, or 0.018 degrees per ms. About 1000 + 1000 + 17500 = 19500 ms in, the
  // ring stands near 351 degrees; 1500 ms later it is 1000 ms into its second turn, near 18.
  run("wait 17500");  // just before the first turn ends
  float before = ring->rotation;
  run("wait 1500");  // back to 0 and on again
  EXPECT_GT(before, 300);
  EXPECT_LT(ring->rotation, 60);
  EXPECT_GT(ring->rotation, 0);
}

}  // namespace
}  // namespace qv
