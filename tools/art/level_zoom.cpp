// The zoomable pictures of chapter 1 and the wood they lie on: the punched
// tape of the wind recorder (1_6), a page of the night log in the operator's
// own marks (1_12) and the valley map with three pencil bearings (1_20). Each
// clue is computed from the level's answer and clue data in the content file,
// and the log's marks are the retro face's own glyphs, read from its file.
//
// The pictures are drawn at scale 1 and centred on a 320 x 480 canvas; the
// player may enlarge them up to twice and drag them, so the clue may be small.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

#ifndef QV_RETRO_FACE
#error "QV_RETRO_FACE must name the retro face's glyph file"
#endif

namespace {

using namespace art::svg;

constexpr int kChapter = 1;
constexpr Rgb kInk{30, 34, 58};       // the operator's blue-black ink
constexpr Rgb kPencil{70, 70, 78};    // soft graphite
constexpr Rgb kTape{226, 212, 170};   // recorder tape, yellowed
constexpr Rgb kPaper{236, 228, 208};  // the log's and the map's paper
// 1_6's walnut desk, which its backdrop continues.
constexpr Rgb kWalnutDark{34, 19, 11}, kWalnutLight{92, 56, 33};
constexpr int kWalnutSeed = 61;

// A warm pool of lamp light from the top left.
RadialGradient lampLight(double strength) {
  return {
      .centre = {0.28, 0.2},
      .radius = 0.85,
      .stops = {{0, "rgb(255,200,128)", strength}, {0.6, "rgb(255,170,90)", strength / 5}, {1, "rgb(255,170,90)", 0}}};
}

// The whole `scene` of `picture` under the lamp, its corners dark, and grained.
Element finish(Picture& picture, Element scene, int seed, double lamp = 0.26) {
  const Ref light = picture.add("lamp", lampLight(lamp));
  const Ref edge = picture.add("edge", vignette({6, 3, 2}, 0.8));
  const Ref grain = picture.add("grain", grainFilter(0.056, seed));
  const double w = picture.width(), h = picture.height(), top = picture.top();
  return scene.add(rect(0, top, w, h).fill(light), rect(0, top, w, h).fill(edge)).filter(grain);
}

// ---- the wood the pictures lie on: broad oak planks, grain running down,
// on over the bleed to the tallest screen's edges.

art::Recipe woodBackdrop() {
  constexpr double w = 384, plank = 96;
  Picture wood = Picture::bleeding(w, 658, kScreenBleed);
  const double top = wood.top(), h = wood.height(), bottom = top + h;
  Element planks = group();
  const Rgb tones[] = {{40, 23, 14}, {48, 28, 16}, {36, 20, 12}, {44, 26, 15}};
  for (int i = 0; i < 4; ++i) {
    Rgb dark = tones[i], light = mix(tones[i], {120, 76, 44}, 0.55);
    planks.add(rect(i * plank, top, plank, h).filter(wood.add("plank", woodFilter(dark, light, 31 + i))));
    // The seam: a dark gap with its lit edge.
    if (i > 0)
      planks.add(rect(i * plank - 1.2, top, 2, h).fill("rgb(10,5,3)").opacity(0.85),
                 rect(i * plank + 0.8, top, 0.8, h).fill("rgb(150,104,66)").opacity(0.35));
  }
  // Two nails per plank end, dulled.
  for (int i = 0; i < 4; ++i)
    for (double y : {top + 22, bottom - 22})
      planks.add(circle({i * plank + 18, y}, 2.2).fill("rgb(20,14,10)"),
                 circle({i * plank + 17.4, y - 0.6}, 0.9).fill("rgb(140,120,100)").opacity(0.5));
  wood.draw(finish(wood, planks, 39, 0.18));
  return art::picture("images/4_15/wood_bg.jpg", wood, art::Format::Jpeg);
}

// ---- 1_6: a torn length of the wind recorder's punched tape.

// The eight channels of each letter of the answer, highest first: true for a hole.
std::vector<std::array<bool, 8>> tapeRows(const std::string& answer) {
  std::vector<std::array<bool, 8>> rows;
  for (unsigned char c : answer) {
    if (c < 'a' || c > 'z') throw std::runtime_error("level 6's answer must be lower-case letters");
    std::array<bool, 8> row{};
    for (int bit = 0; bit < 8; ++bit) row[bit] = (c >> (7 - bit)) & 1;
    rows.push_back(row);
  }
  return rows;
}

// A torn edge across the tape from x0 to x1 about `y`.
Path tornEdge(std::mt19937& rng, double x0, double x1, double y, bool forward) {
  std::uniform_real_distribution<double> jag(-3.5, 3.5);
  Path edge;
  int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    double t = forward ? double(i) / steps : 1 - double(i) / steps;
    edge.line({x0 + (x1 - x0) * t, y + jag(rng)});
  }
  return edge;
}

