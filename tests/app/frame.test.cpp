// The frame through the driver: start-up and splash, the title screen's
// chapter buttons and gate, the level jump and the transit scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// A level scene as the chapters will make them: it records what it was made to show.
struct StandIn : Scene {
  core::Game& game;
  std::vector<std::string>& made;
  StandIn(core::Game& g, std::vector<std::string>& m) : game(g), made(m) {}
  void create() override { made.push_back(name() + ":" + std::to_string(game.navigation.sub.value_or(0))); }
  void enter() override {
    game.engine.timers().after(500, whileAlive(), [this] { scenes().remove(scenes().previous()); });
  }
};

struct Frame : DrivenGame {
  std::vector<std::string> made;

  void launch(std::string build = "android", std::string model = "Desktop", int width = 640, int height = 1136) {
    start({.width = width, .height = height, .build = std::move(build), .model = std::move(model)});
    for (const char* s : {"section1_1", "section1_6", "section1_9", "section2_1", "section2_14", "section3_1"})
      drive->engine().scenes().define(s, [this] { return std::make_unique<StandIn>(drive->game(), made); });
  }
  // From the title: the start button, then a chapter button once the menu has grown in.
  void chapter(int s) {
    run("tap 160 250");
    run("wait 2200");
    run("tap 160 " + std::to_string(45 + 78 * (s - 1)));
    run("wait 1200");
  }
  std::string scene() { return run("state")["scene"]; }
};

TEST_F(Frame, TheSplashWritesItsDefaultsAndHandsOverToTheTitleWithItsMusic) {
  store("tool_scrollx", "250");
  launch();
  run("wait 1500");
  json s = run("state");
  EXPECT_EQ(s["scene"], "selectLevel");
  EXPECT_EQ(s["music"][2], "sounds/music_intro.mp3");
  EXPECT_TRUE(s["music"][0].is_null());
  for (int c = 1; c <= 2; ++c)
    for (int l = 1; l <= 26; ++l) EXPECT_EQ(file("unlocked_" + std::to_string(c) + "_" + std::to_string(l)), "false");
  EXPECT_EQ(file("vol_music"), "100");
  EXPECT_EQ(file("vol_sound"), "100");
  for (const char* d : {"d1", "d2", "d3"}) EXPECT_EQ(file(d), "0");
  EXPECT_EQ(file("tool_scrollx"), "1000");  // rewritten at every launch
  EXPECT_EQ(file("timesopened"), "1");
  EXPECT_FALSE(fs::exists(data / "unlocked_3_1.txt"));
}

