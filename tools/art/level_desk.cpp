// Four of chapter 1's desk pictures: the brass card of the north vane, a page
// of the night ledger, a postcard in the operator's folded alphabet, and the
// card cipher disc with its index card. Each clue is computed from the level's
// answer and clue data in the content file, so the picture cannot disagree
// with the game.
//
// The pictures are 384 x 658 points and their desk runs on over the screen's
// bleed above and below; the clue keeps to the central 300 x 400
// (x 42 to 342, y 129 to 529), clear of the answer bar at the bottom.
#include <array>
#include <cmath>
#include <random>
#include <regex>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
constexpr int kChapter = 1;

constexpr Rgb kInk{34, 27, 22};
constexpr Rgb kPencil{62, 64, 72};
constexpr Rgb kBrassDark{104, 78, 40};
constexpr Rgb kBrassLight{214, 182, 116};
constexpr Rgb kEngraved{58, 40, 18};

// The desk the paper lies on, lit from the lamp at the top left: wood, the
// lamp's warm pool, a shadow for `item`, the item itself, then vignette and grain.
void onTheDesk(Picture& picture, int seed, const Element& shadow, const Element& item) {
  const Ref wood = picture.add("wood", woodFilter({30, 17, 11}, {86, 52, 32}, seed));
  const Ref grain = picture.add("grain", grainFilter(0.063, seed + 1));
  const Ref edge = picture.add("edge", vignette({4, 2, 1}, 0.85));
  const Ref lamp = picture.add(
      "lamp", RadialGradient{
                  .centre = {0.3, 0.22},
                  .radius = 0.8,
                  .stops = {{0, "rgb(255,196,120)", 0.32}, {0.6, "rgb(255,170,90)", 0.06}, {1, "rgb(255,170,90)", 0}}});
  const Ref soft = picture.add("shadow", softBlur(7, 0.3));
  // The desk runs on over the bleed; the item keeps its place.
  const double top = picture.top(), height = picture.height();
  picture.draw(group(rect(0, top, kWidth, height).filter(wood).fill("#000"), rect(0, top, kWidth, height).fill(lamp),
                     group(shadow).filter(soft).fill("rgb(6,3,2)").opacity(0.75).transform(translate(5, 9)), item,
                     rect(0, top, kWidth, height).fill(edge))
                   .filter(grain));
}

// A light that falls across a flat item from the lamp: lighter at its top left.
LinearGradient sheen(double strength) {
  return {.to = {1, 1}, .stops = {{0, "#fff", strength}, {0.55, "#fff", 0}, {1, "#000", strength * 1.2}}};
}

// Brass rubbed smooth along its length: fine streaks across the plate over an
// even warm tone, far quieter than the wood's grain.
Filter brushedBrass(int seed) { return twoTone({158, 126, 74}, {206, 176, 116}, "0.003 0.7", 3, seed); }

// The shine of a brass cap or eyelet, lit from the top left.
RadialGradient capShine() {
  return {.centre = {0.35, 0.3}, .radius = 0.8, .stops = {{0, "rgb(250,232,190)"}, {1, kBrassDark}}};
}

// Letters cut into brass: the cut in shadow, its lower edge catching the lamp.
Element engrave(std::string_view word, Point at, Face face, double size, double tracking) {
  return group(text(word, {at.x + 0.6, at.y + 0.7}, face, size, "middle", tracking).fill(kBrassLight).opacity(0.7),
               text(word, at, face, size, "middle", tracking).fill(kEngraved));
}

// ---- 1_7: the brass card of the north vane, one quarter's name scratched off.

struct Quarter {
  const char* name;
  double degrees;
};
constexpr std::array<Quarter, 4> kQuarters{{{"NORTH", 0}, {"EAST", 90}, {"SOUTH", 180}, {"WEST", 270}}};

// Gouges across the place where a name was: bright metal in a dark furrow.
Element scratches(Point centre, double width, double height, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> across(-width / 2, width / 2), down(-height / 2, height / 2), length(7, 22),
      lean(-38, -8), wander(-60, 60);
  Element marks = group();
  for (int i = 0; i < 46; ++i) {
    Point mid{centre.x + across(rng), centre.y + down(rng)};
    double angle = radians(i % 5 == 0 ? wander(rng) : lean(rng)), half = length(rng) / 2;
    Point a{mid.x - half * std::cos(angle), mid.y - half * std::sin(angle)};
    Point b{mid.x + half * std::cos(angle), mid.y + half * std::sin(angle)};
    const Path gouge = Path().move(a).line(b);
    marks.add(path(gouge).stroke(kEngraved, 1.3).opacity(0.55),
              path(gouge).transform(translate(0.5, 0.6)).stroke("rgb(246,226,178)", 0.7).opacity(0.8));
  }
  return marks.cap("round").fill("none");
}

