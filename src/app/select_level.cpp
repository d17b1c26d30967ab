// The title screen: the animated logo, the spinning start button, settings and
// promotion buttons, the chapter menu and the chapter gate.
#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "core/sheets.hpp"
#include "layout.hpp"
#include "scenes.hpp"
#include "title_overlays.hpp"
#include "widgets.hpp"

namespace qv::app {
namespace {

using namespace layout;

constexpr float kLogoFrameMs = 60;
constexpr std::array<int, 4> kLogoFrames = {13, 16, 33, 128};

// The start button turns once in 20 s, for ever, and the promotion button
// swells from 0.6 to its size in 2 s, again and again. At 60 frames a second
// the start button's rim would move a fraction of a pixel a frame: both move
// on one clock that ticks as often as the rim moves about a pixel.
constexpr float kTurnMs = 20000, kStartRadius = 40;
constexpr float kPulseMs = 2000, kPulseFrom = 0.6f, kPulseDelayMs = 1000;
constexpr float kFastestTickMs = 1000.f / 60, kSlowestTickMs = 100;

// The watch on the chapter menu's desk: its side, and its place from the
// middle and from the screen's foot.
constexpr float kWatchSide = 80, kWatchFromMiddle = 82, kWatchMargin = 4;

// The gate's fired line: in from the screen's sides and top, and up from its
// foot, clear below the back button.
constexpr Vec2 kGateBorderInset{14, 34};
constexpr float kGateBorderFoot = 66;
constexpr Color kFiredCream = Color::rgb(236, 214, 190);
constexpr float kFiredLineAlpha = 0.75f;

// Whether the system offers its own store-review prompt: iOS 10.3 and later.
bool hasReviewPrompt(const DeviceInfo& d) {
  if (d.platformName != "ios") return false;
  double version = core::toNumber(core::Value(d.platformVersion.substr(0, 4)), 0);
  return version >= 10.3;
}

class SelectLevel : public Scene {
 public:
  explicit SelectLevel(core::Game& game) : game_(game), timers_(game.engine.timers()) {}

  void create() override {
    game_.computeGeometry();
    if (game_.xOverlay) game_.xOverlay->visible = false;
    if (game_.puzzleGroup) game_.puzzleGroup->removeSelf();
    game_.puzzleGroup = view().group();
    buildTitle();
    overlays_ = std::make_unique<TitleOverlays>(game_, view(), [this] { titleFadeIn(); });
  }

  void enter() override {
    game_.onSelectLevel = true;
    game_.computeGeometry();
    game_.stopLoop(core::kLoopChannel);
    game_.stopLoop(core::kLoop2Channel);
    for (const Ref<Node>& n : {Ref<Node>(start_), Ref<Node>(settings_), Ref<Node>(promoOuter_), Ref<Node>(promoInner_)})
      if (n) n->tween(TweenSpec{.time = 1200, .delay = 200, .easing = Easing::OutBack}.scale(1));
    if (loading_) loading_->tween({.alpha = 1, .time = 1200, .delay = 200});
    timers_.after(1400, whileAlive(), [this] { settleSpinner(); });
    if (the_) theFade_ = the_->tween({.alpha = 1, .time = 3000, .delay = 1500});
    timers_.after(500, whileAlive(), [this] { scenes().remove(scenes().previous()); });
    playTitleMusic();
    countVisit();
  }

  void exit() override {
    game_.onSelectLevel = false;
    if (game_.xOverlay) game_.xOverlay->visible = true;
    fadeTitleMusic();
  }

 private:
  // ---- the title ----------------------------------------------------------

