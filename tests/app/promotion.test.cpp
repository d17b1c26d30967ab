// The promotion scene through the driver: how it comes in from the title's
// promotion button, the download button and the way back.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "driven_game.hpp"

namespace qv {
namespace {
using nlohmann::json;

constexpr const char* kLower[] = {"images/copy_vorlasse_main.png", "images/btn_download.png", "images/back_white.png"};

struct Promotion : ::testing::Test {
  drive::Harness drive{drive::Options{}};

  json run(const std::string& line) { return runChecked(drive, line); }
  // From the title, once its buttons have grown in: the small promotion button.
  void open() {
    run("wait 1500");
    run("tap 160 410");
    ASSERT_EQ(run("state")["scene"], "vorlasse");
    run("state");  // forget the title's own sounds
  }
  // The visible objects whose picture path starts with `prefix`.
  std::vector<json> shown(const std::string& prefix) {
    json all = run("objects");
    std::vector<json> out;
    for (auto& o : all["objects"])
      if (o.value("image", "").rfind(prefix, 0) == 0) out.push_back(o);
    return out;
  }
  std::string picture(const std::string& prefix) {
    auto found = shown(prefix);
    return found.size() == 1 ? found[0]["image"].get<std::string>() : "";
  }
};

TEST_F(Promotion, TheLowerObjectsWaitHalfASecondThenFadeInWhileTheAnimationsRun) {
  open();
  run("wait 450");
  for (const char* image : kLower) EXPECT_TRUE(shown(image).empty()) << image;
  EXPECT_NE(picture("images/sprites/loading/"), "");
  EXPECT_NE(picture("images/sprites/vorlasse/"), "");

  run("wait 250");
  for (const char* image : kLower) {
    auto o = shown(image);
    ASSERT_EQ(o.size(), 1u) << image;
    EXPECT_GT(o[0]["alpha"].get<double>(), 0);
    EXPECT_LT(o[0]["alpha"].get<double>(), 1);
  }
  run("wait 1400");
  for (const char* image : kLower) EXPECT_NEAR(shown(image)[0]["alpha"].get<double>(), 1, 0.01) << image;

  // The title stops on its last picture; the loading animation turns on.
  EXPECT_EQ(picture("images/sprites/vorlasse/"), "images/sprites/vorlasse/37.png");
  std::string loading = picture("images/sprites/loading/");
  run("wait 5000");
  EXPECT_EQ(picture("images/sprites/vorlasse/"), "images/sprites/vorlasse/37.png");
  run("wait 100");
  EXPECT_NE(picture("images/sprites/loading/"), loading);
}

TEST_F(Promotion, DownloadOpensTheStorePageAtEveryPressAndTheSceneStays) {
  open();
  run("wait 2100");
  for (int press = 0; press < 3; ++press) {
    run("tap 160 296");
    run("wait 300");
  }
  json state = run("state");
  const std::string& link = drive.game().links.vorlasseLink;
  ASSERT_FALSE(link.empty());
  EXPECT_EQ(state["opened"], json::array({link, link, link}));
  EXPECT_EQ(std::count(state["effects"].begin(), state["effects"].end(), "sounds/effect_clickForward.mp3"), 3);
  EXPECT_EQ(state["scene"], "vorlasse");
}

TEST_F(Promotion, BackReturnsToAWholeTitleOnceEvenWhenPressedTwice) {
  open();
  run("wait 2100");
  run("tap 170 365");  // off the centre, where the incoming title's settings button starts as a point
  run("wait 150");
  run("tap 170 365");
  run("wait 100");
  auto& scenes = drive.engine().scenes();
  EXPECT_EQ(scenes.current(), "selectLevel");
  EXPECT_TRUE(scenes.changing());  // the second press did not cut the fade short
  run("wait 400");
  EXPECT_FALSE(scenes.changing());
  EXPECT_EQ(shown("images/bg").size(), 1u);  // the title made anew, with its own layer
  EXPECT_EQ(shown("images/splash_quorvane.png").size(), 0u);
  run("wait 600");
  EXPECT_EQ(scenes.find("vorlasse"), nullptr);
}

}  // namespace
}  // namespace qv
