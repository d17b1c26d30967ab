// The HUD in the running game: the answer bar and its check, the keyboard,
// the drawer toggle and its slide lock, and the finale's answer fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "drive/harness.hpp"
#include "hud/keyboard.hpp"
#include "hud/shell.hpp"
#include "ink_contrast.hpp"

namespace qv {
namespace {
namespace fs = std::filesystem;
using hud::HudMode;

// A small content library: 1_7 takes one word, 1_11 a phrase with or without its spaces.
std::shared_ptr<const content::Library> answers() {
  auto library = std::make_shared<content::Library>();
  content::Chapter& chapter = library->chapters[1];
  chapter.levels.push_back({.number = 7, .answer = "lantern"});
  chapter.levels.push_back({.number = 11, .forms = {"cold was the mast", "coldwasthemast"}});
  return library;
}

struct Hud : ::testing::Test {
  fs::path data = [] {
    std::string pattern = (fs::temp_directory_path() / "hud-test-XXXXXX").string();
    return fs::path(::mkdtemp(pattern.data()));
  }();
  std::unique_ptr<drive::Harness> drive = std::make_unique<drive::Harness>(drive::Options{.data = data});
  core::Game& game = drive->game();
  Engine& engine = drive->engine();
  hud::Shell* shell = nullptr;
  int solved = 0;

  void SetUp() override {
    engine.advance(1500);  // past the splash
    game.content = answers();
    hud::install(game);
    game.loadHud();
    shell = hud::shellOf(game);
    level(1, 7);
  }
  void TearDown() override {
    drive.reset();
    fs::remove_all(data);
  }
  // What a level does on set-up, as far as the HUD is concerned.
  void level(int section, int sub) {
    game.navigation.section = section;
    game.navigation.sub = sub;
    game.navigation.correctAnswer = [this] { ++solved; };
    shell->firstEntry = true;
  }
  void touch(Vec2 at) {
    engine.touchCanvas(1, TouchPhase::Began, at);
    engine.touchCanvas(1, TouchPhase::Ended, at);
  }
  void tap(const Node& n) {
    Rect b = n.contentBounds();
    touch({b.x + b.w / 2, b.y + b.h / 2});
  }
  void tapBar() { touch({game.geometry.middleX, shell->basic_input->y}); }
  void tapTool() { tap(*shell->tool_arrow_button.button); }
  std::string type(const std::string& chars) { return game.typeKeys(chars); }
  std::string bar() { return shell->text->text(); }
  std::vector<std::string> effects() { return engine.mixer().takeStartedEffects(); }
  size_t strips() {
    size_t n = 0;
    for (const auto& c : engine.stage().children()) n += c->name == "wrongAnswerFlash";
    return n;
  }
  // Every member that slides with the bar stands where it rests.
  void expectAtRest() {
    const float y = shell->restY();
    EXPECT_EQ(shell->mode(), HudMode::Rest);
    EXPECT_FALSE(shell->hudBusy);
    for (const Node* n :
         {static_cast<const Node*>(shell->basic_input.get()), static_cast<const Node*>(shell->text.get()),
          static_cast<const Node*>(shell->page_title.get()),
          static_cast<const Node*>(shell->basic_arrow_button.button.get()),
          static_cast<const Node*>(shell->tool_arrow_button.button.get()),
          static_cast<const Node*>(shell->tool_arrow_button.arrow.get())})
      EXPECT_FLOAT_EQ(n->y, y) << n->name;
  }
};

TEST_F(Hud, ARightAnswerInAnyCaseLowersTheKeyboardAndMovesOn) {
  tapBar();
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Keyboard);
  EXPECT_EQ(bar(), "");  // the first opening empties "[input]"
  EXPECT_EQ(type("LanTern\n"), "");
  EXPECT_EQ(solved, 1);
  engine.advance(600);
  expectAtRest();
  EXPECT_EQ(bar(), "LanTern");  // the answer stays until the next level's first opening
  EXPECT_FALSE(shell->keyboard->built());
}

TEST_F(Hud, AWrongAnswerSoundsAndFlashesAStripThatFadesAndGoes) {
  tapBar();
  engine.advance(600);
  effects();
  type("lantern \n");  // a trailing space counts
  type("\n");
  EXPECT_EQ(solved, 0);
  EXPECT_EQ(strips(), 2u);  // one strip each, fading one over another
  auto played = effects();
  EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/effect_incorrect.mp3"), 2);
  engine.advance(450);
  EXPECT_EQ(strips(), 0u);
  EXPECT_EQ(bar(), "lantern ");
  EXPECT_EQ(shell->mode(), HudMode::Keyboard);
  EXPECT_NE(type("a/b"), "");  // no key for "/": the driver is told
}

TEST_F(Hud, ThePhraseLevelTakesItsFormsAndRefusesADoubleSpace) {
  level(1, 11);
  tapBar();
  engine.advance(600);
  type("cold  was the mast\n");
  EXPECT_EQ(solved, 0);
  tapTool();
  engine.advance(600);
  level(1, 11);  // entered afresh
  tapBar();
  engine.advance(600);
  EXPECT_EQ(bar(), "");  // the new level's first opening clears the old text
  type("COLDWASTHEMAST\n");
  EXPECT_EQ(solved, 1);
}

// The right answer typed while the keyboard is still rising once left it up,
// with the bar dead in the next level.
TEST_F(Hud, SubmitDuringTheRiseStillLowersTheKeyboard) {
  tapBar();
  engine.advance(100);
  ASSERT_TRUE(shell->hudBusy);
  type("lantern\n");
  EXPECT_EQ(solved, 1);
  engine.advance(600);
  expectAtRest();
  EXPECT_FALSE(shell->answerKeyboardUp);
  level(1, 11);
  tapBar();
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Keyboard);
}

