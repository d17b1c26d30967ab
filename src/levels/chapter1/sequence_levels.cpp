// Chapter 1's sequence locks: the instrument wall pressed in the order of the
// night round (1_17), and the round walked on the site plan (1_25).
#include "chapter1.hpp"
#include "levels/families/sequence_lock.hpp"
#include "places.hpp"

namespace qv::levels {
namespace {

// The circle that marks a tap zone hidden under the photograph, and the one that flashes over a
// press, zone by zone; the content's layout places and sizes the zones.
struct ZoneLook {
  const char* marker;
  float diameter;
  const char* flash;
};
// The markers shrink from the first zone to the last: 1.6 times 50, 40, 30, 20 and 10.
const ZoneLook kZones[] = {{"white", 80, "blue"},
                           {"white", 64, "blue"},
                           {"blue", 48, "gold"},
                           {"white", 32, "orange"},
                           {"gold", 16, "orange"}};

std::string circle(const char* colour) { return std::string("images/1_17/circle_") + colour + ".png"; }

void instrumentWall(Level& l) {
  l.bleedingBackground("images/1_17/bg.png");
  auto& g = l.game().geometry;
  std::vector<LockKey> keys;
  std::vector<std::string> order;
  const std::vector<content::Layout::Zone>& zones = l.content().layout.zones;
  int number = 1;
  for (size_t i = 0; i < zones.size() && i < std::size(kZones); ++i) {
    const ZoneLook& z = kZones[i];
    const Vec2 size = vec(zones[i].size), offset = vec(zones[i].at);
    ButtonImage block{"images/blue_block.png", size.x, size.y};
    auto zone = l.puzzle().add<PushButton>(block, block);
    zone->x = g.middleX + offset.x;
    zone->y = g.middleY + offset.y;
    zone->alpha = 0.5f;
    zone->toBack();  // under the photograph, which lets the touches through
    auto marker = l.image(circle(z.marker), {z.diameter, z.diameter}, offset);
    l.clue(marker);
    std::string symbol = std::to_string(number++);
    keys.push_back({.button = zone, .symbol = symbol, .dip = marker, .flashImage = circle(z.flash)});
    order.push_back(symbol);
  }
  core::Game& game = l.game();
  sequenceLock(game, keys, {.expected = order, .onOpen = [&game] { game.navigation.correctAnswer(); }});
}

// Four compass buttons round the plan's middle, by direction letter.
void nightRound(Level& l) {
  l.bleedingBackground("images/1_25/bg.png");
  auto& g = l.game().geometry;
  const std::pair<const char*, Vec2> directions[] = {{"e", {65, 0}}, {"s", {0, 65}}, {"w", {-65, 0}}, {"n", {0, -65}}};
  ButtonImage circle{"images/1_2/circle.png", 90, 90};
  std::vector<LockKey> keys;
  for (auto [symbol, offset] : directions) {
    auto button = l.puzzle().add<PushButton>(circle, circle);
    button->x = g.middleX + offset.x;
    button->y = g.middleY - 15 + offset.y;
    button->setScale(0.1f);
    button->tween(TweenSpec{.time = 400}.scale(1));
    keys.push_back(
        {.button = button, .symbol = symbol, .flashImage = "images/1_17/circle_gold.png", .flashSize = {90, 90}});
  }
  core::Game& game = l.game();
  sequenceLock(game, keys,
               {.expected = l.content().clue.sequence, .onOpen = [&game] { game.navigation.correctAnswer(); }});
}

LevelDef lockLevel(int sub, Music music, void (*build)(Level&)) {
  LevelDef d;
  d.section = 1;
  d.sub = sub;
  d.hud = HudSet::Full;
  d.music = std::move(music);
  d.build = build;
  return d;
}

}  // namespace

std::vector<LevelDef> sequenceLevels() {
  return {lockLevel(17, {.loop = "karma"}, instrumentWall), lockLevel(25, {.loop = "uranus"}, nightRound)};
}

}  // namespace qv::levels
