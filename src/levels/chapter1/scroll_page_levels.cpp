// Levels 9 to 11, one host scene: a long page of letters over the glitching
// backdrop. Level 9 hides one burning c; levels 10 and 11 flicker, then
// settle with red letters that spell the answer, from the top down and from
// the bottom up.
#include <memory>

#include "chapter1.hpp"
#include "hud/shell.hpp"
#include "levels/families/glitch_backdrop.hpp"
#include "levels/families/scroll_page.hpp"

namespace qv::levels {
namespace {

// The first form of a level's answer as its content gives it.
std::string firstForm(const Level& l) {
  auto forms = content::acceptedForms(l.content());
  return forms.empty() ? std::string() : forms.front();
}

constexpr int kFirst = 9;
const std::string kRowOfC = "c c c c c c c c c c c c c c c";
constexpr float kPassMs = 65, kSettleMs = 2340;
constexpr int kPasses = 35;

// Level 10's rows and the entry before which each holds its letter.
const std::vector<std::pair<int, int>> kAgainRows = {{4, 6}, {18, 10}, {35, 3}, {70, 10}, {99, 4}};
// Level 11's rows; the letter in each moves to a new entry every visit.
const std::vector<int> kBackwardsRows = {4, 20, 30, 36, 40, 52, 61, 70, 79, 87, 94, 105};

struct PageLook {
  int header;  // images/1_9/header_0N
  const char* status;
  float bottomHeaderY, spacerY, backdropHeight;
};
PageFrame frameOf(const PageLook& look) {
  const std::string header = "images/1_9/header_0" + std::to_string(look.header);
  return {header + "-2.png", header + ".png", look.status, look.bottomHeaderY, look.spacerY};
}

// What the three levels share while the scene lasts: the page, which stays
// through all of them, and the backdrop, rebuilt for each.
struct Host {
  std::unique_ptr<ScrollPage> page;
  Ref<Group> backdrop;
};

// The answer's letters, without the blanks between its words.
std::string lettersOf(const std::string& answer) {
  std::string out;
  for (char c : answer)
    if (c != ' ') out += c;
  return out;
}

// Puts the level's page and backdrop up: the rows from `rows`, the frame, the backdrop.
void buildPage(Level& l, Host& host, const PageLook& look, const std::function<void(ScrollPage&)>& rows) {
  if (!host.page) host.page = std::make_unique<ScrollPage>(l.game(), l.puzzle());
  ScrollPage& page = *host.page;
  page.clear();
  rows(page);
  page.addFrame(frameOf(look));
  page.view().y = l.game().geometry.top;
  if (host.backdrop) host.backdrop->removeSelf();
  host.backdrop = glitchBackdrop(l.game(), l.puzzle(), {.height = look.backdropHeight});
  page.toFront();
}

// The rows flicker for a while and then settle, each by `settle`, row i
// `settleStepMs * i` after the first; a pass or a settling acts only while
// the level is still the one on show. A pass redraws the rows in and around
// the window; the page looks the same and keeps its frame rate.
void flickerThenSettle(Level& l, const std::shared_ptr<Host>& host, int sub, float settleStepMs,
                       const std::function<void(ScrollPage&, int row)>& settle) {
  LevelScene* scene = &l.scene();
  core::Game* game = &l.game();
  auto onShow = [scene, game, sub] {
    return scene->active() && game->navigation.section == 1 && game->navigation.sub == sub;
  };
  Timers& timers = game->engine.timers();
  // Each pass redraws the odd rows, and the even ones a frame later, so that
  // no one frame lays out every row on show.
  for (int half = 0; half < 2; ++half) {
    auto pass = [host, onShow, half](int) {
      if (!onShow()) return;
      for (int i = 1 + half; i <= ScrollPage::kRows; i += 2)
        if (host->page->nearWindow(i)) host->page->randomiseRow(i);
    };
    Owner alive = scene->whileAlive();
    timers.after(kFrameMs * float(half), alive,
                 [&timers, alive, pass] { timers.after(kPassMs, alive, pass, kPasses); });
  }
  if (settleStepMs <= 0) {
    timers.after(kSettleMs, scene->whileAlive(), [host, onShow, settle] {
      if (!onShow()) return;
      for (int i = 1; i <= ScrollPage::kRows; ++i) settle(*host->page, i);
    });
    return;
  }
  for (int i = 1; i <= ScrollPage::kRows; ++i)
    timers.after(kSettleMs + settleStepMs * float(i), scene->whileAlive(), [host, onShow, settle, i] {
      if (onShow()) settle(*host->page, i);
    });
}

void stopTitlePulse(core::Game& game) {
  if (hud::Shell* shell = hud::shellOf(game))
    if (shell->basic_arrow_button.transition) shell->basic_arrow_button.stopPulse();
}

LevelDef pageLevel(int sub, std::function<void(Level&)> build, std::function<void(LevelScene&)> next = {}) {
  LevelDef d;
  d.section = 1;
  d.sub = sub;
  d.hud = HudSet::Full;
  d.music = {.loop = "saturn", .loop2 = "beeps"};
  d.clearsPuzzle = false;  // the page stays; each level replaces what is on it
  d.next = std::move(next);
  d.build = [build = std::move(build)](Level& l) {
    stopTitlePulse(l.game());
    build(l);
  };
  return d;
}

// Level 9: one c of the page burns; touching it opens the next page.
void burningC(Level& l, Host& host) {
  buildPage(l, host, {1, "x o o", 1745, 1769, 568}, [&l](ScrollPage& page) {
    page.fillRows(kRowOfC);
    auto row = page.row(45);
    auto hit = page.keep(page.view().content().rect(page.centreX(), row->y, 30, 30, Color{1, 1, 1, 1}));
    hit->touchOnly = true;
    hit->name = "burningC";
    auto c = page.keep(page.view().content().text("c", page.centreX(), row->y, page.rowStyle(), Color::rgb(255, 0, 0)));
    alphaLoop(c, 0.8f, 3000);
    LevelScene* scene = &l.scene();
    ScrollView* view = &page.view();
    Node* area = hit.get();
    hit->onTouch = [scene, view, area](const TouchEvent& e) {
      // A finger that moves on is scrolling the page, not touching the letter.
      if (e.phase == TouchPhase::Moved) view->takeFocus(e);
      // The next page replaces this one, the touched area with it: after this touch.
      if (e.phase == TouchPhase::Ended && area->hit(e.pos))
        scene->game().engine.timers().after(0, scene->whileAlive(), [scene] { scene->setupLevel(10); });
      return true;
    };
  });
}

// Level 10: the page settles into random capitals; five rows keep a red
// letter, the answer's letters from the top down.
void readOn(Level& l, const std::shared_ptr<Host>& host) {
  buildPage(l, *host, {2, "x x o", 1748, 1776, 658}, [](ScrollPage& page) { page.fillRows(kRowOfC); });
  host->page->view().scrollToTop(300);
  auto letters = lettersOf(firstForm(l));
  std::map<int, HiddenLetter> hidden;
  for (size_t k = 0; k < kAgainRows.size() && k < letters.size(); ++k)
    hidden[kAgainRows[k].first] = {.before = kAgainRows[k].second, .letter = letters.substr(k, 1)};
  flickerThenSettle(l, host, 10, 0, [hidden](ScrollPage& page, int i) {
    auto random = [&page] { return page.randomEntry(); };
    auto found = hidden.find(i);
    page.replaceRow(i, random, found == hidden.end() ? nullptr : &found->second);
  });
}

// Level 11: the page settles into dashes; twelve rows keep a red letter, the
// answer set down from its last letter to its first.
void readBack(Level& l, const std::shared_ptr<Host>& host) {
  buildPage(l, *host, {3, "x x x", 1748, 1776, 568}, [](ScrollPage& page) { page.fillRows(kRowOfC); });
  std::string letters = lettersOf(firstForm(l));
  letters.assign(letters.rbegin(), letters.rend());
  // Each row has its own letter, so that the page reads right whichever rows settle.
  const auto byRow = lettersByRow(kBackwardsRows, letters);
  Engine* engine = &l.game().engine;
  flickerThenSettle(l, host, 11, 1, [byRow, engine](ScrollPage& page, int i) {
    auto dash = [] { return std::string("-"); };
    auto found = byRow.find(i);
    if (found == byRow.end()) return page.replaceRow(i, dash);
    const HiddenLetter hidden{.before = engine->randomInt(2, 13), .letter = found->second};
    page.replaceRow(i, dash, &hidden);
  });
}

}  // namespace

std::vector<LevelDef> scrollPageLevels() {
  auto host = std::make_shared<Host>();
  return {
      pageLevel(
          9, [host](Level& l) { burningC(l, *host); }, [](LevelScene& s) { s.setupLevel(10); }),
      pageLevel(
          10, [host](Level& l) { readOn(l, host); }, [](LevelScene& s) { s.setupLevel(11); }),
      pageLevel(11, [host](Level& l) { readBack(l, host); }),
  };
}

int scrollPageFallback() { return kFirst; }

}  // namespace qv::levels
