// Chapter 2's code-screen pictures and the sharpening earth: the receiver's
// tuning dial with its pencilled stops (2_13), a star plate ruled into
// numbered squares on the light box (2_14), the telescope's service sheet
// (2_15), and the night camera's viewing panel with its table of squares, the
// earth and its orbit ring (2_16 to 2_18). Every clue is computed from the
// level's entry in the content file.
//
// The full-screen pictures are 384 x 658 points; the clues keep to the
// central 300 x 440 (y 95 to 535), which every screen shows above the bar.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};
constexpr int kChapter = 2;

constexpr Rgb kEnamel{12, 13, 15};
constexpr Rgb kEnamelLight{38, 40, 44};
constexpr Rgb kBrassDark{104, 78, 40};
constexpr Rgb kBrassLight{214, 182, 116};
constexpr Rgb kPaintWhite{226, 220, 204};  // the filling of engraved marks on enamel
constexpr Rgb kWax{242, 214, 120};         // a wax pencil on glass
constexpr Rgb kInk{34, 27, 22};
constexpr Rgb kPencil{70, 70, 78};

// The instrument's body, black enamel lit from the lamp above and to the
// left, with a brass screw at each corner and fine grain over all of it.
void onTheEnamel(Picture& picture, int seed, const Element& face) {
  const Ref enamel = picture.add("enamel", twoTone(kEnamel, {22, 23, 26}, "0.9 0.9", 2, seed));
  const Ref lamp = picture.add(
      "lamp",
      RadialGradient{.centre = {0.3, 0.2},
                     .radius = 0.85,
                     .stops = {{0, "rgb(255,214,160)", 0.16}, {0.55, "rgb(255,190,120)", 0.04}, {1, "#000", 0.3}}});
  const Ref grain = picture.add("grain", grainFilter(0.042, seed + 1));
  const Ref edge = picture.add("edge", vignette({0, 0, 0}, 0.8));
  const Ref cap = picture.add(
      "cap", RadialGradient{.centre = {0.35, 0.3}, .radius = 0.8, .stops = {{0, "rgb(250,232,190)"}, {1, kBrassDark}}});
  auto screw = [&](Point at, double turn) {
    return group(
        circle(at, 6).fill(cap).stroke("rgb(40,30,16)", 0.8),
        path(Path().move({at.x - 4.5, at.y}).h(at.x + 4.5)).transform(rotate(turn, at)).stroke("rgb(58,40,18)", 1.3));
  };
  // The body runs on over the bleed, its rim and screws at its own edges. The
  // tallest phones show the body's top but not its sides, so its top screws
  // stand far enough in (x 48 here) to show whole there.
  const double top = picture.top(), height = picture.height(), bottom = top + height;
  constexpr double topScrewIn = 48;
  picture.draw(
      group(rect(0, top, kWidth, height).fill("#000").filter(enamel),
            rect(8, top + 8, kWidth - 16, height - 16).rx(14).fill("none").stroke(kEnamelLight, 1.2).opacity(0.7),
            screw({topScrewIn, top + 30}, 25), screw({kWidth - topScrewIn, top + 30}, -60),
            screw({30, bottom - 30}, 75), screw({kWidth - 30, bottom - 30}, 5), face,
            rect(0, top, kWidth, height).fill(lamp), rect(0, top, kWidth, height).fill(edge))
          .filter(grain));
}

// Letters cut into enamel and filled with white paint.
Element engraved(std::string_view words, Point at, Face face, double size, double tracking = 0,
                 std::string_view anchor = "middle") {
  return group(text(words, {at.x, at.y + 0.6}, face, size, anchor, tracking).fill("#000").opacity(0.8),
               text(words, at, face, size, anchor, tracking).fill(kPaintWhite));
}

// A brass ring about `centre`, from `inner` to `outer`, turned on a lathe.
Element bezel(Picture& picture, Point centre, double inner, double outer) {
  const Ref turned = picture.add(
      "turned", LinearGradient{.from = {0.2, 0},
                               .to = {0.8, 1},
                               .stops = {{0, kBrassLight}, {0.5, "rgb(150,116,62)"}, {1, "rgb(70,52,26)"}}});
  const double mid = (inner + outer) / 2;
  return group(circle(centre, mid).fill("none").stroke(turned, outer - inner),
               circle(centre, outer - 0.6).fill("none").stroke("rgb(250,232,190)", 0.9).opacity(0.5),
               circle(centre, inner + 0.5).fill("none").stroke("rgb(30,20,8)", 1.1).opacity(0.8));
}

// ---- 2_13: the receiver's tuning dial, its stops ticked in wax pencil.

