#include "app.hpp"

#include <cmath>

#include "hud/shell.hpp"
#include "levels/chapter1/chapter1.hpp"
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
constexpr int kChaptersWithLevels = 1;

// The levels' shared state, fed from the content.
std::shared_ptr<levels::Kit> makeKit(core::Game& game, const std::shared_ptr<const Library>& library) {
  auto kit = std::make_shared<levels::Kit>(game);
  kit->title = [library](int s, int l) {
    const content::Level* level = library->level(s, l);
    return level ? level->title : std::nullopt;
  };
  kit->titleBlinks = [library](int s, int l) {
    const content::Level* level = library->level(s, l);
    return level && level->blinks;
  };
  kit->codeText = [library](int s, int l) {
    const content::Level* level = library->level(s, l);
    return level ? level->codeText : std::string();
  };
  kit->story = [library](int s, int l) {
    const content::Level* level = library->level(s, l);
    return level ? level->story : std::string();
  };
  kit->clue = [library](int s, int l) {
    levels::Clue clue;
    if (const content::Level* level = library->level(s, l)) {
      clue.texts = level->clue.texts;
      clue.symbols = level->clue.symbols;
      clue.sequence = level->clue.sequence;
      clue.answer = level->answer.value_or("");
    }
    return clue;
  };
  kit->labels = [library](int s, int l) {
    const content::Level* level = library->level(s, l);
    return level ? level->clue.labels : std::vector<std::string>();
  };
  kit->answers = [library](int s, int l) {
    const content::Level* level = library->level(s, l);
    return level ? content::acceptedForms(*level) : std::vector<std::string>();
  };
  if (auto c = library->chapters.find(1); c != library->chapters.end()) {
    kit->codeScreenTitle = c->second.codeScreenTitle.value_or("");
    kit->standbyCodeText = c->second.standbyCodeText.value_or("");
  }
  return kit;
}

}  // namespace

void start(core::Game& game, const StartOptions& options) {
  Engine& engine = game.engine;
  NativeServices& services = engine.services();
  // Ambient mixing is a phone setting; the desktop has none, so it is skipped there.
  services.hideStatusBar();
  services.requestImmersive();
  engine.seed(options.seed ? *options.seed : static_cast<uint32_t>(std::floor(engine.wallSeconds())));
  game.computeGeometry();
  game.links = game.config.storeLinks();
  engine.mixer().reserveChannels(core::kReservedChannels);
  game.onSelectLevel = false;
  const bool ownsBack = game.config.build.ownsBackKey();
  if (ownsBack) engine.onBackKey = [&game] { return !game.onSelectLevel; };
  else engine.onBackKey = [] { return false; };
  engine.onResize = [&game, ownsBack] {
    if (ownsBack) game.engine.services().requestImmersive();
  };
  game.fonts = core::FontRoles::forPlatform(services.device().platformName);
  game.navigation.correctAnswer = [] {};
  auto library = loadLibrary(game, kChaptersWithLevels);
  hud::install(
      game,
      [library](int section, int sub) {
        const content::Level* level = library->level(section, sub);
        return level ? content::acceptedForms(*level) : std::vector<std::string>{};
      },
      [library](int section, int sub) {
        const content::Level* level = library->level(section, sub);
        return level ? level->hint : std::string();
      });
  levels::defineChapter1(engine.scenes(), makeKit(game, library));
  engine.scenes().go("splash", Transition::fade(100));
}

}  // namespace qv::app
