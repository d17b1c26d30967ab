/*
 * Builds the About drawer: volume sliders, social and promo links, and a distress button that
 * trades a credit for a hint. build() lays the bands out under the input bar, slides them in and
 * moves the stored layout to where they come to rest. The button opens a confirmation strip;
 * agreeing goes through spend() to showHint(), or to a red panel when no credit is left. dialogue_
 * keeps these steps from overlapping, and at_ is the geometry they all share. Button callbacks
 * hold the panel by shared pointer, so it lives on after build() returns.
 */
#include "about_panel.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "code_interface.hpp"
#include "engine/slider.hpp"
#include "hint_credits.hpp"
#include "tab_column.hpp"

namespace qv::hud {

namespace {

constexpr float kUnit = kHudUnit;
constexpr float kSlideMs = 500;
constexpr float kPromoRows = 3;
const Color kMist = Color::rgb(236, 236, 236), kWhite = Color::rgb(255, 255, 255), kAccentRed = Color::rgb(255, 37, 8),
            kCoverGrey = Color::rgb(102, 102, 102), kStone = Color::rgb(137, 134, 132),
            kHintInk = Color::rgb(40, 52, 60);

// Overrides only time and easing; the caller's targets, delay and completion callback stay. Parts
// moved together therefore run in step.
TweenSpec easeOut(TweenSpec spec) {
  spec.time = kSlideMs;
  spec.easing = Easing::OutQuad;
  return spec;
}

// Where the panel's bands stand once the drawer is open, in stage points.
struct Layout {
  float left, width;      // the panel: the drawer left of the tab column
  float top;              // the bar's bottom edge
  float socialTop;        // the social block, two units under the slider band
  float socialLeftWidth;  // its white area at the left
  float promoTop, promoHeight;
  float socialMid() const { return socialTop + kUnit; }
  float distressX() const { return left + width - kUnit; }  // the centre of the 2-unit white area
  float promoMid() const { return promoTop + promoHeight / 2; }
};

// One about panel on show. Its buttons share it, so it lives as long as they do.
class AboutPanel : public std::enable_shared_from_this<AboutPanel> {
 public:
  explicit AboutPanel(Shell& shell) : shell_(shell), game_(shell.game()), credits_(game_.fileHandler) {}

  void build(float slide) {
    const auto& g = game_.geometry;
    if (Ref<Node> bg = tabMember(shell_, "bg")) bg->visible = true;
    shell_.destroyKeyboard();
    credits_.renew(game_.engine.wallSeconds());
    markTab(shell_, Tab::About);
    building_ = true;

    const float top = shell_.basic_input->y + kUnit / 2;
    // The panel is one unit narrower than the screen area and the left white area three, which
    // leaves two units at the right for the distress button. Downwards, the sliders take one unit,
    // the social block two and the promo rows five.
    at_ = Layout{.left = g.left,
                 .width = g.width - kUnit,
                 .top = top,
                 .socialTop = top + kUnit,
                 .socialLeftWidth = g.width - 3 * kUnit,
                 .promoTop = top + 3 * kUnit,
                 // Down to below the screen's bottom, under a tall screen's strip too.
                 .promoHeight = 5 * kUnit + shell_.ixOffset + kUnit / 2};
    // The order matters: bands overlap by a point, and a later one must be drawn over the one
    // above it.
    makeSliderBand();
    makeSocialBlock();
    makePromoRows();
    makeDistress();
    // A hint paid for earlier at this level but not yet shown comes up as part of the build, so it
    // slides in with the panel.
    if (auto level = currentLevel())
      if (auto owed = credits_.owedAt(*level)) showHint(*owed, false);

    // Everything is made at the starting position and then travels up by slide; with 0 it simply
    // stays where it was made.
    if (slide > 0)
      for (const Ref<Node>& n : made_)
        if (n) n->tween(easeOut({.y = n->y - slide}));
    // What a dialogue makes later stands where the panel comes to rest.
    shift(-slide);
    // From here on keep() no longer collects nodes, since dialogue parts run their own tweens.
    made_.clear();
    building_ = false;
    // The panel's nodes were added after the overlay, which has to come back in front of them.
    if (game_.xOverlay) game_.xOverlay->toFront();
  }

 private:
  // ---- making ---------------------------------------------------------------

  template <class T>
  Ref<T> keep(Ref<T> node, const std::string& name = {}) {
    // An empty name leaves the node's own name untouched.
    if (!name.empty()) node->name = name;
    shell_.addToPanel(node);
    if (building_) made_.push_back(node);
    return node;
  }

