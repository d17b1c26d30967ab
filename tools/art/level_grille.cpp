// Level 1_22: the operator's typed report and the reading card that lies on
// it. The report is typed close on a fixed grid, each line run out to the
// margin; the card's nine holes are punched over the answer's letters where
// the card catches, found in the report's own text, so that the two cannot
// disagree.
//
// The background is 384 x 658 points and the 320 x 480 canvas shows its
// middle: the canvas point (x, y) lies at (x + 32, y + 89) here.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};

// The card, and its top left corner where it catches, as the level lays them out.
struct Card {
  double width, height;
  Point corner;
};
Card card() {
  const qv::content::Level& level = art::content::level(1, 22);
  const qv::content::Layout::Grille& grille = art::content::needed(level.layout.grille, level, "layout.grille");
  const Point snap{kMiddle.x + grille.snap.x, kMiddle.y + grille.snap.y};
  return {grille.size.x, grille.size.y, {snap.x - grille.size.x / 2, snap.y - grille.size.y / 2}};
}
// The card's printed heading takes its top strip; no hole is punched there.
constexpr double kCardHeading = 17, kCardMargin = 9;

// The typewriter's grid: ten-point type, six points a letter, 12.5 a line.
constexpr double kTypeSize = 10, kPitch = 6, kLead = 12.5;
// The rows end above the answer bar of the squarest screens (y 527 here).
constexpr double kTypeLeft = 60, kFirstBaseline = 150;
constexpr int kColumns = 44, kRows = 30;
// Rows typed below the page's last, which run on under the station ledger.
constexpr int kRunOn = 3;
// A hole is a little larger than a letter, centred on it.
constexpr double kHoleWidth = 6.4, kHoleHeight = 10.6, kHoleRise = 3.6;

constexpr Rgb kInk{34, 30, 36};
constexpr Rgb kPaper{234, 226, 206};
constexpr Rgb kPencil{74, 74, 82};
constexpr Rgb kWoodDark{22, 12, 7}, kWoodLight{66, 39, 22};

// The report as she typed it. Its wording is hers; nothing in it is a clue
// but the letters the card lets through.
constexpr std::string_view kReport =
    "Wind calm from dusk, barometer steady at 1021, and the flags hung straight on their poles "
    "until the small hours. At ten past one the vane on the mast came round against the calm and "
    "settled on a bearing of forty degrees. I logged it, then climbed to the housing and found the "
    "bearings dry and free, the spindle cold, no ice on the cups. At twenty to three it moved "
    "again, faintly, twice, and each time it came back to forty as though a hand had set it there. "
    "No draught in the stairwell, no frost on the rail, nothing on the wind tape but the flat line "
    "of a still night. I went out on the gallery with the lamp off. The valley was black to the "
    "floor of it, and the tarn they call the Mirror lay so still that the stars stood in it as "
    "sharp as the ones above the ridge: I could count the same seven over the chapel twice, once "
    "in the sky and once in the water, and could not tell the two apart. At four the receiver took "
    "the carrier again on channel two, "
    "steady for a minute, then gone. I have written the times in the ledger and the bearings on "
    "the card. The generator ran all night on the second tank, which is now below half, and the "
    "stores want paraffin, candles and a new wick for the long lamp. The track to the valley is "
    "clear as far as the gate. Whoever keeps the desk next, keep the log going in the same hand, "
    "and write down what the vane does even when it does nothing, for the nights on which nothing "
    "happens are the ones that tell us what the others were. I walk the round again at five and "
    "read the mast before I sleep. The kettle is on the hook by the door.";

// The report set line by line on the grid as a careful typist fills a page:
// single spaces, and a long word broken with a hyphen where it meets the
// margin, so that every line runs to within a column or two of it. The page
// holds its first kRows lines and `extra` more that run on under the ledger at
// its foot.
std::vector<std::string> typedLines(int extra = 0) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < kReport.size();) {
    std::size_t end = kReport.find(' ', at);
    if (end == std::string_view::npos) end = kReport.size();
    words.emplace_back(kReport.substr(at, end - at));
    at = end + 1;
  }
  constexpr std::size_t kPart = 3;  // letters a broken word keeps on either side of its hyphen
  std::vector<std::string> lines;
  std::size_t next = 0;
  while (next < words.size() && static_cast<int>(lines.size()) < kRows + extra) {
    std::vector<std::string> line{words[next++]};
    std::size_t length = line.front().size();
    while (next < words.size() && length + 1 + words[next].size() <= kColumns) {
      length += 1 + words[next].size();
      line.push_back(words[next++]);
    }
    // Room for a space, a part of the next word and its hyphen: break the word there.
    if (next < words.size()) {
      const std::string& word = words[next];
      const std::size_t room = kColumns - length;
      const bool letters =
          std::ranges::all_of(word, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
      if (letters && room >= kPart + 2 && word.size() >= room - 2 + kPart) {
        const std::size_t head = room - 2;
        line.push_back(word.substr(0, head) + "-");
        words[next] = word.substr(head);
      }
    }
    std::string out = line.front();
    for (std::size_t g = 1; g < line.size(); ++g) out += " " + line[g];
    lines.push_back(out);
  }
  if (next >= words.size()) throw std::runtime_error("level 22's report is too short to fill its page");
  return lines;
}

