// Chapter 1's sequence locks: the flash photograph of the instrument wall
// (1_17), the circles that mark and flash a press, the hidden zones' block,
// and the flat circle the compass buttons are made of (1_25).
//
// The photograph is 384 x 658 points; the level places its zones at offsets
// from the screen's middle, which is (192, 329) here, and each instrument is
// drawn over its own zone, as the content lays the zones out.
#include <array>
#include <stdexcept>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
constexpr Point kMiddle{kWidth / 2, kHeight / 2};
Point fromMiddle(double dx, double dy) { return {kMiddle.x + dx, kMiddle.y + dy}; }

// The wall's zones in the order of the round, one instrument over each.
using Zone = qv::content::Layout::Zone;
const std::vector<Zone>& zones() {
  const std::vector<Zone>& all = art::content::level(1, 17).layout.zones;
  if (all.size() != 5) throw std::runtime_error("level 17's wall has five instruments, one for each of five zones");
  return all;
}
// A point on the zone's upright middle line, `dy` below its middle.
Point inZone(const Zone& zone, double dy) { return fromMiddle(zone.at.x, zone.at.y + dy); }

constexpr Rgb kEngraved{58, 40, 18};
constexpr Rgb kBlack{18, 16, 15};
constexpr Rgb kWall{52, 66, 66};

// The metals and the light of the instruments, as the wall's picture holds them.
struct Finish {
  Ref brassPlate, bezel, faceShade, boxwood, copper;
};

// An engraved brass name plate under an instrument, with its two screws.
Element plate(const Finish& finish, std::string_view name, Point centre, double width) {
  const double h = 15;
  return group(
      rect(centre.x - width / 2, centre.y - h / 2, width, h).rx(2).fill(finish.brassPlate).stroke("rgb(92,68,34)", 0.7),
      circle({centre.x - width / 2 + 5, centre.y}, 1.6).fill("rgb(120,92,50)"),
      circle({centre.x + width / 2 - 5, centre.y}, 1.6).fill("rgb(120,92,50)"),
      text(name, {centre.x, centre.y + 3.6}, faces::garamond, 9.5, "middle", 1.6).fill(kEngraved));
}

// The ticks of a dial from `from` to `to` degrees, every `step`, the longer every `major`.
Element dialTicks(Point c, double r, double from, double to, double step, int major, double width) {
  Path d;
  int i = 0;
  for (double a = from; a <= to + 0.01; a += step, ++i)
    d.move(polar(c, r, a)).line(polar(c, r - (i % major == 0 ? 7 : 4), a));
  return path(d).stroke(kBlack, width);
}

Element needle(const Finish& finish, Point c, double length, double degrees, Rgb colour) {
  Point tip = polar(c, length, degrees), tail = polar(c, length * 0.25, degrees + 180);
  Point l = polar(c, 2.2, degrees - 90), r = polar(c, 2.2, degrees + 90);
  return group(path(Path().move(tail).line(l).line(tip).line(r).close()).fill(colour),
               circle(c, 3).fill(finish.brassPlate));
}

// A round instrument in a brass bezel: white face, glass catching the flash.
Element roundFace(const Finish& finish, Point c, double r) {
  return group(circle(c, r + 5).fill(finish.bezel), circle(c, r).fill("rgb(236,230,214)"),
               circle(c, r).fill(finish.faceShade));
}
Element glass(Point c, double r) {
  const Point at{c.x - r * 0.45, c.y - r * 0.5};
  return ellipse(at, r * 0.26, r * 0.13).transform(rotate(-40, at)).fill("#fff").opacity(0.4);
}

// Zone 1: the aneroid barometer.
Element barometer(const Finish& finish, const Zone& zone) {
  Point c = inZone(zone, -4);
  double r = 44;
  Element out = group(roundFace(finish, c, r), dialTicks(c, r - 4, -135, 135, 6.75, 5, 0.7));
  const std::array<const char*, 3> words{"RAIN", "CHANGE", "FAIR"};
  for (int i = 0; i < 3; ++i) {
    Point at = polar(c, r - 22, -90 + 90 * i);
    out.add(text(words[i], {at.x, at.y + 2.5}, faces::garamond, 6, "middle", 0.8).fill(kBlack));
  }
  return out.add(needle(finish, c, r - 8, 28, kBlack), glass(c, r), plate(finish, "BAROMETER", inZone(zone, 58), 96));
}

