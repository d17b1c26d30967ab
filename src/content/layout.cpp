// The checks of a level's layout: that it has the part its puzzle and pictures are built from and
// no other, that the part holds as many places as the pictures are drawn for, and that its sizes
// and places make sense on the least screen.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "faults.hpp"
#include "rules.hpp"

namespace qv::content {
namespace {

// The enum's value is the index, so these names must stand in the order of LayoutPart, and a new
// part needs its name at the same position.
const char* nameOf(LayoutPart part) {
  static const char* names[] = {"aside", "card", "chart", "rings", "zones", "plan", "grille", "field"};
  return names[static_cast<int>(part)];
}

std::string number(double n) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", n);
  return text;
}
std::string shown(Point p) { return "(" + number(p.x) + ", " + number(p.y) + ")"; }

// Places are measured from the middle of the screen, so each axis runs from minus half to plus
// half, edges included. Only the point is tested, not the extent of what is drawn there.
bool onScreen(Point p) { return std::abs(p.x) <= leastScreenWidth / 2 && std::abs(p.y) <= leastScreenHeight / 2; }
bool positive(Point size) { return size.x > 0 && size.y > 0; }

// The faults of one part, each naming it: "its layout's "grille" ...".
class PartFaults {
 public:
  // Keeps references to the level and the fault list, so it must not outlive them; the checks
  // below create it on the stack for one call.
  PartFaults(const Level& level, LayoutPart part, Faults& faults) : level_(level), part_(part), faults_(faults) {}

  void add(const std::string& what) { faults_.add(level_, "its layout's " + quoted(nameOf(part_)) + ": " + what); }
  void size(const std::string& name, Point size) {
    if (!positive(size)) add("the " + name + " " + shown(size) + " must be more than nothing both ways");
  }
  void place(const std::string& name, Point at) {
    if (!onScreen(at))
      add(name + " at " + shown(at) + " lies off the least screen, " + number(leastScreenWidth) + " x " +
          number(leastScreenHeight) + " round its middle");
  }
  // An empty list is a fault in itself. Places are numbered from 1 in messages, so all[0] is "mark
  // 1" or "bay 1".
  void places(const std::string& name, const std::vector<Point>& all) {
    if (all.empty()) add("there is no " + name);
    for (size_t i = 0; i < all.size(); ++i) place(name + " " + std::to_string(i + 1), all[i]);
  }

