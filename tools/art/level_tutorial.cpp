// The tutorial's pictures: the terminal's glass, its red wash burnt in, and
// the flicker laid over it (1_1),
// its buttons, the circles, arrow and sliding bar of the pale sheet with the
// six numerals that tell the sequence (1_2, 1_3), the flash of a press
// (1_17), and the card of sums with its rings and digits (1_5).
//
// The tutorial is quiet and exact: night glass, mist paper, one accent, and
// tokens and a card that are things on the sheet, lit from the upper left.
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
// The digits the player sets and the card's inked results stand out in bold.
constexpr Face kMonoBold{"JetBrains Mono", 700};

// --- 1_1: the terminal --------------------------------------------------------------

// The terminal's glass: deep night, lit from within, with fine scan lines,
// and a red wash that gathers at its edges, clear in the middle. The wash
// never moves nor fades apart from the glass, so it is part of the picture
// rather than a layer of its own over the whole screen.
art::Recipe terminalGlass() {
  Picture glass = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const double top = glass.top(), height = glass.height();
  const Ref lit =
      glass.add("lit", RadialGradient{.stops = {{0, mix(palette::steel, palette::night, 0.35)}, {1, palette::night}}});
  const Ref scan = glass.add(
      "scan", Pattern{.width = 4, .height = 2, .content = {rect(0, 0, 4, 0.7).fill(palette::cyan).opacity(0.07)}});
  const Ref grain = glass.add("grain", grainFilter(0.035, 111));
  const Ref vignetted = glass.add("vignette", vignette({0, 8, 14}, 0.85));
  const Ref red = glass.add(
      "wash", RadialGradient{.radius = 0.7, .stops = {{0.4, palette::accentRed, 0}, {1, palette::accentRed, 0.45}}});
  glass.draw(group(rect(0, top, kWidth, height).fill(lit), rect(0, top, kWidth, height).fill(scan)).filter(grain));
  glass.draw(rect(0, top, kWidth, height).fill(vignetted));
  glass.draw(rect(0, top, kWidth, height).fill(red).opacity(0.5));
  // The glass sinks to night below the buttons, where the status words and the
  // caption stand on every screen, so that their cyan burns clear of the wash.
  const Ref low = glass.add("low", LinearGradient{.to = {0, 1},
                                                  .stops = {{0, palette::night, 0},
                                                            {0.45, palette::night, 0},
                                                            {0.62, palette::night, 0.6},
                                                            {1, palette::night, 0.75}}});
  glass.draw(rect(0, top, kWidth, height).fill(low));
  return art::picture("images/1_1/blue_bkg_lines.png", glass);
}

// The flicker, drawn additively: black adds nothing, the soft rolling bands
// and the glow of the tube's middle add light.
art::Recipe flicker() {
  Picture screen = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const double top = screen.top(), height = screen.height();
  const Ref tube = screen.add("tube", RadialGradient{.stops = {{0, Rgb{120, 190, 200}}, {1, Rgb{0, 0, 0}}}});
  const Ref band = screen.add("band", LinearGradient{.to = {0, 1}, .stops = {{0, "#000"}, {0.5, "#9fe"}, {1, "#000"}}});
  const Ref snow = screen.add(
      "static", Filter{.steps = {noise("0.004 0.3", 2, 12),
                                 colourMatrix("0 0 0 0.5 -0.2  0 0 0 0.7 -0.25  0 0 0 0.7 -0.25  0 0 0 0 1")},
                       .region = Region{0, 0, 1, 1}});
  screen.draw(rect(0, top, kWidth, height).fill("#000"));
  screen.draw(rect(0, top, kWidth, height).fill(tube).opacity(0.55));
  // Broad, soft bands and a faint static, so that the glass seems to breathe rather than streak.
  for (double y : {130.0, 352.0, 500.0}) screen.draw(rect(0, y, kWidth, 86).fill(band).opacity(0.22));
  screen.draw(rect(0, top, kWidth, height).filter(snow).opacity(0.3));
  return art::picture("images/1_1/flicker.jpg", screen, art::Format::Jpeg);
}

