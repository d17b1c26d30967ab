// The host "section2_6": the receiver's four dials, whose letters never hold
// (2_6), and then the same four dials held still over the equation that moves
// them (2_7). The first level's right answer sets up the second in place, on
// new layers; the second's goes on to 2_8.
#include <algorithm>
#include <array>

#include "chapter2.hpp"
#include "hud/shell.hpp"

namespace qv::levels {
namespace {

// What a dial can show: the alphabet and the sign of a lost carrier.
constexpr std::array<const char*, 27> kSymbols{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                               "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "?"};
constexpr float kRepickMs = 100;
constexpr std::array<float, 4> kDialX{-120, -60, 0, 60};  // from the middle, left to right
const Color kDialGreen = Color::rgb(74, 250, 201);
const Color kNight = Color::rgb(0, 26, 41);
const Color kEnamel = Color::rgb(14, 15, 16);

// The backdrops' height: the picture's and its bleed, or the whole screen where it is taller.
float tallest(const ScreenGeometry& g) { return std::max(kBleedingPicture.y, g.height + 2); }

// The four dials' letters, named "dial1" to "dial4" from the left.
std::array<Ref<TextNode>, 4> dials(Level& l, const std::array<std::string, 4>& shown) {
  auto& g = l.game().geometry;
  const TextStyle style{l.game().fonts.PrintChar21, 12};
  std::array<Ref<TextNode>, 4> out;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = l.puzzle().text(shown[i], g.middleX + kDialX[i], g.middleY, style, kDialGreen);
    out[i]->name = "dial" + std::to_string(i + 1);
  }
  return out;
}

const char* pick(core::Game& game) { return kSymbols[static_cast<size_t>(game.engine.randomInt(0, 26))]; }

void untitled(Level& l) {
  if (hud::Shell* shell = hud::shellOf(l.game())) shell->hideTitle();
}

// 2_6: every dial takes a fresh symbol at once and every 100 ms after, each draw its own.
void flickeringDials(Level& l, TimerHandle& repick) {
  untitled(l);
  core::Game& game = l.game();
  std::array<std::string, 4> first;
  for (std::string& s : first) s = pick(game);
  auto letters = dials(l, first);
  auto step = [&game, letters] {
    for (const auto& letter : letters)
      if (letter) letter->setText(pick(game));
  };
  step();
  repick = game.engine.timers().after(
      kRepickMs, letters[0].owner(), [step](int) { step(); }, 0);
  l.bleedingBackground("images/2_6/bg.png")->name = "images/2_6/bg.png";
  // Screens taller than the picture and its bleed see the receiver's enamel above and below it, not the code screen.
  auto& g = game.geometry;
  l.puzzle().rect(g.middleX, g.middleY, 384, tallest(g), kEnamel)->toBack();
}

// 2_7: the dark glass, the picture fading in over it, and the four dials held still.
void heldDials(Level& l) {
  untitled(l);
  auto& g = l.game().geometry;
  const std::vector<std::string>& held = l.content().clue.labels;
  auto picture = l.bleedingBackground("images/2_7/bg.png");
  picture->name = "images/2_7/bg.png";
  picture->alpha = 0;
  picture->tween(TweenSpec{.alpha = 1.0f, .time = 750});
  l.puzzle().rect(g.middleX, g.middleY, 384, tallest(g), kNight)->toBack();
  std::array<std::string, 4> shown;
  for (size_t i = 0; i < shown.size() && i < held.size(); ++i) shown[i] = held[i];
  dials(l, shown);
}

std::vector<LevelDef> letterHostLevels() {
  auto repick = std::make_shared<TimerHandle>();
  auto level = [](int sub) {
    LevelDef d;
    d.section = 2;
    d.sub = sub;
    d.hud = HudSet::InputTools;
    d.music = {.loop = "karma"};
    d.newLayersInPlace = true;
    return d;
  };
  LevelDef flicker = level(6);
  flicker.build = [repick](Level& l) { flickeringDials(l, *repick); };
  flicker.next = [repick](LevelScene& scene) {
    repick->cancel();
    // The dials give way in place, so the chime of a level moved on in place tells the answer was right.
    scene.game().playEffect("effect_button_aura_D");
    scene.setupLevel(7);
  };
  flicker.onExit = [repick](LevelScene&) { repick->cancel(); };
  LevelDef held = level(7);
  held.build = heldDials;
  return {flicker, held};
}

}  // namespace

void defineLetterHost(const std::shared_ptr<Kit>& kit) { defineLevelScene(kit, letterHostLevels, 6); }

}  // namespace qv::levels
