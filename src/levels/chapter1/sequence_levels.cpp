// Chapter 1's sequence locks: the instrument wall pressed in the order of the
// night round (1_17), and the round walked on the site plan (1_25).
#include "chapter1.hpp"
#include "levels/families/sequence_lock.hpp"

namespace qv::levels {
namespace {

// A tap zone hidden under the photograph, and the circle that marks it.
struct Zone {
  Vec2 size, offset;
  const char* marker;
  float diameter;
  const char* flash;
};
// The markers shrink from the first zone to the last: 1.6 times 50, 40, 30, 20 and 10.
const Zone kZones[] = {{{157, 135}, {83, -162}, "white", 80, "blue"},
                       {{157, 180}, {83, 108}, "white", 64, "blue"},
                       {{106, 188}, {-60, 175}, "blue", 48, "gold"},
                       {{106, 90}, {-60, -38}, "white", 32, "orange"},
                       {{157, 90}, {83, -38}, "gold", 16, "orange"}};

std::string circle(const char* colour) { return std::string("images/1_17/circle_") + colour + ".png"; }

void instrumentWall(Level& l) {
  l.background("images/1_17/bg.png");
  auto& g = l.game().geometry;
  std::vector<LockKey> keys;
  std::vector<std::string> order;
  int number = 1;
  for (const Zone& z : kZones) {
    ButtonImage block{"images/blue_block.png", z.size.x, z.size.y};
    auto zone = l.puzzle().add<PushButton>(block, block);
    zone->x = g.middleX + z.offset.x;
    zone->y = g.middleY + z.offset.y;
    zone->alpha = 0.5f;
    zone->toBack();  // under the photograph, which lets the touches through
    auto marker = l.image(circle(z.marker), {z.diameter, z.diameter}, z.offset);
    std::string symbol = std::to_string(number++);
    keys.push_back({.button = zone, .symbol = symbol, .dip = marker, .flashImage = circle(z.flash)});
    order.push_back(symbol);
  }
  core::Game& game = l.game();
  sequenceLock(game, keys, {.expected = order, .onOpen = [&game] { game.navigation.correctAnswer(); }});
}

// Four compass buttons round the plan's middle, by direction letter.
void nightRound(Level& l) {
  l.background("images/1_25/bg.png");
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
