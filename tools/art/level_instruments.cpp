// Chapter 2's pictures on the wood and the letter host's receiver: the star
// plate with six ringed stars (2_5), the receiver's face with no carrier (2_6)
// and with one (2_7), the barometer's dial (2_8), the receiver's folded tape
// (2_11) and the cutting of the valley's paper (2_25). Each clue is computed
// from the level's answer in the content file.
//
// The pictures on the wood may be enlarged twice and dragged, so their clues
// are small; the receiver's face is a backdrop of 384 x 658 and its four dial
// windows stand where the level draws its letters.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

#include "content.hpp"
#include "content/text.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr int kChapter = 2;
constexpr Rgb kBrass{176, 140, 78};
constexpr Rgb kBrassLight{232, 204, 140};
constexpr Rgb kBrassDark{92, 68, 34};
constexpr Rgb kEnamel{14, 14, 16};
constexpr Rgb kEngraving{226, 212, 176};  // the cream filling of engraved lines
constexpr Rgb kEmberInk{196, 64, 22};
constexpr Rgb kPencil{70, 70, 78};
constexpr Rgb kSteel{206, 198, 178};  // the barometer's polished needle

const std::string& answerOf(int level) {
  const qv::content::Level& entry = art::content::level(kChapter, level);
  return art::content::needed(entry.answer, entry, "answer");
}

// A warm lamp from the top left, dark corners and grain over the whole scene.
Element finish(Picture& picture, Element scene, int seed, double lamp = 0.22) {
  const Ref light = picture.add("lamp", RadialGradient{.centre = {0.28, 0.2},
                                                       .radius = 0.85,
                                                       .stops = {{0, "rgb(255,200,128)", lamp},
                                                                 {0.6, "rgb(255,170,90)", lamp / 5},
                                                                 {1, "rgb(255,170,90)", 0}}});
  const Ref edge = picture.add("edge", vignette({6, 3, 2}, 0.75));
  const Ref grain = picture.add("grain", grainFilter(0.049, seed));
  const double w = picture.width(), h = picture.height(), top = picture.top();
  return scene.add(rect(0, top, w, h).fill(light), rect(0, top, w, h).fill(edge)).filter(grain);
}

Element desk(Picture& picture, int seed) {
  const Ref wood = picture.add("wood", woodFilter({32, 18, 10}, {88, 54, 32}, seed));
  return rect(0, picture.top(), picture.width(), picture.height()).filter(wood);
}

// Polished brass over a box: light at the top left, dark at the bottom right.
LinearGradient brass() {
  return {.from = {0, 0}, .to = {1, 1}, .stops = {{0, kBrassLight}, {0.45, kBrass}, {1, kBrassDark}}};
}

// ---- 2_5: a night's star plate with six ringed stars and their scratched letters.