art::Recipe punchedTape() {
  const qv::content::Level& level = art::content::level(kChapter, 6);
  const auto rows = tapeRows(art::content::needed(level.answer, level, "answer"));
  constexpr double w = 384, h = 576;
  constexpr double pitch = 11.5, margin = 12, tapeW = 8 * pitch + 2 * margin;
  // The picture's top is at the canvas's y -48: the torn foot, turned with the
  // tape, ends above the squarest screens' answer bar (y 482 here).
  constexpr double top = 70, bottom = 468, left = w / 2 - tapeW / 2;
  const double firstRow = 286 - (rows.size() - 1) * pitch / 2;

  // Both ends are torn from one sequence, the foot first.
  std::mt19937 rng(6);
  const Path foot = tornEdge(rng, left, left + tapeW, bottom, false);
  const Path head = tornEdge(rng, left, left + tapeW, top, true);
  Path outline;
  outline.move({left, top}).then(head).line({left + tapeW, bottom}).then(foot).close();
  Element holes = group(), rims = group(), dimples = group();
  for (size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 8; ++c) {
      Point at{left + margin + pitch * (c + 0.5), firstRow + pitch * r};
      // Every channel's place is pressed into the paper by the punch head; a one goes through.
      dimples.add(circle(at, 3.4));
      if (rows[r][c]) {
        holes.add(circle(at, 3.4));
        rims.add(circle({at.x + 0.5, at.y + 0.8}, 3.4));
      }
    }
  // Pencil: the label on the leader, and a bracket down the margin by the punched rows.
  double bracketTop = firstRow - 8, bracketBottom = firstRow + pitch * (rows.size() - 1) + 8;
  Element pencil = group(text("wind, 02:40", {w / 2, top + 52}, faces::script, 17).fill(kPencil),
                         path(Path().move({left + 9, bracketTop}).hBy(-4).v(bracketBottom).hBy(4))
                             .fill("none")
                             .stroke(kPencil, 1.1)
                             .cap("round"))
                       .opacity(0.82);

  Picture desk(w, h);
  const Ref wood = desk.add("wood", woodFilter(kWalnutDark, kWalnutLight, kWalnutSeed));
  const Ref paper = desk.add("tapePaper", paperFilter(62));
  const Ref shadow = desk.add("shadow", softBlur(5, 0.3));
  const Ref clip = desk.add("tapeClip", ClipPath{.shapes = {path(outline)}});
  Element tape = group(path(outline).transform(translate(5, 8)).fill("#000").opacity(0.7).filter(shadow),
                       path(outline).fill(kTape).filter(paper),
                       // The desk shows through each hole; the hole's far wall catches the lamp.
                       group(group(dimples).stroke("rgb(150,128,88)").opacity(0.8),
                             group(dimples).stroke("rgb(250,242,214)").opacity(0.7).transform(translate(0.5, 0.6)))
                           .fill("none")
                           .strokeWidth(0.7),
                       group(rims.fill("rgb(150,130,96)").opacity(0.9), holes.fill("rgb(28,16,10)")).clip(clip), pencil)
                     .transform(rotate(-4, {w / 2, 290}));

  // A pencil lies beside the tape, its point towards the label.
  Element pencilProp =
      group(rect(292, 170, 11, 300).fill("#000").opacity(0.55).filter(shadow).transform(translate(5, 8)),
            rect(292, 200, 11, 270).fill("rgb(176,128,44)"), rect(292, 200, 3.5, 270).fill("rgb(214,170,84)"),
            rect(299.5, 200, 3.5, 270).fill("rgb(128,88,28)"), rect(292, 455, 11, 15).fill("rgb(168,164,150)"),
            rect(292, 470, 11, 14).fill("rgb(196,108,100)"),
            path("M292 200L297.5 168L303 200Z").fill("rgb(222,196,150)"),
            path("M295.6 179L297.5 168L299.4 179Z").fill("rgb(40,40,46)"))
          .transform(rotate(18, {300, 330}));

  desk.draw(finish(desk, group(rect(0, 0, w, h).filter(wood), pencilProp, tape), 63));
  return art::picture("images/1_6/bg.jpg", desk, art::Format::Jpeg);
}