  // A background that keeps touches from what lies under it.
  Ref<ShapeNode> backing(float cx, float cy, float w, float h, Color colour, const std::string& name) {
    auto rect = keep(game_.engine.stage().rect(cx, cy, w, h, colour), name);
    rect->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
    rect->onTap = [](const TapEvent&) { return core::Game::catchTouch(); };
    return rect;
  }

  Ref<ImageNode> picture(const std::string& image, float w, float h, float cx, float cy) {
    return keep(game_.engine.stage().image(image, w, h, cx, cy), image);
  }

  Ref<PushButton> button(const std::string& image, float w, float h, const std::string& pressed, float pw, float ph,
                         float cx, float cy, std::function<void()> onRelease) {
    auto b = game_.engine.stage().add<PushButton>(ButtonImage{image, w, h}, ButtonImage{pressed, pw, ph});
    b->x = cx;
    b->y = cy;
    b->onRelease = std::move(onRelease);
    // The picture's path serves as the name until a caller sets another.
    return keep(b, image);
  }

  // The same picture, drawn a little smaller while it is held.
  Ref<PushButton> shrinking(const std::string& image, float w, float h, float pw, float ph, float cx, float cy,
                            std::function<void()> onRelease) {
    return button(image, w, h, image, pw, ph, cx, cy, std::move(onRelease));
  }

  void makeSliderBand() {
    const float y = at_.top + kUnit / 2;
    // Each band reaches a point under the next, which is drawn over it, so no seam shows between them.
    backing(at_.left + at_.width / 2, y + 0.5f, at_.width, kUnit + 1, kMist, "slider_band");
    struct Channel {
      const char* key;
      const char* sheet;
      int first, last;
      float x;
    };
    // The two ranges meet without overlap: music has channels 1 to kReservedChannels, and sound
    // has all those after it.
    const Channel channels[] = {
        {"vol_music", "images/about_slidersheet.png", 1, core::kReservedChannels, at_.left + at_.width / 4},
        {"vol_sound", "images/about_slidersheet2.png", core::kReservedChannels + 1, Mixer::kChannels,
         at_.left + at_.width * 3 / 4}};
    for (const Channel& c : channels) {
      const auto stored = static_cast<float>(game_.fileHandler.getNumber(c.key, 50, {0, 100, false}));
      auto slider = keep(game_.engine.stage().add<Slider>(sliderSheet(c.sheet), 110, stored), c.key);
      slider->x = c.x;
      slider->y = y;
      // The entry is copied because the array is local to this method; its two pointers refer to
      // string literals and stay valid.
      slider->onChange = [this, c](float value, SlidePhase phase) {
        for (int ch = c.first; ch <= c.last; ++ch) game_.engine.mixer().setVolume(ch, value / 100);
        // Channels follow the drag at once, but the file is written only when the touch is over. A
        // drag that ends at 62.4 plays at 0.624 and is stored as 62.
        if (phase == SlidePhase::Ended) game_.fileHandler.setValue(c.key, std::round(value));
      };
    }
  }

  void makeSocialBlock() {
    const float y = at_.socialMid(), h = 2 * kUnit;
    const float leftMid = at_.left + at_.socialLeftWidth / 2;
    // One more point of height with the centre half a point lower leaves the top edge in place and
    // moves only the bottom edge.
    backing(leftMid, y + 0.5f, at_.socialLeftWidth, h + 1, kWhite, "social_block");
    const float rightWidth = at_.width - at_.socialLeftWidth;
    backing(at_.left + at_.socialLeftWidth + rightWidth / 2, y + 0.5f, rightWidth, h + 1, kWhite, "distress_block");
    picture("images/gradient_vertical.png", 8, h, at_.left + at_.socialLeftWidth + 4, y);

    // Needs the panel to be owned by a shared_ptr already, which is why this work is done in
    // build() and not in the constructor.
    auto self = shared_from_this();
    const float buttonsY = at_.socialTop + 33;
    shrinking("images/button_twitter.png", 75, 29, 73.17f, 28.29f, leftMid - 40, buttonsY, [self] {
      self->openSocialPage("twitter");
    })->name = "twitter";
    shrinking("images/button_facebook.png", 75, 29, 73.17f, 28.29f, leftMid + 40, buttonsY, [self] {
      self->openSocialPage("fb");
    })->name = "fb";
    picture("images/hashtag.png", 91, 17, leftMid, at_.socialTop + 63);
  }