double columnCentre(int column) { return kTypeLeft + kPitch * (column + 0.5); }
double baseline(int row) { return kFirstBaseline + kLead * row; }

struct Cell {
  int row, column;
};

// The holes: for each letter of the answer in turn, a cell under the caught
// card that holds it, in reading order after the last: further along its
// row, clear of it, or on a row below. The wanted column swings from side to
// side, so the holes lie scattered over the card rather than down one edge.
std::vector<Cell> punch(const std::vector<std::string>& lines, std::string_view answer) {
  const auto [kCardWidth, kCardHeight, kCardCorner] = card();
  const double left = kCardCorner.x + kCardMargin + kHoleWidth / 2;
  const double right = kCardCorner.x + kCardWidth - kCardMargin - kHoleWidth / 2;
  const double top = kCardCorner.y + kCardHeading + kHoleHeight / 2;
  const double bottom = kCardCorner.y + kCardHeight - kCardMargin - kHoleHeight / 2;
  auto under = [&](Cell c) {
    double x = columnCentre(c.column), y = baseline(c.row) - kHoleRise;
    return x >= left && x <= right && y >= top && y <= bottom;
  };
  constexpr int kApart = 3;  // columns from one hole to the next along a row
  std::vector<Cell> holes;
  // Depth-first, the nearest column to the wanted one first in each row.
  auto search = [&](auto& self, std::size_t i, Cell after) -> bool {
    if (i == answer.size()) return true;
    const double wanted = i % 2 ? right - 14 : left + 14;
    for (int row = after.row; row < static_cast<int>(lines.size()); ++row) {
      std::vector<int> columns;
      for (int c = row == after.row ? after.column + kApart : 0; c < static_cast<int>(lines[row].size()); ++c)
        if (lines[row][c] == answer[i] && under({row, c})) columns.push_back(c);
      std::ranges::sort(columns, {}, [&](int c) { return std::abs(columnCentre(c) - wanted); });
      for (int c : columns) {
        holes.push_back({row, c});
        if (self(self, i + 1, Cell{row, c})) return true;
        holes.pop_back();
      }
    }
    return false;
  };
  if (!search(search, 0, Cell{0, -kApart}))
    throw std::runtime_error("level 22's report has no letters for the card's holes to show the answer");
  return holes;
}

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string answer() {
  const qv::content::Level& level = art::content::level(1, 22);
  return lowered(art::content::needed(level.answer, level, "answer"));
}

// One typed line, each letter in its own cell of the grid.
Element typedLine(const std::string& line, double y) {
  Element out("text");
  out.set("y", y).set("font-family", faces::courier.family).set("font-size", kTypeSize).set("text-anchor", "middle");
  for (int c = 0; c < static_cast<int>(line.size()); ++c)
    if (line[c] != ' ') out.add(Element("tspan").set("x", columnCentre(c)).text(line.substr(c, 1)));
  return out;
}

// The ledger's cloth: a fine weave of lighter threads over its dark green.
Filter clothFilter() {
  return {.steps = {noise("1.6 0.3", 2, 225), colourMatrix("0 0 0 0 0.42  0 0 0 0 0.5  0 0 0 0 0.4  0.9 0 0 0 -0.3")},
          .region = Region{0, 0, 1, 1}};
}

