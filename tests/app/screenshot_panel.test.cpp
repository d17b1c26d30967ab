// The drawer's screenshot panel through the driver: a shot taken, listed,
// opened, swapped with the live level and deleted; the gallery's sixteen;
// shots of one second; and files in the folder that are not pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include <unistd.h>

#include "driven_game.hpp"
#include "engine/scroll_view.hpp"
#include "hud/screenshot_panel.hpp"
#include "hud/shell.hpp"
#include "hud/tab_column.hpp"
#include "platform/image_io.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;

constexpr float kUnit = 42;

struct ScreenshotPanel : ::testing::Test {
  fs::path data = [] {
    std::string pattern = (fs::temp_directory_path() / "screenshot-panel-test-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  std::unique_ptr<drive::Harness> drive = std::make_unique<drive::Harness>(drive::Options{.data = data});
  core::Game& game = drive->game();
  hud::Shell* shell = nullptr;

  void SetUp() override {
    run("wait 1500");
    run("goto 1 7");
    run("wait 1200");
    shell = hud::shellOf(game);
  }
  void TearDown() override {
    drive.reset();
    fs::remove_all(data);
  }
  nlohmann::json run(const std::string& line) { return runChecked(*drive, line); }
  void tapAt(Vec2 at) { run("tap " + std::to_string(at.x) + " " + std::to_string(at.y)); }
  void tap(const Node& n) {
    Rect b = n.contentBounds();
    tapAt({b.x + b.w / 2, b.y + b.h / 2});
  }
  void openPanel() {
    tap(*shell->tool_arrow_button.button);
    run("wait 700");
    tap(*hud::tabMember(*shell, "screenshot_button"));
    run("wait 500");
    run("clock 1800000100");
  }
  void shoot() { tapAt({game.geometry.middleX, game.geometry.top + 60}); }

  std::vector<std::string> shotsOnDisk() { return hud::newestFirst(game.files.listDocuments()); }
  ScrollView& gallery() {
    for (const hud::PanelObject& o : shell->current_tool)
      if (o.node && o.node->name == "gallery") return static_cast<ScrollView&>(*o.node);
    throw std::runtime_error("no gallery on show");
  }
  std::vector<Ref<Node>> thumbs() {
    std::vector<Ref<Node>> out;
    for (const NodePtr& c : gallery().content().children())
      if (c->name != "gallery_mount") out.push_back(Ref<Node>(c));
    return out;
  }
  std::vector<std::string> thumbNames() {
    std::vector<std::string> out;
    for (const Ref<Node>& t : thumbs()) out.push_back(t->name);
    return out;
  }
  Ref<Node> onStage(const std::string& name) {
    for (const NodePtr& c : drive->engine().stage().children())
      if (c->name == name) return Ref<Node>(c);
    return {};
  }
  // The visible leaves, as the driver lists them.
  std::string objects() { return run("objects").dump(); }
};

// The mean of each colour over a block of rows and columns of a picture.
std::array<double, 3> meanColour(const RgbaImage& image, int x0, int y0, int w, int h) {
  std::array<double, 3> sum{};
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      for (int c = 0; c < 3; ++c) sum[c] += image.pixels[(size_t(y) * image.width + x) * 4 + c];
  for (double& s : sum) s /= double(w) * h;
  return sum;
}

TEST_F(ScreenshotPanel, AShotIsSavedListedComparedAndDeleted) {
  const fs::path before = data / "level.png";
  run("shot " + before.string());
  openPanel();
  EXPECT_TRUE(thumbs().empty());
  shoot();
  run("wait 150");

  // The level alone, at the screen's pixels, named from the clock and the screen's size in points.
  ASSERT_EQ(shotsOnDisk(), std::vector<std::string>{"ss1800000100-320-568-.jpg"});
  auto saved = platform::loadImage(data / shotsOnDisk()[0]);
  auto level = platform::loadImage(before);
  ASSERT_TRUE(saved && level);
  EXPECT_EQ(saved->width, 640);
  EXPECT_EQ(saved->height, 1136);
  // Neither the red tint nor the drawer: the plate in the upper half reads as it did before the panel.
  auto shotMean = meanColour(*saved, 100, 300, 440, 400), levelMean = meanColour(*level, 100, 300, 440, 400);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(shotMean[c], levelMean[c], 6) << "channel " << c;

  ASSERT_EQ(thumbNames(), shotsOnDisk());
  Ref<Node> thumb = thumbs()[0];
  const float galleryWidth = game.geometry.width - kUnit;
  EXPECT_FLOAT_EQ(thumb->xScale, galleryWidth / 2 / 320);
  tap(*thumb);
  tap(*thumb);  // a second tap while the viewer opens does nothing
  EXPECT_TRUE(*game.hudState().busy);
  run("wait 400");
  EXPECT_FALSE(*game.hudState().busy);
  Ref<Node> picture = onStage("screenshotViewer");
  ASSERT_TRUE(picture);
  EXPECT_EQ(std::count_if(drive->engine().stage().children().begin(), drive->engine().stage().children().end(),
                          [](const NodePtr& c) { return c->name == "screenshotViewer"; }),
            1);
  EXPECT_FLOAT_EQ(picture->x, game.geometry.middleX);
  EXPECT_FLOAT_EQ(picture->xScale, 1);

  // Swap shows the live level alone under the swap button, and swapping back restores every piece.
  const std::string viewed = objects();
  tap(*onStage("viewer_swap"));
  const std::string live = objects();
  EXPECT_EQ(live.find("ss1800000100"), std::string::npos);
  EXPECT_EQ(live.find("brown_box"), std::string::npos);
  EXPECT_EQ(live.find("screenshot_on"), std::string::npos);
  EXPECT_NE(live.find("images/1_7/bg.jpg"), std::string::npos);
  EXPECT_NE(live.find("images/swap.png"), std::string::npos);
  tapAt({game.geometry.middleX, game.geometry.middleY});  // the live level takes no touch
  EXPECT_EQ(shotsOnDisk().size(), 1u);
  tap(*onStage("viewer_swap"));
  EXPECT_EQ(objects(), viewed);

  // N keeps the file; Y removes it, and the gallery is empty again.
  tap(*onStage("viewer_delete"));
  run("wait 700");
  tap(*onStage("viewer_N"));
  EXPECT_FALSE(onStage("viewer_Y"));
  EXPECT_TRUE(onStage("screenshotViewer"));
  tap(*onStage("viewer_delete"));
  run("wait 700");
  tap(*onStage("viewer_Y"));
  EXPECT_FALSE(onStage("screenshotViewer"));
  run("wait 300");
  EXPECT_TRUE(shotsOnDisk().empty());
  EXPECT_TRUE(thumbs().empty());
}

// A level whose table names a picture of its own is saved as that picture, not as its layer.
TEST_F(ScreenshotPanel, ALevelWithAShotOfItsOwnSavesThatPicture) {
  const fs::path other = data / "other.png";
  run("goto 1 14");
  run("wait 1500");
  run("shot " + other.string());
  run("goto 1 7");
  run("wait 1500");
  game.levels.add({.id = {1, 7}, .scene = "section1_7", .traits = {.ownScreenshot = "images/1_14/bg.jpg"}});
  openPanel();
  shoot();
  run("wait 150");
  ASSERT_EQ(shotsOnDisk().size(), 1u);
  auto saved = platform::loadImage(data / shotsOnDisk()[0]);
  auto expected = platform::loadImage(other);
  ASSERT_TRUE(saved && expected);
  auto shotMean = meanColour(*saved, 100, 300, 440, 400), otherMean = meanColour(*expected, 100, 300, 440, 400);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(shotMean[c], otherMean[c], 6) << "channel " << c;
}

TEST_F(ScreenshotPanel, TheGalleryShowsTheSixteenNewestAndADeletionBringsTheSeventeenthBack) {
  openPanel();
  for (int i = 0; i < 17; ++i) {
    shoot();
    run("wait 1000");
  }
  const std::vector<std::string> all = shotsOnDisk();
  ASSERT_EQ(all.size(), 17u);
  const std::vector<std::string> sixteen(all.begin(), all.begin() + 16);
  EXPECT_EQ(thumbNames(), sixteen);
  // Newest top left, then top right, then the next row down.
  const std::vector<Ref<Node>> t = thumbs();
  const float quarter = gallery().windowSize().x / 4, height = 568 * t[0]->yScale;
  EXPECT_FLOAT_EQ(t[0]->x, quarter);
  EXPECT_FLOAT_EQ(t[1]->x, 3 * quarter);
  EXPECT_FLOAT_EQ(t[2]->x, quarter);
  EXPECT_FLOAT_EQ(t[2]->y, 1.5f * height);
  EXPECT_FLOAT_EQ(t[15]->y, 7.5f * height);

  // Deleting the newest brings the oldest into view.
  tap(*t[0]);
  run("wait 400");
  tap(*onStage("viewer_delete"));
  run("wait 700");
  tap(*onStage("viewer_Y"));
  run("wait 300");
  const std::vector<std::string> rest(all.begin() + 1, all.end());
  EXPECT_EQ(thumbNames(), rest);
}

TEST_F(ScreenshotPanel, ShotsWithinOneSecondAreAllKeptNewestFirst) {
  openPanel();
  shoot();
  shoot();
  shoot();
  run("wait 150");
  const std::vector<std::string> names = {"ss1800000100_02-320-568-.jpg", "ss1800000100_01-320-568-.jpg",
                                          "ss1800000100-320-568-.jpg"};
  EXPECT_EQ(shotsOnDisk(), names);
  EXPECT_EQ(thumbNames(), names);
  for (const std::string& n : names) EXPECT_TRUE(platform::loadImage(data / n)) << n;
}

// The album's mount frames each print apart, over its rim, and takes no touch:
// a finger on the card round a print still opens that print. An odd last print
// has an empty window beside it, cut to its size on its line.
TEST_F(ScreenshotPanel, TheMountFramesEveryPrintAndATapOnItOpensThePrintBeneath) {
  openPanel();
  for (int i = 0; i < 3; ++i) shoot();
  run("wait 150");
  const std::vector<Ref<Node>> prints = thumbs();
  ASSERT_EQ(prints.size(), 3u);
  std::vector<NodePtr> mounts;
  for (const NodePtr& c : gallery().content().children())
    if (c->name == "gallery_mount") mounts.push_back(c);
  ASSERT_EQ(mounts.size(), 1u);
  const Node& last = *prints[2];  // alone on the second row, on the left
  const float right = last.x + gallery().width / 2;
  auto cardsAt = [&](float x) {
    return std::ranges::count_if(static_cast<const Group&>(*mounts[0]).children(), [&](const NodePtr& c) {
      return std::abs(c->x - x) < 0.01f && std::abs(c->y - last.y) < 0.01f &&
             std::abs(c->height - (last.height * last.yScale + 2)) < 0.01f;
    });
  };
  EXPECT_GT(cardsAt(last.x), 0);
  EXPECT_EQ(cardsAt(right), cardsAt(last.x)) << "the empty window beside it is cut as the print's is";

  const Rect b = prints[1]->contentBounds();  // the right-hand print of the first row
  tapAt({b.x + 2, b.y + b.h / 2});
  run("wait 400");
  Ref<Node> picture = onStage("screenshotViewer");
  ASSERT_TRUE(picture);
  EXPECT_NE(dynamic_cast<const ImageNode&>(*picture).path.find(prints[1]->name), std::string::npos);
}

TEST_F(ScreenshotPanel, AFileThatIsNoPictureIsLeftOutWithOneConsoleLineAndOtherNamesAreIgnored) {
  std::ofstream(data / "ss1700000000-320-568-.jpg") << "not a picture";
  std::ofstream(data / "ss1700000001-320-568-.jpg");  // empty
  std::ofstream(data / "notes-ss.txt") << "a name with ss that is not ours";
  std::ofstream(data / "ss1700000002-wide-568-.jpg") << "not ours either";
  // A gigabyte under a shot's name: more than a shot of that size can take, so never read.
  std::ofstream(data / "ss1700000003-320-568-.jpg") << "\xFF\xD8\xFF";
  fs::resize_file(data / "ss1700000003-320-568-.jpg", uintmax_t(1) << 30);
  openPanel();
  shoot();
  run("wait 150");
  tap(*hud::tabMember(*shell, "level_button"));
  tap(*hud::tabMember(*shell, "screenshot_button"));
  run("wait 200");
  EXPECT_EQ(thumbNames(), std::vector<std::string>{"ss1800000100-320-568-.jpg"});
  size_t told = 0;
  for (const std::string& line : drive->console())
    if (line.find("ss17000000") != std::string::npos) ++told;
  EXPECT_EQ(told, 3u);  // one line for each damaged file, however often the gallery is made
}

TEST(ScreenshotNames, OnlyNamesOfTheGamesOwnFormCarryASize) {
  struct Case {
    std::string name;
    std::optional<std::pair<float, float>> size;
  };
  const Case cases[] = {
      {"ss1800000000-320-568-.jpg", std::pair{320.f, 568.f}},
      {"ss1800000000_07-320-568.88891601562-.jpg", std::pair{320.f, 568.88891601562f}},
      {"ss1800000000-320-568.jpg", std::nullopt},
      {"ss1800000000-320-568--.jpg", std::nullopt},
      {"ss1800000000_7-320-568-.jpg", std::nullopt},
      {"ss-320-568-.jpg", std::nullopt},
      {"ss1800000000-0-568-.jpg", std::nullopt},
      {"ss1800000000-1e3-568-.jpg", std::nullopt},
      {"ss1800000000-320-99999-.jpg", std::nullopt},
      {"xss1800000000-320-568-.jpg", std::nullopt},
  };
  for (const Case& c : cases) {
    auto size = hud::screenshotSize(c.name);
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
    if (size) {
      EXPECT_FLOAT_EQ(size->width, c.size->first) << c.name;
      EXPECT_FLOAT_EQ(size->height, c.size->second) << c.name;
    }
  }
}

}  // namespace
}  // namespace qv