// Zone 2: the thermometer on its board, the column half way up.
Element thermometer(const Finish& finish, const Zone& zone) {
  Point top = inZone(zone, -82);
  const double w = 46, h = 150;
  Element out = group(rect(top.x - w / 2, top.y, w, h).rx(4).fill(finish.boxwood).stroke("rgb(70,48,24)", 0.8));
  Path ticks;
  for (int i = 0; i <= 24; ++i) {
    double y = top.y + 14 + i * 4.8;
    ticks.move({top.x - 6, y}).hBy(i % 4 == 0 ? -9 : -5);
  }
  out.add(path(ticks).stroke(kBlack, 0.6));
  for (int i = 0; i <= 6; ++i)
    out.add(
        text(std::to_string(40 - 10 * i), {top.x + 13, top.y + 16.5 + i * 19.2}, faces::garamond, 6.5).fill(kBlack));
  out.add(rect(top.x - 3, top.y + 8, 6, h - 26).rx(3).fill("rgb(232,236,236)").stroke("rgb(150,150,150)", 0.5));
  out.add(rect(top.x - 1.3, top.y + 80, 2.6, h - 90).fill("rgb(190,30,20)"));
  out.add(circle({top.x, top.y + h - 12}, 6).fill("rgb(190,30,20)").stroke("rgb(120,20,12)", 0.6));
  out.add(rect(top.x - 1.8, top.y + 9, 1.2, h - 30).fill("#fff").opacity(0.7));
  return out.add(plate(finish, "THERMOMETER", inZone(zone, 78), 106));
}

// Zone 3: the rain gauge: a copper can with its measuring glass on a shelf.
Element rainGauge(const Finish& finish, const Zone& zone) {
  Point base = inZone(zone, 17);
  Element out = group(rect(base.x - 44, base.y, 88, 6).fill("rgb(60,44,30)"),
                      path(Path().move({base.x - 40, base.y - 70}).hBy(40).lineBy({-4, 70}).hBy(-32).close())
                          .fill(finish.copper)
                          .stroke("rgb(80,40,20)", 0.8),
                      ellipse({base.x - 20, base.y - 70}, 20, 4).fill("rgb(60,30,16)").stroke("rgb(200,130,80)", 0.8),
                      path(Path().move({base.x - 30, base.y - 44}).hBy(20)).stroke("rgb(80,40,20)", 0.7));
  // The glass: graduated, a finger of rain in it.
  Path grads;
  for (int i = 0; i < 10; ++i) grads.move({base.x + 12, base.y - 8 - i * 6}).hBy(i % 5 == 0 ? 8 : 5);
  out.add(rect(base.x + 8, base.y - 64, 22, 64)
              .rx(2)
              .fill("rgb(200,220,224)")
              .opacity(0.35)
              .stroke("rgb(220,236,240)", 0.8),
          rect(base.x + 9, base.y - 22, 20, 21.5).fill("rgb(120,160,180)").opacity(0.55),
          path(grads).stroke("rgb(30,40,44)", 0.6), rect(base.x + 10, base.y - 62, 2, 58).fill("#fff").opacity(0.6));
  return out.add(plate(finish, "RAIN GAUGE", inZone(zone, -71), 96));
}

// Zone 4: the station clock.
Element stationClock(const Finish& finish, const Zone& zone) {
  Point c = inZone(zone, -7);
  double r = 27;
  return group(roundFace(finish, c, r), dialTicks(c, r - 2, 0, 354, 6, 5, 0.6), needle(finish, c, r - 8, 300, kBlack),
               needle(finish, c, r - 4, 12, kBlack), glass(c, r), plate(finish, "CLOCK", inZone(zone, 35), 70));
}

// Zone 5: the wind dial: a half round of bearings, its pointer on the vane.
Element windDial(const Finish& finish, const Zone& zone) {
  Point c = inZone(zone, 24);
  double r = 58;
  Path face = Path().move({c.x - r, c.y}).arc(r, r, 0, false, true, {c.x + r, c.y}).close();
  Element out =
      group(path(Path().move({c.x - r - 5, c.y + 3}).arc(r + 5, r + 5, 0, false, true, {c.x + r + 5, c.y + 3}).close())
                .fill(finish.bezel),
            path(face).fill("rgb(236,230,214)"), path(face).fill(finish.faceShade),
            dialTicks(c, r - 3, -90, 90, 7.5, 3, 0.7));
  const std::array<const char*, 5> marks{"W", "NW", "N", "NE", "E"};
  for (int i = 0; i < 5; ++i) {
    Point at = polar(c, r - 17, -90 + 45 * i);
    if (i == 0 || i == 4) at.y -= 7;  // clear of the bezel's foot
    out.add(text(marks[i], {at.x, at.y + 3}, faces::garamond, 7.5).fill(kBlack));
  }
  return out.add(needle(finish, c, r - 10, 40, {150, 30, 20}), glass({c.x, c.y - 10}, r * 0.7),
                 plate(finish, "WIND DIAL", inZone(zone, 38), 90));
}

// A hard shadow to the lower right: the flash stands by the camera, a little up and left.
Element withShadow(const Ref& hard, const Element& item) {
  return group(group(item).transform(translate(5, 7)).filter(hard).opacity(0.7), item);
}

