// The rate prompt between chapters: asks the player to rate the game in the
// build's store until they have rated or declined, then carries them on into
// the next chapter.
#include <functional>
#include <limits>

#include "layout.hpp"
#include "scenes.hpp"
#include "widgets.hpp"

namespace qv::app {
namespace {

constexpr float kHeartY = 112, kTextY = 232, kButtonsY = 338;
constexpr float kButtonOffsetX = 60;  // each button's centre either side of the middle
constexpr float kContinueMs = 1000;

// What `ask_review` holds: 0 never postponed, 1 once, 2 twice, -1 never ask
// again. A stored text that reads as no number is none of them.
constexpr double kNeverAgain = -1;

class RatePrompt : public Scene {
 public:
  explicit RatePrompt(core::Game& game) : game_(game) {}

  void create() override {
    auto& g = game_.geometry;
    // The red enamel sign of the gate, under the same lamp.
    auto sheet = view().image("images/frame_enamel.jpg", 384, 700, g.middleX, g.middleY);
    sheet->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
    view().image("images/heart.png", 90, 90, layout::kCenterX, kHeartY);
    view().image("images/rate_text.png", 333.33f, 155.56f, layout::kCenterX, kTextY);
    std::string left = stored() == 2 ? "images/no_thanks.png" : "images/later.png";
    answer(left, layout::kCenterX - kButtonOffsetX, [this] { postpone(); })->name = "later";
    answer("images/rate.png", layout::kCenterX + kButtonOffsetX, [this] { rate(); })->name = "rate";
  }

  void enter() override {
    std::string from = scenes().previous();
    game_.engine.timers().after(500, whileAlive(), [this, from] { scenes().remove(from); });
  }

 private:
  // A button of the prompt: one picture, a little smaller while held.
  Ref<PushButton> answer(const std::string& image, float x, std::function<void()> act) {
    return pushButton(view(), {.image = image,
                               .pressed = image,
                               .width = 102.86f,
                               .height = 33.14f,
                               .pressedWidth = 100,
                               .pressedHeight = 32.22f,
                               .x = x,
                               .y = kButtonsY,
                               .onRelease = [this, act = std::move(act)] {
                                 // The first answer is the one: a release during the fade out changes nothing.
                                 if (answered_) return;
                                 answered_ = true;
                                 act();
                               }});
  }

  double stored() {
    return core::toNumber(game_.fileHandler.getValue("ask_review", "0"), std::numeric_limits<double>::quiet_NaN());
  }

  void postpone() {
    game_.playEffect("effect_clickForward");
    double now = stored();
    if (now == 0) game_.fileHandler.setValue("ask_review", 1.0);
    else if (now == 1) game_.fileHandler.setValue("ask_review", 2.0);
    else if (now == 2) game_.fileHandler.setValue("ask_review", kNeverAgain);
    carryOn();
  }

  void rate() {
    game_.fileHandler.setValue("ask_review", kNeverAgain);
    game_.playEffect("effect_clickForward");
    game_.engine.services().openUrl(game_.links.reviewLink);  // a link that cannot open changes nothing here
    carryOn();
  }

  // On into the chapter after the one that has ended.
  void carryOn() {
    auto& nav = game_.navigation;
    auto change = Transition::crossFade(kContinueMs);
    const int next = nav.section.value_or(core::kChapters) + 1;
    if (next > core::kChapters) {
      scenes().go("selectLevel", change);
      return;
    }
    if (!game_.levelExists(next, 1)) {
      // A build that ends before the next chapter: back to the title, where every chapter it holds can be chosen.
      game_.log("rate prompt: chapter " + std::to_string(next) + " is not in this build; back to the title");
      nav.section.reset();
      nav.sub.reset();
      scenes().go("selectLevel", change);
      return;
    }
    // A host scene of the next chapter picks its level from `sub`.
    nav.sub = 1;
    nav.section = next;
    scenes().go(game_.levels.sceneOf({next, 1}), change);
  }

  core::Game& game_;
  bool answered_ = false;
};

}  // namespace

std::unique_ptr<Scene> makeRatePrompt(core::Game& game) { return std::make_unique<RatePrompt>(game); }

}  // namespace qv::app