// The yes button: a lit cyan disc inside a turning ring of graduations.
art::Recipe yesButton() {
  const double s = 80;
  const Point c{s / 2, s / 2};
  Picture button(s, s);
  const Ref disc = button.add("disc", RadialGradient{.stops = {{0.2, Rgb{170, 255, 250}}, {1, palette::cyan}}});
  const Ref glow = button.add("glow", glowFilter(3, 0.8));
  Element lit = group();
  for (int i = 0; i < 60; ++i) {
    bool major = i % 5 == 0;
    lit.add(
        line({c.x, major ? 3.0 : 4.5}, {c.x, 8}).transform(rotate(i * 6, c)).stroke(palette::cyan, major ? 1.2 : 0.6));
  }
  lit.add(circle(c, 30).fill("none").stroke(palette::cyan, 0.8).strokeOpacity(0.6), circle(c, 22).fill(disc));
  button.draw(lit.filter(glow));
  return art::picture("images/1_1/outer_circle.png", button);
}

// The arm button, and the small no button: a lit key of cyan glass set in a
// turned steel bezel, lit from the upper left like the desk. Its dome carries
// the dark "N" of the no button, so it stays pale; its light spills round
// the bezel into the glass of the terminal.
art::Recipe softButton() {
  const double s = 80;
  const Point c{s / 2, s / 2};
  constexpr double kBezel = 27, kDome = 21.5;
  Picture button(s, s);
  const Ref halo = button.add("halo", RadialGradient{.stops = {{0.55, palette::cyan, 0.45}, {1, palette::cyan, 0}}});
  const Ref shade = button.add("shade", softBlur(2, 0.3));
  const Ref bezel = button.add("bezel", LinearGradient{.from = {0.2, 0},
                                                       .to = {0.8, 1},
                                                       .stops = {{0, Rgb{150, 178, 186}},
                                                                 {0.45, mix(palette::steel, palette::night, 0.2)},
                                                                 {1, Rgb{2, 14, 22}}}});
  const Ref dome = button.add("dome", RadialGradient{.centre = {0.4, 0.36},
                                                     .radius = 0.68,
                                                     .stops = {{0, Rgb{214, 255, 252}},
                                                               {0.45, Rgb{120, 255, 246}},
                                                               {1, mix(palette::cyan, palette::steel, 0.45)}}});
  const Ref sheen = button.add(
      "sheen", RadialGradient{.centre = {0.5, 0.5}, .radius = 0.5, .stops = {{0, "#fff", 0.75}, {1, "#fff", 0}}});
  button.draw(circle(c, 39).fill(halo));
  // The key's shadow on the glass, down and to the right.
  button.draw(circle({c.x + 1, c.y + 2}, kBezel).fill("#000").opacity(0.45).filter(shade));
  button.draw(circle(c, kBezel).fill(bezel));
  button.draw(circle(c, kBezel - 0.6).fill("none").stroke("#fff", 0.7).strokeOpacity(0.3));
  // The turned grooves of the bezel.
  for (double r : {kBezel - 2.2, kBezel - 3.6})
    button.draw(circle(c, r).fill("none").stroke("#000", 0.5).strokeOpacity(0.25));
  // The gap the key sits in, then the dome, its sheen high on the left and
  // a thin rim of light along its lower right where the glass turns.
  button.draw(circle(c, kDome + 1.3).fill(Rgb{1, 12, 20}));
  button.draw(circle(c, kDome).fill(dome));
  button.draw(path(Path()
                       .move({c.x + kDome * 0.9, c.y + kDome * 0.42})
                       .arc(kDome - 1, kDome - 1, 0, false, true, {c.x - kDome * 0.42, c.y + kDome * 0.9}))
                  .fill("none")
                  .stroke("#fff", 1.1)
                  .strokeOpacity(0.45));
  button.draw(ellipse({c.x - 6.5, c.y - 8}, 9, 5.5).transform(rotate(-30, {c.x - 6.5, c.y - 8})).fill(sheen));
  return art::picture("images/1_1/faded.png", button);
}

// --- 1_2, 1_3: the pale sheet ------------------------------------------------------

