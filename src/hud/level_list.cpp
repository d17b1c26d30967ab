#include "level_list.hpp"

#include <memory>
#include <string>

#include "code_interface.hpp"
#include "engine/table_view.hpp"
#include "tab_column.hpp"

namespace qv::hud {

namespace {

constexpr int kChapters = 4, kLevels = 26;
constexpr size_t kRowsPerChapter = kLevels + 1;  // the heading, then the levels
constexpr float kRowLockMs = 500;
constexpr float kDrawerUnits = 8;
const Color kCurrentInk = Color::rgb(160, 22, 4), kOpenInk = Color::rgb(14, 30, 44),
            kLockedInk = Color::rgb(80, 77, 74);

// Row `index` from the top, counted from 0: its chapter, and its level or 0 for the heading.
struct RowAt {
  int chapter, level;
  explicit RowAt(size_t index)
      : chapter(static_cast<int>(index / kRowsPerChapter) + 1), level(static_cast<int>(index % kRowsPerChapter)) {}
  bool heading() const { return level == 0; }
};

// One list on show. The table view's callbacks share it, so it lives as long as the view.
class LevelList {
 public:
  LevelList(Shell& shell, Ref<TableView> table) : shell_(shell), game_(shell.game()), table_(std::move(table)) {
    const bool iPad = game_.engine.services().device().model == "iPad";
    labelX_ = game_.geometry.middleX + (iPad ? 20.f : 0.f);
    houseX_ = game_.geometry.left + kHudUnit / 2 + (iPad ? 15.f : 0.f);
  }

  void render(Group& row, size_t index) {
    const RowAt at(index);
    const float w = table_->windowSize().x, h = table_->rowHeight(index);
    const TextStyle style{.font = game_.fonts.UnitedSansRegMedium, .size = 12};
    if (at.heading()) {
      row.image("images/ledger_heading.png", w, h, w / 2, h / 2);
      row.text("Section " + std::to_string(at.chapter), labelX_, h / 2, style, Color::rgb(255, 255, 255));
      auto house = row.image("images/menu_house.png", kHudUnit, kHudUnit / 2, houseX_, h / 2);
      house->name = "menu_house";
      house->onTouch = [this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Ended) goHome();
        return true;
      };
      return;
    }
    // The line's paper lies under the row's own ground, which stays clear but
    // for the wash of a press. Line 0 is a chapter's first, in the heading's shadow.
    const size_t line = at.level == 1 ? 0 : index % 3 + 1;
    auto paper = row.image("images/ledger_row_" + std::to_string(line) + ".png", w, h, w / 2, h / 2);
    paper->toBack();
    row.text(std::to_string(at.level), labelX_, h / 2, style, labelColour(at));
  }

  void release(size_t index) {
    const RowAt at(index);
    if (at.heading() || rowLocked_) return;
    rowLocked_ = true;
    game_.engine.timers().after(kRowLockMs, table_.owner(), [this] { rowLocked_ = false; });
    if (!inBuild(at)) {
      game_.log("level list: level " + std::to_string(at.chapter) + "_" + std::to_string(at.level) +
                " is not in this build yet");
      return;
    }
    if (!unlocked(at)) return;
    // The level on show may send a row on to a later level.
    int level = at.level;
    if (at.chapter == game_.navigation.section) {
      const auto& leadOn = game_.shownTraits().rowsLeadOn;
      if (auto to = leadOn.find(level); to != leadOn.end()) level = to->second;
    }
    shell_.showTools();
    game_.gotoLevel(at.chapter, level, false);
  }

 private:
  bool isCurrent(int chapter, int level) const {
    return game_.navigation.section == chapter && game_.navigation.sub == level;
  }
  bool inBuild(const RowAt& at) const {
    return game_.engine.scenes().defined(game_.levels.sceneOf({at.chapter, at.level}));
  }
  bool unlocked(const RowAt& at) const {
    if (!inBuild(at)) return false;
    if (game_.config.build.unlockAllLevels) return true;
    return game_.progress.reached({at.chapter, at.level});
  }
  Color labelColour(const RowAt& at) const {
    // Inked on the ledger's paper: the current level's number in a deep shade
    // of the accent red, an open one's in night ink, and a locked one's in a
    // quieter grey; each keeps 4.5:1 over the paper's darkest fibre.
    if (isCurrent(at.chapter, at.level)) return kCurrentInk;
    return unlocked(at) ? kOpenInk : kLockedInk;
  }

  // Back to the title screen: the drawer closes, and the HUD goes once it has slid down.
  void goHome() {
    shell_.showTools();
    Shell& shell = shell_;
    game_.engine.timers().after(200, shell.basic_input.owner(), [&shell] {
      for (const Ref<Node>& n : {Ref<Node>(shell.basic_input), Ref<Node>(shell.text), Ref<Node>(shell.page_title),
                                 Ref<Node>(shell.basic_arrow_button.button), Ref<Node>(shell.basic_arrow_button.arrow),
                                 Ref<Node>(shell.tool_arrow_button.button), Ref<Node>(shell.tool_arrow_button.arrow)})
        if (n) n->visible = false;
    });
    game_.navigation.section.reset();
    game_.navigation.sub.reset();
    game_.engine.scenes().go("selectLevel", Transition::none());
  }

  Shell& shell_;
  core::Game& game_;
  Ref<TableView> table_;
  float labelX_ = 0, houseX_ = 0;
  bool rowLocked_ = false;  // keeps a second jump out for a moment after a release
};

}  // namespace

PanelBuilder levelListPanel(Shell& shell) {
  return [&shell](float slide) {
    core::Game& game = shell.game();
    shell.destroyKeyboard();
    markTab(shell, Tab::Level);

    const auto& g = game.geometry;
    // A row's own ground is clear over the ledger's paper, and a press lays a
    // wash of the walnut's brown over it; a heading is the walnut itself.
    const TableColors colours{
        .row = Color{0, 0, 0, 0}, .pressed = Color{0.24f, 0.15f, 0.09f, 0.2f}, .category = Color::rgb(38, 24, 16)};
    auto table = game.engine.stage().add<TableView>(g.width - kHudUnit, kDrawerUnits * kHudUnit, colours);
    table->name = "level_list";
    table->x = g.left;
    table->y = shell.basic_input->y + kHudUnit / 2;
    auto list = std::make_shared<LevelList>(shell, table);
    table->onRowRender = [list](Group& row, size_t index) { list->render(row, index); };
    table->onRowTouch = [list](size_t index, RowTouch phase) {
      if (phase == RowTouch::Release) list->release(index);
    };
    shell.addToPanel(table);
    if (slide > 0) table->tween(TweenSpec{.y = table->y - slide, .time = 500, .easing = Easing::OutQuad});

    for (int c = 0; c < kChapters; ++c) {
      table->insertRow({.height = kHudUnit, .category = true});
      for (int l = 0; l < kLevels; ++l) table->insertRow({.height = kHudUnit});
    }
    // The row `section` rows above the current level's own: its chapter's
    // heading, or the rows before it, stay in sight above it.
    const auto& nav = game.navigation;
    if (nav.section && nav.sub)
      table->scrollToIndex(static_cast<size_t>((*nav.section - 1) * kLevels + *nav.sub - 1), 500);
    if (game.xOverlay) game.xOverlay->toFront();
  };
}

}  // namespace qv::hud