art::Recipe vaneCard() {
  const qv::content::Level& level = art::content::level(kChapter, 7);
  std::string missing = art::content::answerLetters(level);
  auto gone = std::find_if(kQuarters.begin(), kQuarters.end(), [&](const Quarter& q) { return q.name == missing; });
  if (gone == kQuarters.end())
    throw std::runtime_error("level 7's answer \"" + missing + "\" is not one of the four quarters");

  constexpr double left = 50, top = 148, right = 334, bottom = 486;
  constexpr Point hub{192, 322};
  constexpr double ring = 114;
  // The pivot's ring, and how far out EAST and WEST stand: clear of that ring and
  // of the dial's ticks.
  constexpr double pivotRing = 36, kSideNames = 70;

  Picture desk = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref brass = desk.add("brass", brushedBrass(31));
  const Ref lit = desk.add("lit", sheen(0.3));
  const Ref cap = desk.add("cap", capShine());

  Path dial;
  for (int d = 0; d < 360; d += 5) {
    double inner = d % 30 == 0 ? ring - 11 : d % 10 == 0 ? ring - 8 : ring - 5;
    dial.move(polar(hub, inner, d)).line(polar(hub, ring, d));
  }
  Element names = group();
  for (const Quarter& q : kQuarters) {
    if (&q == &*gone) continue;
    Point at = polar(hub, q.degrees == 0 || q.degrees == 180 ? 74 : kSideNames, q.degrees);
    names.add(engrave(q.name, {at.x, at.y + 6}, faces::garamond, 17, 2.5));
  }
  Point scar = polar(hub, gone->degrees == 0 || gone->degrees == 180 ? 74 : kSideNames, gone->degrees);

  // The needle: blued steel, an arrowhead towards the heading and a round
  // counterweight behind the pivot, so it cannot be read the other way.
  Element needle = group(group(path(Path()
                                        .move({hub.x - 2.2, hub.y})
                                        .line({hub.x - 1.4, hub.y - 40})
                                        .h(hub.x - 7)
                                        .line({hub.x, hub.y - 56})
                                        .line({hub.x + 7, hub.y - 40})
                                        .h(hub.x + 1.4)
                                        .line({hub.x + 2.2, hub.y})
                                        .v(hub.y + 16)
                                        .h(hub.x - 2.2)
                                        .close())
                                   .fill("rgb(24,44,58)"),
                               path(Path()
                                        .move({hub.x, hub.y - 56})
                                        .line({hub.x + 7, hub.y - 40})
                                        .h(hub.x + 1.4)
                                        .line({hub.x + 2.2, hub.y})
                                        .h(hub.x)
                                        .close())
                                   .fill("rgb(74,112,134)")
                                   .opacity(0.8),
                               circle({hub.x, hub.y + 20}, 5).fill("rgb(24,44,58)"))
                             .transform(rotate(gone->degrees, hub)),
                         circle(hub, 7).fill(cap).stroke(kBrassDark, 0.8));

  auto screw = [&](Point at, double turn) {
    return group(circle(at, 5.5).fill(cap).stroke(kBrassDark, 0.8),
                 path(Path().move({at.x - 4, at.y}).h(at.x + 4)).transform(rotate(turn, at)).stroke(kEngraved, 1.2));
  };
  Element plate =
      group(rect(left, top, right - left, bottom - top).rx(9).fill("#000").filter(brass),
            rect(left, top, right - left, bottom - top).rx(9).fill(lit),
            rect(left + 0.8, top + 0.8, right - left - 1.6, bottom - top - 1.6)
                .rx(8.4)
                .fill("none")
                .stroke("rgb(240,214,160)", 1.2)
                .opacity(0.6),
            rect(left + 12, top + 12, right - left - 24, bottom - top - 24).rx(4).fill("none").stroke(kEngraved, 0.9),
            screw({left + 22, top + 22}, 30), screw({right - 22, top + 22}, -65), screw({left + 22, bottom - 22}, 80),
            screw({right - 22, bottom - 22}, 10), engrave("VEYLE RIDGE", {hub.x, top + 30}, faces::garamond, 12, 3.5),
            engrave("CARD OF THE NORTH VANE", {hub.x, bottom - 24}, faces::garamond, 9.5, 2.2),
            group(circle(hub, ring).strokeWidth(1.3), circle(hub, ring + 5).strokeWidth(0.6),
                  circle(hub, pivotRing).strokeWidth(0.6), path(dial).strokeWidth(0.9))
                .fill("none")
                .stroke(kEngraved),
            names, scratches(scar, gone->degrees == 0 || gone->degrees == 180 ? 62 : 50, 18, 7), needle);

  onTheDesk(desk, 7, rect(left, top, right - left, bottom - top).rx(9), plate);
  art::Recipe recipe = art::picture("images/1_7/bg.jpg", desk, art::Format::Jpeg);
  recipe.key += cat("\nclue: ", missing, " scratched at ", gone->degrees);
  return recipe;
}