 private:
  const Level& level_;
  LayoutPart part_;
  Faults& faults_;
};

// The parts a level has, with the number of places each holds.
std::vector<std::pair<LayoutPart, size_t>> partsOf(const Layout& l) {
  // A part without a list of places counts as 1. Zones are a plain list, not an optional part, so
  // an empty list means the level has none. The count for a plan is its bays; cables are not
  // included.
  std::vector<std::pair<LayoutPart, size_t>> parts;
  if (l.aside) parts.emplace_back(LayoutPart::aside, 1);
  if (l.card) parts.emplace_back(LayoutPart::card, l.card->rings.size());
  if (l.chart) parts.emplace_back(LayoutPart::chart, l.chart->marks.size());
  if (l.rings) parts.emplace_back(LayoutPart::rings, l.rings->bands.size());
  if (!l.zones.empty()) parts.emplace_back(LayoutPart::zones, l.zones.size());
  if (l.plan) parts.emplace_back(LayoutPart::plan, l.plan->bays.size());
  if (l.grille) parts.emplace_back(LayoutPart::grille, 1);
  if (l.field) parts.emplace_back(LayoutPart::field, l.field->markers.size());
  return parts;
}

// Needs layout.card to be set; checkLayout calls it only after it has found that part. The same
// holds for the chart, rings, plan and field checks below.
void checkCard(const Level& level, Faults& faults) {
  const Layout::Card& card = *level.layout.card;
  PartFaults f(level, LayoutPart::card, faults);
  f.size("size", card.size);
  // Ring places are measured from the card's middle: on a card 200 wide, x may run from -100 to
  // 100.
  for (size_t i = 0; i < card.rings.size(); ++i)
    if (std::abs(card.rings[i].x) > card.size.x / 2 || std::abs(card.rings[i].y) > card.size.y / 2)
      f.add("ring " + std::to_string(i + 1) + " at " + shown(card.rings[i]) + " lies off the card");
  // A level without an answer skips this comparison. With an answer of four digits, three rings
  // are a fault.
  if (level.answer && level.answer->size() != card.rings.size())
    f.add(std::to_string(card.rings.size()) + " rings for an answer of " + std::to_string(level.answer->size()) +
          " digits; each ring sets one");
}

void checkChart(const Level& level, Faults& faults) {
  const Layout::Chart& chart = *level.layout.chart;
  PartFaults f(level, LayoutPart::chart, faults);
  f.size("size", chart.size);
  f.place("its middle", chart.centre);
  // The marks carry labels as well, so their places are copied into the plain list that places()
  // takes.
  std::vector<Point> marks;
  for (const auto& m : chart.marks) marks.push_back(m.at);
  f.places("mark", marks);
  // Only marks with a label take a text from the clue, so unlabelled ones are left out of the
  // count: five marks, three of them labelled, need exactly three clue labels.
  const auto labelled =
      std::ranges::count_if(chart.marks, [](const auto& m) { return m.label != Layout::Label::none; });
  if (static_cast<size_t>(labelled) != level.clue.labels.size())
    f.add(std::to_string(labelled) + " marks have a label, but the clue has " +
          std::to_string(level.clue.labels.size()) + " labels");
}

void checkRings(const Level& level, Faults& faults) {
  constexpr int eighths = 8;  // a band turns an eighth at a tap
  const Layout::Rings& rings = *level.layout.rings;
  PartFaults f(level, LayoutPart::rings, faults);
  f.place("their middle", rings.centre);
  if (rings.side <= 1) f.add("the side is " + number(rings.side) + " points; the outermost band needs more than 1");
  if (rings.bands.empty()) f.add("there is no band");
  for (size_t i = 0; i < rings.bands.size(); ++i) {
    const Layout::Band& band = rings.bands[i];
    const std::string name = "band " + std::to_string(i + 1);
    // Bands are listed from the innermost outwards. The first is compared with 0, so it must have
    // some size; after that equal sizes fail too: 40, 40 is a fault for band 2.
    if (band.size <= (i == 0 ? 0 : rings.bands[i - 1].size))
      f.add(name + " is " + number(band.size) + " across; each band is larger than the one inside it");
    // Eight eighths are a full turn, the same as 0, so 7 is the largest start that differs.
    if (band.start < 0 || band.start >= eighths)
      f.add(name + " starts " + std::to_string(band.start) + " eighths round; it needs 0 to 7");
  }
  // A single band always agrees with itself, so the test needs at least two. Starts of 3, 3, 3 are
  // a fault; 3, 3, 0 pass.
  if (rings.bands.size() > 1 &&
      std::ranges::all_of(rings.bands, [&](const auto& b) { return b.start == rings.bands.front().start; }))
    f.add("the bands all start at the same turn, so the card is whole before it is touched");
}

// Bays share one size and cables another, so each size is checked once and then every place. The
// numbers of bays and cables are not compared with each other.
void checkPlan(const Level& level, Faults& faults) {
  const Layout::Plan& plan = *level.layout.plan;
  PartFaults f(level, LayoutPart::plan, faults);
  f.size("bay", plan.bay);
  f.size("cable", plan.cable);
  f.places("bay", plan.bays);
  f.places("cable", plan.cables);
}

void checkField(const Level& level, Faults& faults) {
  const Layout::Field& field = *level.layout.field;
  PartFaults f(level, LayoutPart::field, faults);
  if (field.ringTravel <= 0) f.add("ringTravel is " + number(field.ringTravel) + "; a ring needs room to swing");
  if (field.markers.empty()) f.add("there is no marker");
  // 1 is allowed and is what the loader fills in when the key is absent; 0 is not.
  if (field.squeeze <= 0 || field.squeeze > 1) f.add("squeeze is " + number(field.squeeze) + "; it must lie in (0, 1]");
  for (size_t i = 0; i < field.markers.size(); ++i) {
    const Layout::Marker& m = field.markers[i];
    const std::string name = "marker " + std::to_string(i + 1);
    // The place tested is the one placeOf gives for the marker, not the raw one from the file.
    const Point at = field.placeOf(m);
    f.place(name, at);
    // Only rings swing. A ring that already rests off the screen has its fault, so its far end is
    // not reported as well.
    if (m.kind != Layout::MarkerKind::ring || !onScreen(at)) continue;
    // Turn 0 swings along x, any other turn along y. At (100, 0) with a travel of 60, turn 0 ends
    // at (160, 0) and turn 90 at (100, 60).
    const Point far = m.turn == 0 ? Point{at.x + field.ringTravel, at.y} : Point{at.x, at.y + field.ringTravel};
    if (!onScreen(far)) f.add(name + " swings to " + shown(far) + ", off the least screen");
  }
}

}  // namespace