TEST_F(Hud, AToggleDuringASlideIsDroppedAndTheCloseLandsAtRest) {
  tapTool();
  engine.advance(200);
  tapTool();  // dropped, not queued
  engine.advance(400);
  EXPECT_EQ(shell->mode(), HudMode::Drawer);
  EXPECT_FLOAT_EQ(shell->text->y, shell->restY() - 8 * 42);
  tapBar();  // the keyboard takes the drawer's place, three units lower
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Keyboard);
  EXPECT_FLOAT_EQ(shell->text->y, shell->restY() - 5 * 42);
  tapTool();
  engine.advance(600);
  expectAtRest();
  EXPECT_EQ(bar(), "[input]");  // closed while empty: the text from before comes back
  tapBar();
  engine.advance(600);
  EXPECT_EQ(bar(), "");  // and the next opening clears it again
}

TEST_F(Hud, TheDrawerOpensOnTheLastTabAndTheNewToolPulseChoosesForIt) {
  std::vector<hud::Tab> built;
  for (hud::Tab tab : {hud::Tab::Tools, hud::Tab::Level, hud::Tab::Screenshot, hud::Tab::About})
    shell->panels[tab] = [&built, tab](float) { built.push_back(tab); };
  auto toggle = [this] {
    tapTool();
    engine.advance(600);
  };
  toggle();  // first time in a run: the level list
  shell->switchTab(hud::Tab::About);
  toggle();
  toggle();  // the tab chosen last
  toggle();
  shell->doPulseRed();
  engine.advance(1500);
  ASSERT_TRUE(shell->tool_arrow_button.red->visible);
  toggle();  // the pulse, outside the first tool's level, forgets the tab
  EXPECT_FALSE(shell->tool_arrow_button.red->visible);
  toggle();
  level(1, 6);
  shell->doPulseRed();
  toggle();  // in the first tool's level it opens the tools
  toggle();
  toggle();  // and keeps them
  using T = hud::Tab;
  EXPECT_EQ(built, (std::vector<T>{T::Level, T::About, T::About, T::Level, T::Tools, T::Tools}));
}

