/*
 * Checks how a chapter's TOML text becomes typed levels and how mistakes in it are reported. Most
 * tests hand a small text straight to parseChapter, with a file name that heads the fault
 * messages; the last one goes through loadChapter and a path. Both return a Loaded, which holds
 * the chapter and a list of faults, so a bad input is told by its messages and not by an
 * exception. The tests of good input look at the chapter before following it to a level, and the
 * tests of bad input compare the wording of the faults.
 */
#include "content/load.hpp"

#include <gtest/gtest.h>

namespace qv::content {
namespace {

TEST(ParseChapter, ReadsTheTypedFieldsOfALevel) {
  const Loaded loaded = parseChapter(R"(
chapter = 1
word = "look"
[[level]]
level = 12
title = "\uE003\uE008"
blinks = true
answer = "mo"
hint = "A hint."
codeScreen = "standby"
design = "Two symbols."
prefilledAnswer = "xx"
[level.clue]
legend = { "\uE003" = "m" }
sequence = ["n", "e"]
shift = 7
)",
                                     "fixture.toml");
  // An ASSERT and not an EXPECT, since the lines below follow this pointer and must not run
  // without a chapter.
  ASSERT_TRUE(loaded.chapter);
  EXPECT_TRUE(loaded.faults.empty());
  // Looked up by the level's own number: 12 finds the entry although it is the only one in the
  // list.
  const Level* level = loaded.chapter->level(12);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->title, "\uE003\uE008");
  EXPECT_TRUE(level->blinks);
  // The fixture gives no "forms", so the answer alone is accepted.
  EXPECT_EQ(acceptedForms(*level), std::vector<std::string>{"mo"});
  EXPECT_EQ(level->codeScreen, CodeScreen::standby);
  EXPECT_EQ(level->clue.legend.at("\uE003"), "m");
  EXPECT_EQ(level->clue.sequence, (std::vector<std::string>{"n", "e"}));
  EXPECT_EQ(level->clue.shift, 7);
  EXPECT_EQ(level->prefilledAnswer, "xx");
}

TEST(ParseChapter, NamesTheFileLevelAndKeyOfEveryFaultOfForm) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // A fault names its place as closely as the text allows: a line if the TOML itself is broken,
  // chapter and level ("1_3") once both numbers are known, and the entry's place counted from 1 if
  // the level has no number.
  const Case cases[] = {
      {"chapter = 1\nword = \"look\n", "fixture.toml, line 2: "},
      {"word = \"look\"\n[[level]]\nlevel = 1\n", "fixture.toml: has no \"chapter\" number"},
      {"chapter = 1\n[[level]]\nlevel = 3\nhitn = \"x\"\n", "fixture.toml, level 1_3: unknown key \"hitn\""},
      {"chapter = 1\n[[level]]\nlevel = 3\nanswer = 7\n", "fixture.toml, level 1_3: \"answer\" must be a text"},
      {"chapter = 1\n[[level]]\nlevel = 3\nforms = [\"a\", 2]\n",
       "fixture.toml, level 1_3: \"forms\" must be a list of texts"},
      {"chapter = 1\n[[level]]\nlevel = 3\ncodeScreen = \"green\"\n",
       "fixture.toml, level 1_3: \"codeScreen\" must be \"standby\" or \"own\""},
      {"chapter = 1\n[[level]]\nlevel = 3\n[level.clue]\nshift = \"7\"\n",
       "fixture.toml, level 1_3, clue: \"shift\" must be a whole number"},
      {"chapter = 1\n[[level]]\ntitle = \"x\"\n", "fixture.toml, level entry 1: has no \"level\" number"},
  };
  for (const Case& c : cases) {
    const Loaded loaded = parseChapter(c.text, "fixture.toml");
    // front() on an empty list is undefined, so a case without faults has to stop here.
    ASSERT_FALSE(loaded.faults.empty()) << c.text;
    EXPECT_TRUE(loaded.faults.front().starts_with(c.fault)) << loaded.faults.front();
  }
}