// Works in two stages: first the parts present are compared with the rule, then the one part the
// rule names is measured. A null rule means the level reads no part, so each part it has is a
// fault.
void checkLayout(const Level& level, const LayoutRule* rule, Faults& faults) {
  const Layout& layout = level.layout;
  bool readsItsPart = false;
  for (const auto& [part, places] : partsOf(layout)) {
    if (!rule || rule->part != part) {
      faults.add(level, std::string("its layout has ") + quoted(nameOf(part)) + ", which this level does not read");
      continue;
    }
    readsItsPart = true;
    // A rule with 0 places accepts any number. A wrong count does not stop the detailed checks
    // further down.
    if (rule->places && places != rule->places)
      faults.add(level, std::string("its layout's ") + quoted(nameOf(part)) + " holds " + std::to_string(places) +
                            " places; its pictures are drawn for " + std::to_string(rule->places));
  }
  if (rule && !readsItsPart) {
    faults.add(level, std::string("its layout needs ") + quoted(nameOf(rule->part)) +
                          ": its puzzle and its pictures are built from it");
    // The cases below dereference the part without testing it, so a level that lacks it must leave
    // here.
    return;
  }
  // The switch reads rule->part, so a level without a rule ends here.
  if (!rule) return;
  switch (rule->part) {
    case LayoutPart::aside:
      // The offset may go either way, so its absolute value is held against half the width.
      if (std::abs(*layout.aside) > leastScreenWidth / 2)
        PartFaults(level, LayoutPart::aside, faults)
            .add(number(*layout.aside) + " points takes the picture off the screen; at most " +
                 number(leastScreenWidth / 2) + " either way");
      break;
    case LayoutPart::card:
      checkCard(level, faults);
      break;
    case LayoutPart::chart:
      checkChart(level, faults);
      break;
    case LayoutPart::rings:
      checkRings(level, faults);
      break;
    case LayoutPart::zones: {
      PartFaults f(level, LayoutPart::zones, faults);
      // There is at least one zone here, because an empty list does not count as having the part.
      for (size_t i = 0; i < layout.zones.size(); ++i) {
        f.size("size of zone " + std::to_string(i + 1), layout.zones[i].size);
        f.place("zone " + std::to_string(i + 1), layout.zones[i].at);
      }
      break;
    }
    case LayoutPart::plan:
      checkPlan(level, faults);
      break;
    case LayoutPart::grille: {
      const Layout::Grille& grille = *layout.grille;
      PartFaults f(level, LayoutPart::grille, faults);
      f.size("size", grille.size);
      // The whole card must fit, so half its size is added to its distance from the middle: 100
      // wide and caught at x = 30, it reaches 80, which must be within half the screen's width.
      if (std::abs(grille.snap.x) + grille.size.x / 2 > leastScreenWidth / 2 ||
          std::abs(grille.snap.y) + grille.size.y / 2 > leastScreenHeight / 2)
        f.add("the card, caught at " + shown(grille.snap) + ", does not lie wholly on the least screen");
      break;
    }
    case LayoutPart::field:
      checkField(level, faults);
      break;
  }
}

}  // namespace qv::content