// What the tallest screens show above and below the tape's picture: the same
// walnut, laid where the picture lies so that its grain runs on unbroken, under
// the same lamp and the same darkening towards the corners, carried on past the
// picture's ends (a stroke takes its gradient from the shape's box, not its own).
art::Recipe tapeDesk() {
  constexpr double w = 384, h = 658, pictureH = 576, below = (h - pictureH) / 2, reach = 2 * (below + kScreenBleed);
  Picture desk = Picture::bleeding(w, h, kScreenBleed);
  const Ref wood = desk.add("wood", woodFilter(kWalnutDark, kWalnutLight, kWalnutSeed));
  const Ref light = desk.add("lamp", lampLight(0.26));
  const Ref edge = desk.add("edge", vignette({6, 3, 2}, 0.8));
  const Ref grain = desk.add("grain", grainFilter(0.056, 64));
  const double top = desk.top() - below, fullH = desk.height();
  desk.draw(group(rect(0, top, w, fullH).filter(wood), rect(0, 0, w, pictureH).fill(light).stroke(light, reach),
                  rect(0, 0, w, pictureH).fill(edge).stroke(edge, reach))
                .transform(translate(0, below))
                .filter(grain));
  return art::picture("images/1_6/desk.jpg", desk, art::Format::Jpeg);
}

// ---- 1_12: the night log in the operator's marks, with her key in a corner.

using Glyph = std::array<std::string, 11>;

// The retro face's glyphs by code point, as rows of '#' and '.'.
const std::map<char32_t, Glyph>& retroGlyphs() {
  static const std::map<char32_t, Glyph> glyphs = [] {
    std::ifstream in(QV_RETRO_FACE);
    if (!in) throw std::runtime_error(std::string("cannot read ") + QV_RETRO_FACE);
    std::map<char32_t, Glyph> out;
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("U+", 0) != 0) continue;
      char32_t code = static_cast<char32_t>(std::stoul(line.substr(2, line.find(' ') - 2), nullptr, 16));
      Glyph g;
      for (std::string& row : g) std::getline(in, row);
      out[code] = g;
    }
    return out;
  }();
  return glyphs;
}

// UTF-8 to code points (the content is checked to be valid UTF-8).
std::u32string decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) code = (code << 6) | (s[i + k] & 0x3F);
    out += code;
    i += extra + 1;
  }
  return out;
}