TEST(ParseChapter, ReadsEveryPartOfALayout) {
  const Loaded loaded = parseChapter(R"(
chapter = 1
[[level]]
level = 5
[level.layout]
aside = -50
zones = [{ at = [83, -162.5], size = [157, 135] }]
[level.layout.card]
size = [300, 350]
rings = [[19.33, -114.2], [0, 115]]
[level.layout.chart]
size = [303.25, 477]
centre = [0, -30]
marks = [{ at = [1, 2], label = "left" }, { at = [3, 4] }, { at = [5, 6], label = "below" }]
[level.layout.rings]
centre = [0, -25]
side = 321
bands = [{ size = 192, start = 2 }, { size = 404.5, start = 7 }]
[level.layout.plan]
bay = [31, 39]
bays = [[-15, -72], [43, 120]]
cable = [1, 14]
cables = [[-45, -202]]
[level.layout.grille]
size = [148, 172]
snap = [-29, 0]
[level.layout.field]
ringTravel = 27
squeeze = 0.5
squeezeAbout = -100
markers = [{ kind = "ring", at = [-139, 119], turn = 90 }, { kind = "triangle", at = [1.8, 2] }]
)",
                                     "fixture.toml");
  ASSERT_TRUE(loaded.chapter);
  // Compared with an empty list instead of asking empty(), so that a failure prints the faults
  // themselves.
  EXPECT_EQ(loaded.faults, std::vector<std::string>{});
  const Layout& l = loaded.chapter->level(5)->layout;
  using L = Layout;
  EXPECT_EQ(l.aside, -50);
  ASSERT_EQ(l.zones.size(), 1u);
  EXPECT_EQ(l.zones[0].at, (Point{83, -162.5}));
  EXPECT_EQ(l.zones[0].size, (Point{157, 135}));
  // Each of these parts may be absent from a layout, so all six are checked before they are
  // followed below.
  ASSERT_TRUE(l.card && l.chart && l.rings && l.plan && l.grille && l.field);
  EXPECT_EQ(l.card->size, (Point{300, 350}));
  EXPECT_EQ(l.card->rings, (std::vector<Point>{{19.33, -114.2}, {0, 115}}));
  EXPECT_EQ(l.chart->size, (Point{303.25, 477}));
  EXPECT_EQ(l.chart->centre, (Point{0, -30}));
  ASSERT_EQ(l.chart->marks.size(), 3u);
  EXPECT_EQ(l.chart->marks[2].at, (Point{5, 6}));
  // The second mark has no label in the text and must read as none, not as a fault.
  EXPECT_EQ((std::vector{l.chart->marks[0].label, l.chart->marks[1].label, l.chart->marks[2].label}),
            (std::vector{L::Label::left, L::Label::none, L::Label::below}));
  EXPECT_EQ(l.rings->centre, (Point{0, -25}));
  EXPECT_EQ(l.rings->side, 321);
  ASSERT_EQ(l.rings->bands.size(), 2u);
  EXPECT_EQ(l.rings->bands[1].size, 404.5);
  EXPECT_EQ(l.rings->bands[1].start, 7);
  EXPECT_EQ(l.plan->bay, (Point{31, 39}));
  EXPECT_EQ(l.plan->cable, (Point{1, 14}));
  EXPECT_EQ(l.plan->bays, (std::vector<Point>{{-15, -72}, {43, 120}}));
  EXPECT_EQ(l.plan->cables, (std::vector<Point>{{-45, -202}}));
  EXPECT_EQ(l.grille->size, (Point{148, 172}));
  EXPECT_EQ(l.grille->snap, (Point{-29, 0}));
  EXPECT_EQ(l.field->ringTravel, 27);
  ASSERT_EQ(l.field->markers.size(), 2u);
  EXPECT_EQ(l.field->markers[0].kind, L::MarkerKind::ring);
  EXPECT_EQ(l.field->markers[0].turn, 90);
  EXPECT_EQ(l.field->markers[1].kind, L::MarkerKind::triangle);
  EXPECT_EQ(l.field->markers[1].at, (Point{1.8, 2}));
  // The triangle gives no turn, which then counts as 0.
  EXPECT_EQ(l.field->markers[1].turn, 0);
  // Squeezed, a marker keeps its x and halves its height's distance from -100.
  EXPECT_EQ(l.field->placeOf(l.field->markers[0]), (Point{-139, 9.5}));
  // The ring stands at 119, which is 219 from -100; half of that is 109.5, giving 9.5. The
  // triangle at 2 is 102 away, halved to 51, giving -49.
  EXPECT_EQ(l.field->placeOf(l.field->markers[1]), (Point{1.8, -49}));
}

