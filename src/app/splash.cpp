// The splash: writes the store's first defaults, applies the volumes, starts
// the title music, loads the effects and hands over to the title screen.
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "scenes.hpp"

namespace qv::app {
namespace {

// The intro is skipped in this build: every time below is then 0, and the
// logo and the intro frames pass within a display frame or two.
constexpr bool kSkipIntro = true;

struct SplashTimes {
  float fade = 350, animation = 700, hold = 900;
};

class Splash : public Scene {
 public:
  explicit Splash(core::Game& game) : game_(game) {
    if (kSkipIntro) times_ = {0, 0, 0};
    auto& store = game_.fileHandler;
    store.removeLeftovers();
    game_.progress.writeFirstLaunchDefaults();
    for (int n = 1; n <= 18; ++n)
      for (int r = 0; r < 4; ++r) intro_.push_back("images/sprites/dunvi/dunvi_intro_" + std::to_string(n) + ".jpg");
    double music = store.getNumber("vol_music", 100, {0, 100, false});
    double sound = store.getNumber("vol_sound", 100, {0, 100, false});
    game_.applyVolumes(music, sound);
    for (const char* key : {"d1", "d2", "d3"}) store.getValue(key, 0.0);
    store.setValue("tool_scrollx", 1000.0);
  }

  void enter() override {
    auto& g = game_.geometry;
    view().rect(g.middleX, g.middleY, 400, 600, Color::rgb(0, 0, 0));
    logo_ = view().image("images/qx.png", 384, 576, g.middleX, g.middleY);
    logo_->alpha = 0;
    logo_->tween({.alpha = 1, .time = times_.fade, .onComplete = [this] {
                    logo_->tween(
                        {.alpha = 0, .time = times_.fade, .delay = times_.hold, .onComplete = [this] { intro(); }});
                  }});
  }

 private:
  void intro() {
    auto& mixer = game_.engine.mixer();
    if (!game_.music.loop3) game_.music.loop3 = mixer.loadStream("sounds/music_intro.mp3");
    mixer.play(game_.music.loop3, {.channel = core::kTitleChannel, .loops = -1, .fadeInMs = 250});
    auto& g = game_.geometry;
    flip_ = view().flipBook(intro_, 210.67f, 106, g.middleX, g.middleY - 10);
    flip_->play(FlipBook::Mode::Once);
    game_.engine.timers().after(times_.animation * 2, whileAlive(), [this] { finish(); });
  }

  void finish() {
    flip_->tween({.alpha = 0, .time = times_.fade});
    game_.loadSounds();
    game_.engine.timers().after(times_.fade, whileAlive(), [this] { scenes().go("selectLevel", Transition::none()); });
  }

  core::Game& game_;
  SplashTimes times_;
  std::vector<std::string> intro_;
  Ref<ImageNode> logo_;
  Ref<FlipBook> flip_;
};

}  // namespace

std::unique_ptr<Scene> makeSplash(core::Game& game) { return std::make_unique<Splash>(game); }

}  // namespace qv::app