art::Recipe tuningDial() {
  const qv::content::Level& level = art::content::level(kChapter, 13);
  const std::string word = art::content::answerLetters(level);

  constexpr Point hub{192, 316};
  constexpr double face = 130, letterRing = 106, tickInner = 91, tickOuter = 97, numberRing = 79;

  // Each letter's stops, by number: a letter stopped at twice carries both.
  std::map<char, std::vector<int>> stops;
  for (size_t i = 0; i < word.size(); ++i) stops[word[i]].push_back(static_cast<int>(i) + 1);

  Picture picture = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref glass =
      picture.add("glass", RadialGradient{.centre = {0.32, 0.25},
                                          .radius = 0.7,
                                          .stops = {{0, "#fff", 0.12}, {0.4, "#fff", 0.02}, {1, "#fff", 0}}});
  const Ref soft = picture.add("soft", softBlur(0.5, 0.2));
  const Ref cap = picture.add(
      "hubcap",
      RadialGradient{.centre = {0.35, 0.3}, .radius = 0.8, .stops = {{0, "rgb(250,232,190)"}, {1, kBrassDark}}});

  Path minor, major;
  for (int i = 0; i < 104; ++i) {
    const double d = i * 360.0 / 104;
    (i % 4 == 0 ? major : minor).move(polar(hub, i % 4 == 0 ? 117 : 120, d)).line(polar(hub, 124, d));
  }
  Element alphabet = group();
  for (int i = 0; i < 26; ++i) {
    const Point at = polar(hub, letterRing, i * 360.0 / 26);
    alphabet.add(engraved(std::string(1, static_cast<char>('A' + i)), {at.x, at.y + 4.2}, faces::garamond, 12.5));
  }
  Element band = group();
  for (int i = 0; i < 10; ++i) {
    const Point at = polar(hub, 54, i * 36.0);
    band.add(engraved(std::to_string(i * 10), {at.x, at.y + 3}, faces::mono, 7));
  }

  // The wax ticks on the glass: a short stroke outside the letter and its numbers beyond.
  Element wax = group();
  for (const auto& [letter, numbers] : stops) {
    const double d = (letter - 'A') * 360.0 / 26;
    const Point a = polar(hub, tickInner, d + 1.5), b = polar(hub, tickOuter, d - 1);
    wax.add(path(Path().move(a).line(b)).stroke(kWax, 2.2).cap("round"));
    // Two stops of one letter are two numbers, never one of two digits: they stand apart,
    // one to each side of the tick, clear of the needle resting on the last stop.
    for (size_t j = 0; j < numbers.size(); ++j) {
      const double spread = (static_cast<double>(j) - static_cast<double>(numbers.size() - 1) / 2) * 11;
      const Point at = polar(hub, numberRing, d + spread);
      wax.add(text(std::to_string(numbers[j]), {at.x, at.y + 4.5}, faces::script, 13).fill(kWax));
    }
  }
  wax.filter(soft);

  // The needle rests on the last stop.
  const double rest = (word.back() - 'A') * 360.0 / 26;
  Element needle = group(path(Path()
                                  .move({hub.x - 1.6, hub.y + 18})
                                  .line({hub.x - 0.7, hub.y - 112})
                                  .line({hub.x, hub.y - 118})
                                  .line({hub.x + 0.7, hub.y - 112})
                                  .line({hub.x + 1.6, hub.y + 18})
                                  .close())
                             .fill(palette::ember),
                         circle({hub.x, hub.y + 22}, 5).fill("rgb(150,40,10)"))
                       .transform(rotate(rest, hub));

  Element dial = group(
      circle(hub, face + 16).fill("#000").opacity(0.5).transform(translate(3, 6)), bezel(picture, hub, face, face + 14),
      circle(hub, face).fill("rgb(8,9,10)"),
      group(path(minor).strokeWidth(0.8), path(major).strokeWidth(1.4)).stroke(kPaintWhite).fill("none"),
      circle(hub, 124).fill("none").stroke(kPaintWhite, 0.7), circle(hub, 64).fill("none").stroke(kPaintWhite, 0.5),
      alphabet, band, engraved("VEYLE RIDGE", {hub.x, hub.y - 24}, faces::garamond, 9, 2.5),
      engraved("RECEIVER · BAND II", {hub.x, hub.y + 32}, faces::garamond, 8, 1.6), needle,
      circle(hub, 9).fill(cap).stroke(kBrassDark, 0.8), circle(hub, face).fill(glass), wax);

  Element plate = group(rect(112, 500, 160, 26).rx(3).fill("rgb(24,25,28)").stroke(kEnamelLight, 0.8),
                        engraved("TUNING", {192, 517}, faces::garamond, 11, 4));
  onTheEnamel(picture, 13, group(dial, plate));
  art::Recipe recipe = art::picture("images/2_13_18/13.png", picture);
  recipe.key += cat("\nclue: ", word);
  return recipe;
}