// A token of night enamel set in a brass rim, lying on the pale sheet: the
// light falls from the upper left, so the dome shines there and the token
// throws a soft shadow down and to the right. Fine lines of mist are fired
// into the enamel; the lower circle of the sequence has a second one, so the
// two read as a pair.
art::Recipe sheetCircle(std::string name, bool paired) {
  const double s = 90;
  const Point c{s / 2, s / 2};
  constexpr double kRadius = 40, kEnamel = 36.2;
  Picture token(s, s);
  const Ref shade = token.add("shade", softBlur(2.2, 0.3));
  const Ref contact = token.add("contact", softBlur(0.7, 0.1));
  const Ref face = token.add("face", ClipPath{.shapes = {circle(c, kEnamel)}});
  const Ref brass = token.add(
      "brass", LinearGradient{.from = {0.15, 0},
                              .to = {0.85, 1},
                              .stops = {{0, Rgb{236, 214, 160}}, {0.45, Rgb{176, 146, 96}}, {1, Rgb{96, 74, 42}}}});
  const Ref enamel = token.add("enamel", RadialGradient{.centre = {0.4, 0.36},
                                                        .radius = 0.72,
                                                        .stops = {{0, mix(palette::steel, palette::night, 0.2)},
                                                                  {0.6, mix(palette::night, palette::steel, 0.25)},
                                                                  {1, mix(palette::night, {0, 0, 0}, 0.35)}}});
  const Ref sheen = token.add(
      "sheen", RadialGradient{.centre = {0.36, 0.3}, .radius = 0.42, .stops = {{0, "#fff", 0.3}, {1, "#fff", 0}}});
  const Ref grain = token.add("grain", grainFilter(0.028, 213));
  auto line = [](Point centre, double r) {
    return circle(centre, r).fill("none").stroke(palette::mist, 0.8).strokeOpacity(0.3);
  };
  // Two shadows: a wide soft one from the lamp, and a tight dark one where the
  // token's edge meets the sheet.
  token.draw(circle({c.x + 1.4, c.y + 2.6}, kRadius - 1).fill("#000").opacity(0.3).filter(shade));
  token.draw(circle({c.x + 0.4, c.y + 0.9}, kRadius - 0.2).fill("#000").opacity(0.35).filter(contact));
  Element body =
      group(circle(c, kRadius).fill(brass),
            // The rim's turned edge: a bright bevel above, a dark one below.
            circle(c, kRadius - 0.6).fill("none").stroke("#fff", 0.7).strokeOpacity(0.25),
            circle(c, kEnamel + 0.5).fill(Rgb{70, 52, 28}), circle(c, kEnamel).fill(enamel), line(c, kEnamel - 4.5));
  // The enamel is fired over an engine-turned ground: a rosette of fine
  // circles that catches the light through the glaze.
  Element rosette = group();
  for (int i = 0; i < 30; ++i) {
    const double a = i * 2 * std::numbers::pi / 30;
    rosette.add(circle({c.x + 13 * std::cos(a), c.y + 13 * std::sin(a)}, 20).fill("none"));
  }
  body.add(rosette.stroke(palette::mist, 0.45).strokeOpacity(0.07).clip(face));
  if (paired) body.add(line(c, kEnamel - 8.5));
  body.add(circle(c, kEnamel).fill(sheen),
           // A thin crescent of light where the dome meets the rim on its shaded side.
           path(Path()
                    .move({c.x + kEnamel * 0.94, c.y + kEnamel * 0.34})
                    .arc(kEnamel, kEnamel, 0, false, true, {c.x - kEnamel * 0.34, c.y + kEnamel * 0.94}))
               .fill("none")
               .stroke("#fff", 0.9)
               .strokeOpacity(0.12));
  token.draw(body.filter(grain));
  return art::picture(std::move(name), token);
}

// The mark on the upper circle: a dashed red ring that turns.
art::Recipe markRing() {
  const double s = 84;
  Picture mark(s, s);
  mark.draw(circle({s / 2, s / 2}, 40).fill("none").stroke(palette::accentRed, 2.2).dash("9 5.5"));
  return art::picture("images/1_2/ring.png", mark);
}

