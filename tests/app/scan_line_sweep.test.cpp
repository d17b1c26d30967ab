// The sweeping scan line and the levels that first show it: its passes and
// its fading, touches that go through it, the tall record of 2_19 under it
// (scrolling, its pixelation, the new tool, a screenshot of what shows), the
// two answer forms of 2_21 and its key, and the layers of 2_22.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "driven_game.hpp"
#include "engine/scroll_view.hpp"
#include "hud/screenshot_panel.hpp"
#include "hud/shell.hpp"
#include "hud/tab_column.hpp"
#include "levels/families/scan_line_sweep.hpp"
#include "platform/image_io.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
constexpr double kStep = 1000.0 / 60;
// One step of the game's clock: advancing by less than a step takes exactly one.
constexpr double kOneStep = 1;

struct ScanLines : DrivenGame {
  std::unique_ptr<levels::Kit> kit;
  int scenes = 0;
  void SetUp() override {
    start();
    run("wait 1500");
  }
  Engine& engine() { return drive->engine(); }
  core::Game& game() { return drive->game(); }
  Node* named(const Group& in, const std::string& name) {
    for (const auto& n : in.children()) {
      if (n->name == name) return n.get();
      if (auto* g = dynamic_cast<Group*>(n.get()))
        if (Node* found = named(*g, name)) return found;
    }
    return nullptr;
  }
  Node* inPuzzle(const std::string& name) { return named(*game().puzzleGroup, name); }
  // A scene of our own: a plain picture under one scan line of `spec`.
  void showSweep(levels::ScanLine spec) {
    if (!kit) kit = std::make_unique<levels::Kit>(game());
    levels::LevelDef d;
    d.section = 2;
    d.sub = 19;
    d.build = [spec](levels::Level& l) {
      l.background("images/2_20/bg.png");
      levels::scanLineSweep(l, spec);
    };
    const std::string scene = "sweepTest" + std::to_string(++scenes);
    engine().scenes().define(scene, [this, d] { return std::make_unique<levels::LevelScene>(*kit, std::vector{d}); });
    engine().scenes().go(scene);
    engine().advance(kOneStep);
  }
};

// Every member's bar spans the screen's height at its own width, alpha and blend;
// each pass starts at the left edge, runs right only, and takes its own 2 to 3 s;
// its fading, on a rhythm of its own, passes through every alpha below the member's.
TEST_F(ScanLines, EachPassTakesItsOwnTimeWhileTheBarFadesOnItsOwnRhythm) {
  const struct Member {
    float width, alpha;
    BlendMode blend;
  } members[] = {{20, 0.5f, BlendMode::Screen}, {40, 1, BlendMode::Add}};
  for (const Member& m : members) {
    showSweep({.width = m.width, .alpha = m.alpha, .blend = m.blend});
    const auto& g = game().geometry;
    Node* bar = inPuzzle("scanLine");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar, game().puzzleGroup->children().back().get());  // over the picture
    EXPECT_FLOAT_EQ(bar->width, m.width);
    EXPECT_FLOAT_EQ(bar->height, g.height);
    EXPECT_FLOAT_EQ(bar->y, g.top + g.height / 2);
    EXPECT_NEAR(bar->x, g.left, (g.right - g.left) * kStep / 2000);
    EXPECT_EQ(bar->blend, m.blend);
    EXPECT_FLOAT_EQ(bar->alpha, m.alpha);

    std::vector<double> passes;
    std::set<int> alphas;  // in twentieths of the member's alpha
    double passStart = engine().timers().now();
    float lastX = bar->x;
    for (int i = 0; i < 60 * 40; ++i) {
      engine().advance(kOneStep);
      const double t = engine().timers().now();
      if (bar->x < lastX) {  // back at the left edge: a new pass
        passes.push_back(t - passStart);
        passStart = t;
        EXPECT_NEAR(bar->x, g.left, (g.right - g.left) * kStep / 2000 + 0.01);
      }
      lastX = bar->x;
      EXPECT_LE(bar->alpha, m.alpha + 1e-4f);
      EXPECT_FLOAT_EQ(bar->width, m.width);
      alphas.insert(static_cast<int>(std::lround(bar->alpha / m.alpha * 20)));
    }
    ASSERT_GE(passes.size(), 13u);
    passes.erase(passes.begin());  // the first began before the count
    for (double ms : passes) {
      EXPECT_GE(ms, 2000 - kStep);
      EXPECT_LE(ms, 3000 + 2 * kStep);
    }
    EXPECT_GT(std::set<long>(passes.begin(), passes.end()).size(), passes.size() / 2) << "drawn anew each pass";
    EXPECT_EQ(alphas.size(), 21u);
  }
}

// ---- 2_19 --------------------------------------------------------------------------

struct TallRecord : ScanLines {
  void SetUp() override {
    ScanLines::SetUp();
    run("goto 2 19");
    run("wait 1200");
  }
  ScrollView& record() { return dynamic_cast<ScrollView&>(*inPuzzle("record")); }
  ImageNode& picture() { return dynamic_cast<ImageNode&>(*record().content().children().front()); }
};