// ---- 2_14 and 2_16: a table of six by six squares, named by (row, column).

using Table = std::array<std::array<char, 6>, 6>;

// The title's pairs of digits 1 to 6, "(r,c)(r,c)...", as (row, column) from 0.
std::vector<std::pair<int, int>> pairsOf(const qv::content::Level& level) {
  const std::string title = art::content::needed(level.title, level, "title");
  std::vector<std::pair<int, int>> pairs;
  const std::regex pair(R"(\(([1-6]),([1-6])\))");
  for (std::sregex_iterator it(title.begin(), title.end(), pair), end; it != end; ++it)
    pairs.emplace_back(std::stoi((*it)[1]) - 1, std::stoi((*it)[2]) - 1);
  return pairs;
}

// The squares the title names hold the answer's letters; the other squares
// hold the rest of the 26 letters and 10 digits, once each, in an order of
// the seed's, so that each character stands in one square only.
Table tableOf(const qv::content::Level& level, unsigned seed) {
  const std::string word = art::content::answerLetters(level);
  const auto pairs = pairsOf(level);
  if (pairs.size() != word.size())
    throw std::runtime_error("level " + std::to_string(level.number) + "'s title names " +
                             std::to_string(pairs.size()) + " squares for an answer of " + std::to_string(word.size()) +
                             " letters");
  Table table{};
  std::set<char> used;
  for (size_t i = 0; i < word.size(); ++i) {
    auto [row, column] = pairs[i];
    char& square = table[static_cast<size_t>(row)][static_cast<size_t>(column)];
    if ((square != 0 && square != word[i]) || (square == 0 && used.count(word[i])))
      throw std::runtime_error("level " + std::to_string(level.number) +
                               "'s title names its squares so that one square or one letter would stand twice");
    square = word[i];
    used.insert(word[i]);
  }
  std::vector<char> rest;
  for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
    if (!used.count(c)) rest.push_back(c);
  std::mt19937 rng(seed);
  std::shuffle(rest.begin(), rest.end(), rng);
  size_t next = 0;
  for (auto& row : table)
    for (char& square : row)
      if (square == 0) square = rest[next++];
  return table;
}

std::string keyOf(const Table& table) {
  std::string key;
  for (const auto& row : table) key += std::string(row.begin(), row.end()) + "/";
  return key;
}

// ---- 2_14: a star plate on the light box, its reseau ruled six by six.