  void makePromoRows() {
    backing(at_.left + at_.width / 2, at_.promoMid(), at_.width, at_.promoHeight, kMist, "promo_area");
    // Divides the five visible units, not promoHeight, so the extra height of a tall screen does
    // not spread the rows. Their centres lie 5/6, 2.5 and 25/6 units below promoTop.
    const float rowHeight = 5 * kUnit / kPromoRows;
    auto rowY = [&](int row) { return at_.promoTop + rowHeight * (static_cast<float>(row) + 0.5f); };
    // The icon's centre is a 16-point margin plus half its 52 points. The copy starts 8 points
    // after the icon and is about 166.67 wide, so its centre is about 159.33 from the left edge.
    const float iconX = at_.left + 16 + 26, copyX = iconX + 26 + 8 + 700 / 4.2f / 2;
    auto self = shared_from_this();
    // Returns a callback with its own copies of both strings, so it does not depend on the
    // references below once this method has returned.
    auto opener = [self](const std::string& url, const std::string& what) {
      return [self, url, what] { self->open(url, what); };
    };
    const std::string& vorlasse = game_.links.vorlasseLink;
    shrinking("images/vorlasse_icon.png", 52, 52, 51, 51, iconX, rowY(0), opener(vorlasse, "the other game"));
    // The pressed size equals the normal one, so the text does not shrink while held, unlike the
    // icon beside it.
    shrinking("images/copy_vorlasse.png", 700 / 4.2f, 268 / 4.2f, 700 / 4.2f, 268 / 4.2f, copyX, rowY(0),
              opener(vorlasse, "the other game"));
    const std::string& companion = game_.links.companionLink;
    shrinking("images/companion_icon.png", 52, 52, 51, 51, iconX, rowY(1), opener(companion, "the companion app"));
    shrinking("images/expand.png", 700 / 4.2f, 268 / 4.2f, 700 / 4.2f, 268 / 4.2f, copyX, rowY(1),
              opener(companion, "the companion app"));
    shrinking("images/button_shop.png", 66.67f, 25.78f, 65.22f, 24.17f, at_.left + 16 + 66.67f / 2, rowY(2),
              opener(game_.config.web.shop, "the shop"));
    picture("images/shop_copy.png", 612 / 4.2f, 140 / 4.2f, iconX + 26 + 24 + 612 / 4.2f / 2, rowY(2));
  }

  void makeDistress() {
    auto self = shared_from_this();
    // Kept as a member because blockDistress() reads its position when a dialogue opens.
    distress_ = button("images/distress_black.png", 56, 52, "images/distress_red.png", 56, 52, at_.distressX(),
                       at_.socialTop + 30, [self] { self->confirm(); });
    distress_->name = "distress";
    for (size_t c = 0; c < kCreditKeys.size(); ++c)
      dots_[c] = picture(credits_.available(c) ? "images/distress_full.png" : "images/distress_empty.png", 10, 10,
                         dotX(c), dotY());
  }
  // Centres the dots under the button: indexes 0, 1 and 2 give offsets of -14, 0 and 14.
  float dotX(size_t c) const { return at_.distressX() + (static_cast<float>(c) - 1) * 14; }
  float dotY() const { return at_.socialTop + 68; }

  // Moves the remembered layout by `dy`, as the open slide moves the panel.
  void shift(float dy) {
    // Only these three heights are stored; socialMid(), promoMid() and dotY() are computed from
    // them and follow.
    at_.top += dy;
    at_.socialTop += dy;
    at_.promoTop += dy;
  }

  // ---- links ----------------------------------------------------------------

  void open(const std::string& url, const std::string& what) {
    // An unset link is logged and ignored, so its button stays on the panel without effect.
    if (url.empty()) {
      game_.log("about panel: no link for " + what + " in the configuration");
      return;
    }
    if (!game_.engine.services().openUrl(url)) game_.log("about panel: could not open " + url);
  }

  void openSocialPage(const std::string& what) {
    game_.playEffect("effect_clickForward");
    if (what == "twitter") {
      open(game_.config.web.twitter, "the twitter page");
      return;
    }
    // The "ios" build tries the app first and opens the web page only when the app is not there.
    const std::string& app = game_.config.web.socialApp;
    // The conditions run left to right, so the app is asked for only on that build and with an
    // address set. A successful open ends here; a failed one falls through to the web page.
    if (game_.config.build.deviceBuild == "ios" && !app.empty() && game_.engine.services().openUrl(app)) return;
    open(game_.config.web.social, "the facebook page");
  }