// ---- 1_14: a ledger page of seven nights, dated and read in Roman numerals.

std::string roman(int value) {
  static constexpr std::pair<int, const char*> kSteps[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string out;
  for (auto [step, numeral] : kSteps)
    for (; value >= step; value -= step) out += numeral;
  return out;
}

struct Night {
  int day, month, bearing;
  const char* remark;  // the operator's pencil, nothing the puzzle needs
};

// The week around the night the title names; the vane read something else on
// every other night.
std::vector<Night> week(const qv::content::Level& level) {
  const std::string& title = art::content::needed(level.title, level, "title");
  std::smatch date;
  if (!std::regex_search(title, date, std::regex(R"((\d{1,2})\.(\d{1,2}))")))
    throw std::runtime_error("level 14's title \"" + title + "\" names no day.month");
  int day = std::stoi(date[1]), month = std::stoi(date[2]);
  int bearing = -1;
  for (const std::string& form : level.forms)
    if (std::regex_match(form, std::regex(R"(\d{1,3})"))) bearing = std::stoi(form);
  if (bearing < 1 || bearing > 359 || day < 4 || day > 27 || month < 1 || month > 12)
    throw std::runtime_error("level 14 needs a bearing of 1 to 359 in its forms and a date in its title");

  static constexpr std::array<int, 7> kOthers{215, 310, 95, 0, 160, 275, 70};
  static constexpr std::array<const char*, 7> kRemarks{
      "calm", "still, frost", "held all night", "calm", "swung, then held", "calm", "fog, then clear"};
  std::vector<Night> nights;
  for (int i = 0; i < 7; ++i) {
    int other = kOthers[i] == bearing ? kOthers[i] + 5 : kOthers[i];
    nights.push_back({day - 3 + i, month, i == 3 ? bearing : other, kRemarks[i]});
  }
  return nights;
}

art::Recipe ledger() {
  std::vector<Night> nights = week(art::content::level(kChapter, 14));
  // The page's foot, turned, stays 9 points above the squarest screens' answer
  // bar (y 527 here); the last rule keeps a margin of paper below it.
  constexpr double left = 44, top = 120, right = 338, bottom = 514;
  constexpr double firstRow = 238, rowHeight = 38, dateColumn = 100, bearingColumn = 190;
  constexpr Rgb kRule{118, 140, 160}, kMargin{186, 70, 52};

  Path rules;
  for (int i = 0; i <= 7; ++i) rules.move({left + 14, firstRow + i * rowHeight}).h(right - 14);
  Element rows = group();
  std::string clue;
  for (std::size_t i = 0; i < nights.size(); ++i) {
    const Night& n = nights[i];
    double baseline = firstRow + (i + 1) * rowHeight - 12;
    std::string date = roman(n.day) + "\u00b7" + roman(n.month);
    clue += date + " " + roman(n.bearing) + "; ";
    rows.add(text(date, {dateColumn, baseline}, faces::courier, 15).fill(kInk),
             text(roman(n.bearing), {bearingColumn, baseline}, faces::courier, 15).fill(kInk),
             text(n.remark, {234, baseline + 1}, faces::script, 14, "start").fill(kPencil).opacity(0.85));
  }
  Picture desk = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref paper = desk.add("paper", paperFilter(14));
  const Ref ink = desk.add("ink", inkFilter(15));
  const Ref lit = desk.add("lit", sheen(0.12));
  // The page lies turned on the desk, and what is printed on it turns with it;
  // the sheet under it lies turned the other way.
  const Transform askew = rotate(-1.6, {192, 330}), under = rotate(1.8, {192, 330});
  Element page =
      group(rect(left + 2, top - 4, right - left, bottom - top).transform(under).fill("rgb(206,194,168)").filter(paper),
            rect(left + 2, top - 4, right - left, bottom - top).transform(under).fill(lit),
            group(rect(left, top, right - left, bottom - top).fill("rgb(234,222,194)").filter(paper),
                  rect(left, top, right - left, bottom - top).fill(lit),
                  text("NIGHT LEDGER", {192, top + 42}, faces::garamond, 20, "middle", 4).fill(kInk),
                  text("the vane, as read at the night desk", {192, top + 62}, faces::garamond, 11.5, "middle", 0.6)
                      .fill(kInk)
                      .opacity(0.8),
                  path(Path().move({left + 60, top + 76}).h(right - 60)).stroke(kInk, 0.6).opacity(0.6),
                  text("NIGHT", {dateColumn, firstRow - 10}, faces::garamond, 10.5, "middle", 2).fill(kInk),
                  text("VANE", {bearingColumn, firstRow - 10}, faces::garamond, 10.5, "middle", 2).fill(kInk),
                  text("REMARKS", {236, firstRow - 10}, faces::garamond, 10.5, "start", 2).fill(kInk),
                  path(rules).stroke(kRule, 0.7).opacity(0.8),
                  path(Path()
                           .move({146, firstRow - 26})
                           .v(firstRow + 7 * rowHeight)
                           .move({226, firstRow - 26})
                           .v(firstRow + 7 * rowHeight))
                      .stroke(kMargin, 0.8)
                      .opacity(0.7),
                  rows.filter(ink))
                .transform(askew));
  onTheDesk(desk, 14,
            group(rect(left + 2, top - 4, right - left, bottom - top).transform(under),
                  rect(left, top, right - left, bottom - top).transform(askew)),
            page);
  art::Recipe recipe = art::picture("images/1_14/bg.jpg", desk, art::Format::Jpeg);
  recipe.key += "\nclue: " + clue;
  return recipe;
}

// ---- 1_15: a postcard written in the folded alphabet, A for Z and Z for A.

std::string folded(std::string word) {
  for (char& c : word) c = static_cast<char>('Z' - (c - 'A'));
  return word;
}

art::Recipe postcard() {
  std::string message = folded(art::content::answerLetters(art::content::level(kChapter, 15)));
  // The card stands 10 points inside the narrowest screens' edges (x 32 and 352 here).
  constexpr double left = 42, top = 214, right = 342, bottom = 430;
  constexpr double divider = 212;
  constexpr Rgb kCard{232, 224, 204};

  Picture desk = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref paper = desk.add("paper", paperFilter(22));
  const Ref ink = desk.add("ink", inkFilter(23));
  const Ref lit = desk.add("lit", sheen(0.14));
  const Ref pencilBody = desk.add(
      "pencilBody",
      LinearGradient{.to = {0, 1}, .stops = {{0, "rgb(60,72,64)"}, {0.45, "rgb(32,44,38)"}, {1, "rgb(14,20,18)"}}});
  const Rgb written{40, 52, 84};

  Element address = group();
  const char* lines[] = {"the night desk", "Veyle Ridge station", "by the valley post"};
  for (int i = 0; i < 3; ++i) {
    double y = 352 + i * 22;
    address.add(path(Path().move({divider + 14, y + 4}).h(right - 14)).stroke(kInk, 0.5).opacity(0.45),
                text(lines[i], {divider + 18, y}, faces::script, 13, "start").fill(written));
  }
  // The stamp: a steel-blue engraving of the ridge, its edge perforated, as far
  // inside the card's right edge as below its top.
  constexpr double sx = 286, sy = 232, sw = 42, sh = 50;
  Element perforation = group();
  for (double x = sx; x <= sx + sw + 0.1; x += 4.2) perforation.add(circle({x, sy}, 1.3), circle({x, sy + sh}, 1.3));
  for (double y = sy; y <= sy + sh + 0.1; y += 4.2) perforation.add(circle({sx, y}, 1.3), circle({sx + sw, y}, 1.3));
  Element stamp = group(
      rect(sx, sy, sw, sh).fill("rgb(240,236,226)"), perforation.fill(kCard),
      rect(sx + 4, sy + 4, sw - 8, sh - 8).fill(mix(palette::steel, palette::mist, 0.25)),
      path(Path()
               .move({sx + 4, sy + 34})
               .line({sx + 12, sy + 24})
               .line({sx + 17, sy + 28})
               .line({sx + 24, sy + 15})
               .line({sx + 31, sy + 26})
               .line({sx + 38, sy + 21})
               .v(sy + sh - 4)
               .h(sx + 4)
               .close())
          .fill(palette::night),
      path(Path().move({sx + 24, sy + 15}).v(sy + 9).move({sx + 21, sy + 10}).h(sx + 27)).stroke(palette::night, 0.8),
      text("VEYLE", {sx + sw / 2, sy + sh - 7}, faces::garamond, 6.5, "middle", 1).fill("rgb(226,232,236)"));
  // The postmark, struck half over the stamp.
  const Ref arc = desk.id("markarc");
  Element postmark =
      group(group(circle({282, 276}, 19), circle({282, 276}, 13),
                  path("M216 262q8 -4 16 0t16 0t16 0M216 270q8 -4 16 0t16 0t16 0M216 278q8 -4 16 0t16 0t16 0"))
                .opacity(0.6)
                .fill("none")
                .stroke("rgb(30,30,44)", 0.9),
            path("M266 276a16 16 0 0 1 32 0").id(arc).fill("none"),
            Element("text")
                .set("font-family", faces::garamond.family)
                .set("font-size", 6)
                .fill("rgb(30,30,44)")
                .opacity(0.65)
                .set("letter-spacing", 0.8)
                .add(Element("textPath")
                         .set("href", arc.href())
                         .set("startOffset", "50%")
                         .set("text-anchor", "middle")
                         .text("VALLEY POST")));

  Element card = group(rect(left, top, right - left, bottom - top).fill(kCard).filter(paper),
                       rect(left, top, right - left, bottom - top).fill(lit),
                       text("POST CARD", {192, top + 22}, faces::garamond, 11, "middle", 5).fill(kInk),
                       path(Path().move({divider, top + 44}).v(bottom - 20)).stroke(kInk, 0.6).opacity(0.6), stamp,
                       postmark, address,
                       group(text(message, {124, 326}, faces::script, 36, "middle", 3).fill(written),
                             text("\u2014 the night desk", {196, 384}, faces::script, 14, "end").fill(written))
                           .filter(ink));
  // A pencil laid across the desk above the card.
  Element pencil = group(rect(86, 164, 190, 11).fill(pencilBody), rect(70, 164, 16, 11).fill("rgb(150,140,120)"),
                         path("M276 164L302 169.5L276 175Z").fill("rgb(214,178,132)"),
                         path("M294 167.9L302 169.5L294 171.1Z").fill("rgb(40,40,44)"),
                         path("M86 168H276").stroke("rgb(255,236,200)", 0.7).opacity(0.5))
                       .transform(rotate(-14, {190, 170}));
  onTheDesk(desk, 15, group(rect(left, top, right - left, bottom - top), group(pencil).transform(translate(2, 4))),
            group(card, pencil));
  art::Recipe recipe = art::picture("images/1_15/bg.jpg", desk, art::Format::Jpeg);
  recipe.key += "\nclue: " + message;
  return recipe;
}

// ---- 1_16: the card cipher disc, turned by the level's shift, and its index card.

std::string shifted(std::string word, int shift) {
  for (char& c : word) c = static_cast<char>('A' + (c - 'A' + shift) % 26);
  return word;
}

// One ring of the alphabet about `centre`, letter i at i/26 of a turn past `turn` degrees.
Element alphabetRing(Point centre, double radius, double turn, double size, Rgb ink) {
  Element ring = group();
  for (int i = 0; i < 26; ++i) {
    double degrees = turn + i * 360.0 / 26;
    ring.add(text(std::string(1, char('A' + i)), {centre.x, centre.y - radius}, faces::garamond, size)
                 .transform(rotate(degrees, centre))
                 .fill(ink));
  }
  return ring;
}

Path spokes(Point centre, double inner, double outer, double turn) {
  Path d;
  for (int i = 0; i < 26; ++i) {
    double degrees = turn + (i + 0.5) * 360.0 / 26;
    d.move(polar(centre, inner, degrees)).line(polar(centre, outer, degrees));
  }
  return d;
}

art::Recipe cipherDisc() {
  const qv::content::Level& level = art::content::level(kChapter, 16);
  int shift = level.clue.shift.value_or(0);
  if (shift < 1 || shift > 25) throw std::runtime_error("level 16 needs a clue.shift of 1 to 25");
  std::string card = shifted(art::content::answerLetters(level), shift);

  constexpr Point hub{192, 286};
  constexpr double outer = 122, inner = 88;
  // Inner letter `shift` stands under outer A: the inner ring is turned back by `shift` steps.
  double innerTurn = -shift * 360.0 / 26;

  Picture desk = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref paper = desk.add("paper", paperFilter(41));
  const Ref paper2 = desk.add("paper2", paperFilter(42));
  const Ref ink = desk.add("ink", inkFilter(43));
  const Ref lit = desk.add("lit", sheen(0.14));
  const Ref soft = desk.add("soft", softBlur(2, 0.1));
  const Ref eyelet = desk.add("eyelet", capShine());

  Element disc =
      group(circle(hub, outer).fill("rgb(230,220,196)").filter(paper), circle(hub, outer).fill(lit),
            group(circle(hub, outer - 5).strokeWidth(0.6),
                  path(spokes(hub, inner + 2, outer - 5, 0)).strokeWidth(0.5).opacity(0.6))
                .fill("none")
                .stroke(kInk),
            alphabetRing(hub, outer - 26, 0, 19, kInk),
            // The inner disc lies on the outer one and throws a slight shadow on it.
            circle({hub.x + 1.5, hub.y + 2.5}, inner).fill("rgb(60,40,20)").opacity(0.3).filter(soft),
            circle(hub, inner).fill("rgb(172,186,190)").filter(paper2), circle(hub, inner).fill(lit),
            group(circle(hub, inner - 4).strokeWidth(0.6), circle(hub, 46).strokeWidth(0.6),
                  path(spokes(hub, 46, inner - 4, innerTurn)).strokeWidth(0.5).opacity(0.6))
                .fill("none")
                .stroke(palette::night),
            alphabetRing(hub, inner - 23, innerTurn, 15, palette::night),
            // A pencilled tick on both rings where outer A meets its inner letter.
            path(Path().move({hub.x, hub.y - outer + 1}).vBy(5).move({hub.x, hub.y - 44}).vBy(-5))
                .stroke(kPencil, 1.2)
                .opacity(0.8),
            text("VEYLE RIDGE", {hub.x, hub.y - 18}, faces::garamond, 8, "middle", 2).fill(palette::night).opacity(0.8),
            // Set in two lines, so that it stands inside the inner disc's ring.
            text("set by the", {hub.x, hub.y + 22}, faces::garamond, 8, "middle", 1).fill(palette::night).opacity(0.8),
            text("night desk", {hub.x, hub.y + 32}, faces::garamond, 8, "middle", 1).fill(palette::night).opacity(0.8),
            circle(hub, 6).fill(eyelet).stroke(kBrassDark, 0.8), circle(hub, 2.2).fill("rgb(50,36,20)"));

  constexpr double cl = 82, ct = 432, cw = 220, ch = 90;
  Path lines;
  for (int i = 1; i <= 3; ++i) lines.move({cl, ct + 24 + i * 18}).h(cl + cw);
  Element index =
      group(rect(cl, ct, cw, ch).fill("rgb(242,238,228)").filter(paper), rect(cl, ct, cw, ch).fill(lit),
            path(Path().move({cl, ct + 24}).h(cl + cw)).stroke("rgb(196,72,60)", 0.9),
            path(lines).stroke("rgb(130,160,186)", 0.6),
            group(text(card, {cl + cw / 2, ct + 64}, faces::courier, 28, "middle", 6).fill(kInk)).filter(ink));

  onTheDesk(desk, 16, group(circle(hub, outer), rect(cl, ct, cw, ch)), group(disc, index));
  art::Recipe recipe = art::picture("images/1_16/bg.jpg", desk, art::Format::Jpeg);
  recipe.key += cat("\nclue: shift ", shift, " card ", card);
  return recipe;
}

}  // namespace

std::vector<art::Recipe> levelPicturesDesk() {
  std::vector<art::Recipe> all;
  all.push_back(vaneCard());
  all.push_back(ledger());
  all.push_back(postcard());
  all.push_back(cipherDisc());
  return all;
}