art::Recipe starPlate() {
  const qv::content::Level& level = art::content::level(kChapter, 14);
  const Table table = tableOf(level, 1402);

  constexpr double left = 58, top = 165, cell = 46;
  constexpr double right = left + 6 * cell, bottom = top + 6 * cell;

  Picture picture = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref light = picture.add(
      "light", RadialGradient{
                   .centre = {0.5, 0.45}, .radius = 0.7, .stops = {{0, "rgb(238,240,236)"}, {1, "rgb(176,180,178)"}}});
  const Ref emulsion = picture.add("emulsion", twoTone({168, 170, 164}, {206, 208, 200}, "0.05", 3, 141));
  const Ref soft = picture.add("soft", softBlur(0.35, 0.5));
  const Ref halo = picture.add("halo", softBlur(1.1, 0.6));
  const Ref shine = picture.add(
      "shine", LinearGradient{.to = {1, 1}, .stops = {{0, "#fff", 0.22}, {0.4, "#fff", 0}, {1, "#fff", 0.06}}});

  // The stars of a negative: dark points on the clear emulsion.
  Element stars = group();
  for (const Star& s : starField(1403, right - left + 24, bottom - top + 80, 260)) {
    const double r = 0.35 + s.radius * 3.2;
    stars.add(
        circle({left - 12 + s.at.x, top - 40 + s.at.y}, r).fill("rgb(20,22,26)").opacity(0.25 + 0.6 * s.brightness));
    if (s.brightness > 0.8)
      stars.add(
          circle({left - 12 + s.at.x, top - 40 + s.at.y}, r * 2.6).fill("rgb(20,22,26)").opacity(0.18).filter(halo));
  }

  Path reseau;
  for (int i = 0; i <= 6; ++i) {
    reseau.move({left + i * cell, top}).v(bottom);
    reseau.move({left, top + i * cell}).h(right);
  }
  Element inked = group();
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c)
      inked.add(text(std::string(1, table[static_cast<size_t>(r)][static_cast<size_t>(c)]),
                     {left + c * cell + cell / 2, top + r * cell + cell / 2 + 6}, faces::courier, 17)
                    .fill(kInk));
  Element numbers = group();
  for (int i = 0; i < 6; ++i) {
    numbers.add(text(std::to_string(i + 1), {left + i * cell + cell / 2, top - 9}, faces::courier, 13).fill(kInk));
    numbers.add(
        text(std::to_string(i + 1), {left - 12, top + i * cell + cell / 2 + 4.5}, faces::courier, 13).fill(kInk));
  }

  constexpr double plateLeft = left - 26, plateTop = top - 60, plateRight = right + 22, plateBottom = bottom + 76;
  Element plate =
      group(rect(plateLeft + 4, plateTop + 7, plateRight - plateLeft, plateBottom - plateTop)
                .fill("#000")
                .opacity(0.35)
                .filter(halo),
            rect(plateLeft, plateTop, plateRight - plateLeft, plateBottom - plateTop)
                .fill("#000")
                .filter(emulsion)
                .opacity(0.55),
            stars.filter(soft), path(reseau).fill("none").stroke("rgb(30,32,36)", 0.9).opacity(0.8), inked.filter(soft),
            numbers,
            // the plate's paper label along its foot
            rect(plateLeft + 20, bottom + 24, plateRight - plateLeft - 40, 36)
                .fill("rgb(232,222,196)")
                .stroke("rgb(150,140,120)", 0.6),
            text("PLATE 14 · NORTH FIELD · 02:10", {kMiddle.x, bottom + 39}, faces::courier, 10.5).fill(kInk),
            text("squares by row, then column", {kMiddle.x, bottom + 54}, faces::script, 12).fill(kPencil),
            rect(plateLeft, plateTop, plateRight - plateLeft, plateBottom - plateTop).fill(shine),
            rect(plateLeft, plateTop, plateRight - plateLeft, plateBottom - plateTop)
                .fill("none")
                .stroke("rgb(120,130,130)", 1.4)
                .opacity(0.8));

  // The light box: a frosted panel in a black steel frame.
  const Ref grain = picture.add("grain", grainFilter(0.035, 142));
  const Ref edge = picture.add("edge", vignette({0, 0, 0}, 0.9));
  picture.draw(group(rect(0, picture.top(), kWidth, picture.height()).fill("rgb(14,15,17)"),
                     rect(16, 60, kWidth - 32, 538).rx(6).fill(light),
                     rect(16, 60, kWidth - 32, 538).rx(6).fill("none").stroke("rgb(40,42,46)", 6), plate,
                     rect(0, picture.top(), kWidth, picture.height()).fill(edge))
                   .filter(grain));
  art::Recipe recipe = art::picture("images/2_13_18/14.png", picture);
  recipe.key += cat("\nclue: ", keyOf(table));
  return recipe;
}

// ---- 2_15: the telescope's service sheet, its parts named in pencil.

// Where each part the sheet can name lies on the drawing.
const std::map<std::string, Point>& partPlaces() {
  static const std::map<std::string, Point> places{
      {"dew cap", {293, 213}},        {"objective lens", {279, 229}}, {"finder scope", {165, 320}},
      {"draw tube", {104, 428}},      {"focus knob", {148, 412}},     {"star diagonal", {95, 440}},
      {"smoke glass", {122, 500}},    {"polar axis", {193, 378}},     {"escapement wheel", {262, 450}},
      {"counter weight", {232, 350}}, {"pier", {192, 470}},
  };
  return places;
}

// The part names the code text quotes, in order.
std::vector<std::string> quotedParts(const qv::content::Level& level) {
  std::vector<std::string> names;
  const std::regex quoted(R"('([a-z ]+)')");
  for (std::sregex_iterator it(level.codeText.begin(), level.codeText.end(), quoted), end; it != end; ++it)
    names.push_back((*it)[1]);
  return names;
}

