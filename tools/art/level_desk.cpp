// Four of chapter 1's desk pictures: the brass card of the north vane, a page
// of the night ledger, a postcard in the operator's folded alphabet, and the
// card cipher disc with its index card. Each clue is computed from the level's
// answer and clue data in the content file, so the picture cannot disagree
// with the game.
//
// The pictures are 384 x 658 points; the clue keeps to the central 300 x 400
// (x 42 to 342, y 129 to 529), clear of the answer bar at the bottom.
#include <array>
#include <cmath>
#include <numbers>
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

std::string upper(std::string word) {
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// The answer as capital letters A to Z; anything else in it is a content fault.
std::string letters(const qv::content::Level& level) {
  std::string word = upper(art::content::needed(level.answer, level, "answer"));
  for (char c : word)
    if (c < 'A' || c > 'Z') throw std::runtime_error("the answer \"" + word + "\" must be letters only");
  return word;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The point at `radius` from `centre`, `degrees` clockwise from straight up.
Point polar(Point centre, double radius, double degrees) {
  return {centre.x + radius * std::sin(radians(degrees)), centre.y - radius * std::cos(radians(degrees))};
}

// The desk the paper lies on, lit from the lamp at the top left: wood, the
// lamp's warm pool, a shadow for `item`, the item itself, then vignette and grain.
std::string onTheDesk(int seed, std::string_view defs, std::string_view shadow, std::string_view item) {
  std::string allDefs = cat(defs, woodFilter("wood", {30, 17, 11}, {86, 52, 32}, seed),
                            grainFilter("grain", 0.09, seed + 1), vignette("edge", {4, 2, 1}, 0.85),
                            "<radialGradient id=\"lamp\" cx=\"0.3\" cy=\"0.22\" r=\"0.8\">"
                            "<stop offset=\"0\" stop-color=\"rgb(255,196,120)\" stop-opacity=\"0.32\"/>"
                            "<stop offset=\"0.6\" stop-color=\"rgb(255,170,90)\" stop-opacity=\"0.06\"/>"
                            "<stop offset=\"1\" stop-color=\"rgb(255,170,90)\" stop-opacity=\"0\"/></radialGradient>",
                            "<filter id=\"shadow\" x=\"-0.3\" y=\"-0.3\" width=\"1.6\" height=\"1.6\">"
                            "<feGaussianBlur stdDeviation=\"7\"/></filter>");
  std::string body =
      cat("<g filter=\"url(#grain)\"><rect width=\"", kWidth, "\" height=\"", kHeight,
          "\" filter=\"url(#wood)\" fill=\"#000\"/>", "<rect width=\"", kWidth, "\" height=\"", kHeight,
          "\" fill=\"url(#lamp)\"/>",
          "<g filter=\"url(#shadow)\" fill=\"rgb(6,3,2)\" opacity=\"0.75\" transform=\"translate(5 9)\">", shadow,
          "</g>", item, "<rect width=\"", kWidth, "\" height=\"", kHeight, "\" fill=\"url(#edge)\"/></g>");
  return document(kWidth, kHeight, allDefs, body);
}

// A light that falls across a flat item from the lamp: lighter at its top left.
std::string sheen(std::string_view id, double strength) {
  return cat("<linearGradient id=\"", id, "\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">",
             "<stop offset=\"0\" stop-color=\"#fff\" stop-opacity=\"", strength, "\"/>",
             "<stop offset=\"0.55\" stop-color=\"#fff\" stop-opacity=\"0\"/>",
             "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"", strength * 1.2, "\"/></linearGradient>");
}

// Brass rubbed smooth along its length: fine streaks across the plate over an
// even warm tone, far quieter than the wood's grain.
std::string brushedBrass(std::string_view id, int seed) {
  auto ramp = [](double dark, double light) {
    return cat(num((light - dark) / 255), " 0 0 0 ", num(dark / 255), "  ");
  };
  Rgb dark{158, 126, 74}, light{206, 176, 116};
  return cat("<filter id=\"", id, "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" ",
             "color-interpolation-filters=\"sRGB\">",
             "<feTurbulence type=\"fractalNoise\" baseFrequency=\"0.003 0.7\" numOctaves=\"3\" seed=\"", seed, "\"/>",
             "<feColorMatrix type=\"matrix\" values=\"", ramp(dark.r, light.r), ramp(dark.g, light.g),
             ramp(dark.b, light.b), "0 0 0 0 1\"/>", "<feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter>");
}

// Letters cut into brass: the cut in shadow, its lower edge catching the lamp.
std::string engrave(std::string_view word, Point at, Face face, double size, double tracking) {
  return cat(text(word, {at.x + 0.6, at.y + 0.7}, face, size, cat("fill=\"", css(kBrassLight), "\" opacity=\"0.7\""),
                  "middle", tracking),
             text(word, at, face, size, cat("fill=\"", css(kEngraved), "\""), "middle", tracking));
}

// ---- 1_7: the brass card of the north vane, one quarter's name scratched off.

struct Quarter {
  const char* name;
  double degrees;
};
constexpr std::array<Quarter, 4> kQuarters{{{"NORTH", 0}, {"EAST", 90}, {"SOUTH", 180}, {"WEST", 270}}};

// Gouges across the place where a name was: bright metal in a dark furrow.
std::string scratches(Point centre, double width, double height, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> across(-width / 2, width / 2), down(-height / 2, height / 2), length(7, 22),
      lean(-38, -8), wander(-60, 60);
  std::string marks;
  for (int i = 0; i < 46; ++i) {
    Point mid{centre.x + across(rng), centre.y + down(rng)};
    double angle = radians(i % 5 == 0 ? wander(rng) : lean(rng)), half = length(rng) / 2;
    Point a{mid.x - half * std::cos(angle), mid.y - half * std::sin(angle)};
    Point b{mid.x + half * std::cos(angle), mid.y + half * std::sin(angle)};
    std::string line = cat("M", a.x, " ", a.y, "L", b.x, " ", b.y);
    marks += cat("<path d=\"", line, "\" stroke=\"", css(kEngraved), "\" stroke-width=\"1.3\" opacity=\"0.55\"/>",
                 "<path d=\"", line, "\" transform=\"translate(0.5 0.6)\" stroke=\"rgb(246,226,178)\" ",
                 "stroke-width=\"0.7\" opacity=\"0.8\"/>");
  }
  return cat("<g stroke-linecap=\"round\" fill=\"none\">", marks, "</g>");
}

art::Recipe vaneCard() {
  const qv::content::Level& level = art::content::level(kChapter, 7);
  std::string missing = letters(level);
  auto gone = std::find_if(kQuarters.begin(), kQuarters.end(), [&](const Quarter& q) { return q.name == missing; });
  if (gone == kQuarters.end())
    throw std::runtime_error("level 7's answer \"" + missing + "\" is not one of the four quarters");

  constexpr double left = 50, top = 148, right = 334, bottom = 486;
  constexpr Point hub{192, 322};
  constexpr double ring = 114;

  std::string dial;
  for (int d = 0; d < 360; d += 5) {
    double inner = d % 30 == 0 ? ring - 11 : d % 10 == 0 ? ring - 8 : ring - 5;
    Point a = polar(hub, inner, d), b = polar(hub, ring, d);
    dial += cat("M", a.x, " ", a.y, "L", b.x, " ", b.y);
  }
  std::string names;
  for (const Quarter& q : kQuarters) {
    if (&q == &*gone) continue;
    Point at = polar(hub, q.degrees == 0 || q.degrees == 180 ? 74 : 66, q.degrees);
    names += engrave(q.name, {at.x, at.y + 6}, faces::garamond, 17, 2.5);
  }
  Point scar = polar(hub, gone->degrees == 0 || gone->degrees == 180 ? 74 : 66, gone->degrees);

  // The needle: blued steel, an arrowhead towards the heading and a round
  // counterweight behind the pivot, so it cannot be read the other way.
  std::string needle = cat(
      "<g transform=\"rotate(", gone->degrees, " ", hub.x, " ", hub.y, ")\">", "<path d=\"M", hub.x - 2.2, " ", hub.y,
      "L", hub.x - 1.4, " ", hub.y - 40, "H", hub.x - 7, "L", hub.x, " ", hub.y - 56, "L", hub.x + 7, " ", hub.y - 40,
      "H", hub.x + 1.4, "L", hub.x + 2.2, " ", hub.y, "V", hub.y + 16, "H", hub.x - 2.2, "Z\" fill=\"rgb(24,44,58)\"/>",
      "<path d=\"M", hub.x, " ", hub.y - 56, "L", hub.x + 7, " ", hub.y - 40, "H", hub.x + 1.4, "L", hub.x + 2.2, " ",
      hub.y, "H", hub.x, "Z\" fill=\"rgb(74,112,134)\" opacity=\"0.8\"/>", "<circle cx=\"", hub.x, "\" cy=\"",
      hub.y + 20, "\" r=\"5\" fill=\"rgb(24,44,58)\"/></g>", "<circle cx=\"", hub.x, "\" cy=\"", hub.y,
      "\" r=\"7\" fill=\"url(#cap)\" stroke=\"", css(kBrassDark), "\" stroke-width=\"0.8\"/>");

  auto screw = [](Point at, double turn) {
    return cat("<circle cx=\"", at.x, "\" cy=\"", at.y, "\" r=\"5.5\" fill=\"url(#cap)\" stroke=\"", css(kBrassDark),
               "\" stroke-width=\"0.8\"/>", "<path transform=\"rotate(", turn, " ", at.x, " ", at.y, ")\" d=\"M",
               at.x - 4, " ", at.y, "H", at.x + 4, "\" stroke=\"", css(kEngraved), "\" stroke-width=\"1.2\"/>");
  };
  std::string plate =
      cat("<rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left, "\" height=\"", bottom - top,
          "\" rx=\"9\" fill=\"#000\" filter=\"url(#brass)\"/>", "<rect x=\"", left, "\" y=\"", top, "\" width=\"",
          right - left, "\" height=\"", bottom - top, "\" rx=\"9\" fill=\"url(#lit)\"/>", "<rect x=\"", left + 0.8,
          "\" y=\"", top + 0.8, "\" width=\"", right - left - 1.6, "\" height=\"", bottom - top - 1.6,
          "\" rx=\"8.4\" fill=\"none\" stroke=\"rgb(240,214,160)\" stroke-width=\"1.2\" opacity=\"0.6\"/>",
          "<rect x=\"", left + 12, "\" y=\"", top + 12, "\" width=\"", right - left - 24, "\" height=\"",
          bottom - top - 24, "\" rx=\"4\" fill=\"none\" stroke=\"", css(kEngraved), "\" stroke-width=\"0.9\"/>",
          screw({left + 22, top + 22}, 30), screw({right - 22, top + 22}, -65), screw({left + 22, bottom - 22}, 80),
          screw({right - 22, bottom - 22}, 10), engrave("VEYLE RIDGE", {hub.x, top + 30}, faces::garamond, 12, 3.5),
          engrave("CARD OF THE NORTH VANE", {hub.x, bottom - 24}, faces::garamond, 9.5, 2.2),
          "<g fill=\"none\" stroke=\"", css(kEngraved), "\">", "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"",
          ring, "\" stroke-width=\"1.3\"/>", "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"", ring + 5,
          "\" stroke-width=\"0.6\"/>", "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"", 52,
          "\" stroke-width=\"0.6\"/>", "<path d=\"", dial, "\" stroke-width=\"0.9\"/></g>", names,
          scratches(scar, gone->degrees == 0 || gone->degrees == 180 ? 62 : 50, 18, 7), needle);

  std::string defs =
      cat(brushedBrass("brass", 31), sheen("lit", 0.3), "<radialGradient id=\"cap\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\">",
          "<stop offset=\"0\" stop-color=\"rgb(250,232,190)\"/>", "<stop offset=\"1\" stop-color=\"", css(kBrassDark),
          "\"/></radialGradient>");
  std::string shadow = cat("<rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left, "\" height=\"",
                           bottom - top, "\" rx=\"9\"/>");
  art::Recipe recipe =
      art::picture("images/1_7/bg.jpg", kWidth, kHeight, onTheDesk(7, defs, shadow, plate), art::Format::Jpeg);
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
  constexpr double left = 44, top = 120, right = 338, bottom = 540;
  constexpr double firstRow = 238, rowHeight = 38, dateColumn = 100, bearingColumn = 190;
  constexpr Rgb kRule{118, 140, 160}, kMargin{186, 70, 52};

  std::string rules;
  for (int i = 0; i <= 7; ++i) rules += cat("M", left + 14, " ", firstRow + i * rowHeight, "H", right - 14);
  std::string rows, clue;
  for (std::size_t i = 0; i < nights.size(); ++i) {
    const Night& n = nights[i];
    double baseline = firstRow + (i + 1) * rowHeight - 12;
    std::string date = roman(n.day) + "\u00b7" + roman(n.month);
    clue += date + " " + roman(n.bearing) + "; ";
    rows += cat(text(date, {dateColumn, baseline}, faces::courier, 15, cat("fill=\"", css(kInk), "\""), "middle"),
                text(roman(n.bearing), {bearingColumn, baseline}, faces::courier, 15, cat("fill=\"", css(kInk), "\""),
                     "middle"),
                text(n.remark, {234, baseline + 1}, faces::script, 14,
                     cat("fill=\"", css(kPencil), "\" opacity=\"0.85\""), "start"));
  }
  std::string page = cat(
      "<rect x=\"", left + 4, "\" y=\"", top - 6, "\" width=\"", right - left, "\" height=\"", bottom - top,
      "\" transform=\"rotate(2.2 192 330)\" fill=\"rgb(196,184,158)\"/>", "<rect x=\"", left, "\" y=\"", top,
      "\" width=\"", right - left, "\" height=\"", bottom - top,
      "\" fill=\"rgb(234,222,194)\" filter=\"url(#paper)\"/>", "<rect x=\"", left, "\" y=\"", top, "\" width=\"",
      right - left, "\" height=\"", bottom - top, "\" fill=\"url(#lit)\"/>",
      text("NIGHT LEDGER", {192, top + 42}, faces::garamond, 20, cat("fill=\"", css(kInk), "\""), "middle", 4),
      text("the vane, as read at the night desk", {192, top + 62}, faces::garamond, 11.5,
           cat("fill=\"", css(kInk), "\" opacity=\"0.8\""), "middle", 0.6),
      "<path d=\"M", left + 60, " ", top + 76, "H", right - 60, "\" stroke=\"", css(kInk),
      "\" stroke-width=\"0.6\" opacity=\"0.6\"/>",
      text("NIGHT", {dateColumn, firstRow - 10}, faces::garamond, 10.5, cat("fill=\"", css(kInk), "\""), "middle", 2),
      text("VANE", {bearingColumn, firstRow - 10}, faces::garamond, 10.5, cat("fill=\"", css(kInk), "\""), "middle", 2),
      text("REMARKS", {236, firstRow - 10}, faces::garamond, 10.5, cat("fill=\"", css(kInk), "\""), "start", 2),
      "<path d=\"", rules, "\" stroke=\"", css(kRule), "\" stroke-width=\"0.7\" opacity=\"0.8\"/>", "<path d=\"M", 146,
      " ", firstRow - 26, "V", firstRow + 7 * rowHeight, "M", 226, " ", firstRow - 26, "V", firstRow + 7 * rowHeight,
      "\" stroke=\"", css(kMargin), "\" stroke-width=\"0.8\" opacity=\"0.7\"/>", "<g filter=\"url(#ink)\">", rows,
      "</g>");
  std::string defs = cat(paperFilter("paper", 14), inkFilter("ink", 15), sheen("lit", 0.12));
  std::string shadow = cat("<rect x=\"", left + 4, "\" y=\"", top - 6, "\" width=\"", right - left, "\" height=\"",
                           bottom - top, "\" transform=\"rotate(2.2 192 330)\"/>");
  art::Recipe recipe =
      art::picture("images/1_14/bg.jpg", kWidth, kHeight, onTheDesk(14, defs, shadow, page), art::Format::Jpeg);
  recipe.key += "\nclue: " + clue;
  return recipe;
}

// ---- 1_15: a postcard written in the folded alphabet, A for Z and Z for A.

std::string folded(std::string word) {
  for (char& c : word) c = static_cast<char>('Z' - (c - 'A'));
  return word;
}

art::Recipe postcard() {
  std::string message = folded(letters(art::content::level(kChapter, 15)));
  constexpr double left = 36, top = 214, right = 348, bottom = 430;
  constexpr double divider = 212;
  constexpr Rgb kCard{232, 224, 204};

  std::string address;
  const char* lines[] = {"the night desk", "Veyle Ridge station", "by the valley post"};
  for (int i = 0; i < 3; ++i) {
    double y = 352 + i * 22;
    address += cat("<path d=\"M", divider + 14, " ", y + 4, "H", right - 14, "\" stroke=\"", css(kInk),
                   "\" stroke-width=\"0.5\" opacity=\"0.45\"/>",
                   text(lines[i], {divider + 18, y}, faces::script, 13, cat("fill=\"rgb(40,52,84)\""), "start"));
  }
  // The stamp: a steel-blue engraving of the ridge, its edge perforated.
  constexpr double sx = 292, sy = 232, sw = 42, sh = 50;
  std::string perforation;
  for (double x = sx; x <= sx + sw + 0.1; x += 4.2)
    perforation += cat("<circle cx=\"", x, "\" cy=\"", sy, "\" r=\"1.3\"/><circle cx=\"", x, "\" cy=\"", sy + sh,
                       "\" r=\"1.3\"/>");
  for (double y = sy; y <= sy + sh + 0.1; y += 4.2)
    perforation += cat("<circle cx=\"", sx, "\" cy=\"", y, "\" r=\"1.3\"/><circle cx=\"", sx + sw, "\" cy=\"", y,
                       "\" r=\"1.3\"/>");
  std::string stamp =
      cat("<rect x=\"", sx, "\" y=\"", sy, "\" width=\"", sw, "\" height=\"", sh, "\" fill=\"rgb(240,236,226)\"/>",
          "<g fill=\"", css(kCard), "\">", perforation, "</g>", "<rect x=\"", sx + 4, "\" y=\"", sy + 4, "\" width=\"",
          sw - 8, "\" height=\"", sh - 8, "\" fill=\"", css(mix(palette::steel, palette::mist, 0.25)), "\"/>",
          "<path d=\"M", sx + 4, " ", sy + 34, "L", sx + 12, " ", sy + 24, "L", sx + 17, " ", sy + 28, "L", sx + 24,
          " ", sy + 15, "L", sx + 31, " ", sy + 26, "L", sx + 38, " ", sy + 21, "V", sy + sh - 4, "H", sx + 4,
          "Z\" fill=\"", css(palette::night), "\"/>", "<path d=\"M", sx + 24, " ", sy + 15, "V", sy + 9, "M", sx + 21,
          " ", sy + 10, "H", sx + 27, "\" stroke=\"", css(palette::night), "\" stroke-width=\"0.8\"/>",
          text("VEYLE", {sx + sw / 2, sy + sh - 7}, faces::garamond, 6.5, "fill=\"rgb(226,232,236)\"", "middle", 1));
  // The postmark, struck half over the stamp.
  std::string postmark =
      cat("<g opacity=\"0.6\" fill=\"none\" stroke=\"rgb(30,30,44)\" stroke-width=\"0.9\">",
          "<circle cx=\"288\" cy=\"276\" r=\"19\"/><circle cx=\"288\" cy=\"276\" r=\"13\"/>",
          "<path d=\"M222 262q8 -4 16 0t16 0t16 0M222 270q8 -4 16 0t16 0t16 0M222 278q8 -4 16 0t16 0t16 0\"/>", "</g>",
          "<path id=\"markarc\" d=\"M272 276a16 16 0 0 1 32 0\" fill=\"none\"/>",
          "<text font-family=\"EB Garamond\" font-size=\"6\" fill=\"rgb(30,30,44)\" opacity=\"0.65\" ",
          "letter-spacing=\"0.8\"><textPath href=\"#markarc\" startOffset=\"50%\" text-anchor=\"middle\">",
          "VALLEY POST</textPath></text>");

  std::string card =
      cat("<rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left, "\" height=\"", bottom - top, "\" fill=\"",
          css(kCard), "\" filter=\"url(#paper)\"/>", "<rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left,
          "\" height=\"", bottom - top, "\" fill=\"url(#lit)\"/>",
          text("POST CARD", {192, top + 22}, faces::garamond, 11, cat("fill=\"", css(kInk), "\""), "middle", 5),
          "<path d=\"M", divider, " ", top + 44, "V", bottom - 20, "\" stroke=\"", css(kInk),
          "\" stroke-width=\"0.6\" opacity=\"0.6\"/>", stamp, postmark, address, "<g filter=\"url(#ink)\">",
          text(message, {124, 326}, faces::script, 36, "fill=\"rgb(40,52,84)\"", "middle", 3),
          text("\u2014 the night desk", {196, 384}, faces::script, 14, "fill=\"rgb(40,52,84)\"", "end"), "</g>");
  // A pencil laid across the desk above the card.
  std::string pencil =
      cat("<g transform=\"rotate(-14 190 170)\">",
          "<rect x=\"86\" y=\"164\" width=\"190\" height=\"11\" fill=\"url(#pencilBody)\"/>",
          "<rect x=\"70\" y=\"164\" width=\"16\" height=\"11\" fill=\"rgb(150,140,120)\"/>",
          "<path d=\"M276 164L302 169.5L276 175Z\" fill=\"rgb(214,178,132)\"/>",
          "<path d=\"M294 167.9L302 169.5L294 171.1Z\" fill=\"rgb(40,40,44)\"/>",
          "<path d=\"M86 168H276\" stroke=\"rgb(255,236,200)\" stroke-width=\"0.7\" opacity=\"0.5\"/></g>");
  std::string defs =
      cat(paperFilter("paper", 22), inkFilter("ink", 23), sheen("lit", 0.14),
          "<linearGradient id=\"pencilBody\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">",
          "<stop offset=\"0\" stop-color=\"rgb(60,72,64)\"/>", "<stop offset=\"0.45\" stop-color=\"rgb(32,44,38)\"/>",
          "<stop offset=\"1\" stop-color=\"rgb(14,20,18)\"/></linearGradient>");
  std::string shadow = cat("<rect x=\"", left, "\" y=\"", top, "\" width=\"", right - left, "\" height=\"",
                           bottom - top, "\"/><g transform=\"translate(2 4)\">", pencil, "</g>");
  art::Recipe recipe = art::picture("images/1_15/bg.jpg", kWidth, kHeight, onTheDesk(15, defs, shadow, card + pencil),
                                    art::Format::Jpeg);
  recipe.key += "\nclue: " + message;
  return recipe;
}

// ---- 1_16: the card cipher disc, turned by the level's shift, and its index card.

std::string shifted(std::string word, int shift) {
  for (char& c : word) c = static_cast<char>('A' + (c - 'A' + shift) % 26);
  return word;
}

// One ring of the alphabet about `centre`, letter i at i/26 of a turn past `turn` degrees.
std::string alphabetRing(Point centre, double radius, double turn, double size, Rgb ink) {
  std::string ring;
  for (int i = 0; i < 26; ++i) {
    double degrees = turn + i * 360.0 / 26;
    ring += cat("<text transform=\"rotate(", degrees, " ", centre.x, " ", centre.y, ")\" x=\"", centre.x, "\" y=\"",
                centre.y - radius, "\" font-family=\"EB Garamond\" font-size=\"", size,
                "\" text-anchor=\"middle\" fill=\"", css(ink), "\">", std::string(1, char('A' + i)), "</text>");
  }
  return ring;
}

std::string spokes(Point centre, double inner, double outer, double turn) {
  std::string d;
  for (int i = 0; i < 26; ++i) {
    double degrees = turn + (i + 0.5) * 360.0 / 26;
    Point a = polar(centre, inner, degrees), b = polar(centre, outer, degrees);
    d += cat("M", a.x, " ", a.y, "L", b.x, " ", b.y);
  }
  return d;
}

art::Recipe cipherDisc() {
  const qv::content::Level& level = art::content::level(kChapter, 16);
  int shift = level.clue.shift.value_or(0);
  if (shift < 1 || shift > 25) throw std::runtime_error("level 16 needs a clue.shift of 1 to 25");
  std::string card = shifted(letters(level), shift);

  constexpr Point hub{192, 286};
  constexpr double outer = 122, inner = 88;
  // Inner letter `shift` stands under outer A: the inner ring is turned back by `shift` steps.
  double innerTurn = -shift * 360.0 / 26;

  std::string disc =
      cat("<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"", outer,
          "\" fill=\"rgb(230,220,196)\" filter=\"url(#paper)\"/>", "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"",
          outer, "\" fill=\"url(#lit)\"/>", "<g fill=\"none\" stroke=\"", css(kInk), "\">", "<circle cx=\"", hub.x,
          "\" cy=\"", hub.y, "\" r=\"", outer - 5, "\" stroke-width=\"0.6\"/>", "<path d=\"",
          spokes(hub, inner + 2, outer - 5, 0), "\" stroke-width=\"0.5\" opacity=\"0.6\"/></g>",
          alphabetRing(hub, outer - 26, 0, 19, kInk),
          // The inner disc lies on the outer one and throws a slight shadow on it.
          "<circle cx=\"", hub.x + 1.5, "\" cy=\"", hub.y + 2.5, "\" r=\"", inner,
          "\" fill=\"rgb(60,40,20)\" opacity=\"0.3\" filter=\"url(#soft)\"/>", "<circle cx=\"", hub.x, "\" cy=\"",
          hub.y, "\" r=\"", inner, "\" fill=\"rgb(172,186,190)\" filter=\"url(#paper2)\"/>", "<circle cx=\"", hub.x,
          "\" cy=\"", hub.y, "\" r=\"", inner, "\" fill=\"url(#lit)\"/>", "<g fill=\"none\" stroke=\"",
          css(palette::night), "\">", "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"", inner - 4,
          "\" stroke-width=\"0.6\"/>", "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"", 46,
          "\" stroke-width=\"0.6\"/>", "<path d=\"", spokes(hub, 46, inner - 4, innerTurn),
          "\" stroke-width=\"0.5\" opacity=\"0.6\"/></g>", alphabetRing(hub, inner - 23, innerTurn, 15, palette::night),
          // A pencilled tick on both rings where outer A meets its inner letter.
          "<path d=\"M", hub.x, " ", hub.y - outer + 1, "v5M", hub.x, " ", hub.y - 44, "v-5\" stroke=\"", css(kPencil),
          "\" stroke-width=\"1.2\" opacity=\"0.8\"/>",
          text("VEYLE RIDGE", {hub.x, hub.y - 18}, faces::garamond, 8,
               cat("fill=\"", css(palette::night), "\" opacity=\"0.8\""), "middle", 2),
          text("set by the night desk", {hub.x, hub.y + 28}, faces::garamond, 8,
               cat("fill=\"", css(palette::night), "\" opacity=\"0.8\""), "middle", 1),
          "<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"6\" fill=\"url(#eyelet)\" stroke=\"", css(kBrassDark),
          "\" stroke-width=\"0.8\"/><circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"2.2\" fill=\"rgb(50,36,20)\"/>");

  constexpr double cl = 82, ct = 432, cw = 220, ch = 90;
  std::string lines;
  for (int i = 1; i <= 3; ++i) lines += cat("M", cl, " ", ct + 24 + i * 18, "H", cl + cw);
  std::string index =
      cat("<rect x=\"", cl, "\" y=\"", ct, "\" width=\"", cw, "\" height=\"", ch,
          "\" fill=\"rgb(242,238,228)\" filter=\"url(#paper)\"/>", "<rect x=\"", cl, "\" y=\"", ct, "\" width=\"", cw,
          "\" height=\"", ch, "\" fill=\"url(#lit)\"/>", "<path d=\"M", cl, " ", ct + 24, "H", cl + cw,
          "\" stroke=\"rgb(196,72,60)\" stroke-width=\"0.9\"/>", "<path d=\"", lines,
          "\" stroke=\"rgb(130,160,186)\" stroke-width=\"0.6\"/>", "<g filter=\"url(#ink)\">",
          text(card, {cl + cw / 2, ct + 64}, faces::courier, 28, cat("fill=\"", css(kInk), "\""), "middle", 6), "</g>");

  std::string defs = cat(paperFilter("paper", 41), paperFilter("paper2", 42), inkFilter("ink", 43), sheen("lit", 0.14),
                         "<filter id=\"soft\" x=\"-0.1\" y=\"-0.1\" width=\"1.2\" height=\"1.2\">"
                         "<feGaussianBlur stdDeviation=\"2\"/></filter>",
                         "<radialGradient id=\"eyelet\" cx=\"0.35\" cy=\"0.3\" r=\"0.8\">",
                         "<stop offset=\"0\" stop-color=\"rgb(250,232,190)\"/>", "<stop offset=\"1\" stop-color=\"",
                         css(kBrassDark), "\"/></radialGradient>");
  std::string shadow = cat("<circle cx=\"", hub.x, "\" cy=\"", hub.y, "\" r=\"", outer, "\"/>", "<rect x=\"", cl,
                           "\" y=\"", ct, "\" width=\"", cw, "\" height=\"", ch, "\"/>");
  art::Recipe recipe =
      art::picture("images/1_16/bg.jpg", kWidth, kHeight, onTheDesk(16, defs, shadow, disc + index), art::Format::Jpeg);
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