// A mark written with a pen: each lit cell an ink dot, and a stroke of the
// same width to each lit neighbour across, down and, where no such stroke
// already turns the corner, aslant, so that the mark's lines run smooth.
Element penGlyph(const Glyph& g, Point topLeft, double cell, Rgb colour) {
  auto lit = [&g](int r, int c) {
    return r >= 0 && r < 11 && c >= 0 && c < 8 && c < int(g[r].size()) && g[r][c] == '#';
  };
  auto at = [&](int r, int c) { return Point{topLeft.x + (c + 0.5) * cell, topLeft.y + (r + 0.5) * cell}; };
  Element dots = group();
  Path strokes;
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 8; ++c) {
      if (!lit(r, c)) continue;
      dots.add(circle(at(r, c), cell * 0.5));
      if (lit(r, c + 1)) strokes.move(at(r, c)).line(at(r, c + 1));
      if (lit(r + 1, c)) strokes.move(at(r, c)).line(at(r + 1, c));
      for (int side : {-1, 1})
        if (lit(r + 1, c + side) && !lit(r, c + side) && !lit(r + 1, c))
          strokes.move(at(r, c)).line(at(r + 1, c + side));
    }
  return group(dots.fill(colour), path(strokes).fill("none").stroke(colour, cell).round());
}

// The log's ruling. A mark's foot, the last lit row of its grid, stands 3
// cells above its line's y; the rules are laid there, 22 points apart, so that
// her marks stand on them as written ones do, and her notes with them.
constexpr double kMarkCell = 1.55, kFirstMarkLine = 186, kRuleGap = 22;
constexpr double kFirstRule = kFirstMarkLine - 3 * kMarkCell + 0.3 - kRuleGap;
Path logRules(double w, double h) {
  Path rules;
  for (double y = kFirstRule; y < h - 20; y += kRuleGap) rules.move({0, y}).h(w);
  return rules;
}