// The window fills the screen; the record is as wide as the screen; a drag that
// begins on the bar scrolls it; the bar stays put; the ends do not give way.
TEST_F(TallRecord, TheRecordScrollsUnderTheBarAndStopsAtItsEnds) {
  const auto& g = game().geometry;
  ScrollView& view = record();
  EXPECT_FLOAT_EQ(view.x, g.left);
  EXPECT_FLOAT_EQ(view.y, g.top);
  EXPECT_FLOAT_EQ(view.windowSize().x, g.width);
  EXPECT_FLOAT_EQ(view.windowSize().y, g.height + 10);
  EXPECT_FLOAT_EQ(picture().width, g.width);
  EXPECT_FLOAT_EQ(picture().height, 1970 * g.width / 384);
  EXPECT_FALSE(view.bounces);

  Node* bar = inPuzzle("scanLine");
  ASSERT_TRUE(bar);
  run("drag 160 200 160 250 300");  // at the top, pulled down: it stays
  EXPECT_FLOAT_EQ(view.contentPosition().y, 0);
  const std::string onBar = std::to_string(bar->x);
  run("drag " + onBar + " 400 " + onBar + " 100 300");
  EXPECT_LT(view.contentPosition().y, -250);
  EXPECT_FLOAT_EQ(bar->y, g.top + g.height / 2);
  EXPECT_EQ(bar->parent(), game().puzzleGroup.get());
  for (int i = 0; i < 8; ++i) run("drag 160 450 160 0 200");
  run("wait 2000");
  EXPECT_FLOAT_EQ(view.contentPosition().y, g.height + 10 - picture().height);
}

// The blocks shrink from two screen pixels to one over ten seconds and start again, however far it is scrolled.
TEST_F(TallRecord, ThePixelationRepeatsEveryTenSeconds) {
  const float pixel = 1 / engine().viewport().contentScale;
  auto block = [&] { return std::get<PixelateFilter>(picture().filter).blockSize / pixel; };
  // Find the moment a cycle starts.
  // The moments at which a cycle starts again at two pixels, over three cycles.
  std::vector<double> restarts;
  float last = block();
  while (restarts.size() < 3) {
    engine().advance(kOneStep);
    if (block() > last) restarts.push_back(engine().timers().now());
    last = block();
    if (restarts.size() == 1 && engine().timers().now() - restarts[0] > 4000 && last > 1.5f) {
      run("drag 160 400 160 100 300");  // scrolled in the middle of a cycle
      EXPECT_LT(record().contentPosition().y, -100);
    }
    if (restarts.size() == 1 && std::abs(engine().timers().now() - restarts[0] - 5000) < kStep / 2) {
      EXPECT_NEAR(block(), 1.5, 0.01);
    }
  }
  EXPECT_NEAR(restarts[1] - restarts[0], 10000, kStep * 1.5);
  EXPECT_NEAR(restarts[2] - restarts[1], 10000, kStep * 1.5);
  EXPECT_NEAR(block(), 2, 0.01);
}

// The level plays the new tool's sound and pulses the drawer's button each time it is
// built; the letter-numbers tool shows unlocked from here on.
TEST_F(TallRecord, TheNewToolIsAnnouncedEachTimeTheLevelIsBuilt) {
  for (int visit = 0; visit < 2; ++visit) {
    if (visit) {
      run("goto 2 20");  // and back, as from the level list
      run("wait 1200");
      run("state");
      run("goto 2 19");
      run("wait 1200");
    }
    const auto state = run("state");
    const auto& effects = state["effects"];
    EXPECT_NE(std::find(effects.begin(), effects.end(), "sounds/effect_new_tool.mp3"), effects.end()) << visit;
    hud::Shell* shell = hud::shellOf(game());
    ASSERT_TRUE(shell && shell->tool_arrow_button.red);
    EXPECT_TRUE(shell->tool_arrow_button.red->visible);
    EXPECT_TRUE(shell->tool_arrow_button.red->hasTweens());
  }
  run("tap 299 503");  // the drawer, on the level list while the button pulses
  run("wait 800");
  run("tap 299 209");  // the tools
  run("wait 800");
  run("expect store.tool_unlock_numbers true");
}

