// Chapter 1's ring of bands (1_13): the brass card of the north vane, cut
// into five rings that turn on their own, on the lamp-lit desk.
//
// The card is drawn once in its own coordinates, the pivot at (0, 0), and each
// ring's picture shows the card through that ring's band alone, so that the
// rings turned alike make the whole card again, at whichever eighth they stand.
#include <array>

#include "content.hpp"
#include "pictures.hpp"
#include "svg.hpp"

namespace {

using namespace art::svg;

constexpr double kWidth = 384, kHeight = 658;
// The rings as the level lays them out, innermost first; the outermost is `side` points across.
const qv::content::Layout::Rings& rings() {
  const qv::content::Level& level = art::content::level(1, 13);
  return art::content::needed(level.layout.rings, level, "layout.rings");
}
// What the level draws each ring at.
double side(std::size_t ring) {
  const auto& bands = rings().bands;
  return bands.at(ring).size * (rings().side - 1) / bands.back().size + 1;
}
std::size_t outermost() { return rings().bands.size() - 1; }
double outerRadius(std::size_t ring) { return side(ring) / 2; }
double innerRadius(std::size_t ring) { return ring == 0 ? 0 : outerRadius(ring - 1); }
constexpr double kCut = 0.6;  // half the saw's kerf between two rings

constexpr Point kPivot{0, 0};  // the card's own origin, which every ring turns about

constexpr Rgb kBrassDark{104, 78, 40};
constexpr Rgb kEngraved{58, 40, 18};
constexpr Rgb kEnamel{168, 40, 20};  // the north point's red enamel

// The brass of the card: its turned face, the lamp's light on it and the cap's shine.
struct Brass {
  Ref face, lit, cap;
};

// Brass rubbed in circles round the pivot, like a turned dial.
Brass turnedBrass(Picture& picture) {
  return {
      picture.add("brass", twoTone({150, 118, 68}, {210, 180, 120}, "0.012 0.5", 3, 13)),
      picture.add("lit", RadialGradient{.centre = {0.3, 0.25},
                                        .radius = 0.9,
                                        .stops = {{0, "#fff6dc", 0.32}, {0.6, "#fff6dc", 0}, {1, "#1a0e04", 0.35}}}),
      picture.add(
          "cap",
          RadialGradient{.centre = {0.35, 0.3}, .radius = 0.8, .stops = {{0, "rgb(250,232,190)"}, {1, kBrassDark}}})};
}

// One point of the rose: a long or short blade split down its middle into a
// lit half and a shaded half; north's is red enamel, so the card has a top.
Element blade(double degrees, double length, double width, bool north) {
  Point tip = polar(kPivot, length, degrees), left = polar(kPivot, width, degrees - 45),
        right = polar(kPivot, width, degrees + 45);
  Rgb lit = north ? mix(kEnamel, {255, 200, 170}, 0.25) : mix(kEngraved, {200, 170, 110}, 0.35);
  Rgb shade = north ? mix(kEnamel, {30, 6, 2}, 0.35) : kEngraved;
  return group(path(Path().move({0, 0}).line(left).line(tip).close()).fill(lit),
               path(Path().move({0, 0}).line(right).line(tip).close()).fill(shade),
               path(Path().move(left).line(tip).line(right)).fill("none").stroke(kEngraved, 0.7).join("round"));
}

// The whole card, pivot at (0, 0): plate, rings and degrees, names, the rose
// and the cap. It is laid out on a rim of `kDrawnRim` and scaled to the level's.
constexpr double kDrawnRim = 160.5;
Element card(const Brass& brass) {
  const double rim = kDrawnRim;
  const Point pivot{0, 0};
  Element out =
      group(group(rect(0, 0, 2 * rim, 2 * rim).fill("#000").filter(brass.face)).transform(translate(-rim, -rim)),
            circle(pivot, rim).fill(brass.lit));
  for (double r : {rim - 3.0, rim - 6.0, 124.0, 100.0, 92.0, 66.0, 40.0, 24.0})
    out.add(circle(pivot, r).fill("none").stroke(kEngraved, r > 120 ? 0.9 : 0.7));
  // The degrees: a tick every 5, longer every 10 and 30, numbered every 30.
  Path ticks;
  for (int d = 0; d < 360; d += 5) {
    double from = d % 30 == 0 ? 111 : d % 10 == 0 ? 115 : 118;
    ticks.move(polar(kPivot, from, d)).line(polar(kPivot, 124, d));
  }
  out.add(path(ticks).stroke(kEngraved, 0.8));
  // North's degree is filled with the same red enamel as its blade and its
  // name, so that every ring carries one red mark and the card is whole when
  // the five stand in one line.
  out.add(path(Path().move(polar(kPivot, 124, 0)).line(polar(kPivot, 110, -3.2)).line(polar(kPivot, 110, 3.2)).close())
              .fill(kEnamel)
              .stroke(kEngraved, 0.6)
              .join("round"));
  for (int d = 0; d < 360; d += 30)
    out.add(group(text(std::to_string(d), {0, -102}, faces::garamond, d == 0 ? 9.5 : 8.5, "middle", 0.3)
                      .fill(d == 0 ? kEnamel : kEngraved))
                .transform(rotate(d)));
  // The four quarters' names on the outer band, and a lozenge between each two.
  const std::array<const char*, 4> names{"NORTH", "EAST", "SOUTH", "WEST"};
  for (int q = 0; q < 4; ++q) {
    out.add(group(text(names[q], {0.6, -137.3}, faces::garamond, 14, "middle", 3).fill("rgb(240,214,160)").opacity(0.6),
                  text(names[q], {0, -138}, faces::garamond, 14, "middle", 3).fill(q == 0 ? kEnamel : kEngraved))
                .transform(rotate(q * 90)));
    double between = q * 90 + 45;
    Point c = polar(kPivot, 141, between);
    out.add(path(Path().move({c.x, c.y - 6}).lineBy({3, 6}).lineBy({-3, 6}).lineBy({-3, -6}).close())
                .transform(rotate(between, c))
                .fill(kEngraved));
  }
  // The rose: long points at the quarters reaching the dial's inner ring, short ones between.
  for (int q = 0; q < 4; ++q) out.add(blade(q * 90 + 45, 62, 9, false));
  for (int q = 0; q < 4; ++q) out.add(blade(q * 90, 90, 13, q == 0));
  out.add(circle(pivot, 9).fill(brass.cap).stroke("rgb(104,78,40)", 0.8), path("M-6 0H6").stroke(kEngraved, 1.4));
  return group(out).transform(scale(outerRadius(outermost()) / kDrawnRim));
}

// A circle about the pivot, as path data.
Path circleAbout(double r) {
  return Path().move({-r, 0}).arcBy(r, r, 0, true, false, {2 * r, 0}).arcBy(r, r, 0, true, false, {-2 * r, 0}).close();
}

// The card through one ring's band, the ring's square picture centred on the pivot.
art::Recipe ring(std::size_t index) {
  const double s = side(index), inner = innerRadius(index), outer = outerRadius(index) - kCut;
  Path band = circleAbout(outer);
  if (inner > 0) band.then(circleAbout(inner + kCut));
  Picture cutout(s, s);
  const Brass brass = turnedBrass(cutout);
  const Ref clip = cutout.add("band", ClipPath{.shapes = {path(band).set("clip-rule", "evenodd")}});
  // The saw's edge catches the lamp on the band's outer rim.
  Element edge = circle({0, 0}, outer - 0.4).fill("none").stroke("rgb(250,230,180)", 0.6).opacity(0.5);
  cutout.draw(group(group(card(brass), edge).clip(clip)).transform(translate(s / 2, s / 2)));
  return art::picture(cat("images/1_13/", index + 1, ".png"), cutout);
}

// The index screwed to the desk at the card's top, as on a ship's compass:
// a brass pointer with its tip at the rim, the mark the card's north is read
// against. The rings sawn apart and turned every way ask to be set to it.
Element index(Picture& table, Point rimTop) {
  const Ref metal =
      table.add("indexBrass",
                LinearGradient{.to = {1, 0.3},
                               .stops = {{0, Rgb{236, 208, 146}}, {0.45, Rgb{190, 152, 92}}, {1, Rgb{96, 70, 36}}}});
  const Ref shade = table.add("indexShadow", softBlur(1.6, 0.35));
  const double tipY = rimTop.y - 1.5, w = 12, h = 22;
  Path pointer = Path()
                     .move({rimTop.x, tipY})
                     .line({rimTop.x - w / 2, tipY - h + 5})
                     .line({rimTop.x - w / 2, tipY - h})
                     .line({rimTop.x + w / 2, tipY - h})
                     .line({rimTop.x + w / 2, tipY - h + 5})
                     .close();
  const Point screw{rimTop.x, tipY - h + 4.5};
  return group(
      path(pointer).fill("rgb(6,3,2)").opacity(0.7).transform(translate(1.4, 2.4)).filter(shade),
      path(pointer).fill(metal).stroke(kEngraved, 0.7).join("round"),
      path(Path().move({rimTop.x, tipY - 2}).line({rimTop.x, tipY - h + 8})).stroke(kEngraved, 0.8),
      circle(screw, 2.2).fill(kBrassDark).stroke(kEngraved, 0.4),
      path(Path().move({screw.x - 1.1, screw.y - 0.6}).line({screw.x + 1.1, screw.y + 0.6})).stroke(kEngraved, 0.5));
}

// The desk under the card: wood in the lamp's pool, the card's shadow and its index.
art::Recipe desk() {
  const Point pivot{kWidth / 2 + rings().centre.x, kHeight / 2 + rings().centre.y};
  Picture table = Picture::bleeding(kWidth, kHeight, kScreenBleed);
  const double top = table.top(), height = table.height();
  const Ref wood = table.add("wood", woodFilter({30, 17, 11}, {86, 52, 32}, 113));
  const Ref grain = table.add("grain", grainFilter(0.056, 114));
  const Ref edge = table.add("edge", vignette({4, 2, 1}, 0.85));
  const Ref lamp = table.add(
      "lamp", RadialGradient{
                  .centre = {0.3, 0.22},
                  .radius = 0.8,
                  .stops = {{0, "rgb(255,196,120)", 0.3}, {0.6, "rgb(255,170,90)", 0.05}, {1, "rgb(255,170,90)", 0}}});
  const Ref shadow = table.add("shadow", softBlur(6, 0.3));
  table.draw(
      group(
          rect(0, top, kWidth, height).filter(wood), rect(0, top, kWidth, height).fill(lamp),
          // The card's shadow, and darker under it, where the cuts show through.
          circle({pivot.x + 4, pivot.y + 8}, outerRadius(outermost())).fill("rgb(6,3,2)").opacity(0.75).filter(shadow),
          circle(pivot, outerRadius(outermost()) - 1).fill("rgb(12,7,4)"), rect(0, top, kWidth, height).fill(edge),
          index(table, {pivot.x, pivot.y - outerRadius(outermost())}))
          .filter(grain));
  return art::picture("images/1_13/bg.jpg", table, art::Format::Jpeg);
}

}  // namespace

std::vector<art::Recipe> levelPicturesRing() {
  std::vector<art::Recipe> all{desk()};
  for (std::size_t i = 0; i < rings().bands.size(); ++i) all.push_back(ring(i));
  return all;
}