art::Recipe nightLog() {
  const std::map<std::string, std::string>& legend = art::content::level(kChapter, 12).clue.legend;
  if (legend.empty()) throw std::runtime_error("level 12 has no clue.legend");
  std::map<char, char32_t> markOf;  // letter -> mark
  std::vector<std::pair<char32_t, char>> key;
  for (const auto& [mark, l] : legend) {
    std::u32string m = decode(mark);
    if (m.size() != 1 || l.size() != 1 || !retroGlyphs().count(m[0]))
      throw std::runtime_error("level 12's legend must map single marks of the retro face to single letters");
    markOf[l[0]] = m[0];
    key.emplace_back(m[0], l[0]);
  }
  std::sort(key.begin(), key.end());

  constexpr double w = 384, h = 576;
  // The night as she wrote it, in her marks; only letters of the key occur.
  const std::vector<std::string> lines = {"the sky dark", "no moon", "mast bell rang", "the dog barked",
                                          "then stars held"};
  Element ink = group();
  constexpr double cell = kMarkCell, advance = 8 * cell + 1.5, lineGap = 2 * kRuleGap, firstLine = kFirstMarkLine;
  constexpr double firstRule = kFirstRule, ruleGap = kRuleGap;
  for (size_t i = 0; i < lines.size(); ++i) {
    double x = 62 + (i % 2) * 3;
    for (char ch : lines[i]) {
      if (ch != ' ') {
        auto found = markOf.find(ch);
        if (found == markOf.end())
          throw std::runtime_error(std::string("the log uses a letter outside the key: ") + ch);
        ink.add(penGlyph(retroGlyphs().at(found->second), {x, firstLine + i * lineGap - 12 * cell}, cell, kInk));
      }
      x += ch == ' ' ? advance * 0.8 : advance;
    }
  }

  // The key: three columns of five, in pencil, boxed in the top right corner,
  // small enough that reading it takes a zoom. Each mark stands on the row's
  // baseline beside its letter, set in the page's book face.
  constexpr double kx = 230, ky = 62, colW = 36, rowH = 13, small = 0.74;
  Element keyMarks = group(), keyLetters = group();
  for (size_t i = 0; i < key.size(); ++i) {
    double x = kx + 8 + static_cast<double>(i / 5) * colW, y = ky + 9 + static_cast<double>(i % 5) * rowH;
    keyMarks.add(penGlyph(retroGlyphs().at(key[i].first), {x, y}, small, kPencil));
    keyLetters.add(text(std::string("= ") + key[i].second, {x + 8.5, y + 7.4}, faces::garamond, 8, "start"));
  }
  const double boxW = 3 * colW + 4, boxH = 5 * rowH + 8;
  Element keyBox = group(keyMarks, keyLetters.fill(kPencil),
                         path(Path().move({kx, ky}).hBy(boxW).vBy(boxH).hBy(-boxW).close())
                             .fill("none")
                             .stroke(kPencil, 0.6)
                             .dash("3 1.2 5 1"))
                       .opacity(0.88);

  // Her note at the foot of the page, in her ordinary hand: tonight's sky is
  // not among the lines but in the page's heading, which lies behind the answer
  // bar's left-hand button. The arrow runs down to that corner and ends ten
  // points above the squarest screens' answer bar (y 486 here); the note stands
  // above that bar and inside the narrowest screens' left edge (x 32 here). The
  // arrow's head, and on taller screens the straight run of its shaft down to
  // the bar, are drawn by the level over the page (logArrow), as far as each
  // screen's bar lies.
  constexpr Point noteAt{92, firstRule + 12 * ruleGap};  // on a rule, as is the next line
  constexpr Point turnedAbout{92, 428};                  // where the arrow's end, which the level meets, was set
  Element note = group(text("tonight's sky:", noteAt, faces::script, 15, "start"),
                       text("see the heading", {noteAt.x + 8, noteAt.y + ruleGap}, faces::script, 15, "start"))
                     .fill(kPencil);
  Element arrow = path(Path().move({noteAt.x - 8, noteAt.y + 6}).quad({52, 440}, {48, 474}))
                      .fill("none")
                      .stroke(kPencil, 1.3)
                      .round();
  Element pencilNote = group(note, arrow).opacity(0.85).transform(rotate(-3, turnedAbout));

  const Path rules = logRules(w, h);
  Picture log(w, h);
  const Ref paper = log.add("paper", paperFilter(121));
  const Ref blot = log.add("ink", inkFilter(122));
  const Ref gutter = log.add("gutter", LinearGradient{.stops = {{0, "#000", 0.32}, {1, "#000", 0}}});
  Element page =
      group(rect(0, 0, w, h).fill(kPaper).filter(paper), path(rules).stroke("rgb(120,150,186)", 0.7).opacity(0.7),
            path(Path().move({46, 0}).v(h)).stroke("rgb(200,80,70)", 0.9).opacity(0.8),
            // The binding's shadow at the left, and the page number in her ordinary hand.
            // The page number, on a rule, stands inside the narrowest screens' right
            // edge (x 352 here) and above the squarest screens' answer bar (y 486 here).
            rect(0, 0, 26, h).fill(gutter),
            text("41", {w - 62, firstRule + 14 * ruleGap}, faces::script, 13).fill(kPencil).opacity(0.8),
            group(ink.fill(kInk).opacity(0.92)).filter(blot), keyBox, pencilNote);
  log.draw(finish(log, page, 123, 0.2));
  art::Recipe recipe = art::picture("images/1_12/bg.png", log);
  std::ifstream face(QV_RETRO_FACE);
  recipe.key += cat("\nface: ", std::string(std::istreambuf_iterator<char>(face), {}));
  return recipe;
}