art::Recipe instrumentWall() {
  Picture wall = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const double top = wall.top(), height = wall.height();
  const Ref boards = wall.add(
      "boards", Filter{.steps = {noise("0.3 0.02", 3, 171),
                                 colourMatrix(cat("0 0 0 0 ", num(kWall.r / 255), "  0 0 0 0 ", num(kWall.g / 255),
                                                  "  0 0 0 0 ", num(kWall.b / 255), "  0 0 0 -0.9 0.75"))},
                       .region = Region{0, 0, 1, 1}});
  const Ref flash =
      wall.add("flash", RadialGradient{.centre = {0.52, 0.44},
                                       .radius = 0.62,
                                       .stops = {{0, "#fff", 0.5}, {0.45, "#fff", 0.12}, {1, "#000", 0.75}}});
  const Ref hard =
      wall.add("hard", Filter{.steps = {colourMatrix("0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"), blur(1.6)},
                              .region = Region{-0.2, -0.2, 1.4, 1.4}});
  const Finish finish{
      wall.add("brassPlate", LinearGradient{.to = {0, 1}, .stops = {{0, "rgb(236,206,140)"}, {1, "rgb(170,132,70)"}}}),
      wall.add("bezel",
               RadialGradient{.centre = {0.35, 0.3},
                              .radius = 0.8,
                              .stops = {{0, "rgb(246,222,160)"}, {0.7, "rgb(160,120,60)"}, {1, "rgb(90,64,30)"}}}),
      wall.add("faceShade", RadialGradient{.stops = {{0.75, "#000", 0}, {1, "#000", 0.25}}}),
      wall.add("boxwood",
               LinearGradient{.stops = {{0, "rgb(180,140,90)"}, {0.5, "rgb(222,190,140)"}, {1, "rgb(160,120,74)"}}}),
      wall.add("copper",
               LinearGradient{.stops = {{0, "rgb(120,58,30)"}, {0.35, "rgb(230,150,96)"}, {1, "rgb(100,48,24)"}}})};
  const Ref grain = wall.add("grain", grainFilter(0.056, 172));
  // Painted boards, their joints every 48 points, a conduit along them.
  Path joints;
  for (double x = 24; x < kWidth; x += 48) joints.move({x, top}).v(top + height);
  Element paint = group(rect(0, top, kWidth, height).fill(kWall), rect(0, top, kWidth, height).filter(boards),
                        path(joints).stroke("rgb(20,26,26)", 1.2).opacity(0.8));
  Element conduit =
      group(rect(38, top, 7, height).fill("rgb(120,124,120)"), rect(39.5, top, 2, height).fill("#fff").opacity(0.3));
  // The station's enamel sign where the wall has no instrument.
  Point sign = fromMiddle(-60, -168);
  Element enamel =
      group(rect(sign.x - 46, sign.y - 30, 92, 60).rx(5).fill("rgb(236,232,220)").stroke("rgb(14,73,98)", 3),
            text("VEYLE RIDGE", {sign.x, sign.y - 8}, faces::garamond, 11, "middle", 1.5).fill("rgb(14,73,98)"),
            path(Path().move({sign.x - 30, sign.y}).hBy(60)).stroke("rgb(14,73,98)", 0.8),
            text("INSTRUMENTS", {sign.x, sign.y + 14}, faces::garamond, 8.5, "middle", 1.8).fill("rgb(14,73,98)"));
  const std::vector<Zone>& zone = zones();
  wall.draw(group(paint, withShadow(hard, conduit), withShadow(hard, enamel),
                  withShadow(hard, barometer(finish, zone[0])), withShadow(hard, thermometer(finish, zone[1])),
                  withShadow(hard, rainGauge(finish, zone[2])), withShadow(hard, stationClock(finish, zone[3])),
                  withShadow(hard, windDial(finish, zone[4])), rect(0, top, kWidth, height).fill(flash))
                .filter(grain));
  return art::picture("images/1_17/bg.png", wall);
}

// The circle that marks a zone and flashes over a press: a bright ring with a
// faint fill and a soft glow, drawn large so that it stays crisp at any size.
art::Recipe pressCircle(std::string_view colour, Rgb rgb) {
  constexpr double kSide = 100;
  Point c{kSide / 2, kSide / 2};
  Picture press(kSide, kSide);
  const Ref glow = press.add("glow", glowFilter(3, 0.9));
  // A dark edge under the ring keeps a white one plain on a white dial.
  const Ref edge = press.add("edge", softBlur(2, 0.2));
  press.draw(circle(c, 43).fill("none").stroke("#000", 11).opacity(0.55).filter(edge));
  press.draw(circle(c, 44).fill(rgb).opacity(0.22));
  press.draw(group(circle(c, 43).fill("none").stroke(rgb, 7)).filter(glow));
  return art::picture(cat("images/1_17/circle_", colour, ".png"), press);
}

// What the hidden zones are made of: a flat block, never seen through the photograph.
art::Recipe blueBlock() {
  Picture block(16, 16);
  block.draw(rect(0, 0, 16, 16).fill(palette::steel));
  return art::picture("images/blue_block.png", block);
}

}  // namespace

std::vector<art::Recipe> levelPicturesSequence() {
  return {instrumentWall(),
          pressCircle("white", {246, 244, 236}),
          pressCircle("blue", {70, 160, 255}),
          pressCircle("gold", {226, 190, 112}),
          pressCircle("orange", palette::ember),
          blueBlock()};
}