TEST_F(Hud, InTheTutorialClosingTheKeyboardHidesTheToolButtonUntilTheTutorialIsDone) {
  level(1, 3);
  for (bool done : {false, true}) {
    if (done) game.fileHandler.setValue("unlocked_1_5", true);
    shell->tool_arrow_button.button->visible = false;
    tapBar();
    engine.advance(600);
    EXPECT_TRUE(shell->tool_arrow_button.button->visible);  // the keyboard brings it to lower itself
    tapTool();
    engine.advance(600);
    EXPECT_EQ(shell->tool_arrow_button.button->visible, done);
    EXPECT_EQ(shell->tool_arrow_button.arrow->visible, done);
  }
}

TEST_F(Hud, TheBarRaisesNoKeyboardWhileTheTitleIsIn) {
  shell->toggleTitle();
  engine.advance(600);
  tapBar();
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Rest);
  shell->hideTitle();
  tapBar();
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Keyboard);
}

TEST_F(Hud, KeysTypeBothLayoutsUpToTheLimitAndClearEmpties) {
  tapBar();
  engine.advance(600);
  hud::Keyboard& kb = *shell->keyboard;
  EXPECT_FALSE(kb.upperShowing());
  type("Q-1");
  EXPECT_EQ(bar(), "Q-1");
  EXPECT_TRUE(kb.upperShowing());  // shift is a lock: it stays up after the key
  type("abcdefghijklmnopq");
  effects();
  type("z");
  EXPECT_EQ(bar(), "Q-1abcdefghijklmnopq");  // the 21st character is refused
  EXPECT_TRUE(effects().empty());            // without a sound
  engine.advance(200);
  ASSERT_GT(kb.clearButton()->alpha, 0.9f);
  tap(*kb.clearButton());
  EXPECT_EQ(bar(), "");
  engine.advance(200);
  EXPECT_EQ(kb.clearButton()->alpha, 0);
}

TEST_F(Hud, TheToolLinesTakeTheirOwnLengthsAndAKeyBoxShowingZeroStartsEmpty) {
  tapTool();
  engine.advance(600);
  TextStyle style{.font = game.fonts.UnitedSansRegMedium, .size = 12};
  shell->toolLines.input = engine.stage().text("", 40, 300, style);
  shell->toolLines.key = engine.stage().text("0", 280, 300, style);
  shell->currentToolId = "caesar";
  shell->showKeyboard(3 * 42, true);
  struct Line {
    hud::Target target;
    Ref<TextNode> text;
    size_t length;
  };
  for (const Line& line :
       {Line{hud::Target::Input, shell->toolLines.input, 35}, Line{hud::Target::Shift, shell->toolLines.key, 2}}) {
    shell->changeKeyboardTarget(line.target);
    EXPECT_EQ(line.text->text(), "");
    type(std::string(40, 'k'));
    EXPECT_EQ(line.text->text().size(), line.length);
  }
  EXPECT_EQ(shell->toolKeyMemory["caesar"], "kk");
  EXPECT_EQ(shell->toolInputMemory["caesar"], std::string(35, 'k'));
}

TEST_F(Hud, HoldingBackspaceDeletesEveryQuarterSecondUntilTheFingerSlidesOff) {
  tapBar();
  engine.advance(600);
  type("abcd");
  Rect b = shell->keyboard->backspaceKey()->contentBounds();
  Vec2 on{b.x + b.w / 2, b.y + b.h / 2};
  engine.touchCanvas(2, TouchPhase::Began, on);
  EXPECT_EQ(bar(), "abc");
  engine.advance(260);
  EXPECT_EQ(bar(), "ab");
  engine.touchCanvas(2, TouchPhase::Moved, {b.x + 2, on.y});  // inside the key, but off its 5-point core
  engine.advance(1000);
  EXPECT_EQ(bar(), "ab");
  engine.touchCanvas(2, TouchPhase::Ended, on);
}