art::Recipe reportPage() {
  const auto [kCardWidth, kCardHeight, kCardCorner] = card();
  const std::vector<std::string> lines = typedLines(kRunOn);
  punch(typedLines(), answer());  // the page is made only if the card can be punched on it

  Picture page = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref wood = page.add("wood", woodFilter(kWoodDark, kWoodLight, 22));
  const Ref paper = page.add("paper", paperFilter(221));
  const Ref ink = page.add("ink", inkFilter(222));
  const Ref shadow = page.add("shadow", softBlur(5, 0.2));
  const Ref lamp = page.add(
      "lamp", RadialGradient{.centre = {0.35, 0.3}, .radius = 0.8, .stops = {{0, "#ffd9a0", 0.14}, {1, "#ffd9a0", 0}}});
  const double deskTop = page.top(), deskHeight = page.height();
  Element body =
      group(rect(0, deskTop, kWidth, deskHeight).filter(wood), rect(0, deskTop, kWidth, deskHeight).fill(lamp));
  // The sheet, a little askew under the typing, as it came off the roller.
  const double left = 42, top = 62, w = 300, h = kHeight + kScreenBleed - top;
  body.add(rect(left + 3, top + 7, w, h).fill("#000").opacity(0.6).filter(shadow));
  body.add(rect(left, top, w, h).fill(kPaper).filter(paper));

  // The heading stands clear of the squarest screens' top edge (y 89 here).
  Element type = group(text("VEYLE RIDGE STATION", {kMiddle.x, 106}, faces::courier, 11, "middle", 2.2),
                       text("night desk  -  report of the night", {kMiddle.x, 121}, faces::courier, 9, "middle", 0.6),
                       rect(kTypeLeft, 129, kColumns * kPitch, 0.6));
  // A typewriter's strokes are not all alike: a few lines sit a shade lighter.
  for (int row = 0; row < static_cast<int>(lines.size()); ++row)
    type.add(group(typedLine(lines[row], baseline(row))).opacity(row % 7 == 3 ? 0.86 : row % 5 == 1 ? 0.93 : 1.0));
  body.add(type.filter(ink).fill(kInk));

  // Her pencil marks at the four corners of the place where the card belongs.
  Element marks = group();
  const double gap = 0, arm = 9;  // on the corners themselves: the card, set in place, hides them
  for (int cx : {0, 1})
    for (int cy : {0, 1}) {
      double x = kCardCorner.x + cx * kCardWidth + (cx ? gap : -gap);
      double y = kCardCorner.y + cy * kCardHeight + (cy ? gap : -gap);
      double sx = cx ? -1 : 1, sy = cy ? -1 : 1;
      marks.add(path(Path().move({x + sx * arm, y}).h(x).v(y + sy * arm)));
    }
  body.add(marks.fill("none").stroke(kPencil, 0.9).cap("round").opacity(0.75));

  // The station ledger lies across the foot of the sheet, a little askew, so the
  // report runs on under its cloth cover: a shadow on the paper, the board's
  // worn edge, and the red ribbon of the day's page. Its edge falls in the gap
  // between the page's last row and the first that runs on, so that no line
  // shows cut through.
  const Point ledger{kMiddle.x, baseline(kRows - 1) + 4};
  const double cover = kHeight + kScreenBleed - ledger.y + 40;
  const Ref cloth = page.add("cloth", clothFilter());
  const Ref rim = page.add(
      "rim",
      LinearGradient{.to = {0, 1}, .stops = {{0, Rgb{118, 124, 104}}, {0.35, Rgb{70, 78, 64}}, {1, Rgb{40, 46, 38}}}});
  const Ref drop = page.add("ledgerShadow", softBlur(4, 0.3));
  body.add(group(rect(-30, ledger.y - 3, kWidth + 60, 14).fill("#000").opacity(0.5).filter(drop),
                 rect(-30, ledger.y, kWidth + 60, cover).fill(Rgb{46, 57, 48}),
                 rect(-30, ledger.y, kWidth + 60, cover).filter(cloth).opacity(0.35),
                 rect(-30, ledger.y, kWidth + 60, 3).fill(rim),
                 rect(-30, ledger.y + 3, kWidth + 60, 0.8).fill("#000").opacity(0.25),
                 path(Path()
                          .move({259, ledger.y + 2})
                          .line({257, ledger.y - 21})
                          .line({262, ledger.y - 16})
                          .line({266.5, ledger.y - 22.5})
                          .line({269, ledger.y + 2})
                          .close())
                     .fill(Rgb{150, 34, 30}),
                 rect(-30, ledger.y + 3.8, kWidth + 60, 1.4).fill(Rgb{96, 104, 86}).opacity(0.35),
                 // The cover's blind-tooled border and its gilt rules, and the paper label
                 // the station wrote the book's name on, which the tallest screens show.
                 rect(18, ledger.y + 14, kWidth - 36, cover).fill("none").stroke(Rgb{28, 36, 30}, 1.2).opacity(0.8),
                 line({18, ledger.y + 20}, {kWidth - 18, ledger.y + 20}).stroke(Rgb{176, 146, 86}, 0.8).opacity(0.8),
                 line({18, ledger.y + 23}, {kWidth - 18, ledger.y + 23}).stroke(Rgb{176, 146, 86}, 0.5).opacity(0.6),
                 rect(ledger.x - 70, ledger.y + 52, 140, 46).rx(2).fill(Rgb{0, 0, 0}).opacity(0.35).filter(drop),
                 rect(ledger.x - 70, ledger.y + 50, 140, 46).rx(2).fill(Rgb{214, 200, 168}),
                 rect(ledger.x - 66, ledger.y + 54, 132, 38).rx(1.5).fill("none").stroke(Rgb{120, 96, 60}, 0.6),
                 text("NIGHT LEDGER", {ledger.x, ledger.y + 70}, faces::garamond, 11, "middle", 2.2).fill(kInk),
                 text("Veyle Ridge \u00b7 book IV", {ledger.x, ledger.y + 85}, faces::garamond, 9, "middle", 0.6)
                     .fill(kInk)
                     .opacity(0.8))
               .transform(rotate(-0.3, ledger)));

  const Ref grain = page.add("grain", grainFilter(0.021, 223));
  const Ref vignetted = page.add("vignette", vignette({0, 0, 0}, 0.55));
  page.draw(body.filter(grain));
  page.draw(rect(0, page.top(), kWidth, page.height()).fill(vignetted));
  return art::picture("images/1_22/bg.png", page);
}