  // ---- the confirmation strip -----------------------------------------------

  // A red image over the distress button that keeps it from being pressed.
  Ref<ImageNode> blockDistress() {
    // Uses the button's position at this moment, so the image covers it wherever the slide has
    // brought it.
    auto red = picture("images/distress_red.png", 56, 52, distress_->x, distress_->y);
    red->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
    red->name = "distress_blocked";
    return red;
  }

  void confirm() {
    // Also holds while the no-credit panel is up, so at most one strip waits for an answer.
    if (dialogue_ != Dialogue::None) return;
    dialogue_ = Dialogue::Confirming;
    game_.playEffect("effect_button_confirm");
    stripBlock_ = blockDistress();
    greyCover_ =
        backing(at_.left + at_.width / 2, at_.promoMid(), at_.width, at_.promoHeight, kCoverGrey, "grey_cover");
    greyCover_->alpha = 0;

    // The strip starts just outside the left edge and travels its own width. With left 0 and w 200
    // the centre goes from -100 to 100, which is the middle of the social area.
    const float w = at_.socialLeftWidth, y = at_.socialMid(), x = game_.geometry.left - w / 2;
    auto self = shared_from_this();
    // The red background must stay first: leaveStrip() hangs the clean-up on element 0.
    strip_ = {backing(x, y, w, 2 * kUnit, kAccentRed, "distress_strip"),
              picture("images/distress_copy.png", 200, 30, x, y + kUnit / 2),
              button("images/distress_y.png", 44, 25.67f, "images/distress_y.png", 43.28f, 24.84f, x - w / 2 + 34,
                     y - kUnit / 2 + 7, [self] { self->spend(); }),
              button("images/distress_n.png", 44, 25.67f, "images/distress_n.png", 43.28f, 24.84f, x + w / 2 - 34,
                     y - kUnit / 2 + 7, [self] { self->leaveStrip(); })};
    for (const Ref<Node>& n : strip_) n->tween(easeOut({.x = n->x + w}));
    greyCover_->tween(easeOut({.alpha = 0.8f}));
  }

  void leaveStrip() {
    if (dialogue_ != Dialogue::Confirming) return;
    // When spend() found no credit, noCredit_ is already set and the state passes to that panel
    // instead of returning to None.
    dialogue_ = noCredit_ ? Dialogue::NoCredit : Dialogue::None;
    if (stripBlock_) stripBlock_->removeSelf();
    const float w = at_.socialLeftWidth;
    // The callback owns its own list of handles, because the state is free again at once and a new
    // confirm() may refill strip_ while the old parts are still sliding out.
    std::vector<Ref<Node>> gone(strip_.begin(), strip_.end());
    gone.push_back(greyCover_);
    // One completion is enough for all parts, as they start together and last equally long.
    strip_[0]->tween(easeOut({.x = strip_[0]->x - w, .onComplete = [gone] {
                                for (const Ref<Node>& n : gone)
                                  if (n) n->removeSelf();
                              }}));
    for (size_t i = 1; i < strip_.size(); ++i) strip_[i]->tween(easeOut({.x = strip_[i]->x - w}));
    greyCover_->tween(easeOut({.alpha = 0}));
  }

  // ---- spending a credit ----------------------------------------------------

  std::optional<std::string> currentLevel() const {
    const auto& nav = game_.navigation;
    // Without both a section and a sub there is no level, and build() then looks for no owed hint.
    if (!nav.section || !nav.sub) return std::nullopt;
    return levelKey(*nav.section, *nav.sub);
  }

  void spend() {
    if (dialogue_ != Dialogue::Confirming) return;
    // The credit is recorded with the level, so a hint not yet revealed can be found by owedAt()
    // when the panel is next built there.
    const auto credit = credits_.spend(game_.engine.wallSeconds(), currentLevel().value_or(""));
    if (credit) {
      if (dots_[*credit]) dots_[*credit]->removeSelf();
      // The new picture takes the old dot's slot, so dots_ keeps matching the credit indexes.
      dots_[*credit] = picture("images/distress_empty.png", 12, 12, dotX(*credit), dotY());
    } else {
      noCreditPanel();
    }
    // Comes after noCreditPanel(), whose flag decides the next state, and before the hint, so the
    // strip is already leaving when the cover appears.
    leaveStrip();
    if (credit) showHint(*credit, true);
  }