// The arrow that points the way: a red chevron, pointing down at rest.
art::Recipe arrow() {
  const double s = 20;
  Picture chevron(s, s);
  chevron.draw(path("M3 6 L10 14 L17 6").fill("none").stroke(palette::accentRed, 2.6).round());
  return art::picture("images/1_2/arrow.png", chevron);
}

// The bar that slides in and leaves the numerals behind: a band of night with
// a bright leading edge, 900 by 158 in its own units.
art::Recipe slidingBar() {
  const double w = 900, h = 158;
  Picture bar(w, h);
  const Ref band = bar.add(
      "band",
      LinearGradient{.to = {0, 1}, .stops = {{0, mix(palette::night, palette::steel, 0.6)}, {1, palette::night}}});
  bar.draw(rect(0, 0, w, h).rx(6).fill(band));
  bar.draw(rect(0, 6, 10, h - 12).rx(3).fill(palette::cyan));
  bar.draw(rect(16, 14, w - 16, 2).fill(palette::cyan).opacity(0.25));
  bar.draw(rect(16, h - 16, w - 16, 2).fill(palette::cyan).opacity(0.25));
  return art::picture("images/1_2/bar.png", bar);
}

// Numeral n of the sequence, with a small chevron above it when press n is
// the upper circle and below it when it is the lower one. The marks come from
// the level's sequence, so the picture and the lock cannot disagree.
std::vector<art::Recipe> numerals() {
  const std::vector<std::string>& sequence = art::content::level(1, 3).clue.sequence;
  if (sequence.size() != 6) throw std::runtime_error("chapter 1, level 3: clue.sequence needs six presses");
  const double w = 12, h = 26;
  std::vector<art::Recipe> out;
  for (size_t i = 0; i < sequence.size(); ++i) {
    const std::string& press = sequence[i];
    if (press != "upper" && press != "lower")
      throw std::runtime_error("chapter 1, level 3: a press is \"upper\" or \"lower\", not \"" + press + "\"");
    bool upper = press == "upper";
    std::string_view chevron = upper ? "M2.5 5.5 L6 2 L9.5 5.5" : "M2.5 20.5 L6 24 L9.5 20.5";
    Picture numeral(w, h);
    numeral.draw(text(std::to_string(i + 1), {w / 2, 17.2}, faces::mono, 12.5).fill(palette::mist));
    numeral.draw(path(chevron).fill("none").stroke(palette::cyan, 1.6).round());
    out.push_back(art::picture(cat("images/1_2/", i + 1, ".png"), numeral));
  }
  return out;
}

// --- 1_5: the card of sums ---------------------------------------------------------------

constexpr std::array<const char*, 4> kSums{
    "4 \xe2\x88\x92 3 =", "2 \xc3\x97 0 =", "6 \xc3\xb7 6 =", "9 \xe2\x88\x92 9 ="};
constexpr Rgb kPaper{226, 228, 224};