// The finale's four fields, as the finale lays them out.
struct Finale : Hud {
  std::vector<Ref<ShapeNode>> boxes;
  int checks = 0;
  void SetUp() override {
    Hud::SetUp();
    game.levels.add({.id = {4, 26}, .scene = "section4_26", .traits = {.finale = true}});
    level(4, 26);
    const std::array<std::string, 4> words{"Vane", "north", "Orbit", "still"};
    for (int i = 0; i < 4; ++i) {
      hud::FinalField& f = shell->final.fields[static_cast<size_t>(i)];
      float y = 120 + 50.f * static_cast<float>(i);
      auto box = engine.stage().roundedRect(160, y, 180, 24, 12, Color::rgb(14, 73, 98));
      f.box = box;
      f.x = 160;
      f.correctText = words[static_cast<size_t>(i)];
      for (size_t n = 0; n < f.correctText.size(); ++n) f.encodedText += "\xE2\x80\xA2";
      f.text =
          engine.stage().text(f.encodedText, 160, y, TextStyle{.font = game.fonts.UnitedSansRegMedium, .size = 12});
      f.green = engine.stage().circle(240, y, 3, Color::rgb(41, 255, 242));
      f.green->visible = false;
      f.red = engine.stage().circle(240, y, 3, Color::rgb(255, 37, 8));
      box->onTouch = [this, i](const TouchEvent& e) {
        hud::FinalField& field = shell->final.fields[static_cast<size_t>(i)];
        if (field.solved || e.phase != TouchPhase::Ended) return true;
        if (shell->final.i) {
          shell->showTools();
          return true;
        }
        shell->final.i = i + 1;
        return shell->answerInput(e, true);
      };
      boxes.push_back(box);
    }
    shell->final.checkFinalSolved = [this] { ++checks; };
  }
  std::string stored(const std::string& key) {
    std::ifstream in(data / (key + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(Finale, OnlyAFieldRaisesTheKeyboardAndItsCheckIsExact) {
  tapBar();
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Rest);  // in the finale only the fields raise it
  tap(*boxes[1]);
  engine.advance(600);
  ASSERT_EQ(shell->mode(), HudMode::Keyboard);
  hud::FinalField& f = shell->final.fields[1];
  EXPECT_EQ(f.text->text(), "");
  EXPECT_FLOAT_EQ(shell->cursor()->x, 160);  // the cursor stays at the field
  effects();
  type("North\n");  // other capitals are wrong here
  EXPECT_EQ(effects().back(), "sounds/effect_incorrect.mp3");
  EXPECT_FALSE(f.solved);
  EXPECT_EQ(f.text->text(), "North");
  EXPECT_EQ(shell->mode(), HudMode::Keyboard);
  EXPECT_EQ(type("Orbital"), "");
  EXPECT_EQ(f.text->text(), "NorthOrb");  // a field takes eight characters
}

TEST_F(Finale, ARightFieldIsStoredAndLowersTheKeyboardAndAnEmptyOneGetsItsDotsBack) {
  tap(*boxes[0]);
  engine.advance(600);
  type("Vane\n");
  engine.advance(600);
  const hud::FinalField& solvedField = shell->final.fields[0];
  EXPECT_TRUE(solvedField.solved);
  EXPECT_EQ(stored("4_26_1"), "true");
  EXPECT_TRUE(solvedField.green->visible);
  EXPECT_FALSE(solvedField.red->visible);
  EXPECT_EQ(checks, 1);
  expectAtRest();
  EXPECT_FALSE(shell->final.i.has_value());

  tap(*boxes[2]);
  engine.advance(600);
  tap(*boxes[3]);  // a second field while one is edited closes the keyboard
  engine.advance(600);
  EXPECT_EQ(shell->mode(), HudMode::Rest);
  EXPECT_EQ(shell->final.fields[2].text->text(), shell->final.fields[2].encodedText);
  EXPECT_FALSE(shell->text->visible);  // the finale shows no HUD member once closed
}

// A key's letter and the submit key's red word over the caps they stand on,
// as the pictures are drawn, before a key's own alpha lets the level through.
TEST(KeyboardInk, TheLettersAndTheSubmitWordReadAt4Point5To1OverTheirCaps) {
  constexpr Band kLetter{.left = 0.3, .right = 0.7, .top = 0.3, .bottom = 0.7};
  EXPECT_GE(lowestContrast("images/white_block.png", Color::rgb(200, 200, 200), kLetter), 4.5);
  EXPECT_GE(lowestContrast("images/white_block_2.png", Color::rgb(255, 38, 9), kLetter), 4.5);
}

}  // namespace
}  // namespace qv