  // The hint over the promo rows. A fresh credit makes the player wait for
  // it behind the thinking dots; a hint owed from before shows at once.
  void showHint(size_t credit, bool think) {
    const auto& g = game_.geometry;
    backing(at_.left + at_.width / 2, at_.promoMid(), at_.width, at_.promoHeight, kMist, "hint_cover");
    // With no content on show the sentence is empty and the rest runs as usual.
    const std::string sentence = game_.shownContent() ? game_.shownContent()->hint : std::string();
    const TextStyle style{
        .font = game_.fonts.PrintChar21, .size = 9, .width = g.width - 3 * kUnit, .align = Align::Left};
    // The text is centred 1.8 units below the top of the promo rows, above their middle.
    const float cx = at_.left + at_.width / 2, cy = at_.promoTop + 5 * kUnit * 0.36f;
    auto text = keep(game_.engine.stage().text(sentence, cx, cy, style, kHintInk), "hint");
    Color faint = kStone;
    faint.a = 0.2f;
    auto shadow = keep(game_.engine.stage().text(sentence, cx + 1, cy + 1, style, faint), "hint_shadow");
    // Both stay invisible until reveal() fades them in, whether or not there is a wait.
    text->alpha = shadow->alpha = 0;

    // Made after the text, so the grain lies over it as well as over the cover.
    auto noise = backing(cx, at_.promoMid(), at_.width, at_.promoHeight, kMist, "images/1_9/blue_bkg.png");
    noise->fill = NoiseFill{kMist, Color::rgb(0, 0, 0), 300};
    noise->blend = BlendMode::Overlay;
    noise->alpha = 0.1f;
    crawl(noise);

    std::vector<Ref<Node>> dots;
    if (think) {
      const float dotsY = at_.promoTop + 5 * kUnit / 2;
      for (int i = 0; i < 3; ++i) {
        auto dot = picture("images/circle_gray.png", 10, 10, cx + static_cast<float>(i - 1) * 16, dotsY);
        dot->name = "thinking_dot";
        dot->setScale(0.1f);
        dots.push_back(dot);
        // Start delays of 0, 200 and 400 ms make the dots swell one after another.
        breathe(dot, 200.f * static_cast<float>(i));
      }
    }

    auto reveal = [this, self = shared_from_this(), credit, text = Ref<Node>(text), shadow = Ref<Node>(shadow), dots] {
      // Only while this hint is still the panel on show: a closed drawer or
      // another tab took it away, and its credit keeps owing the hint.
      if (!onShow(text)) return;
      for (const Ref<Node>& d : dots)
        if (d) d->tween(easeOut({.alpha = 0}));
      for (const Ref<Node>& t : {text, shadow}) t->tween({.alpha = 1, .time = kSlideMs, .easing = Easing::InQuad});
      // Reached only once the fade has begun, so a hint that was never revealed is not marked as
      // shown.
      credits_.shown(credit);
    };
    // The wait is 3 to 10 seconds. The timer belongs to the text node and is dropped if that node
    // is gone by then.
    if (think)
      game_.engine.timers().after(static_cast<float>(game_.engine.randomInt(3000, 10000)), text.owner(), reveal);
    else reveal();
  }

  // A node can still exist when its panel is no longer up, so the drawer mode and the shell's
  // current list are both checked.
  bool onShow(const Ref<Node>& node) const {
    if (!node || shell_.mode() != HudMode::Drawer) return false;
    return std::any_of(shell_.current_tool.begin(), shell_.current_tool.end(),
                       [&](const PanelObject& o) { return o.node == node; });
  }

  // The grain crawls: its scale runs from 300 to 200 in 100 ms, again and again.
  static void crawl(const Ref<ShapeNode>& layer) {
    // An empty handle ends the chain, which otherwise restarts itself from each completion.
    if (!layer) return;
    // Without the jump back to 300, the second round would tween from 200 to 200 and the grain
    // would stand still.
    layer->set(Prop::Param, 300);
    layer->tween({.param = 200, .time = 100, .onComplete = [layer] { crawl(layer); }});
  }