// The arrow's head, its point at the foot of the picture's middle, and the
// run of its shaft, which the level stretches to each screen's bar: the same
// pencil as the note's, a shade lighter, since the page's lamp and grain
// soften the note's. The shaft is drawn by hand, as the curve above it: it
// leaves the curve straight down, leans a little out and back as a wrist
// does, and is gone over once more, lightly, along most of its length.
std::vector<art::Recipe> logArrow() {
  Picture head(16, 12);
  head.draw(path(Path().move({3.4, 2.4}).line({8, 10.8}).line({12.8, 2.8}))
                .fill("none")
                .stroke(kPencil, 1.3)
                .round()
                .opacity(0.75));
  constexpr double sw = 10, sh = 90, mid = sw / 2;
  Picture shaft(sw, sh);
  shaft.draw(path(Path().move({mid, 0}).curve({mid - 0.6, 26}, {mid + 3.6, 52}, {mid, sh}))
                 .fill("none")
                 .stroke(kPencil, 1.25)
                 .round()
                 .opacity(0.75));
  shaft.draw(path(Path().move({mid + 0.2, 12}).curve({mid + 0.2, 32}, {mid + 3.4, 54}, {mid + 0.9, 80}))
                 .fill("none")
                 .stroke(kPencil, 0.6)
                 .round()
                 .opacity(0.3));
  return {art::picture("images/1_12/arrow_head.png", head), art::picture("images/1_12/arrow_shaft.png", shaft)};
}

// The log's next leaf, under the page: the same ruled paper, not yet written
// on. It shows below the page on the tallest phones, down under the bar.
art::Recipe logLeaf() {
  constexpr double w = 384, h = 576;
  const Path rules = logRules(w, h);  // ruled as the page is
  Picture leaf(w, h);
  const Ref paper = leaf.add("paper", paperFilter(124));
  leaf.draw(finish(leaf,
                   group(rect(0, 0, w, h).fill(mix(kPaper, {0, 0, 0}, 0.04)).filter(paper),
                         path(rules).stroke("rgb(120,150,186)", 0.7).opacity(0.6),
                         path(Path().move({46, 0}).v(h)).stroke("rgb(200,80,70)", 0.9).opacity(0.7)),
                   125, 0.16));
  return art::picture("images/1_12/leaf.png", leaf);
}

// ---- 1_20: the valley map, three bearings laid on it in pencil.

struct Place {
  const char* name;
  Point at;
  Point labelAt;
  const char* anchor;
};