art::Recipe serviceSheet() {
  const qv::content::Level& level = art::content::level(kChapter, 15);
  std::set<std::string> named;
  for (const std::string& name : quotedParts(level)) {
    if (!partPlaces().count(name))
      throw std::runtime_error("level 15's code text names the part \"" + name + "\", which the sheet does not draw");
    named.insert(name);
  }
  if (named.empty()) throw std::runtime_error("level 15's code text names no part in single quotes");

  Picture picture = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref paper = picture.add("paper", paperFilter(151));
  const Ref ink = picture.add("ink", inkFilter(152));
  const Ref shadow = picture.add("shadow", softBlur(6, 0.2));

  // The sheet ends above the answer bar of the least screen; the drawing and its labels
  // stand `kLift` points higher on it than their places below give.
  constexpr double sheetLeft = 34, sheetTop = 92, sheetWidth = 316, sheetHeight = 429, kLift = 14;
  // The refractor, tube from the eyepiece end (lower left) to the objective (upper right).
  constexpr Point back{112, 420}, front{282, 226};
  const double angle = std::atan2(front.y - back.y, front.x - back.x) * 180 / std::numbers::pi;
  const double length = std::hypot(front.x - back.x, front.y - back.y);
  const Transform along = translate(back.x, back.y) * rotate(angle);
  Element tube = group(rect(0, -17, length, 34).fill("rgb(244,238,222)"),            // main tube
                       rect(length, -19, 34, 38).fill("rgb(236,230,212)"),           // dew cap
                       rect(length - 8, -19, 8, 38).fill("rgb(220,212,190)"),        // objective cell
                       rect(-26, -10, 30, 20).fill("rgb(244,238,222)"),              // draw tube
                       rect(70, -31, 80, 10).fill("rgb(244,238,222)"),               // finder
                       path(Path().move({80, -21}).v(-17).move({140, -21}).v(-17)),  // finder's feet
                       rect(95, -21, 24, 42).fill("none"))                           // the cradle ring
                     .transform(along);
  Element diagonal =
      group(rect(86, 432, 18, 16).fill("rgb(244,238,222)"), rect(91, 412, 8, 20).fill("rgb(244,238,222)"));
  Element knob = group(circle({148, 412}, 5).fill("rgb(244,238,222)"), path(Path().move({144, 408}).line({152, 416})));
  Element mount = group(rect(176, 360, 34, 36).fill("rgb(244,238,222)"),        // the head on its polar axis
                        circle({232, 350}, 9).fill("rgb(244,238,222)"),         // counterweight
                        path(Path().move({210, 372}).line({228, 354})),         // its bar
                        rect(184, 396, 16, 96).fill("rgb(244,238,222)"),        // the pier
                        rect(158, 492, 68, 10).fill("rgb(244,238,222)"),        // its foot
                        rect(232, 424, 60, 52).rx(3).fill("rgb(244,238,222)"),  // the clock drive
                        path(Path().move({200, 440}).h(232)));
  Path teeth;
  for (int i = 0; i < 16; ++i) {
    const double d = i * 22.5;
    teeth.move(polar({262, 450}, 11, d)).line(polar({262, 450}, 14, d + 5)).line(polar({262, 450}, 11, d + 11));
  }
  Element wheel = group(circle({262, 450}, 11).fill("none"), path(teeth), circle({262, 450}, 2));
  Element smoke = group(circle({122, 500}, 12).fill("rgb(70,66,60)"), circle({122, 500}, 14).fill("none"),
                        path(Path().move({136, 500}).h(150)));
  Element drawing = group(tube, diagonal, knob, mount, wheel, smoke).fill("none").stroke(kInk, 1.1).filter(ink);

  // Pencil labels, at the sheet's margins, with leader lines to their parts.
  struct Label {
    const char* name;
    Point at;
    const char* anchor;
  };
  // The labels keep as far inside the sheet on the right as on the left.
  constexpr double kLeftMargin = 48, kRightMargin = 2 * sheetLeft + sheetWidth - kLeftMargin;
  static constexpr Label kLabels[] = {
      {"dew cap", {318, 172}, "end"},
      {"objective lens", {kRightMargin, 290}, "end"},
      {"finder scope", {96, 290}, "middle"},
      {"draw tube", {kLeftMargin, 372}, "start"},
      {"focus knob", {150, 470}, "middle"},
      {"star diagonal", {kLeftMargin, 470}, "start"},
      {"smoke glass", {kLeftMargin, 516}, "start"},
      {"polar axis", {kRightMargin, 392}, "end"},
      {"escapement wheel", {kRightMargin, 500}, "end"},
      {"counter weight", {kRightMargin, 352}, "end"},
      {"pier", {220, 516}, "middle"},
  };
  // A label's leader leaves it at the point of its line nearest the part.
  constexpr double kLetterWidth = 5.2;
  Element labels = group();
  for (const Label& l : kLabels) {
    const Point part = partPlaces().at(l.name);
    const double width = kLetterWidth * static_cast<double>(std::string_view(l.name).size());
    const std::string_view anchor = l.anchor;
    const double from = anchor == "start" ? l.at.x : anchor == "end" ? l.at.x - width : l.at.x - width / 2;
    const Point leave{std::clamp(part.x, from, from + width), l.at.y + (part.y < l.at.y ? -12 : 4)};
    labels.add(path(Path().move(leave).line(part)).stroke(kPencil, 0.6).opacity(0.8), circle(part, 1.2).fill(kPencil),
               text(l.name, l.at, faces::script, 13, l.anchor).fill(kPencil));
  }

  Element sheet =
      group(rect(sheetLeft, sheetTop, sheetWidth, sheetHeight).fill("rgb(234,226,206)").filter(paper),
            text("THE STATION TELESCOPE", {kMiddle.x, sheetTop + 24}, faces::garamond, 13, "middle", 2).fill(kInk),
            text("4-inch refractor on its pier · parts", {kMiddle.x, sheetTop + 40}, faces::garamond, 10).fill(kInk),
            path(Path().move({sheetLeft + 24, sheetTop + 48}).h(sheetLeft + sheetWidth - 24)).stroke(kInk, 0.6),
            group(drawing, labels).transform(translate(0, -kLift)));
  Element lying = group(rect(sheetLeft, sheetTop, sheetWidth, sheetHeight)
                            .fill("#000")
                            .opacity(0.7)
                            .filter(shadow)
                            .transform(translate(4, 8)),
                        sheet);
  onTheEnamel(picture, 15, lying);
  art::Recipe recipe = art::picture("images/2_13_18/15.png", picture);
  std::string key;
  for (const std::string& name : named) key += name + ";";
  recipe.key += cat("\nclue: ", key);
  return recipe;
}

