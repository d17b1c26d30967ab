// The promotion scene: the studio's other game, Vorlasse, a framed picture of
// its world under the turning loading mark, its animated title, a line about it and the way to its store
// page; back leads to the title.
#include <array>

#include "engine/sprite.hpp"
#include "layout.hpp"
#include "scenes.hpp"
#include "widgets.hpp"

namespace qv::app {
namespace {

using layout::kCenterX;

constexpr float kLoadingY = 12, kArtY = 76, kTheY = 136, kWordY = 158, kTitleY = 208, kCopyY = 246, kDownloadY = 296;
constexpr float kLensSide = 76, kLensFromMiddle = 82, kLensMargin = 4;

class Promotion : public Scene {
 public:
  explicit Promotion(core::Game& game) : game_(game) {}

  void create() override {
    if (game_.puzzleGroup) game_.puzzleGroup->removeSelf();
    game_.puzzleGroup = view().group();
    Group& p = *game_.puzzleGroup;
    const auto& g = game_.geometry;
    p.image("images/frame_desk.jpg", 384, 700, g.middleX, g.middleY);
    static const std::vector<std::string> loadingFrames = flipBookFrames("images/sprites/loading", 51, 3);
    static const std::vector<std::string> titleFrames = flipBookFrames("images/sprites/vorlasse", 38, 3);
    auto loading = p.flipBook(loadingFrames, 20, 20, kCenterX, kLoadingY);
    loading->play(FlipBook::Mode::Forever);
    // A lens of the other game's lighthouses lies whole on the blotter at the
    // foot of the screen, right of the back button and clear of its tooled edge.
    auto lens = p.image("images/vorlasse_lens.png", kLensSide, kLensSide, kCenterX + kLensFromMiddle,
                        g.bottom - kLensSide / 2 - kLensMargin);
    lens->alpha = 0;
    lens->tween({.alpha = 1, .time = 900, .easing = Easing::OutQuad});
    auto art = p.image("images/vorlasse_art.png", 177, 104, kCenterX, kArtY);
    art->name = "vorlasse_art";
    art->alpha = 0;
    art->tween({.alpha = 1, .time = 900, .easing = Easing::OutQuad});
    p.image("images/splash_the.png", 33.33f, 8, kCenterX, kTheY);
    p.image("images/splash_quorvane.png", 197.6f, 24.8f, kCenterX, kWordY);
    auto title = p.flipBook(titleFrames, 133.33f, 20, kCenterX, kTitleY);
    title->alpha = 0.9f;
    title->play(FlipBook::Mode::Once);
    auto copy = p.image("images/copy_vorlasse_main.png", 229, 45.5f, kCenterX, kCopyY);

    auto download = pushButton(view(), {.image = "images/btn_download.png",
                                        .pressed = "images/btn_download.png",
                                        .width = 142.86f,
                                        .height = 27.62f,
                                        .pressedWidth = 139.53f,
                                        .pressedHeight = 26.98f,
                                        .x = kCenterX,
                                        .y = kDownloadY,
                                        .onRelease = [this] { downloadPressed(); }});
    download->name = "download";
    auto back = backButton(view(), kCenterX, layout::kSettingsY, [this] { backPressed(); });
    for (const Ref<Node>& n : std::array<Ref<Node>, 3>{copy, download, back}) {
      n->alpha = 0;
      n->tween({.alpha = 1, .time = 1500, .delay = 500, .easing = Easing::OutBack});
    }
  }

  void enter() override {
    std::string from = scenes().previous();
    game_.engine.timers().after(500, whileAlive(), [this, from] { scenes().remove(from); });
  }

 private:
  // The store page opens at every press; the scene stays.
  void downloadPressed() {
    game_.playEffect("effect_clickForward");
    game_.engine.services().openUrl(game_.links.vorlasseLink);
  }

  void backPressed() {
    if (leaving_) return;  // a second release during the fade out would cut it short
    leaving_ = true;
    scenes().go("selectLevel", Transition::crossFade(500));
  }

  core::Game& game_;
  bool leaving_ = false;
};

}  // namespace

std::unique_ptr<Scene> makePromotion(core::Game& game) { return std::make_unique<Promotion>(game); }

}  // namespace qv::app
