/*
 * Fills the engine's scene table and brings the game up to its first scene. The table holds
 * factories, so filling it builds no scene. start ends by going to "splash", a name defineScenes
 * registers, so the table has to be filled by then. The stored lambdas keep the game by reference,
 * so it must outlive them.
 */
#include "app.hpp"

#include <cmath>

#include "hud/shell.hpp"
#include "levels/chapter1/chapter1.hpp"
#include "levels/chapter2/chapter2.hpp"
#include "library.hpp"
#include "scenes.hpp"

namespace qv::app {

void defineScenes(core::Game& game) {
  auto& scenes = game.engine.scenes();
  scenes.define("splash", [&game] { return makeSplash(game); });
  scenes.define("selectLevel", [&game] { return makeSelectLevel(game); });
  scenes.define("force_refresh", [&game] { return makeForceRefresh(game); });
  scenes.define("ask_review", [&game] { return makeRatePrompt(game); });
  scenes.define("vorlasse", [&game] { return makePromotion(game); });
  scenes.onMissing = [&game](const std::string& name) {
    game.log("scenes: no scene named \"" + name + "\" in this build");
  };
}

namespace {

// The chapters whose levels this build holds: their content must be there.
constexpr int kChaptersWithLevels = 2;

}  // namespace

void start(core::Game& game, const StartOptions& options) {
  Engine& engine = game.engine;
  NativeServices& services = engine.services();
  // Ambient mixing is a phone setting; the desktop has none, so it is skipped there.
  services.hideStatusBar();
  services.requestImmersive();
  // The clock's fraction is dropped, so two unseeded starts within the same second get the same
  // seed.
  engine.seed(options.seed ? *options.seed : static_cast<uint32_t>(std::floor(engine.wallSeconds())));
  game.computeGeometry();
  game.links = game.config.storeLinks();
  engine.mixer().reserveChannels(core::kReservedChannels);
  game.onSelectLevel = false;
  const bool ownsBack = game.config.build.ownsBackKey();
  // The flag is read at each call, not here: the title scene sets it on entering and clears it on
  // leaving.
  if (ownsBack) engine.onBackKey = [&game] { return !game.onSelectLevel; };
  else engine.onBackKey = [] { return false; };
  engine.onResize = [&game, ownsBack] {
    if (ownsBack) game.engine.services().requestImmersive();
  };
  game.fonts = core::FontRoles::forPlatform(services.device().platformName);
  game.navigation.correctAnswer = [] {};
  // A missing file for chapter 1 or 2 throws here, before the HUD, levels or splash are set up.
  game.content = loadLibrary(game, kChaptersWithLevels);
  hud::install(game);
  const auto kit = std::make_shared<levels::Kit>(game);
  levels::defineChapter1(kit);
  levels::defineChapter2(kit);
  engine.scenes().go("splash", Transition::fade(100));
}

}  // namespace qv::app