// ---- 2_16 to 2_18: the night camera's viewing panel, the earth and its orbit.

constexpr double kPortRadius = 122;

art::Recipe viewingPanel() {
  const qv::content::Level& level = art::content::level(kChapter, 16);
  const Table table = tableOf(level, 1602);

  Picture picture = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const Ref deep = picture.add(
      "deep", RadialGradient{.centre = {0.5, 0.5}, .radius = 0.5, .stops = {{0, "rgb(10,20,30)"}, {1, "rgb(2,4,8)"}}});
  const Ref stars = picture.add("stars", softBlur(0.3, 0.1));

  Element port = group(circle(kMiddle, kPortRadius + 18).fill("#000").opacity(0.6).transform(translate(3, 6)),
                       bezel(picture, kMiddle, kPortRadius, kPortRadius + 14), circle(kMiddle, kPortRadius).fill(deep));
  Element field = group();
  for (const Star& s : starField(1604, 2 * kPortRadius, 2 * kPortRadius, 160)) {
    const Point at{kMiddle.x - kPortRadius + s.at.x, kMiddle.y - kPortRadius + s.at.y};
    if (std::hypot(at.x - kMiddle.x, at.y - kMiddle.y) < kPortRadius - 3)
      field.add(circle(at, 0.3 + s.radius * 2)
                    .fill(s.warm ? "rgb(255,236,200)" : "rgb(220,236,255)")
                    .opacity(0.3 + 0.7 * s.brightness));
  }
  Path graticule;
  graticule.move({kMiddle.x - kPortRadius, kMiddle.y}).h(kMiddle.x + kPortRadius);
  graticule.move({kMiddle.x, kMiddle.y - kPortRadius}).v(kMiddle.y + kPortRadius);
  for (int i = -5; i <= 5; ++i) {
    if (i == 0) continue;
    graticule.move({kMiddle.x + i * 20, kMiddle.y - 3}).v(kMiddle.y + 3);
    graticule.move({kMiddle.x - 3, kMiddle.y + i * 20}).h(kMiddle.x + 3);
  }
  Path ticks;
  for (int d = 0; d < 360; d += 10)
    ticks.move(polar(kMiddle, kPortRadius + 16, d)).line(polar(kMiddle, kPortRadius + (d % 30 == 0 ? 24 : 20), d));

  // The engraved table above the port: rows down the left, columns along the top.
  constexpr double cellW = 26, cellH = 11, tableTop = 106;
  const double tableLeft = kMiddle.x - 3 * cellW + 6;
  Element chart = group(rect(tableLeft - 24, tableTop - 15, 6 * cellW + 32, 6 * cellH + 20)
                            .rx(3)
                            .fill("rgb(20,21,24)")
                            .stroke(kEnamelLight, 0.8));
  Path rules;
  for (int i = 0; i <= 6; ++i) {
    rules.move({tableLeft + i * cellW, tableTop}).v(tableTop + 6 * cellH);
    rules.move({tableLeft, tableTop + i * cellH}).h(tableLeft + 6 * cellW);
  }
  chart.add(path(rules).fill("none").stroke(kPaintWhite, 0.5).opacity(0.6));
  for (int i = 0; i < 6; ++i) {
    chart.add(engraved(std::to_string(i + 1), {tableLeft + i * cellW + cellW / 2, tableTop - 4}, faces::mono, 9));
    chart.add(
        engraved(std::to_string(i + 1), {tableLeft - 11, tableTop + i * cellH + cellH / 2 + 3.2}, faces::mono, 9));
    for (int c = 0; c < 6; ++c)
      chart.add(engraved(std::string(1, table[static_cast<size_t>(i)][static_cast<size_t>(c)]),
                         {tableLeft + c * cellW + cellW / 2, tableTop + i * cellH + cellH / 2 + 3.5}, faces::mono,
                         9.5));
  }

  Element face = group(
      chart, port, field.filter(stars), path(graticule).fill("none").stroke(palette::cyan, 0.6).opacity(0.35),
      path(ticks).fill("none").stroke(kPaintWhite, 1),
      engraved("VEYLE RIDGE · NIGHT CAMERA", {kMiddle.x, kMiddle.y + kPortRadius + 44}, faces::garamond, 9.5, 2.4),
      engraved("FIELD I", {kMiddle.x, kMiddle.y + kPortRadius + 58}, faces::garamond, 9, 3));
  // The receiver's loudspeaker in the panel's lower left and its signal lamp in
  // the lower right: what the camera hears comes through here.
  const Point speaker{68, kMiddle.y + kPortRadius + 12}, lamp{kWidth - 68, speaker.y};
  Element grille = group(circle(speaker, 21).fill("#000").opacity(0.5).transform(translate(1.5, 3)),
                         bezel(picture, speaker, 16, 21), circle(speaker, 16).fill("rgb(8,8,10)"));
  for (int ring = 0; ring < 3; ++ring)
    for (int k = 0; k < (ring == 0 ? 1 : 6 * ring); ++k)
      grille.add(circle(ring == 0 ? speaker : polar(speaker, ring * 5.2, k * 360.0 / (6 * ring) + ring * 15), 1.5)
                     .fill("rgb(40,42,46)"));
  const Ref glow = picture.add(
      "lamp", RadialGradient{.centre = {0.4, 0.35},
                             .radius = 0.6,
                             .stops = {{0, "rgb(255,236,170)"}, {0.5, "rgb(236,150,40)"}, {1, "rgb(120,50,10)"}}});
  Element signal = group(bezel(picture, lamp, 7, 12), circle(lamp, 7).fill(glow),
                         circle(lamp, 16).fill("rgb(236,150,40)").opacity(0.12));
  face.add(grille, engraved("LISTEN", {speaker.x, speaker.y + 36}, faces::garamond, 9.5, 2.2), signal,
           engraved("SIGNAL", {lamp.x, lamp.y + 36}, faces::garamond, 9.5, 2.2));
  onTheEnamel(picture, 16, face);
  art::Recipe recipe = art::picture("images/2_13_18/background.png", picture);
  recipe.key += cat("\nclue: ", keyOf(table));
  return recipe;
}