TEST_F(Frame, AStoredMusicVolumeOfZeroKeepsTheMusicSilentFromTheStart) {
  store("vol_music", "0");
  launch();
  run("wait 1500");
  run("listen 500 " + (data / "quiet.wav").string());
  std::ifstream in(data / "quiet.wav", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_GT(bytes.size(), 44u);
  for (size_t i = 44; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "sample byte " << i;
}

TEST_F(Frame, ChapterOneStartsAtTheTutorialThenResumesWhereThePlayerLeftIt) {
  launch();
  run("wait 1500");
  chapter(1);
  EXPECT_EQ(scene(), "section1_1");
  EXPECT_EQ(made.back(), "section1_1:1");

  store("lastSection", "1");
  store("lastSub", "10");
  launch();
  run("wait 1500");
  chapter(1);
  EXPECT_EQ(made.back(), "section1_9:10");

  store("lastSection", "2");
  store("lastSub", "14");
  launch();
  run("wait 1500");
  chapter(1);
  EXPECT_EQ(made.back(), "section1_6:6");  // another chapter last: chapter 1 opens after the tutorial
}

TEST_F(Frame, TheGateGuardsAChapterNotReachedUntilThePlayerGoesOnAnyway) {
  store("lastSection", "3");
  store("lastSub", "9");
  launch();
  run("wait 1500");
  chapter(3);
  EXPECT_EQ(scene(), "selectLevel");  // the gate, over the menu
  EXPECT_EQ(file("skip_to_3"), "");   // reading the gate writes nothing
  run("tap 160 355");                 // its back button
  run("wait 600");
  EXPECT_EQ(scene(), "selectLevel");
  run("tap 160 200");  // the menu stayed: chapter 3 again
  run("wait 400");
  run("tap 160 300");  // continue anyway
  run("wait 600");
  EXPECT_EQ(file("skip_to_3"), "true");
  EXPECT_EQ(made.back(), "section3_1:1");  // always level 1, whatever the resume point

  launch();
  run("wait 1500");
  chapter(3);
  // section3_9 does not exist in this test: a resume point that names no level
  // resumes at the chapter's first.
  EXPECT_EQ(made.back(), "section3_1:1");
}

// The gate's fired line keeps to the screen's edges on every shape, so that no
// bare enamel stands above or below it, and it frames all that the gate shows.
TEST_F(Frame, TheGateIsFramedToTheScreenOnEveryShape) {
  for (auto [width, height] : {std::pair{640, 960}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    launch("android", "Desktop", width, height);
    run("wait 1500");
    chapter(3);
    const json screen = run("state")["screen"], objects = run("objects")["objects"];
    json line;
    std::vector<json> shown;
    for (const json& o : objects) {
      if (o.value("name", "") == "gateLine") line = o;
      const std::string image = o.value("image", "");
      if (image.starts_with("images/continue")) shown.push_back(o);
    }
    ASSERT_TRUE(line.is_object());
    const double half = 0.7;  // the line's box reaches half its stroke past the line
    EXPECT_NEAR(line["y"].get<double>() - line["h"].get<double>() / 2 + half, screen["top"].get<double>() + 34, 0.01);
    EXPECT_NEAR(line["y"].get<double>() + line["h"].get<double>() / 2 - half, screen["bottom"].get<double>() - 66,
                0.01);
    EXPECT_NEAR(line["x"].get<double>() - line["w"].get<double>() / 2 + half, screen["left"].get<double>() + 14, 0.01);
    EXPECT_NEAR(line["x"].get<double>() + line["w"].get<double>() / 2 - half, screen["right"].get<double>() - 14, 0.01);
    ASSERT_EQ(shown.size(), 3u);  // the lock, the notice and the way past
    for (const json& o : shown) {
      EXPECT_GT(o["y"].get<double>() - o["h"].get<double>() / 2, line["y"].get<double>() - line["h"].get<double>() / 2)
          << o["image"];
      EXPECT_LT(o["y"].get<double>() + o["h"].get<double>() / 2, line["y"].get<double>() + line["h"].get<double>() / 2)
          << o["image"];
    }
  }
}

// Each chapter's plate is sealed while its gate stands, whichever key opens it.
TEST_F(Frame, TheMenuSealsThePlateOfEveryChapterBehindItsGate) {
  struct Step {
    const char* key;  // stored before the launch, on top of the steps before
    std::vector<bool> sealed;
  };
  for (const Step& step : {Step{nullptr, {false, true, true, true}}, Step{"unlocked_1_26", {false, false, true, true}},
                           Step{"skip_to_4", {false, false, true, false}}}) {
    SCOPED_TRACE(step.key ? step.key : "a new player");
    if (step.key) store(step.key, "true");
    launch();
    run("wait 1500");
    run("tap 160 250");
    run("wait 2200");
    std::vector<std::pair<double, bool>> plates;  // from the top
    json all = run("objects")["objects"];
    for (const json& o : all) {
      const std::string image = o.value("image", "");
      if (image.starts_with("images/chapter_plate"))
        plates.emplace_back(o["y"].get<double>(), image == "images/chapter_plate_sealed.png");
    }
    std::ranges::sort(plates);
    std::vector<bool> sealed;
    for (const auto& plate : plates) sealed.push_back(plate.second);
    EXPECT_EQ(sealed, step.sealed);
  }
}

TEST_F(Frame, AFinishedChapterOpensTheNextWithoutTheGate) {
  store("unlocked_1_26", "true");
  store("lastSection", "2");
  store("lastSub", "14");
  launch();
  run("wait 1500");
  chapter(2);
  EXPECT_EQ(scene(), "section2_14");
}

TEST_F(Frame, TwoQuickPressesOfStartOpenTheMenuOnce) {
  launch();
  run("wait 1500");
  run("tap 160 250");
  run("wait 100");
  run("tap 160 250");
  run("wait 2200");
  int chapters = 0;
  std::function<void(const Node&)> count = [&](const Node& n) {
    if (n.name.rfind("chapter", 0) == 0) ++chapters;
    if (n.isGroup())
      for (auto& c : static_cast<const Group&>(n).children()) count(*c);
  };
  count(drive->engine().stage());
  EXPECT_EQ(chapters, 4);
}

TEST_F(Frame, TheTransitSceneMakesTheHostAnewForAnotherOfItsLevels) {
  launch();
  run("wait 1500");
  run("goto 1 2");
  run("wait 1000");
  auto& game = drive->game();
  game.gotoLevel(1, 4, false);
  run("wait 100");
  EXPECT_EQ(scene(), "section1_1");
  EXPECT_EQ(game.navigation.force, "1_1");
  EXPECT_EQ(made, (std::vector<std::string>{"section1_1:2", "section1_1:4"}));
  EXPECT_EQ(drive->engine().scenes().find("force_refresh") != nullptr, true);
  run("wait 600");  // the new host removes the transit scene
  EXPECT_EQ(drive->engine().scenes().find("force_refresh"), nullptr);

  game.gotoLevel(1, 10, false);  // another host: straight there, at once
  drive->engine().scenes().apply();
  EXPECT_EQ(scene(), "section1_9");
  EXPECT_EQ(made.back(), "section1_9:10");
}

TEST_F(Frame, TheLevelOnScreenAskedForAgainChangesNothing) {
  launch();
  run("wait 1500");
  run("goto 2 14");
  run("wait 1000");
  auto& game = drive->game();
  game.music.loop = drive->engine().mixer().loadStream("sounds/music_intro.mp3");
  drive->engine().mixer().play(game.music.loop, {.channel = 1, .loops = -1});
  run("wait 100");
  EXPECT_EQ(run("state")["music"][0], "sounds/music_intro.mp3");
  game.gotoLevel(2, 14, false);
  run("wait 100");
  json s = run("state");
  EXPECT_EQ(s["music"][0], "sounds/music_intro.mp3");
  EXPECT_EQ(s["scene"], "section2_14");
  EXPECT_EQ(made.size(), 1u);
}

TEST_F(Frame, TheBackKeyIsTheSystemsOnlyOnTheTitleOnBuildsThatOwnIt) {
  launch("android");
  run("wait 1500");
  EXPECT_EQ(run("back")["consumed"], false);
  run("goto 1 6");
  run("wait 1000");
  EXPECT_EQ(run("back")["consumed"], true);
  launch("ios");
  run("wait 1500");
  run("goto 1 6");
  run("wait 1000");
  EXPECT_EQ(run("back")["consumed"], false);
}

TEST_F(Frame, TheSameSeedAndTouchesGiveTheSameGame) {
  auto play = [this](uint32_t seed) {
    fs::remove_all(data);
    fs::create_directories(data);
    drive::Options o;
    o.data = data;
    o.seed = seed;
    drive = std::make_unique<drive::Harness>(o);
    for (const char* line : {"wait 1500", "tap 300 20", "drag 20 20 200 300 300", "wait 1234"}) run(line);
    return run("objects").dump();
  };
  std::string first = play(7);
  EXPECT_EQ(play(7), first);
  bool differs = false;  // the background is picked at random: some other seed shows another
  for (uint32_t seed = 8; seed < 14 && !differs; ++seed) differs = play(seed) != first;
  EXPECT_TRUE(differs);
}

TEST_F(Frame, TheEleventhVisitOffersTheReviewPromptOnlyWhereItExists) {
  store("timesopened", "10");
  launch();
  run("wait 1500");
  EXPECT_EQ(file("timesopened"), "0");
  EXPECT_TRUE(run("state")["opened"].empty());  // not an ios device
  // A count below 0 is damage: said once, and the count starts again.
  store("timesopened", "-1");
  launch();
  run("wait 1500");
  EXPECT_EQ(file("timesopened"), "1");
  EXPECT_EQ(std::count_if(drive->console().begin(), drive->console().end(),
                          [](const std::string& l) { return l.find("timesopened.txt") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A tree of assets without chapter 1's content: the game refuses to start and says why.
TEST(FrameStart, AMissingContentFileIsRefusedWithAClearMessage) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "quorvane-assets-XXXXXX").string();
  const fs::path tree = ::mkdtemp(pattern.data());
  for (const auto& entry : fs::directory_iterator(drive::defaultAssetRoot()))
    if (entry.path().filename() != "content")
      fs::create_directory_symlink(entry.path(), tree / entry.path().filename());
  fs::create_directory(tree / "content");
  try {
    drive::Harness game(drive::Options{.assets = tree});
    ADD_FAILURE() << "the game started without its content";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("content/chapter1.toml is missing"), std::string::npos) << e.what();
  }
  fs::remove_all(tree);
}

}  // namespace
}  // namespace qv