art::Recipe starPlate() {
  const std::string answer = art::content::upper(answerOf(5));
  if (answer.size() != 6) throw std::runtime_error("level 5's plate rings six stars; its answer must have six letters");
  constexpr double w = 384, h = 568;
  constexpr double gx = 54, gy = 64, gw = 276, gh = 336;  // the glass inside its holder
  // The rings' places on the glass, and which of the answer's letters each holds: scattered so
  // that neither reading across nor reading down spells the word. Brightest (largest) first.
  const std::array<Point, 6> places{{{204, 96}, {62, 232}, {226, 286}, {108, 62}, {150, 190}, {70, 124}}};
  const std::array<double, 6> radius{5.4, 4.1, 3.1, 2.2, 1.5, 0.95};

  Picture plate(w, h);
  const Ref glass = plate.add(
      "glass", LinearGradient{.from = {0, 0}, .to = {0.3, 1}, .stops = {{0, "rgb(22,26,34)"}, {1, "rgb(6,7,10)"}}});
  const Ref holder = plate.add("holder", brass());
  const Ref halo = plate.add("halo", softBlur(2.2, 1.5));
  const Ref shadow = plate.add("shadow", softBlur(6, 0.3));
  const Ref clip = plate.add("glassClip", ClipPath{.shapes = {rect(gx, gy, gw, gh)}});
  const Ref sheen = plate.add(
      "sheen", LinearGradient{
                   .from = {0, 0}, .to = {0.4, 1}, .stops = {{0, "#fff", 0.05}, {0.5, "#fff", 0.012}, {1, "#fff", 0}}});
  const Ref paper = plate.add("label", paperFilter(52));

  Element stars = group();
  for (const Star& s : starField(25, gw, gh, 460))
    stars.add(circle({gx + s.at.x, gy + s.at.y}, std::max(0.35, s.radius * 0.8))
                  .fill(s.warm ? "rgb(255,236,200)" : "rgb(226,234,255)")
                  .opacity(0.25 + 0.6 * s.brightness));
  Element marked = group(), rings = group(), letters = group();
  for (size_t i = 0; i < places.size(); ++i) {
    const Point at{gx + places[i].x, gy + places[i].y};
    marked.add(circle(at, radius[i] * 1.8).fill("rgb(200,214,255)").opacity(0.3).filter(halo),
               circle(at, radius[i]).fill("rgb(250,252,255)"));
    rings.add(circle(at, 11).fill("none").stroke("rgb(240,240,232)", 0.55));
    letters.add(
        text(std::string(1, answer[i]), {at.x + 11.5, at.y - 8.5}, faces::mono, 4.2, "start").fill("rgb(236,236,228)"));
  }
  // The emulsion's edge, a fingerprint's smear and the holder's screws.
  Element holderFrame = group(rect(gx - 16, gy - 16, gw + 32, gh + 84)
                                  .rx(6)
                                  .fill("#000")
                                  .opacity(0.6)
                                  .filter(shadow)
                                  .transform(translate(4, 7)),
                              rect(gx - 16, gy - 16, gw + 32, gh + 84).rx(6).fill(holder),
                              rect(gx - 3, gy - 3, gw + 6, gh + 6).fill("rgb(40,30,16)"));
  for (Point screw :
       {Point{gx - 8, gy - 8}, {gx + gw + 8, gy - 8}, {gx - 8, gy + gh + 60}, {gx + gw + 8, gy + gh + 60}})
    holderFrame.add(circle(screw, 3).fill("rgb(110,84,44)"),
                    line({screw.x - 2, screw.y - 1}, {screw.x + 2, screw.y + 1}).stroke("rgb(60,44,20)", 0.8));
  Element glassPane = group(rect(gx, gy, gw, gh).fill(glass), stars, marked, group(rings, letters).opacity(0.86),
                            rect(gx, gy, gw, gh).fill(sheen))
                          .clip(clip);
  // The paper label on the holder's foot, typed, and the operator's pencil beneath.
  constexpr double ly = gy + gh + 12;
  Element label = group(
      rect(gx + 20, ly, gw - 40, 40).fill("rgb(232,224,200)").filter(paper),
      text("PLATE 31 \u00B7 CYGNUS FIELD \u00B7 40 MIN", {w / 2, ly + 14}, faces::courier, 8.5).fill("rgb(40,36,30)"),
      text("six marked: by magnitude", {w / 2, ly + 31}, faces::script, 11).fill(kPencil));
  plate.draw(finish(plate, group(desk(plate, 51), holderFrame, glassPane, label), 53));
  return art::picture("images/2_5/bg.png", plate);
}

// ---- 2_6 and 2_7: the receiver's face, four dial windows and the carrier meter.