// A coastline about `centre`: a closed loop whose radius wanders.
Path landmass(std::mt19937& rng, Point centre, double radius, double roughness) {
  std::uniform_real_distribution<double> wobble(-1, 1);
  constexpr int kPoints = 28;
  std::array<double, kPoints> r{};
  for (double& v : r) v = radius * (1 + roughness * wobble(rng));
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < kPoints; ++i)
      r[static_cast<size_t>(i)] = (r[static_cast<size_t>(i)] * 2 + r[static_cast<size_t>((i + 1) % kPoints)] +
                                   r[static_cast<size_t>((i + kPoints - 1) % kPoints)]) /
                                  4;
  Path p;
  for (int i = 0; i <= kPoints; ++i) {
    const Point at = polar(centre, r[static_cast<size_t>(i % kPoints)], i * 360.0 / kPoints);
    if (i == 0) p.move(at);
    else p.line(at);
  }
  return p.close();
}

art::Recipe earth() {
  constexpr double side = 220, radius = 100;
  constexpr Point c{side / 2, side / 2};
  Picture picture(side, side);
  const Ref ocean = picture.add(
      "ocean", RadialGradient{.centre = {0.38, 0.34},
                              .radius = 0.62,
                              .stops = {{0, "rgb(64,136,204)"}, {0.6, "rgb(24,74,146)"}, {1, "rgb(8,26,64)"}}});
  const Ref night =
      picture.add("night", LinearGradient{.from = {0.2, 0.1},
                                          .to = {0.95, 0.85},
                                          .stops = {{0, "#000", 0}, {0.55, "#000", 0.12}, {1, "#000", 0.88}}});
  const Ref disc = picture.add("disc", ClipPath{{circle(c, radius)}});
  const Ref cloudBlur = picture.add("cloudblur", softBlur(2.2, 0.4));
  const Ref coast = picture.add("coast", softBlur(0.6, 0.2));
  const Ref landTone = picture.add("landtone", twoTone({58, 96, 46}, {164, 140, 86}, "0.06", 3, 181));
  const Ref rim = picture.add("rim", softBlur(2.5, 0.3));

  // Each continent is a cluster of rough lobes, so that its coast wanders.
  std::mt19937 rng(1801);
  std::uniform_real_distribution<double> spread(-1, 1);
  struct Mass {
    Point at;
    double size;
    int lobes;
  };
  static constexpr Mass kMasses[] = {
      {{76, 80}, 20, 5}, {{138, 124}, 17, 5}, {{104, 162}, 12, 3}, {{156, 62}, 9, 2}, {{50, 136}, 7, 2}};
  Element land = group();
  for (const Mass& m : kMasses)
    for (int i = 0; i < m.lobes; ++i) {
      const Point at{m.at.x + spread(rng) * m.size * 0.9, m.at.y + spread(rng) * m.size * 0.9};
      land.add(path(landmass(rng, at, m.size * (0.55 + 0.3 * spread(rng) * spread(rng)), 0.5)).fill("#000"));
    }
  land.filter(landTone);

  // Clouds: bands bent round the globe along its latitudes, and the northern ice.
  Element clouds = group();
  std::uniform_real_distribution<double> latitude(-0.8, 0.85), longitude(-0.9, 0.9), length(0.15, 0.45),
      width(1.6, 4.2);
  for (int i = 0; i < 26; ++i) {
    const double lat = latitude(rng), from = longitude(rng), to = from + length(rng);
    const double y = c.y + radius * lat, half = radius * std::sqrt(1 - lat * lat);
    Path band;
    for (int k = 0; k <= 8; ++k) {
      const double t = from + (to - from) * k / 8;
      const Point at{c.x + half * std::sin(t * std::numbers::pi / 2), y + 4 * std::cos(t * std::numbers::pi / 2) - 2};
      if (k == 0) band.move(at);
      else band.line(at);
    }
    clouds.add(path(band).fill("none").stroke("#fff", width(rng)).cap("round").opacity(0.7));
  }
  clouds.add(ellipse({c.x, c.y - radius + 4}, 40, 10).fill("#fff").opacity(0.92));
  const Ref shine = picture.add(
      "shine", RadialGradient{.centre = {0.34, 0.3}, .radius = 0.3, .stops = {{0, "#fff", 0.22}, {1, "#fff", 0}}});
  Element globe = group(circle(c, radius).fill(ocean), group(land).filter(coast), clouds.filter(cloudBlur),
                        circle(c, radius).fill(shine), circle(c, radius).fill(night))
                      .clip(disc);
  picture.draw(group(circle(c, radius + 2.5).fill("none").stroke("rgb(120,190,255)", 4).opacity(0.6).filter(rim), globe,
                     circle(c, radius).fill("none").stroke("rgb(150,210,255)", 0.8).opacity(0.5)));
  return art::picture("images/2_13_18/earth.png", picture);
}