// The reading card: stiff buff board with a printed heading and nine small
// windows cut through it.
art::Recipe readingCard() {
  const auto [kCardWidth, kCardHeight, kCardCorner] = card();
  const std::vector<Cell> holes = punch(typedLines(), answer());
  const Rgb board{212, 188, 140};  // buff board
  Mask windows{.region = {0, 0, kCardWidth, kCardHeight},
               .content = {rect(0, 0, kCardWidth, kCardHeight).fill("#fff")}};
  for (Cell c : holes) {
    double x = columnCentre(c.column) - kCardCorner.x, y = baseline(c.row) - kHoleRise - kCardCorner.y;
    windows.content.push_back(
        rect(x - kHoleWidth / 2, y - kHoleHeight / 2, kHoleWidth, kHoleHeight).rx(0.4).fill("#000"));
  }
  Picture card(kCardWidth, kCardHeight);
  const Ref cut = card.add("holes", windows);
  const Ref fibre = card.add("board", paperFilter(224));
  const Ref lift = card.add("lift", softBlur(1.6, 0.1));
  // The board stands a little inside the picture, whose edge holds its shadow on the page.
  Element face =
      group(rect(2.5, 3.5, kCardWidth - 4, kCardHeight - 4.5).rx(3).fill("#000").opacity(0.5).filter(lift),
            rect(1, 1, kCardWidth - 4, kCardHeight - 4.5).rx(3).fill(board).filter(fibre),
            rect(4, 4, kCardWidth - 10, kCardHeight - 10.5).rx(2).fill("none").stroke(mix(board, kInk, 0.55), 0.6),
            text("VEYLE RIDGE  ·  READING CARD", {kCardWidth / 2 - 1, 12.5}, faces::garamond, 7, "middle", 0.9)
                .fill(mix(board, kInk, 0.75)));
  // Each window is cut clean through the board, square and sharp: a fine dark
  // line where the knife went round it, and the board's thickness as a thin
  // shadow along the window's top and left, the sides away from the lamp's fall.
  Element cutEdges = group(), shade = group();
  for (Cell c : holes) {
    const double x = columnCentre(c.column) - kCardCorner.x - kHoleWidth / 2;
    const double y = baseline(c.row) - kHoleRise - kCardCorner.y - kHoleHeight / 2;
    cutEdges.add(rect(x - 0.35, y - 0.35, kHoleWidth + 0.7, kHoleHeight + 0.7).rx(0.4));
    shade.add(path(
        Path().move({x, y + kHoleHeight}).v(y).h(x + kHoleWidth).v(y + 0.9).h(x + 0.9).v(y + kHoleHeight).close()));
  }
  face.add(cutEdges.fill("none").stroke(mix(board, kInk, 0.7), 0.6));
  card.draw(face.mask(cut));
  card.draw(shade.fill(Rgb{30, 20, 12}).opacity(0.45));
  return art::picture("images/1_22/grille.png", card);
}

}  // namespace

std::vector<art::Recipe> levelPicturesGrille() { return {reportPage(), readingCard()}; }