  void buildTitle() {
    Group& p = *game_.puzzleGroup;
    // Large enough to reach the edges of a screen taller than the picture.
    const auto& g = game_.geometry;
    const float scale = std::max({game_.isX ? 1.06f : 1.f, g.height / 658, g.width / 440});
    background_ = p.image("images/bg" + std::to_string(game_.engine.randomInt(1, 3)) + ".jpg", 440, 658, kCenterX, 240);
    background_->setScale(scale);
    for (int i = 0; i < 4; ++i) logo_[i] = makeLogo(p, i + 1);
    logoShown_ = 1;
    logoStep();
    the_ = p.image("images/splash_the.png", 33.33f, 8, kCenterX, kTheY);
    the_->alpha = 0;
    loading_ = p.flipBook(flipBookFrames("images/sprites/loading", 51, 3), 20, 20, kCenterX, kLoadingY);
    loading_->alpha = 0;
    loading_->play(FlipBook::Mode::Forever);
    start_ = p.image("images/start_button.png", 80, 80, kCenterX, kStartY);
    start_->setScale(0.01f);
    start_->onTouch = [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) startPressed();
      return true;
    };
    idleSpin();
    startIdleMotion();
    settings_ = pushButton(view(), {.image = "images/settings.png",
                                    .pressed = "images/setting_reverse.png",
                                    .x = kCenterX,
                                    .y = kSettingsY,
                                    .onRelease = [this] { settingsPressed(); }});
    settings_->setScale(0.01f);
    promoOuter_ = pushButton(view(), {.image = "images/btn_vorlasse_outer.png",
                                      .pressed = "images/btn_vorlasse_outer.png",
                                      .width = 14,
                                      .height = 14,
                                      .x = kCenterX,
                                      .y = kPromoY,
                                      .onRelease = [this] { promoPressed(); }});
    promoOuter_->setScale(0.01f);
    promoInner_ = view().image("images/btn_vorlasse_inner.png", 14, 14, kCenterX, kPromoY);
    promoInner_->setScale(0.01f);
  }

  Ref<Sprite> makeLogo(Group& into, int i) {
    std::string base = "images/sprites/logo/logo" + std::to_string(i);
    std::string error;
    auto module = core::loadSheetModule(game_.files.resourcePath(base + ".json"), base + ".png", error);
    if (!module) {
      game_.log(error);
      return {};
    }
    auto s = into.sprite(module->getSheet());
    int frames = static_cast<int>(module->getSheet()->frames.size());
    s->addSequence({"logo" + std::to_string(i), 1, frames, frames * kLogoFrameMs, 1});
    s->x = kCenterX;
    s->y = kLogoY;
    s->setScale(0.4f);
    s->visible = false;
    return s;
  }

  // Shows the next logo sheet; logo2, then logo3, then logo4, which stays on its last frame.
  void logoStep() {
    if (auto& shown = logo_[logoShown_ - 1]) shown->visible = false;
    ++logoShown_;
    if (auto& next = logo_[logoShown_ - 1]) {
      next->visible = true;
      next->setSequence("logo" + std::to_string(logoShown_));
      next->play();
    }
    if (logoShown_ < 4) timers_.after(kLogoFrames[logoShown_ - 1] * kLogoFrameMs, whileAlive(), [this] { logoStep(); });
  }

  void idleSpin() {
    if (!start_) return;
    spinning_ = true;
    turnMs_ = 0;
    start_->rotation = 0;
  }

  void startIdleMotion() {
    const float rimPixels = kStartRadius * game_.engine.viewport().contentScale;
    const float tickMs =
        std::clamp(kTurnMs / (2 * std::numbers::pi_v<float> * rimPixels), kFastestTickMs, kSlowestTickMs);
    timers_.after(
        tickMs, whileAlive(), [this, tickMs](int) { idleTick(tickMs); }, 0);
  }

  void idleTick(float ms) {
    if (start_ && spinning_) {
      turnMs_ = std::fmod(turnMs_ + ms, kTurnMs);
      start_->rotation = 360 * turnMs_ / kTurnMs;
    }
    pulseMs_ += ms;
    if (promoOuter_ && pulseMs_ >= kPulseDelayMs) {
      // The first swell starts from where the button's own entrance has brought it.
      const float t = pulseMs_ - kPulseDelayMs;
      if (t < ms) pulseFrom_ = promoOuter_->xScale;
      if (t >= kPulseMs) {
        pulseMs_ = kPulseDelayMs + std::fmod(t, kPulseMs);
        pulseFrom_ = kPulseFrom;
      }
      const float swell = ease(Easing::OutBack, (pulseMs_ - kPulseDelayMs) / kPulseMs);
      promoOuter_->setScale(pulseFrom_ + (1 - pulseFrom_) * swell);
    }
  }

  // The spinner turns while the title's pictures are still being decoded,
  // and goes once they are all in: it would otherwise draw forever.
  void settleSpinner() {
    if (!loading_ || spinnerDone_) return;
    if (game_.engine.loading()) {
      timers_.after(100, whileAlive(), [this] { settleSpinner(); });
      return;
    }
    spinnerDone_ = true;
    loading_->tween({.alpha = 0, .time = 500, .onComplete = [this] {
                       if (loading_) loading_->stop();
                     }});
  }