art::Recipe receiverFace(bool carrier) {
  constexpr double w = 384, h = 658;
  // The level draws its letters at the screen's middle and 120, 60, 0 points left and 60 right of it.
  constexpr double dialY = 329, middle = 192;
  const std::array<double, 4> dialX{middle - 120, middle - 60, middle, middle + 60};
  // The enamel runs on over the bleed, so the tallest phone sees the panel to its edges.
  Picture face = Picture::bleeding(w, h, kScreenBleed);
  const Ref enamel = face.add(
      "enamel", LinearGradient{.from = {0, 0}, .to = {0, 1}, .stops = {{0, "rgb(22,24,26)"}, {1, "rgb(8,9,10)"}}});
  const Ref screen = face.add(
      "scope", RadialGradient{.centre = {0.5, 0.45},
                              .radius = 0.6,
                              .stops = {{0, carrier ? "rgb(16,70,52)" : "rgb(12,46,36)"}, {1, "rgb(2,12,10)"}}});
  const Ref glow = face.add("glow", glowFilter(1.6, 0.9));
  const Ref grainy = face.add("panelGrain", twoTone({12, 12, 14}, {34, 34, 38}, "0.9 0.9", 2, 66));
  const Ref bezel = face.add("bezel", brass());
  const Rgb green{74, 250, 201};

  const double top = face.top(), height = face.height();
  Element panel = group(rect(0, top, w, height).fill(enamel), rect(0, top, w, height).filter(grainy).opacity(0.4));
  // The panel's screws and its engraved name.
  for (Point s : {Point{46, 108}, {338, 108}, {46, 548}, {338, 548}})
    panel.add(circle(s, 4).fill(bezel), line({s.x - 2.8, s.y}, {s.x + 2.8, s.y}).stroke("rgb(60,44,20)", 0.9));
  panel.add(text("RECEIVER 2", {middle, 126}, faces::mono, 11, "middle", 2).fill(kEngraving).opacity(0.85));

  // The scope: a round green screen in a brass bezel.
  constexpr Point scope{192, 218};
  Element scopeEl = group(circle(scope, 62).fill(bezel), circle(scope, 56).fill(screen));
  Element graticule = group();
  for (int i = -4; i <= 4; ++i) {
    graticule.add(line({scope.x + i * 12, scope.y - 50}, {scope.x + i * 12, scope.y + 50}),
                  line({scope.x - 50, scope.y + i * 12}, {scope.x + 50, scope.y + i * 12}));
  }
  Path trace;
  std::mt19937 rng(carrier ? 7 : 6);
  std::uniform_real_distribution<double> fuzz(-20, 20);
  for (int i = 0; i <= 100; ++i) {
    const double x = scope.x - 50 + i;
    const double y = carrier ? scope.y + 26 * std::sin(i * std::numbers::pi / 12.5)
                             : scope.y + fuzz(rng) * (0.4 + 0.6 * (i % 3 == 0));
    if (i == 0) trace.move({x, y});
    else trace.line({x, y});
  }
  const Ref scopeClip = face.add("scopeClip", ClipPath{.shapes = {circle(scope, 55)}});
  scopeEl.add(group(graticule).stroke(green, 0.35).opacity(0.3).clip(scopeClip));
  scopeEl.add(group(path(trace).fill("none").stroke(green, 1.1).round()).filter(glow).clip(scopeClip));

  // The four dial windows, each a dark slot behind glass, and the carrier meter in the fifth place.
  Element dials = group();
  for (size_t i = 0; i < dialX.size(); ++i) {
    const double x = dialX[i];
    dials.add(rect(x - 19, dialY - 19, 38, 38).rx(3).fill(bezel),
              rect(x - 16, dialY - 16, 32, 32).rx(2).fill("rgb(2,10,9)"),
              rect(x - 16, dialY - 16, 32, 12).rx(2).fill("rgb(255,255,255)").opacity(0.05),
              text(std::to_string(i + 1), {x, dialY + 36}, faces::mono, 9).fill(kEngraving).opacity(0.85));
  }
  constexpr Point meter{middle + 120, dialY};
  const double needleAngle = carrier ? 38 : -52;  // degrees from upright
  Element meterEl = group(rect(meter.x - 22, meter.y - 22, 44, 44).rx(3).fill(bezel),
                          rect(meter.x - 19, meter.y - 19, 38, 38).rx(2).fill("rgb(230,222,196)"));
  for (int t = -4; t <= 4; ++t) {
    const double a = t * 13;
    meterEl.add(line(polar({meter.x, meter.y + 12}, 22, a), polar({meter.x, meter.y + 12}, t % 2 ? 25 : 27, a))
                    .stroke("rgb(40,36,30)", 0.6));
  }
  meterEl.add(
      line({meter.x, meter.y + 12}, polar({meter.x, meter.y + 12}, 27, needleAngle)).stroke("rgb(150,30,20)", 0.9),
      circle({meter.x, meter.y + 12}, 1.6).fill("rgb(40,36,30)"),
      text("CARRIER", {meter.x, dialY + 36}, faces::mono, 9).fill(kEngraving).opacity(0.85));

  // The speaker below, behind its grille: the receiver is worked from the desk,
  // so its face carries nothing to turn. Beside the grille, a lamp lit only
  // while a carrier is held, with its engraved word lit green beside it.
  Element speaker = group(rect(middle - 104, 418, 208, 58).rx(6).fill(bezel),
                          rect(middle - 100, 422, 200, 50).rx(4).fill("rgb(12,12,14)"));
  for (double y = 428; y < 468; y += 5.5)
    speaker.add(rect(middle - 92, y, 184, 2.4).rx(1.2).fill("#000"),
                rect(middle - 92, y + 2.4, 184, 0.6).fill(kEngraving).opacity(0.25));
  speaker.add(text("SPEAKER", {middle, 492}, faces::mono, 9).fill(kEngraving).opacity(0.85));
  constexpr Point lampAt{middle, 396};
  Element lamp =
      group(circle(lampAt, 6).fill(bezel), circle(lampAt, 4).fill(carrier ? "rgb(120,255,190)" : "rgb(30,50,40)"));
  if (carrier) {
    lamp.add(circle(lampAt, 8).fill("rgb(120,255,190)").opacity(0.55).filter(glow));
    lamp.add(
        group(
            text("CARRIER HELD", {lampAt.x + 14, lampAt.y + 3.2}, faces::mono, 9, "start", 1).fill("rgb(120,255,190)"))
            .filter(glow));
  } else {
    lamp.add(text("NO CARRIER", {lampAt.x + 14, lampAt.y + 3.2}, faces::mono, 9, "start", 1).fill(kEngraving));
  }
  face.draw(finish(face, group(panel, scopeEl, dials, meterEl, speaker, lamp), carrier ? 68 : 67, 0.12));
  return art::picture(carrier ? "images/2_7/bg.png" : "images/2_6/bg.png", face);
}