art::Recipe orbit() {
  constexpr double side = 280;
  constexpr Point c{side / 2, side / 2};
  constexpr double rx = 136, ry = 40, tilt = -18, earthRadius = 103;
  Picture picture(side, side);
  const Ref glow = picture.add("glow", glowFilter(2, 0.8));
  // The far half of the ring runs behind the earth: only what lies outside its disc shows.
  const Ref behind = picture.add(
      "behind", Mask{{0, 0, side, side}, {rect(0, 0, side, side).fill("#fff"), circle(c, earthRadius).fill("#000")}});
  const Path far = Path().move({c.x - rx, c.y}).arc(rx, ry, 0, false, true, {c.x + rx, c.y});
  const Path near = Path().move({c.x + rx, c.y}).arc(rx, ry, 0, false, true, {c.x - rx, c.y});
  const Point satellite{c.x + rx * std::cos(radians(58)), c.y + ry * std::sin(radians(58))};
  picture.draw(group(group(path(far).stroke(palette::cyan, 1.4).opacity(0.55)).mask(behind),
                     path(near).stroke(palette::cyan, 1.6).opacity(0.9),
                     path(near).stroke(palette::cyan, 5).opacity(0.12).dash("2 6"),
                     circle(satellite, 3).fill("rgb(230,255,252)"),
                     circle(satellite, 6).fill(palette::cyan).opacity(0.3))
                   .fill("none")
                   .filter(glow)
                   .transform(rotate(tilt, c)));
  return art::picture("images/2_13_18/orbit.png", picture);
}

}  // namespace

std::vector<art::Recipe> levelPicturesEarth() {
  return {tuningDial(), starPlate(), serviceSheet(), viewingPanel(), earth(), orbit()};
}