  bool claimMenu(float ms) {
    if (menuBusy_) return false;
    menuBusy_ = true;
    timers_.after(ms, whileAlive(), [this] { menuBusy_ = false; });
    return true;
  }

  void startPressed() {
    if (!claimMenu(1500)) return;
    spinning_ = false;
    start_->tween({.rotation = -359, .time = 1500});
    start_->tween(TweenSpec{.time = 1000, .easing = Easing::InBack}.scale(0.01f));
    game_.playEffect("effect_transition_1");
    timers_.after(1000, whileAlive(), [this] { chapterMenu(); });
  }

  void settingsPressed() {
    if (!claimMenu(800)) return;
    game_.playEffect("effect_clickForward");
    titleFadeOut();
    overlays_->settingsOverlay();
  }
  void promoPressed() {
    if (!claimMenu(1500)) return;
    game_.playEffect("effect_clickForward");
    if (scenes().defined("vorlasse")) scenes().go("vorlasse", Transition::crossFade(0));
  }

  std::vector<Ref<Node>> titleElements() const {
    std::vector<Ref<Node>> all;
    for (auto& l : logo_) all.push_back(l);
    for (const Ref<Node>& n : {Ref<Node>(background_), Ref<Node>(loading_), Ref<Node>(the_), Ref<Node>(settings_),
                               Ref<Node>(promoOuter_), Ref<Node>(promoInner_), Ref<Node>(start_)})
      all.push_back(n);
    return all;
  }

  void titleFadeOut() {
    theFade_.cancel();
    for (auto& n : titleElements())
      if (n) n->tween({.alpha = 0, .time = 500});
  }

  void titleFadeIn() {
    if (background_) background_->tween({.alpha = 1, .time = 500});
    if (loading_ && !spinnerDone_) loading_->tween({.alpha = 1, .time = 500});
    for (const Ref<Node>& n :
         {Ref<Node>(the_), Ref<Node>(settings_), Ref<Node>(promoOuter_), Ref<Node>(promoInner_), Ref<Node>(start_)})
      if (n) n->tween(TweenSpec{.alpha = 1, .time = 500}.scale(1));
    if (logo_[3]) logo_[3]->tween({.alpha = 1, .time = 500});
    idleSpin();
  }

  // ---- the chapter menu ---------------------------------------------------

  void chapterMenu() {
    titleFadeOut();
    // The walnut desk and its leather blotter come up as the title goes, each
    // chapter in its enamel plate.
    const auto& g = game_.geometry;
    desk_ = view().image("images/frame_desk.jpg", 384, 700, g.middleX, g.middleY);
    desk_->alpha = 0;
    desk_->tween({.alpha = 1, .time = 500});
    // The operator's watch lies open on the blotter at the foot of the screen,
    // left of the back button, wherever the screen ends.
    watch_ = view().image("images/frame_watch.png", kWatchSide, kWatchSide, kCenterX - kWatchFromMiddle,
                          g.bottom - kWatchSide / 2 - kWatchMargin);
    watch_->alpha = 0;
    watch_->tween({.alpha = 1, .time = 500, .delay = 300});
    back_ = backButton(view(), kCenterX, kSettingsY, [this] { closeMenu(); });
    back_->setScale(0.01f);
    back_->tween(TweenSpec{.time = 500, .delay = 500, .easing = Easing::OutBack}.scale(1));
    static const char* names[4] = {"one", "two", "three", "four"};
    for (int s = 1; s <= 4; ++s) {
      std::string n = names[s - 1];
      auto b = pushButton(view(), {.image = "images/" + n + ".png",
                                   .pressed = "images/" + n + "_reverse.png",
                                   .x = kCenterX,
                                   .y = kChapterY[s - 1],
                                   .onRelease = [this, s] { chapterPressed(s); }});
      b->name = "chapter" + std::to_string(s);
      // A chapter behind its gate has its plate sealed in wax.
      const bool sealed = s > 1 && game_.progress.gateStands(s);
      auto plate = view().image(sealed ? "images/chapter_plate_sealed.png" : "images/chapter_plate.png", 76, 76,
                                kCenterX, kChapterY[s - 1] + 1);
      plate->alpha = 0;
      plate->tween({.alpha = 1, .time = 500, .delay = 400.f + 100.f * s});
      b->toFront();
      plates_[s - 1] = plate;
      b->setScale(0.01f);
      b->alpha = 0;
      b->tween(TweenSpec{.alpha = 1, .time = 500, .delay = 400.f + 100.f * s, .easing = Easing::OutBack}.scale(1));
      chapters_[s - 1] = b;
    }
  }