// ---- 2_8: the barometer, its needle on the first of nine letters round the inner ring.

art::Recipe barometer() {
  const std::string answer = art::content::upper(answerOf(8));
  if (answer.size() != 9) throw std::runtime_error("level 8's dial rings nine letters; its answer must have nine");
  constexpr double w = 384, h = 568;
  constexpr Point c{192, 262};
  constexpr double firstAngle = -118;  // where the needle points: towards the storms
  Picture baro(w, h);
  const Ref bezel = baro.add("bezel", brass());
  const Ref dialFill = baro.add(
      "dial",
      RadialGradient{.centre = {0.45, 0.4}, .radius = 0.7, .stops = {{0, "rgb(30,30,34)"}, {1, "rgb(8,8,10)"}}});
  const Ref shadow = baro.add("shadow", softBlur(7, 0.3));
  const Ref shine = baro.add(
      "shine",
      LinearGradient{.from = {0, 0}, .to = {0.6, 1}, .stops = {{0, "#fff", 0.16}, {0.5, "#fff", 0}, {1, "#fff", 0}}});
  Element kase = group(circle({c.x + 5, c.y + 9}, 142).fill("#000").opacity(0.65).filter(shadow),
                       circle(c, 142).fill(bezel), circle(c, 132).fill("rgb(70,52,26)"), circle(c, 128).fill(dialFill));
  // The inch scale from 28 to 31 over three quarters of a turn, and the weather words within it.
  Element scale = group(), words = group();
  auto angleOf = [](double inches) { return -135 + (inches - 28) * 90; };
  for (int i = 0; i <= 30; ++i) {
    const double a = angleOf(28 + i * 0.1);
    const double inner = i % 10 == 0 ? 104 : i % 5 == 0 ? 108 : 111;
    scale.add(line(polar(c, inner, a), polar(c, 118, a)).stroke(kEngraving, i % 5 == 0 ? 1.1 : 0.6));
  }
  for (int inch = 28; inch <= 31; ++inch) {
    const Point at = polar(c, 92, angleOf(inch));
    scale.add(text(std::to_string(inch), {at.x, at.y + 3.5}, faces::garamond, 11).fill(kEngraving));
  }
  const std::array<std::pair<const char*, double>, 5> weather{
      {{"STORMY", 28.2}, {"RAIN", 28.9}, {"CHANGE", 29.5}, {"FAIR", 30.1}, {"VERY DRY", 30.8}}};
  for (const auto& [word, inches] : weather) {
    const double a = angleOf(inches);
    const Point at = polar(c, 74, a);
    words.add(text(word, at, faces::garamond, 9, "middle", 0.8).fill(kEngraving).transform(rotate(a, at)));
  }
  // The inner ring: two fine circles and the nine letters, at equal steps all the way round.
  Element ring =
      group(circle(c, 58).fill("none").stroke(kEngraving, 0.45), circle(c, 46).fill("none").stroke(kEngraving, 0.45));
  for (size_t i = 0; i < answer.size(); ++i) {
    const double a = firstAngle + 40.0 * static_cast<double>(i);
    const Point at = polar(c, 52, a);
    ring.add(text(std::string(1, answer[i]), {at.x, at.y + 1.9}, faces::garamond, 5.4).fill(kEngraving),
             circle(polar(c, 52, a + 20), 0.5).fill(kEngraving));
  }
  Element maker =
      group(text("INCHES", {c.x, c.y + 76}, faces::garamond, 6.5, "middle", 1).fill(kEngraving),
            text("VEYLE INSTRUMENT CO.", {c.x, c.y + 100}, faces::garamond, 7, "middle", 0.6).fill(kEngraving))
          .opacity(0.8);
  // The needle: blued steel with an open eye that frames the letter it points to, and a counterweight.
  const Point tip = polar(c, 116, firstAngle), eye = polar(c, 52, firstAngle);
  const Point back = polar(c, 30, firstAngle + 180);
  Element needle =
      group(line(back, polar(c, 45, firstAngle)).stroke(kSteel, 2.2), circle(eye, 6.4).fill("none").stroke(kSteel, 1.3),
            line(polar(c, 58.6, firstAngle), tip).stroke(kSteel, 1.4),
            path(Path().move(tip).line(polar(c, 104, firstAngle - 2.2)).line(polar(c, 104, firstAngle + 2.2)).close())
                .fill(kSteel),
            circle(back, 4.2).fill(kSteel), circle(c, 6.5).fill(bezel), circle(c, 2.2).fill("rgb(60,44,20)"));
  Element glass = group(circle(c, 128).fill(shine));
  // The board it hangs on, and a pencilled card tucked under the case.
  const Ref card = baro.add("card", paperFilter(83));
  // The card stands clear of the answer bar on every screen.
  const Transform tucked = rotate(4, {280, 425});
  Element note = group(rect(222, 398, 116, 54).fill("rgb(230,222,198)").filter(card),
                       text("set 02:10", {282, 420}, faces::script, 12).fill(kPencil),
                       text("falling fast", {282, 439}, faces::script, 11).fill(kPencil))
                     .transform(tucked);
  baro.draw(finish(baro, group(desk(baro, 81), note, kase, scale, words, ring, maker, needle, glass), 82));
  return art::picture("images/2_8/bg.png", baro);
}