TEST(ParseChapter, NamesTheLayoutPartAndPlaceOfEveryFaultOfForm) {
  struct Case {
    const char* layout;  // the level's layout, after "[[level]]\nlevel = 3\n"
    const char* fault;
  };
  // Each case breaks one rule and supplies whatever else its part requires, so that one fault is
  // expected. Places in lists count from 1: the star is marker 2 because the sound dot before it
  // is counted too. The field case leaves out the squeeze keys, which are optional.
  const Case cases[] = {
      {"layout = 3", "level 1_3: \"layout\" must be a table"},
      {"[level.layout]\nsize = [1, 2]", "level 1_3, layout: unknown key \"size\""},
      {"[level.layout]\ngrille = 3", "level 1_3, layout: \"grille\" must be a table"},
      {"[level.layout]\naside = \"left\"", "level 1_3, layout: \"aside\" must be a number"},
      {"[level.layout]\nzones = [[1, 2]]", "level 1_3, layout: \"zones\" must be a list of tables"},
      {"[level.layout]\nzones = [{ at = [1, 2] }]", "level 1_3, layout, zone 1: has no \"size\""},
      {"[level.layout.grille]\nsize = [1, 2]\nsnap = [0, 0]\ncatch = 5",
       "level 1_3, layout.grille: unknown key \"catch\""},
      {"[level.layout.grille]\nsize = [1, 2]", "level 1_3, layout.grille: has no \"snap\""},
      {"[level.layout.grille]\nsize = [1, 2]\nsnap = [0]",
       "level 1_3, layout.grille: \"snap\" must be two numbers, [x, y]"},
      {"[level.layout.grille]\nsize = [1, \"2\"]\nsnap = [0, 0]",
       "level 1_3, layout.grille: \"size\" must be two numbers, [x, y]"},
      {"[level.layout.plan]\nbay = [1, 1]\ncable = [1, 1]\ncables = []\nbays = [[1, 2], 3]",
       "level 1_3, layout.plan: \"bays\" must be a list of [x, y] places"},
      {"[level.layout.rings]\ncentre = [0, 0]\nside = 9\nbands = [{ size = 4, start = 2.5 }]",
       "level 1_3, layout.rings, band 1: \"start\" must be a whole number"},
      {"[level.layout.chart]\nsize = [9, 9]\ncentre = [0, 0]\nmarks = [{ at = [0, 0], label = \"above\" }]",
       "level 1_3, layout.chart, mark 1: \"label\" must be \"right\", \"left\" or \"below\", not \"above\""},
      {"[level.layout.field]\nringTravel = 9\nmarkers = [{ kind = \"dot\", at = [0, 0] }, { kind = \"star\", at = [0, "
       "0] }]",
       "level 1_3, layout.field, marker 2: \"kind\" must be \"dot\", \"ring\", \"arrow\" or \"triangle\", not "
       "\"star\""},
  };
  for (const Case& c : cases) {
    // The case's text comes right after the [[level]] entry, so in TOML its [level.layout] tables
    // belong to that level 3.
    const Loaded loaded =
        parseChapter(std::string("chapter = 1\n[[level]]\nlevel = 3\n") + c.layout + "\n", "fixture.toml");
    // The whole list is compared here, not just the start of the first message, so a second fault
    // following from the same mistake fails the case as well.
    EXPECT_EQ(loaded.faults, std::vector<std::string>{std::string("fixture.toml, ") + c.fault}) << c.layout;
  }
}

TEST(LoadChapter, AMissingFileIsAFaultNotACrash) {
  // The first argument is the path to open, the second the name used in messages: the fault below
  // shows the second.
  const Loaded loaded = loadChapter("/nonexistent/chapter9.toml", "content/chapter9.toml");
  EXPECT_FALSE(loaded.chapter);
  EXPECT_EQ(loaded.faults, std::vector<std::string>{"content/chapter9.toml: cannot be opened"});
}

}  // namespace
}  // namespace qv::content
