// Level 1_8, the star chart: fourteen stars are marked one after another,
// eight of them labelled with a letter and its number, the labels settling
// out of random characters; the last label's letter is blank, and a cursor
// blinks in its place. The title asks for that letter.
#include <algorithm>
#include <memory>

#include "chapter1.hpp"
#include "hud/shell.hpp"
#include "levels/families/glitch_backdrop.hpp"
#include "levels/families/scramble_reveal.hpp"
#include "places.hpp"

namespace qv::levels {
namespace {

constexpr Color kPaper = Color::rgb(236, 236, 236);
constexpr Color kMarkColor = Color::rgb(252, 82, 20);
constexpr Color kLabelColor = Color::rgb(135, 112, 78);
constexpr float kFirstMarkMs = 600, kCursorMs = 14600;

Scramble labelScramble(const std::string& label) {
  return {.target = label,
          .alphabet = characters("abcdefghijklmnopqrstuvwxyz,?"),
          .tickMs = 30,
          .delayMs = 50,
          .bound = 20};
}

using Label = content::Layout::Label;

// The chart's state while the scene lasts.
struct Chart {
  size_t next = 0;  // the mark placed next
  Ref<ShapeNode> mark;
  std::vector<content::Layout::StarMark> marks;
  std::vector<std::string> labels;
};

Vec2 markAt(const ScreenGeometry& g, const content::Layout::StarMark& m) {
  return Vec2{g.middleX, g.middleY} + vec(m.at);
}

// A label beside its mark, in the scene's own view: above the chart, and not in its screenshot.
Ref<TextNode> placeLabel(Level& l, Vec2 mark, Label place) {
  TextStyle style{l.game().fonts.PrintChar21, 9};
  auto label = l.scene().view().text("", mark.x, mark.y, style, kLabelColor);
  label->name = "starLabel";
  // Printed on the plate: the ink darkens what it lies on rather than covering it.
  label->blend = BlendMode::Multiply;
  switch (place) {
    case Label::left:
      label->anchorX = 1;
      label->x = mark.x - 10;
      label->y = mark.y - 2;
      break;
    case Label::below:
      label->anchorX = 0;
      label->x = mark.x - 11;
      label->y = mark.y + 13;
      break;
    default:
      label->anchorX = 0;
      label->x = mark.x + 8;
      label->y = mark.y - 2;
  }
  return label;
}

// One star after another; the chain ends for good once the level is inactive.
void placeNextMark(Level& l, const std::shared_ptr<Chart>& chart) {
  if (!l.active() || chart->next >= chart->marks.size()) return;
  const content::Layout::StarMark row = chart->marks[chart->next];
  const Vec2 at = markAt(l.game().geometry, row);
  auto mark = l.puzzle().circle(at.x, at.y, 3, kMarkColor);
  mark->name = "starMark";
  if (chart->mark) chart->mark->removeSelf();
  chart->mark = mark;
  const bool labelled = row.label != Label::none;
  if (labelled) {
    const size_t nth = static_cast<size_t>(std::count_if(chart->marks.begin(), chart->marks.begin() + long(chart->next),
                                                         [](const auto& m) { return m.label != Label::none; }));
    const std::string target = nth < chart->labels.size() ? chart->labels[nth] : std::string();
    scrambleReveal(l.game().engine, placeLabel(l, at, row.label), labelScramble(target));
  }
  if (++chart->next >= chart->marks.size()) return;
  Engine& engine = l.game().engine;
  const float gap = labelled ? float(engine.randomInt(1200, 1400)) : float(engine.randomInt(800, 1000));
  LevelScene* scene = &l.scene();
  Group* puzzle = &l.puzzle();
  engine.timers().after(gap, l.whileActive(), [scene, puzzle, chart] {
    Level level(*scene, *puzzle);
    placeNextMark(level, chart);
  });
}

// The cursor in the blank of the last label; it blinks for the rest of the scene.
void showCursor(Level& l, const content::Layout::StarMark& lastMark) {
  const Vec2 last = markAt(l.game().geometry, lastMark);
  TextStyle style{l.game().fonts.PrintChar21, 7};
  auto cursor = l.puzzle().text(" _    ", last.x - 18, last.y - 2, style, kMarkColor);
  cursor->name = "starCursor";
  cursor->anchorX = 1;
  cursor->x = last.x - 18;
  alphaLoop(cursor, 0, 500, 40000);
}

}  // namespace

LevelDef starChartLevel() {
  auto chart = std::make_shared<Chart>();
  LevelDef d;
  d.section = 1;
  d.sub = 8;
  d.hud = HudSet::Full;
  d.music = {.loop = "saturn", .loop2 = "beeps"};
  d.activeFromSetup = true;  // the first star may come while the level still fades in
  d.build = [chart](Level& l) {
    LevelScene* scene = &l.scene();
    Group* puzzle = &l.puzzle();
    const content::Layout::Chart layout = l.content().layout.chart.value_or(content::Layout::Chart{});
    chart->marks = layout.marks;
    l.game().engine.timers().after(kCursorMs, scene->whileAlive(), [scene, puzzle, chart] {
      Level level(*scene, *puzzle);
      if (level.active() && !chart->marks.empty()) showCursor(level, chart->marks.back());
    });
    chart->labels = l.content().clue.labels;
    auto& g = l.game().geometry;
    l.puzzle().rect(g.middleX, g.middleY, 1200, 800, kPaper)->toBack();
    l.image("images/1_8/stars.png", vec(layout.size), vec(layout.centre));
    l.game().engine.timers().after(kFirstMarkMs, l.whileActive(), [scene, puzzle, chart] {
      Level level(*scene, *puzzle);
      placeNextMark(level, chart);
    });
  };
  // The title button's red arrow fades in and out while the level is active.
  d.onEnter = [](LevelScene& s) {
    if (hud::Shell* shell = hud::shellOf(s.game())) shell->pulseTitle(s.whileActive(), false);
  };
  return d;
}

}  // namespace qv::levels