// ---- 2_11: the receiver's tape, folded flat, one Morse letter to a fold.

const std::map<char, std::string>& morse() {
  static const std::map<char, std::string> code{
      {'a', ".-"},   {'b', "-..."}, {'c', "-.-."}, {'d', "-.."},  {'e', "."},    {'f', "..-."}, {'g', "--."},
      {'h', "...."}, {'i', ".."},   {'j', ".---"}, {'k', "-.-"},  {'l', ".-.."}, {'m', "--"},   {'n', "-."},
      {'o', "---"},  {'p', ".--."}, {'q', "--.-"}, {'r', ".-."},  {'s', "..."},  {'t', "-"},    {'u', "..-"},
      {'v', "...-"}, {'w', ".--"},  {'x', "-..-"}, {'y', "-.--"}, {'z', "--.."}};
  return code;
}

art::Recipe foldedTape() {
  const std::string& answer = answerOf(11);
  if (answer.size() != 5) throw std::runtime_error("level 11's tape has five folds; its answer must have five letters");
  constexpr double w = 384, h = 568;
  constexpr double left = 72, right = 312, tapeH = 15, firstY = 150, gap = 56;
  Picture tape(w, h);
  const Ref paper = tape.add("tapePaper", paperFilter(112));
  const Ref ink = tape.add("ink", inkFilter(113));
  const Ref shadow = tape.add("shadow", softBlur(3, 0.4));
  const Rgb front{232, 222, 196}, backSide{196, 186, 160};

  Element strips = group(), shadows = group(), folds = group(), marks = group();
  for (size_t i = 0; i < answer.size(); ++i) {
    const double y = firstY + gap * static_cast<double>(i);
    const bool leftward = i % 2 == 0;  // the first fold runs from the right, as the title's arrow says
    // The head of the tape runs on past the right edge, cut to a point.
    const double x0 = left, x1 = i == 0 ? right + 26 : right;
    shadows.add(rect(x0, y - tapeH / 2, x1 - x0, tapeH).transform(translate(2, 3)));
    strips.add(rect(x0, y - tapeH / 2, x1 - x0, tapeH));
    if (i + 1 < answer.size()) {
      // The fold: the tape turns over at one end and comes back one fold lower.
      const double fx = leftward ? left - tapeH : right;
      folds.add(rect(fx, y - tapeH / 2, tapeH, gap + tapeH).fill(backSide),
                line({fx, y + tapeH / 2}, {fx + tapeH, y - tapeH / 2}).stroke("rgb(150,140,116)", 0.6),
                line({fx, y + gap + tapeH / 2}, {fx + tapeH, y + gap - tapeH / 2}).stroke("rgb(150,140,116)", 0.6));
      shadows.add(rect(fx, y - tapeH / 2, tapeH, gap + tapeH).transform(translate(2, 3)));
    }
    // The letter's marks begin near the end the fold runs from, in the order they were written.
    const std::string& code = morse().at(answer[i]);
    double along = 34;
    const double dir = leftward ? -1 : 1, start = leftward ? right : left;
    for (char mark : code) {
      const double len = mark == '.' ? 2.4 : 7.2;
      const double a = start + dir * along, b = start + dir * (along + len);
      const double lo = std::min(a, b);
      marks.add(rect(lo, y - 1.2, len, 2.4).rx(1.2));
      // The pen lifts late: a faint tail trails each mark.
      marks.add(line({b, y}, {b + dir * 1.6, y}).stroke(kEmberInk, 0.5).opacity(0.6));
      along += len + 3.2;
    }
  }
  // The head's own arrow, printed before the first mark.
  Element head =
      group(path(Path()
                     .move({right + 26, firstY - tapeH / 2})
                     .line({right + 38, firstY})
                     .line({right + 26, firstY + tapeH / 2})
                     .close())
                .fill(front),
            path(Path().move({right + 6, firstY - 3}).line({right, firstY}).line({right + 6, firstY + 3}).close())
                .fill(kEmberInk));
  // The feed track: a row of fine dots along each fold's upper edge.
  Element track = group();
  for (size_t i = 0; i < answer.size(); ++i)
    for (double x = left + 3; x < right - 2; x += 4.2)
      track.add(circle({x, firstY + gap * static_cast<double>(i) - tapeH / 2 + 2.2}, 0.55));
  Element card = group(rect(40, 404, 124, 46).fill("rgb(228,220,194)").filter(tape.add("card", paperFilter(114))),
                       text("RX 2  \u00B7  02:51", {102, 423}, faces::courier, 9).fill("rgb(40,36,30)"),
                       text("kept as it came", {102, 441}, faces::script, 10.5).fill(kPencil))
                     .transform(rotate(-3, {102, 427}));
  tape.draw(finish(tape,
                   group(desk(tape, 111), card, shadows.fill("#000").opacity(0.5).filter(shadow), folds,
                         strips.fill(front).filter(paper), head, track.fill("rgb(160,150,126)"),
                         group(marks).fill(kEmberInk).filter(ink)),
                   115));
  return art::picture("images/2_11/bg.jpg", tape, art::Format::Jpeg);
}