  void closeMenu() {
    game_.playEffect("effect_clickBack");
    if (back_) back_->removeSelf();
    for (auto& c : chapters_)
      if (c) c->removeSelf();
    for (auto& plate : plates_)
      if (plate) plate->removeSelf();
    if (watch_) watch_->removeSelf();
    if (desk_) {
      desk_->tween({.alpha = 0, .time = 500});
      timers_.after(500, desk_.owner(), [desk = desk_] {
        if (desk) desk->removeSelf();
      });
      desk_.reset();
    }
    titleFadeIn();
  }

  void chapterPressed(int s) {
    game_.playEffect("effect_button_slide_1");
    const core::LevelId last = game_.progress.resumePoint();
    // A resume point that names no level of this build resumes at the chapter's first.
    auto resume = [&](int elsewhere) {
      if (last.chapter != s) return elsewhere;
      return game_.levelExists(s, last.level) ? last.level : 1;
    };
    // A chapter whose levels this build does not have opens nothing: no gate
    // that would lead nowhere, no HUD over the title.
    if (!game_.levelExists(s, game_.levels.chapterStart(s))) return;
    if (s > 1 && game_.progress.gateStands(s)) {
      continuePrompt(s);
      return;
    }
    game_.loadHud();
    game_.gotoLevel(s, resume(game_.levels.chapterStart(s)), true);
  }

  // ---- the chapter gate ---------------------------------------------------

  void continuePrompt(int s) {
    auto& g = game_.geometry;
    auto prompt = view().group();  // it goes with the title, whatever ends it
    prompt->name = "continuePrompt";
    auto swallow = [](const TouchEvent&) { return core::Game::catchTouch(); };
    auto veil = prompt->rect(g.middleX, g.middleY, g.width, g.height * 3, Color::rgb(255, 255, 255));
    veil->touchOnly = true;
    veil->onTouch = swallow;
    auto red = prompt->image("images/frame_gate.jpg", 384, 700, g.middleX, g.middleY);
    red->onTouch = swallow;
    firedBorder(*prompt);
    prompt->image("images/continue.png", 70, 70, kCenterX, kGateMarkY);
    prompt->image("images/continue_text.png", 300, 140, kCenterX, kGateTextY);
    const Ref<Group>& weak = prompt;
    backButton(*prompt, kCenterX, kSettingsY, [this, weak] {
      game_.playEffect("effect_clickBack");
      closePrompt(weak);
    });
    pushButton(*prompt, {.image = "images/continue_anyway.png",
                         .pressed = "images/continue_anyway.png",
                         .width = 130,
                         .height = 29,
                         .pressedWidth = 126.83f,
                         .pressedHeight = 28.29f,
                         .x = kCenterX,
                         .y = kGateAnywayY,
                         .onRelease = [this, weak, s] {
                           game_.loadHud();
                           game_.playEffect("effect_clickForward");
                           closePrompt(weak);
                           game_.progress.skipGate(s);
                           game_.gotoLevel(s, 1, true);
                         }});
    prompt->y = g.height;
    prompt->tween({.y = 0, .time = 250});
  }

