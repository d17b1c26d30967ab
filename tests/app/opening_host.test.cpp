// Chapter 2's opening host "section2_1" through the driver: the way in from
// chapter 1's end, the press and release of 2_2, the colours of 2_3, a level
// answered while its code screen shows, and the star plate's moving markers.
#include <gtest/gtest.h>

#include <algorithm>

#include "driven_game.hpp"

namespace qv {
namespace {
using nlohmann::json;

struct OpeningHost : DrivenGame {
  void SetUp() override {
    start();
    run("wait 1500");
  }
  void open(int sub) {
    run("goto 2 " + std::to_string(sub));
    run("wait 1100");
    run("state");  // forget the sounds of the way here
  }
  int sub() { return drive->game().navigation.sub.value_or(0); }
  std::vector<ImageNode*> images(const std::string& path) {
    std::vector<ImageNode*> out;
    for (const auto& n : drive->game().puzzleGroup->children())
      if (auto* i = dynamic_cast<ImageNode*>(n.get()); i && i->path == path) out.push_back(i);
    return out;
  }
  void answer(const std::string& word) {
    run("tap 160 503");
    run("wait 600");
    run("type " + word);
    run("submit");
  }
};

TEST_F(OpeningHost, ChapterOnesEndAndThePromptBothLeadIntoTheFirstLevel) {
  for (const char* stored : {"0", "-1"}) {
    SCOPED_TRACE(stored);
    store("ask_review", stored);
    start();
    run("wait 1500");
    run("goto 1 26");
    run("wait 1100");
    run("tap 160 472");
    run("wait 1100");
    if (std::string(stored) == "0") {
      EXPECT_EQ(run("state")["scene"], "ask_review");
      run("tap 100 338");
      run("wait 1100");
    }
    json state = run("state");
    EXPECT_EQ(state["scene"], "section2_1");
    EXPECT_EQ(state["sub"], 1);
    EXPECT_EQ(state["music"][0], "sounds/loop_messages.mp3");
    EXPECT_EQ(file("lastSection"), "2");
    EXPECT_EQ(file("lastSub"), "1");
    EXPECT_EQ(images("images/2_1/faded.png").size(), 2u);
  }
}

TEST_F(OpeningHost, TheLastCircleIsWonByAPressReleasedAnywhereButNotByTouchesBesideIt) {
  open(2);
  run("wait 800");
  // The squares and the place of the shrunk circle belong to the backdrop.
  for (const char* beside : {"tap 160 315", "tap 137 315", "drag 200 400 240 400 200"}) run(beside);
  run("wait 300");
  run("drag 300 400 300 390 100");  // a nudge of the backdrop that leaves the layer where it was
  run("wait 600");
  EXPECT_EQ(sub(), 2);
  run("down 1 160 125");
  run("move 1 20 400");
  run("up 1 20 400");
  run("wait 50");
  EXPECT_EQ(sub(), 2);  // 100 ms after the release
  run("wait 100");
  EXPECT_EQ(sub(), 3);
  json effects = run("state")["effects"];
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "sounds/effect_button_aura_D.mp3"), 1);
}

TEST_F(OpeningHost, AJumpToTheColoursBuildsThemAloneAndTheirCoversFadeAway) {
  open(3);
  EXPECT_TRUE(images("images/1_3/circle.png").empty());  // nothing of 2_1 or 2_2
  EXPECT_EQ(images("images/2_1/faded.png").size(), 1u);  // the circle shrunk away
  auto white = images("images/2_1/white.png");
  ASSERT_EQ(white.size(), 13u);  // the backdrop, then six colours and their six covers
  const Color colours[] = {Color::rgb(214, 211, 205), Color::rgb(255, 85, 20),  Color::rgb(14, 73, 98),
                           Color::rgb(141, 129, 115), Color::rgb(135, 112, 78), Color::rgb(255, 85, 20)};
  const auto& g = drive->game().geometry;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    const ImageNode &colour = *white[1 + i], &cover = *white[7 + i];
    EXPECT_FLOAT_EQ(colour.x, g.middleX + 23.f * static_cast<float>(i + 1) - 80.5f);
    EXPECT_EQ(colour.tint, colours[i]);
    EXPECT_EQ(cover.x, colour.x);
    EXPECT_EQ(cover.tint, Color::rgb(14, 73, 98));
    EXPECT_FLOAT_EQ(cover.alpha, 0);
  }
}

TEST_F(OpeningHost, AnAnswerGivenWhileTheCodeScreenShowsBuildsThePlateBehindIt) {
  open(3);
  run("drag 250 300 60 300 300");
  run("wait 600");
  const float aside = drive->game().puzzleGroup->x;
  ASSERT_LT(aside, -300);
  answer("camera");
  run("wait 1600");
  EXPECT_EQ(sub(), 4);
  EXPECT_FLOAT_EQ(drive->game().puzzleGroup->x, aside);  // still slid away
  EXPECT_EQ(images("images/2_1/bg.png").size(), 1u);
  run("tap 160 200");  // the code screen sends the plate back
  run("wait 600");
  EXPECT_FLOAT_EQ(drive->game().puzzleGroup->x, 0);
}

TEST_F(OpeningHost, ThePlateReachedInPlaceSlidesInPushesTheLineAcrossAndItsRingsSwing) {
  open(3);
  answer("camera");
  run("wait 100");
  ASSERT_EQ(sub(), 4);
  const auto& g = drive->game().geometry;
  auto plate = images("images/2_1/bg.png");
  auto rings = images("images/markers/circle_open.png");
  auto line = images("images/2_1/right.png");
  ASSERT_EQ(plate.size(), 1u);
  ASSERT_EQ(rings.size(), 4u);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_LT(plate[0]->x, g.middleX);  // still on its way in
  run("wait 1300");
  EXPECT_FLOAT_EQ(plate[0]->x, g.middleX);
  EXPECT_FLOAT_EQ(line[0]->x, g.right + 1);
  EXPECT_GT(rings[0]->x, g.middleX - 40 + 1);   // unturned: on its way to the right
  EXPECT_GT(rings[2]->y, g.middleY - 155 + 1);  // turned: on its way down
}

}  // namespace
}  // namespace qv