  // A thinking dot grows, rests, shrinks and grows again for as long as it lives.
  static void breathe(const Ref<Node>& dot, float delay) {
    // One cycle is 600 ms of growth, a 50 ms rest and 600 ms of shrinking. Later rounds pass no
    // delay, so the first offset between the dots persists.
    if (!dot) return;
    dot->tween({.xScale = 1, .yScale = 1, .time = 600, .delay = delay, .easing = Easing::OutQuad, .onComplete = [dot] {
                  if (dot)
                    dot->tween({.xScale = 0.1f,
                                .yScale = 0.1f,
                                .time = 600,
                                .delay = 50,
                                .easing = Easing::OutQuad,
                                .onComplete = [dot] { breathe(dot, 0); }});
                }});
  }

  // ---- no credit left -------------------------------------------------------

  void noCreditPanel() {
    // Has to be set before spend() calls leaveStrip(), which reads it.
    noCredit_ = true;
    const auto& g = game_.geometry;
    noCreditBlock_ = blockDistress();
    // The panel covers from the social block's bottom to the screen's bottom and starts just below
    // the screen. With a bottom of 480 and a block ending at 200, h is 280 and the centre moves
    // from 620 to 340.
    const float h = g.bottom - (at_.socialTop + 2 * kUnit);
    const float y = g.bottom + h / 2;
    auto self = shared_from_this();
    // The background comes first here too: closeNoCredit() takes the distance from its height and
    // the clean-up from its tween.
    noCreditParts_ = {backing(g.left + at_.width / 2, y, at_.width, h, kAccentRed, "no_credit"),
                      picture("images/distress_error.png", 185.33f, 80, g.left + at_.width / 2, y - h / 2 + 62),
                      button("images/back_white.png", 70, 70, "images/distress_back_down.png", 70, 70,
                             g.left + at_.width / 2, y - h / 2 + 62 + 40 + 43, [self] { self->closeNoCredit(); })};
    for (const Ref<Node>& n : noCreditParts_) n->tween(easeOut({.y = n->y - h}));
  }

  void closeNoCredit() {
    // A second press on the back button during the slide out does nothing.
    if (!noCredit_) return;
    noCredit_ = false;
    if (dialogue_ == Dialogue::NoCredit) dialogue_ = Dialogue::None;
    if (noCreditBlock_) noCreditBlock_->removeSelf();
    const float h = noCreditParts_[0]->height;
    std::vector<Ref<Node>> gone(noCreditParts_.begin(), noCreditParts_.end());
    noCreditParts_[0]->tween(easeOut({.y = noCreditParts_[0]->y + h, .onComplete = [gone] {
                                        for (const Ref<Node>& n : gone)
                                          if (n) n->removeSelf();
                                      }}));
    for (size_t i = 1; i < noCreditParts_.size(); ++i)
      noCreditParts_[i]->tween(easeOut({.y = noCreditParts_[i]->y + h}));
  }

  // While a dialogue is up the distress button is covered; it is free again once they leave.
  enum class Dialogue { None, Confirming, NoCredit };

  // A plain reference, so the shell has to outlive the panel and its callbacks.
  Shell& shell_;
  core::Game& game_;
  HintCredits credits_;
  // Holds the resting position once build() has finished; until then it is the position before the
  // slide.
  Layout at_{};
  std::vector<Ref<Node>> made_;  // what the open slide moves
  bool building_ = false;
  Ref<PushButton> distress_;
  // Indexed by credit, as spend() returns it.
  std::array<Ref<ImageNode>, 3> dots_;
  Dialogue dialogue_ = Dialogue::None;
  Ref<ImageNode> stripBlock_, noCreditBlock_;
  Ref<ShapeNode> greyCover_;
  std::array<Ref<Node>, 4> strip_;
  std::array<Ref<Node>, 3> noCreditParts_;
  bool noCredit_ = false;
};

}  // namespace

std::shared_ptr<const SpriteSheet> sliderSheet(const std::string& image) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->image = image;
  sheet->contentWidth = 203;
  sheet->contentHeight = 35;
  // In the slider's order: left end, middle, right end, fill, handle. The 16-point ends leave 78
  // points of travel on the 110-point bars used above.
  sheet->frames = {{0, 0, 16, 35}, {40, 0, 16, 35}, {80, 0, 16, 35}, {124, 0, 16, 35}, {168, 0, 35, 35}};
  return sheet;
}

void registerAboutPanel(Shell& shell) {
  // The temporary pointer dies at the end of the call, and the buttons made by build() keep the
  // panel alive. Each opening makes a fresh panel, and the shell must outlive this callback.
  shell.panels[Tab::About] = [&shell](float slide) { std::make_shared<AboutPanel>(shell)->build(slide); };
}

}  // namespace qv::hud