  // The cream line fired round the gate's notice, with a fleuron at the middle
  // of its top and foot and a steel screw in each corner holding the sign to
  // the wall. It keeps to the screen's edges, so that on every shape the sign
  // is framed to its rim and no bare enamel stands above or below the line.
  void firedBorder(Group& prompt) const {
    const auto& g = game_.geometry;
    const float l = g.left + kGateBorderInset.x, r = g.right - kGateBorderInset.x;
    const float t = g.top + kGateBorderInset.y, b = g.bottom - kGateBorderFoot;
    const float w = r - l, h = b - t;
    auto border = prompt.group();
    border->name = "gateBorder";
    border->alpha = kFiredLineAlpha;
    // Shape strokes lie inside their edges: the outer line is centred on the
    // line's path by growing its box by half the stroke.
    auto outer = border->roundedRect(g.middleX, t + h / 2, w + 1.4f, h + 1.4f, 10.7f, Color::rgb(0, 0, 0, 0));
    outer->stroke = kFiredCream;
    outer->strokeWidth = 1.4f;
    outer->name = "gateLine";
    auto inner = border->roundedRect(g.middleX, t + h / 2, w - 7.5f, h - 7.5f, 7.25f, Color::rgb(0, 0, 0, 0));
    inner->stroke = kFiredCream;
    inner->strokeWidth = 0.5f;
    for (float y : {t, b}) {
      // A lozenge 18 wide and 6.4 high: a square stood on its corner and drawn out sideways.
      auto fleuron = border->group();
      fleuron->x = g.middleX;
      fleuron->y = y;
      fleuron->xScale = 9.f / 3.2f;
      auto square =
          fleuron->rect(0, 0, 3.2f * std::numbers::sqrt2_v<float>, 3.2f * std::numbers::sqrt2_v<float>, kFiredCream);
      square->rotation = 45;
    }
    for (Vec2 at : {Vec2{l + 12, t + 12}, Vec2{r - 12, t + 12}, Vec2{l + 12, b - 12}, Vec2{r - 12, b - 12}}) {
      // A domed steel screw in a chip of bare metal where the enamel cracked round it.
      auto screw = prompt.group();
      screw->name = "gateScrew";
      screw->x = at.x;
      screw->y = at.y;
      screw->circle(0.6f, 0.9f, 4.2f, Color::rgb(40, 4, 2, 0.6f));
      screw->circle(0, 0, 4, Color::rgb(150, 146, 140));
      screw->circle(-1, -1, 2.4f, Color::rgb(214, 210, 204, 0.7f));
      auto slot = screw->rect(0, 0, 5.6f, 0.8f, Color::rgb(60, 58, 56));
      slot->rotation = 60;
    }
  }

  static void closePrompt(const Ref<Group>& prompt) {
    if (!prompt) return;
    prompt->tween({.alpha = 0, .time = 500, .onComplete = [keep = prompt] {
                     if (keep) keep->removeSelf();
                   }});
  }

  // ---- music and the visit count -------------------------------------------

  void playTitleMusic() {
    auto& mixer = game_.engine.mixer();
    auto& fade = game_.titleFade;
    if (fade.pending) {  // back before the fade-out ended: the play below turns the fade back up
      fade.pending = false;
      fade.stop.end();
    }
    if (!game_.music.loop3) game_.music.loop3 = mixer.loadStream("sounds/music_intro.mp3");
    mixer.play(game_.music.loop3, {.channel = core::kTitleChannel, .loops = -1, .fadeInMs = 250});
  }

  void fadeTitleMusic() {
    if (!game_.music.loop3) return;
    auto& mixer = game_.engine.mixer();
    auto& fade = game_.titleFade;
    fade.volume = mixer.volume(core::kTitleChannel);
    fade.pending = true;
    fade.stop.renew();
    mixer.fadeOut(core::kTitleChannel, 2000);
    core::Game& game = game_;
    game_.engine.timers().after(2000, fade.stop.owner(), [&game] {
      game.titleFade.pending = false;
      game.stopLoop(core::kTitleChannel);
      game.engine.mixer().setVolume(core::kTitleChannel, game.titleFade.volume);
    });
  }

  void countVisit() {
    auto& store = game_.fileHandler;
    double count = store.getNumber("timesopened", 0, {0, 1e9}) + 1;
    store.setValue("timesopened", count);
    if (count > 10) {
      if (hasReviewPrompt(game_.engine.services().device())) game_.engine.services().storeReviewPrompt();
      store.setValue("timesopened", 0.0);
    }
  }

  core::Game& game_;
  Timers& timers_;
  bool menuBusy_ = false, spinning_ = false, spinnerDone_ = false;
  float turnMs_ = 0, pulseMs_ = 0, pulseFrom_ = kPulseFrom;
  Ref<ImageNode> background_, the_, start_, promoInner_;
  std::array<Ref<Sprite>, 4> logo_;
  int logoShown_ = 1;
  Ref<FlipBook> loading_;
  Ref<PushButton> settings_, promoOuter_, back_;
  std::array<Ref<PushButton>, 4> chapters_;
  std::array<Ref<ImageNode>, 4> plates_;
  Ref<ImageNode> desk_, watch_;
  TweenHandle theFade_;
  std::unique_ptr<TitleOverlays> overlays_;
};

}  // namespace

std::unique_ptr<Scene> makeSelectLevel(core::Game& game) { return std::make_unique<SelectLevel>(game); }

}  // namespace qv::app