art::Recipe valleyMap() {
  const qv::content::Level& level = art::content::level(kChapter, 20);
  if (art::content::needed(level.answer, level, "answer") != "mirror")
    throw std::runtime_error("level 20's map names its answer's tarn; the answer is no longer \"mirror\"");
  constexpr double w = 384, h = 568;
  constexpr Point tarn{236, 330};  // where the three bearings meet
  const Place station{"Station", {96, 128}, {96, 114}, "middle"};
  const Place hut{"Wind Hut", {300, 110}, {293, 97}, "middle"};
  // The map's top is at the canvas's y -44: its words keep to y 48 to 460 here,
  // inside the squarest screens and well above their answer bar (y 482 here).
  // The sheet's neat line stands 16 points inside the phones' edges (x 32 and
  // 352 here), 36 inside the widest screens' (x 12 and 372) and 16 below the
  // squarest screens' top (y 44); the map is printed within it, its margin
  // left plain. Every place and name lies inside it.
  constexpr double neatLeft = 48, neatTop = 60, neatRight = w - 48, neatBottom = 474;
  const Place chapel{"Chapel", {86, 452}, {94, 460}, "start"};

  std::mt19937 rng(20);
  Picture map(w, h);
  const Ref paper = map.add("paper", paperFilter(201));
  const Ref ink = map.add("ink", inkFilter(202));
  const Ref deep = map.add(
      "water",
      RadialGradient{.centre = {0.45, 0.4}, .radius = 0.6, .stops = {{0, "rgb(34,44,58)"}, {1, "rgb(14,18,26)"}}});
  const Rgb mapInk{40, 34, 30};
  // The ridge across the top, its contours stepping down the slope.
  Element contours = group();
  for (int i = 0; i < 7; ++i) {
    std::mt19937 crest(200 + i);
    auto line = ridge(crest, -10, w + 10, 150 + i * 26 + (i > 3 ? (i - 3) * 10 : 0), 6, 9, 0.55, 5);
    contours.add(path(through(line)).fill("none").stroke("rgb(150,104,60)", i % 5 == 0 ? 1.0 : 0.55).opacity(0.7));
  }
  // The beck from the ridge down past the chapel.
  Element beck = path("M170 150C160 210 196 250 178 300S130 380 150 430S214 500 206 568")
                     .fill("none")
                     .stroke("rgb(70,110,150)", 1.6)
                     .opacity(0.8);
  // Three tarns; the black one is where the lines meet.
  auto pool = [](Point c, double rx, double ry, double turn) { return ellipse(c, rx, ry).transform(rotate(turn, c)); };
  // The tarns are laid in ink wash: the pigment settles unevenly, pools dark
  // along the edge where the wash dried, and leaves the brush's pale streaks
  // across the water. The Mirror is washed again and again, nearly black.
  const Ref settle = map.add(
      "settle",
      Filter{
          .steps = {noise("0.07 0.11", 3, 204).set("result", "n"),
                    colourMatrix("0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.1 1.35").set("in", "n").set("result", "m"),
                    Element("feComposite").set("in", "SourceGraphic").set("in2", "m").set("operator", "in")},
          .region = Region{-0.1, -0.1, 1.2, 1.2}});
  const Ref dried = map.add("dried", softBlur(1.3, 0.2));
  auto wash = [&](Point c, double rx, double ry, double turn, Rgb tone, Rgb edge, double depth) {
    Element out = group(pool(c, rx, ry, turn).fill(tone).opacity(depth).filter(settle),
                        pool(c, rx - 1.2, ry - 1.2, turn).fill("none").stroke(edge, 2.2).opacity(0.55).filter(dried),
                        pool(c, rx, ry, turn).fill("none").stroke(edge, 0.5).opacity(0.7));
    // The brush's streaks, pale, along the length of the water.
    for (double k : {-0.35, 0.1, 0.45}) {
      const Point a = polar(c, rx * 0.55, turn + 180), b = polar(c, rx * 0.5, turn);
      out.add(line({a.x, a.y + k * ry}, {b.x, b.y + k * ry}).stroke(kPaper, 0.7).opacity(0.28));
    }
    return out;
  };
  Element water =
      group(wash({108, 300}, 17, 9, 20, {86, 126, 156}, {46, 80, 110}, 0.7),
            wash({300, 428}, 22, 11, -30, {86, 126, 156}, {46, 80, 110}, 0.7),
            pool(tarn, 30, 19, -12).fill(deep).filter(settle), wash(tarn, 30, 19, -12, {16, 20, 30}, {6, 8, 12}, 0.95));
  // The track from the chapel up to the station.
  Element track = path("M86 452C120 410 70 380 98 330S60 220 96 128")
                      .fill("none")
                      .stroke("rgb(120,60,40)", 0.9)
                      .dash("4 2")
                      .opacity(0.8);
  // Every name is set at 9 points or more, the Mirror's largest of the tarns'.
  auto label = [&](std::string_view name, Point at, std::string_view anchor, double size = 9.5) {
    return text(name, at, faces::garamond, size, anchor, 0.4).fill(mapInk).set("font-style", "italic");
  };
  Element marks = group(
      // The station: a filled square and its mast.
      rect(station.at.x - 4, station.at.y - 4, 8, 8).fill(mapInk),
      path(Path().move({station.at.x + 6, station.at.y + 3}).vBy(-14)).stroke(mapInk, 1),
      // The hut: an open square.
      rect(hut.at.x - 3.5, hut.at.y - 3.5, 7, 7).fill("none").stroke(mapInk, 1.1),
      // The chapel: a cross on a dot.
      circle(chapel.at, 3).fill(mapInk),
      path(Path().move({chapel.at.x, chapel.at.y - 4}).vBy(-9).move({chapel.at.x - 3.5, chapel.at.y - 9.5}).hBy(7))
          .stroke(mapInk, 1),
      label(station.name, station.labelAt, station.anchor), label(hut.name, hut.labelAt, hut.anchor),
      label(chapel.name, chapel.labelAt, chapel.anchor), label("Mirror", {tarn.x, tarn.y + 34}, "middle", 10),
      label("Long Tarn", {108, 323}, "middle", 9), label("Scar Pool", {300, 453}, "middle", 9),
      label("Veyle Ridge", {196, 92}, "middle", 12), label("Veyle Beck", {146, 396}, "middle", 9));
  // Woods on the lower slopes: clumps of small round trees, kept off the tarns, the places and the crossing.
  Element woods = group();
  std::uniform_real_distribution<double> spread(-14, 14), size(1.6, 2.6);
  const Point clumps[] = {{74, 230}, {250, 200}, {318, 270}, {140, 440}, {314, 396}, {70, 380}, {318, 186}, {190, 250}};
  for (Point c : clumps)
    for (int i = 0; i < 14; ++i) {
      Point t{c.x + spread(rng), c.y + spread(rng) * 0.7};
      double r = size(rng);
      woods.add(circle(t, r).fill("rgb(96,120,80)").opacity(0.55),
                circle({t.x - r * 0.3, t.y - r * 0.3}, r * 0.45).fill("rgb(170,186,140)").opacity(0.5));
    }
  // The bearings: soft, a little uneven, each drawn from its place past the crossing.
  Element bearings = group();
  std::uniform_real_distribution<double> wobble(-0.6, 0.6);
  for (Point from : {station.at, hut.at, chapel.at}) {
    double dx = tarn.x - from.x, dy = tarn.y - from.y, len = std::hypot(dx, dy);
    Point to{tarn.x + dx / len * 46, tarn.y + dy / len * 46};
    Point mid{(from.x + to.x) / 2 + wobble(rng), (from.y + to.y) / 2 + wobble(rng)};
    bearings.add(path(Path().move(from).quad(mid, to)).fill("none").stroke(kPencil, 0.9).opacity(0.6));
  }
  // The sheet's neat line, a heavy rule with a fine one inside it, and the
  // north arrow and scale in the sheet's upper left corner.
  const double inset = 4;
  const Ref within =
      map.add("neat", ClipPath{.shapes = {rect(neatLeft + inset, neatTop + inset, neatRight - neatLeft - 2 * inset,
                                               neatBottom - neatTop - 2 * inset)}});
  Element frame =
      group(rect(neatLeft, neatTop, neatRight - neatLeft, neatBottom - neatTop).fill("none").stroke(mapInk, 1.2),
            rect(neatLeft + inset, neatTop + inset, neatRight - neatLeft - 2 * inset, neatBottom - neatTop - 2 * inset)
                .fill("none")
                .stroke(mapInk, 0.5),
            path("M68 84l-5 14h10z").fill(mapInk), text("N", {68, 80}, faces::garamond, 9).fill(mapInk),
            path("M84 96h44M84 93v6M106 94v4M128 93v6").stroke(mapInk, 0.8),
            text("one mile", {106, 89}, faces::garamond, 9).fill(mapInk));
  map.draw(finish(map,
                  group(rect(0, 0, w, h).fill(kPaper).filter(paper),
                        group(group(contours, woods, beck, water, track, marks).clip(within), frame).filter(ink),
                        group(bearings).clip(within)),
                  203, 0.22));
  return art::picture("images/1_20/bg.jpg", map, art::Format::Jpeg);
}

}  // namespace

std::vector<art::Recipe> levelPicturesZoom() {
  std::vector<art::Recipe> all;
  all.push_back(woodBackdrop());
  all.push_back(tapeDesk());
  all.push_back(punchedTape());
  all.push_back(nightLog());
  all.push_back(logLeaf());
  for (art::Recipe& r : logArrow()) all.push_back(std::move(r));
  all.push_back(valleyMap());
  return all;
}