// ---- 2_25: a cutting of the valley's weekly, the vane's column under its dated masthead.

// `text` broken into lines of at most `width` characters.
std::vector<std::string> wrap(const std::string& text, size_t width) {
  std::vector<std::string> out;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

art::Recipe cutting() {
  const std::string& answer = answerOf(25);
  const int raised = std::stoi(answer);
  constexpr int yearsAgo = 45;
  const int issue = raised + yearsAgo;
  std::string ago = qv::content::englishNumber(yearsAgo);
  if (answer.size() != 4 || ago.empty()) throw std::runtime_error("level 25's answer must be a year of four digits");
  constexpr double w = 294, h = 381;
  Picture page(w, h);
  const Ref paper = page.add("newsprint", paperFilter(251));
  const Ref ink = page.add("print", inkFilter(252));
  const Rgb print{34, 32, 30};
  // Cut with scissors: nearly straight edges, a little off square.
  std::mt19937 rng(25);
  std::uniform_real_distribution<double> jitter(-1.2, 1.2);
  Path outline;
  outline.move({2 + jitter(rng), 3})
      .line({w - 3, 1 + jitter(rng)})
      .line({w - 1 + jitter(rng), h - 4})
      .line({4, h - 2 + jitter(rng)})
      .close();
  const Ref clip = page.add("cut", ClipPath{.shapes = {path(outline)}});

  Element type = group();
  const std::string dateFront = "No. 4,112  \u00B7  Saturday, 9 October ", dateBack = "  \u00B7  Price 30p";
  type.add(text("The Veyle Courier", {w / 2, 34}, faces::garamond, 26).set("font-weight", "600"),
           rect(12, 42, w - 24, 1.2), rect(12, 44.5, w - 24, 0.4),
           text(cat(dateFront, issue, dateBack), {w / 2, 50.5}, faces::courier,
                5.4),  // the dateline in the press's plain figures, so the year reads plainly
           rect(12, 53, w - 24, 0.4),
           text("THE VANE THAT TURNS FOR NO WIND", {w / 2, 70}, faces::garamond, 13.5, "middle", 0.3),
           text("Station keeper's last season on the mast; the log is closed", {w / 2, 82}, faces::garamond, 6.6)
               .set("font-style", "italic"));
  const std::string column =
      "The vane on the mast above the valley was raised " + ago +
      " years ago this autumn by the men who built the hut. It still stands, and still, say the shepherds of the "
      "upper farms, turns on nights when not a blade of grass is moving. The station keeps its night watch for the "
      "last winter; its instruments are to be packed in spring and the log closed. The keeper laughs at the tale. The "
      "vane, she "
      "says, is honest brass and turns to the wind like any other; but she will not say which wind. She has kept "
      "the station alone for eleven winters and writes up the barometer, the star camera and the receiver every "
      "hour of the dark. Asked what she will miss, she named the receiver, which she says is never quite silent.";
  const std::string market =
      "The autumn market on the green drew the largest crowd in years, and the show of sheep was judged before noon "
      "for once. Rain held off until the band had packed. The parish thanks all who lent trestles and urns.";
  const std::string road =
      "Work on the upper road is to begin after the thaw. Drivers are asked to use the lower bridge meanwhile and "
      "to mind the ford, which rose twice last month. The council will meet again on the first Tuesday.";
  const std::string weather =
      "Weather: the glass has fallen three tenths in two days. Wind from the west, rising; frost on the tops by "
      "Thursday. Sunset 6.31, moon new on the 12th.";
  // At the most the cutting can be zoomed, twice, the smallest print stands 10 points high.
  constexpr double lineGap = 6.1, size = 5;
  auto columnAt = [&](const std::string& body, double x, double y, size_t chars) {
    Element block = group();
    for (const std::string& row : wrap(body, chars)) {
      block.add(text(row, {x, y}, faces::garamond, size, "start"));
      y += lineGap;
    }
    return std::make_pair(block, y);
  };
  // The column runs down two columns of the page's width; its first half, then the rest.
  const std::vector<std::string> rows = wrap(column, 50);
  std::string firstHalf, secondHalf;
  for (size_t i = 0; i < rows.size(); ++i) (i < (rows.size() + 1) / 2 ? firstHalf : secondHalf) += rows[i] + " ";
  auto [main1, endA] = columnAt(firstHalf, 14, 98, 50);
  auto [main2, endB] = columnAt(secondHalf, 152, 98, 50);
  const double end1 = std::max(endA, endB);
  type.add(main1, main2, rect(146, 91, 0.4, end1 - 94));
  type.add(rect(14, end1 + 2, w - 28, 0.4));
  auto [left1, endLeft] = columnAt(market, 14, end1 + 14, 32);
  type.add(text("MARKET DAY", {60, end1 + 9}, faces::garamond, 6).set("font-weight", "600"), left1);
  auto [mid1, endMid] = columnAt(road, 112, end1 + 14, 32);
  type.add(text("THE UPPER ROAD", {158, end1 + 9}, faces::garamond, 6).set("font-weight", "600"), mid1);
  auto [right1, endRight] = columnAt(weather, 210, end1 + 14, 29);
  type.add(text("WEATHER", {250, end1 + 9}, faces::garamond, 6).set("font-weight", "600"), right1);
  type.add(rect(106, end1 + 5, 0.4, std::max({endLeft, endMid, endRight}) - end1 - 4),
           rect(204, end1 + 5, 0.4, std::max({endLeft, endMid, endRight}) - end1 - 4));
  // At the foot: the notices on the left, a halftone of the mast on the right.
  const double footY = std::max({endLeft, endMid, endRight}) + 6;
  type.add(rect(14, footY, w - 28, 0.4));
  const std::string notices =
      "Lost, on the ridge path, a grey dog answering to Patch; the upper farm would be glad of news. Wanted: a "
      "second-hand paraffin lamp, in working order. The reading room opens on Wednesdays from seven. Choir practice "
      "resumes after the harvest supper; new voices, tenors above all, are welcome. The ferry at the lake foot runs "
      "until the end of the month only.";
  const Element notice = columnAt(notices, 14, footY + 14, 50).first;
  type.add(text("NOTICES", {80, footY + 9}, faces::garamond, 6).set("font-weight", "600"), notice);
  constexpr double px = 152, pw = w - 14 - px;
  const double py = footY + 5, ph = std::min(h - py - 22, 96.0);
  Element photo = group(rect(px, py, pw, ph).fill("rgb(150,146,138)"));
  for (double y = py + 1.5; y < py + ph - 1; y += 2)
    for (double x = px + 1.5; x < px + pw - 1; x += 2) {
      const double sky = (y - py) / ph;
      const bool mast = std::abs(x - (px + pw * 0.6)) < 0.9 + (y - py) * 0.012 && y > py + 10;
      const bool vane = std::abs(y - (py + 12)) < 0.8 && std::abs(x - (px + pw * 0.6)) < 6;
      const bool ridge = y > py + ph * (0.66 + 0.07 * std::sin(x / 17));
      const double dark = mast || vane ? 0.95 : ridge ? 0.75 + 0.2 * sky : 0.15 + 0.25 * sky;
      photo.add(circle({x, y}, 0.95 * dark).fill("rgb(40,38,36)"));
    }
  type.add(photo, text("The station and its mast from the upper farms.", {px, py + ph + 7}, faces::garamond, 5, "start")
                      .set("font-style", "italic"));
  // The keeper's pencil: the paper's year ringed in the dateline, the years since
  // the vane went up underlined, and under the notices what she wondered.
  constexpr Rgb pencil{84, 84, 92};
  constexpr double figure = 0.6 * 5.4;  // the dateline's letters, all one width
  auto glyphs = [](const std::string& s) {
    return static_cast<double>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  const double dateStart = w / 2 - figure * (glyphs(dateFront) + 4 + glyphs(dateBack)) / 2;
  const double yearMid = dateStart + figure * (glyphs(dateFront) + 2);
  Element marks =
      group(path(Path()
                     .move({yearMid - 10, 48})
                     .curve({yearMid - 11, 43.2}, {yearMid + 10, 42.6}, {yearMid + 11.2, 47.4})
                     .curve({yearMid + 12.4, 52.8}, {yearMid - 9, 54.2}, {yearMid - 11.6, 49.6})
                     .quadBy({-0.7, -1.6}, {1.8, -3.2}))
                .fill("none")
                .stroke(pencil, 0.6)
                .round(),
            path(Path().move({14.5, 105.9}).quad({33, 106.6}, {51, 105.5})).fill("none").stroke(pencil, 0.6).round(),
            text("\u2026 and the year it went up?", {22, h - 40}, faces::script, 11.5, "start")
                .fill(pencil)
                .transform(rotate(-3, {22, h - 40})));
  page.draw(group(path(outline).fill("rgb(222,216,198)").filter(paper), group(type).fill(print).filter(ink).clip(clip),
                  group(marks).opacity(0.92).clip(clip), path(outline).fill("none").stroke("rgb(150,144,128)", 0.6)));
  return art::picture("images/2_25/newspaper.png", page);
}

}  // namespace

std::vector<art::Recipe> levelPicturesInstruments() {
  return {starPlate(), receiverFace(false), receiverFace(true), barometer(), foldedTape(), cutting()};
}