// The card: a printed card of stiff paper, steel ink all over but for a pale
// window in its middle. The sums are set as one column, flush left, on the
// rows of the rings that the level lays out, so that their figures, signs and
// equals signs stand over one another, and a row of leader dots runs from each
// sum along its baseline to the blank where its ring sits. It lies on the
// sheet with a soft shadow, its fibre shows through the ink, and a hairline
// frames the middle. `results` inks the answers in.
art::Recipe sumCard(std::string path, bool results) {
  const qv::content::Level& level = art::content::level(1, 5);
  const std::string& answer = art::content::needed(level.answer, level, "answer");
  if (answer.size() != 4) throw std::runtime_error("chapter 1, level 5: the answer needs four digits");
  const qv::content::Layout::Card& layout = art::content::needed(level.layout.card, level, "layout.card");
  const double kCardW = layout.size.x, kCardH = layout.size.y;
  const std::vector<qv::content::Point>& kRingAt = layout.rings;
  if (kRingAt.size() != kSums.size())
    throw std::runtime_error("chapter 1, level 5: the card needs a ring for each sum");
  const Point mid{kCardW / 2, kCardH / 2};
  constexpr double kMargin = 6, kBand = 106;
  // The column of sums: where it starts, its size, and its monospaced advance.
  constexpr double kColumn = 24, kSumSize = 18, kAdvance = 0.6 * kSumSize;
  const double w = kCardW - 2 * kMargin, h = kCardH - 2 * kMargin;
  Picture card(kCardW, kCardH);
  const Ref paper =
      card.add("paper", LinearGradient{.to = {1, 1}, .stops = {{0, kPaper}, {1, mix(kPaper, palette::stone, 0.25)}}});
  const Ref fibre = card.add("fibre", paperFilter(151));
  const Ref tooth = card.add("tooth", grainFilter(0.035, 153));
  const Ref shade = card.add("shade", softBlur(2.4, 0.05));
  const Ref edge = card.add("card", ClipPath{.shapes = {rect(kMargin, kMargin, w, h).rx(10)}});
  // The lamp stands to the upper left: the coated stock shines there and dims
  // toward its lower right.
  const Ref light = card.add(
      "light", LinearGradient{.from = {0.15, 0},
                              .to = {0.85, 1},
                              .stops = {{0, "#fff", 0.12}, {0.45, "#fff", 0}, {0.7, "#000", 0}, {1, "#000", 0.16}}});
  const Ref ink = card.add("ink", inkFilter(152));
  const Rgb band = mix(palette::steel, palette::night, 0.35);
  // Gold lifted toward the paper, so that what is lettered on the bands reads at a glance.
  const Rgb bandGold = mix(palette::gold, palette::mist, 0.5);
  card.draw(rect(kMargin + 0.6, kMargin + 2, w - 1.2, h - 0.5).rx(10).fill("#000").opacity(0.34).filter(shade));
  // The card's cut edge, its thickness showing along the sides away from the lamp.
  card.draw(rect(kMargin + 0.5, kMargin + 0.9, w, h).rx(10).fill(mix(kPaper, palette::night, 0.6)));
  // The paper with its tooth and fibre, and the two bands printed over it, the fibre showing through.
  card.draw(rect(kMargin, kMargin, w, h).rx(10).fill(paper).filter(tooth));
  card.draw(rect(kMargin, kMargin, w, h).rx(10).fill(paper).filter(fibre).opacity(0.3));
  const Element bands = group(rect(0, 0, kCardW, kCardH).fill(band));
  card.draw(group(bands, group(bands).filter(fibre).opacity(0.4)).clip(edge));
  // The middle is a window left unprinted, framed by the ink all round, so the card reads as
  // one printed sheet and not as a pale strip laid across it.
  const Element window = rect(kMargin + 7, kBand + 6, w - 14, kCardH - 2 * kBand - 12).rx(3);
  card.draw(Element(window).fill(paper).filter(tooth));
  card.draw(Element(window).fill(paper).filter(fibre).opacity(0.3));
  // The printed rules: a hairline round the middle and one inside each band.
  card.draw(group(Element(window).fill("none").stroke(palette::night, 0.6).strokeOpacity(0.3),
                  rect(kMargin + 7, kMargin + 7, w - 14, kBand - kMargin - 13)
                      .rx(4)
                      .fill("none")
                      .stroke(palette::gold, 0.6)
                      .strokeOpacity(0.55),
                  rect(kMargin + 7, kCardH - kBand + 6, w - 14, kBand - kMargin - 13)
                      .rx(4)
                      .fill("none")
                      .stroke(palette::gold, 0.6)
                      .strokeOpacity(0.55))
                .filter(ink));
  // The heading and the foot stand as far inside their bands' rules, the
  // heading's capitals below the top rule and the foot's baseline above the bottom one.
  card.draw(group(text("SELF TEST", {mid.x, 28}, faces::mono, 9, "middle", 3).fill(bandGold),
                  text("EACH RESULT IS 0 OR 1", {mid.x, kCardH - kMargin - 13 - 8.4}, faces::mono, 9, "middle", 1.5)
                      .fill(bandGold))
                .filter(ink));
  for (size_t i = 0; i < kRingAt.size(); ++i) {
    Point ring{mid.x + kRingAt[i].x, mid.y + kRingAt[i].y};
    bool onBand = i == 0 || i == 3;
    Rgb print = onBand ? palette::mist : palette::night;
    const double baseline = ring.y + 6.3;
    const double sumEnd = kColumn + 7 * kAdvance;  // each sum is seven characters wide
    Element sum = group(text(kSums[i], {kColumn, baseline}, faces::mono, kSumSize, "start"));
    if (const double leaderEnd = ring.x - 22; leaderEnd - sumEnd > 12)
      sum.add(line({sumEnd + 5, baseline - 0.8}, {leaderEnd, baseline - 0.8})
                  .stroke(print, 1.1)
                  .dash("0.01 4.2")
                  .cap("round")
                  .opacity(0.6));
    card.draw(sum.fill(print).filter(ink));
    // The blank where the ring sits.
    card.draw(circle(ring, 15).fill("none").stroke(print, 0.8).strokeOpacity(0.3));
    if (results)
      card.draw(text(std::string(1, answer[i]), {ring.x, ring.y + 7.5}, kMonoBold, 21)
                    .fill(onBand ? bandGold : palette::night)
                    .filter(ink));
  }
  // The light across the card, brighter at its upper left: the sheen of a coated stock.
  card.draw(rect(kMargin, kMargin, w, h).rx(10).fill(light));
  card.draw(
      rect(kMargin + 0.4, kMargin + 0.4, w - 0.8, h - 0.8).rx(9.6).fill("none").stroke("#fff", 0.8).strokeOpacity(0.2));
  return art::picture(std::move(path), card);
}