// A shot taken from the drawer in 2_19 saves the record as it shows, scrolled,
// on every kind of screen; the puzzle layer rests where it was made.
TEST_F(TallRecord, AShotSavesTheRecordAsItShows) {
  const struct Screen {
    const char* build;
    int width, height;
  } screens[] = {{"android", 640, 1136}, {"ios", 1080, 2340}};
  for (const Screen& s : screens) {
    start({.width = s.width, .height = s.height, .build = s.build});
    run("wait 1500");
    run("goto 2 19");
    run("wait 1200");
    EXPECT_EQ(game().isX, std::string(s.build) == "ios");
    EXPECT_FLOAT_EQ(game().origX, game().puzzleGroup->x);
    run("drag 160 400 160 100 300");
    run("wait 1500");
    const fs::path seen = data / "seen.png";
    run("shot " + seen.string());
    const auto& g = game().geometry;
    hud::Shell* shell = hud::shellOf(game());
    auto tapOn = [&](const Node& n) {
      Rect b = n.contentBounds();
      run("tap " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2));
    };
    tapOn(*shell->tool_arrow_button.button);
    run("wait 800");
    tapOn(*hud::tabMember(*shell, "screenshot_button"));
    run("wait 600");
    run("clock 1800000100");
    run("tap 160 " + std::to_string(g.top + 60));
    run("wait 150");
    std::vector<std::string> shots = hud::newestFirst(game().files.listDocuments());
    ASSERT_EQ(shots.size(), 1u) << s.build;
    auto saved = platform::loadImage(data / shots[0]);
    auto shown = platform::loadImage(seen);
    ASSERT_TRUE(saved && shown) << s.build;
    // Rows of the upper half, where neither the drawer nor the bar lies, match the screen.
    double difference = 0;
    int samples = 0;
    for (int y = 40; y < shown->height / 4; y += 7)
      for (int x = 10; x < shown->width - 10; x += 7, ++samples)
        for (int c = 0; c < 3; ++c)
          difference += std::abs(int(saved->pixels[(size_t(y) * saved->width + x) * 4 + c]) -
                                 int(shown->pixels[(size_t(y) * shown->width + x) * 4 + c]));
    EXPECT_LT(difference / samples / 3, 12) << s.build;
    for (const auto& f : shots) fs::remove(data / f);
  }
}

// ---- 2_21 and 2_22 -----------------------------------------------------------------

// The key behind 2_21 turns its heading, letter by letter, into the answer's letter numbers.
TEST_F(ScanLines, TheKeyOf2_21TakesItsHeadingToTheAnswer) {
  const content::Level* level = game().content->level(2, 21);
  ASSERT_TRUE(level && level->title);
  std::map<char, int> key;
  std::istringstream lines(level->codeText);
  for (std::string line; std::getline(lines, line);)
    if (auto open = line.find('('); open != std::string::npos && line.find(") = ") == open + 2)
      key[line[open + 1]] = std::stoi(line.substr(open + 6));
  EXPECT_EQ(key.size(), 9u);
  std::string decoded;
  for (char c : *level->title) decoded += c == ' ' ? ' ' : static_cast<char>('a' - 1 + key.at(c));
  const std::vector<std::string> forms = level->forms;
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(decoded, forms[0]);
}

// Both of its forms are taken in any case; a near miss is not.
TEST_F(ScanLines, Level2_21TakesTheNameSpacedOrJoined) {
  const std::pair<const char*, bool> tries[] = {
      {"North Star", true}, {"NORTHSTAR", true}, {"north  star", false}, {"norths tar", false}};
  for (const auto& [typed, right] : tries) {
    start();
    run("wait 1500");
    run("goto 2 21");
    run("wait 1500");
    run("tap 160 503");
    run("wait 700");
    run(std::string("type ") + typed);
    run("submit");
    run("wait 1600");
    EXPECT_EQ(engine().scenes().current(), right ? "section2_22" : "section2_21") << typed;
  }
}

// 2_22's layers: the still ones keep their alpha, the blurred copy and the pulsing
// grid swing through theirs; the noise bed plays on the second music channel.
TEST_F(ScanLines, TheScopesStillLayersNeverChangeWhileTwoOfThemSwing) {
  run("goto 2 22");
  run("wait 100");
  std::map<std::string, std::pair<float, float>> range;
  const char* layers[] = {"blurred", "overlay", "gridPulse", "grid", "module"};
  for (int i = 0; i < 60 * 6; ++i) {
    engine().advance(kOneStep);
    for (const char* name : layers) {
      Node* n = inPuzzle(name);
      ASSERT_TRUE(n) << name;
      auto [at, fresh] = range.try_emplace(name, n->alpha, n->alpha);
      at->second.first = std::min(at->second.first, n->alpha);
      at->second.second = std::max(at->second.second, n->alpha);
    }
  }
  for (const char* still : {"overlay", "grid", "module"}) {
    EXPECT_FLOAT_EQ(range[still].first, 1) << still;
    EXPECT_FLOAT_EQ(range[still].second, 1) << still;
  }
  for (const char* swinging : {"blurred", "gridPulse"}) {
    EXPECT_LT(range[swinging].first, 0.05f) << swinging;
    EXPECT_GT(range[swinging].second, 0.95f) << swinging;
  }
  EXPECT_TRUE(std::holds_alternative<BlurFilter>(inPuzzle("blurred")->filter));
  run("expect music.1 sounds/loop_noise_1.mp3");
}

}  // namespace
}  // namespace qv