// A ring of the card: a band of brass, broken in four so its turning shows,
// turned with a bright inner edge and a dark outer one, and lying on the card
// with a faint shadow.
art::Recipe cardRing() {
  const double s = 38;
  const Point c{s / 2, s / 2};
  Picture ring(s, s);
  const Ref breaks = ring.add(
      "breaks",
      Mask{.region = {0, 0, s, s}, .content = {circle(c, 16.5).fill("none").stroke("#fff", 5).dash("20 5.9")}});
  const Ref shade = ring.add("shade", softBlur(0.8, 0.1));
  ring.draw(group(circle({c.x + 0.4, c.y + 0.8}, 16.5).fill("none").stroke("#000", 2.6).opacity(0.35).filter(shade))
                .mask(breaks));
  ring.draw(group(circle(c, 16.5).fill("none").stroke(palette::gold, 2.4),
                  circle(c, 17.45).fill("none").stroke(mix(palette::gold, {0, 0, 0}, 0.45), 0.5),
                  circle(c, 15.55).fill("none").stroke(mix(palette::gold, {255, 240, 200}, 0.55), 0.5))
                .mask(breaks));
  return art::picture("images/1_5/ring.png", ring);
}

// The gold ripple of a tap.
art::Recipe ripple() {
  const double s = 44;
  Picture tap(s, s);
  const Ref glow = tap.add("glow", glowFilter(1.5, 0.9));
  tap.draw(circle({s / 2, s / 2}, 19).fill("none").stroke(mix(palette::gold, {255, 230, 170}, 0.5), 2).filter(glow));
  return art::picture("images/1_5/ringGold.png", tap);
}

// A digit of a ring, white, to be tinted by the level.
art::Recipe ringDigit(int digit) {
  const double w = 18, h = 17;
  Picture ring(w, h);
  ring.draw(text(std::to_string(digit), {w / 2, 14}, kMonoBold, 17).fill("#fff"));
  return art::picture(cat("images/1_5/", digit, ".png"), ring);
}

}  // namespace

std::vector<art::Recipe> levelPicturesTutorial() {
  std::vector<art::Recipe> all{terminalGlass(),
                               flicker(),
                               yesButton(),
                               softButton(),
                               sheetCircle("images/1_2/circle.png", false),
                               sheetCircle("images/1_3/circle.png", true),
                               markRing(),
                               arrow(),
                               slidingBar(),
                               sumCard("images/1_5/numbers.png", false),
                               sumCard("images/1_5/numbers2.png", true),
                               cardRing(),
                               ripple(),
                               ringDigit(0),
                               ringDigit(1)};
  for (art::Recipe& r : numerals()) all.push_back(std::move(r));
  return all;
}
