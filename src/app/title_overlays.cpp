#include "title_overlays.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/scroll_view.hpp"
#include "engine/slider.hpp"
#include "hud/about_panel.hpp"
#include "layout.hpp"
#include "widgets.hpp"

namespace qv::app {
namespace {

using namespace layout;

// Where the overlays' parts stand on the canvas. Every overlay keeps its band
// of buttons at one height, just above the back button.
constexpr float kMusicY = 58, kSoundY = 106, kDividerY = 146, kShareY = 188, kCaptionY = 227;
constexpr float kBandY = 280, kBandHeight = 80;
constexpr float kSliderWidth = 220;
// The slider stands right of the printed box that names it, the two centred
// together on the card: the box, 22 wide, is printed round x = 45.5.
constexpr float kSliderX = 175.5f;
constexpr float kCardPrintHeight = 700;  // the settings card's print, taller than any screen
constexpr float kTextTopMargin = 24;     // the least room above the text of the rate and more pages

constexpr Color kMist = Color::rgb(236, 236, 236);
constexpr Color kBlack = Color::rgb(0, 0, 0);
constexpr Color kDarkBand = Color::rgb(20, 24, 28);
constexpr Color kCreditsGrey = Color::rgb(137, 135, 133);

const char* const kShareImage = "social/The_Quorvane.png";
const char* const kCreditsFile = "content/credits.txt";

std::string withoutScheme(const std::string& url) {
  auto at = url.find("://");
  return at == std::string::npos ? url : url.substr(at + 3);
}

// "Special Thanks" and the first entry on one line, the others under it in
// the same column, then room enough to scroll the last ones clear of the gradient.
std::string thanksText(const std::vector<std::string>& entries) {
  std::string text = "\n\n\n\nSpecial Thanks      ";
  for (size_t i = 0; i < entries.size(); ++i) text += (i ? "\n" + std::string(20, ' ') : "") + entries[i];
  return text + std::string(17, '\n');
}

// The thanks list: one entry a line; blank lines and lines that start with "#" are not entries.
std::vector<std::string> thanksEntries(const std::string& file) {
  std::vector<std::string> entries;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line.front() != '#') entries.push_back(line);
  }
  return entries;
}

void swallowTouches(Node& blocker) {
  blocker.onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
  blocker.onTap = [](const TapEvent&) { return core::Game::catchTouch(); };
}

void fadeTo(const Ref<Node>& n, float alpha, float ms, float delay = 0) {
  if (n) n->tween({.alpha = alpha, .time = ms, .delay = delay});
}

}  // namespace

TitleOverlays::TitleOverlays(core::Game& game, Group& view, std::function<void()> titleFadeIn)
    : game_(game), view_(view), titleFadeIn_(std::move(titleFadeIn)) {}

// An overlay's own group, above everything the title shows.
Ref<Group> TitleOverlays::layer(const std::string& name) {
  auto overlay = view_.group();
  overlay->name = name;
  return overlay;
}

// ---- settings -------------------------------------------------------------

void TitleOverlays::settingsOverlay() {
  const auto& g = game_.geometry;
  auto overlay = layer("settingsOverlay");
  // A sheet of paper under the lamp, the page buttons on a walnut rail across it.
  auto sheet = overlay->image("images/frame_paper.jpg", 384, 700, g.middleX, g.middleY);
  swallowTouches(*sheet);
  // The card's print meets the screen's edges: its upper part hangs from the
  // top edge, its lower part stands on the bottom one, and the rail covers
  // where they meet.
  auto upper = overlay->group();
  upper->clip = Rect{g.left, g.top, g.width, kBandY - g.top};
  upper->image("images/frame_card.png", 320, kCardPrintHeight, kCenterX, g.top + kCardPrintHeight / 2);
  auto lower = overlay->group();
  lower->clip = Rect{g.left, kBandY, g.width, g.bottom - kBandY};
  lower->image("images/frame_card.png", 320, kCardPrintHeight, kCenterX, g.bottom - kCardPrintHeight / 2);
  overlay->image("images/frame_rail.png", 384, 92, g.middleX, kBandY + 2);
  volumeSlider(*overlay, "images/slidersheet.png", "vol_music", kMusicY, true);
  volumeSlider(*overlay, "images/slidersheet2.png", "vol_sound", kSoundY, false);
  overlay->image("images/divider3.png", g.width, 20, g.middleX, kDividerY);

  static const char* kShares[4] = {"fb", "twitter", "email", "sms"};
  for (int i = 0; i < 4; ++i) {
    std::string what = kShares[i];
    auto b = pushButton(*overlay, {.image = "images/btn" + what + ".png",
                                   .pressed = "images/btn" + what + ".png",
                                   .width = 50,
                                   .height = 50,
                                   .pressedWidth = 46,
                                   .pressedHeight = 46,
                                   .x = kCenterX + (i - 1.5f) * 62,
                                   .y = kShareY,
                                   .onRelease = [this, what] { sharePopup(what); }});
    b->name = what;
  }
  overlay->text("Stuck? Maybe your friends can help?", kCenterX, kCaptionY,
                TextStyle{.font = game_.fonts.Range, .size = 8}, kBlack);

  const std::pair<const char*, void (TitleOverlays::*)()> doors[3] = {{"credits", &TitleOverlays::creditsOverlay},
                                                                      {"rate", &TitleOverlays::rateOverlay},
                                                                      {"more", &TitleOverlays::moreOverlay}};
  for (int i = 0; i < 3; ++i) {
    const char* what = doors[i].first;
    const auto page = doors[i].second;
    std::string image = std::string("images/btn") + what + ".png";
    auto b = pushButton(*overlay, {.image = image,
                                   .pressed = image,
                                   .width = 50,
                                   .height = 50,
                                   .pressedWidth = 49,
                                   .pressedHeight = 49,
                                   .x = kCenterX + (i - 1) * 80.f,
                                   .y = kBandY,
                                   .onRelease = [this, page] { (this->*page)(); }});
    b->name = what;
  }

  // The title fades out during the first half second; then the overlay comes in.
  for (auto& child : overlay->children()) {
    child->alpha = 0;
    child->tween({.alpha = 1, .time = 500, .delay = 500});
  }
  const Ref<Group>& weak = overlay;
  auto back = pushButton(*overlay, {.image = "images/back_black.png",
                                    .pressed = "images/back_red.png",
                                    .x = kCenterX,
                                    .y = kSettingsY,
                                    .onRelease = [this, weak] {
                                      if (weak) weak->removeSelf();
                                      titleFadeIn_();
                                      game_.playEffect("effect_clickBack");
                                    }});
  back->name = "back";
  back->setScale(0.01f);
  back->tween(TweenSpec{.time = 500, .delay = 500, .easing = Easing::OutBack}.scale(1));
}

// The music slider moves channels 1-4 and the sound slider channels 5-32, at
// once, while it is dragged; the value is stored only when the finger lifts.
void TitleOverlays::volumeSlider(Group& into, const std::string& sheet, const std::string& key, float y, bool music) {
  double stored = game_.fileHandler.getNumber(key, 50, {0, 100, false});
  auto slider = into.add<Slider>(hud::sliderSheet(sheet), kSliderWidth, static_cast<float>(stored));
  slider->name = key;
  slider->x = kSliderX;
  slider->y = y;
  slider->onChange = [this, key, music](float value, SlidePhase phase) {
    if (music) game_.applyMusicVolume(value);
    else game_.applySoundVolume(value);
    if (phase == SlidePhase::Ended) game_.fileHandler.setValue(key, std::round(value));
  };
}

// ---- sharing --------------------------------------------------------------

void TitleOverlays::sharePopup(const std::string& what) {
  game_.playEffect("effect_clickForward");
  NativeServices& services = game_.engine.services();
  // The picture goes to other programs as the file the asset tree stores it in.
  const std::filesystem::path file =
      game_.files.resourcePicture(kShareImage).value_or(game_.files.resourcePath(kShareImage));
  const std::string image = file.string();
  const std::string type = file.extension() == ".jpg"    ? "image/jpeg"
                           : file.extension() == ".webp" ? "image/webp"
                                                         : "image/png";
  const std::string download = game_.config.web.download();
  const std::string body = "Can you solve The Quorvane? " + withoutScheme(download);
  if (what == "twitter") services.shareTo("twitter", "Can you solve #TheQuorvane?", image, download);
  else if (what == "fb") services.shareTo("facebook", "", image, download);
  else if (what == "email") services.mailWith("", "Can you solve The Quorvane?", body, image, type);
  else if (what == "sms") services.sms(body);
  else game_.log("share: no way to share called \"" + what + "\"");
}

void TitleOverlays::open(const std::string& link, const std::string& what) {
  if (link.empty()) {
    game_.log("links: config/game.toml gives no " + what + "; nothing to open");
    return;
  }
  game_.engine.services().openUrl(link);
}

// On "ios" the social network's own app is tried first; the web page is
// where every other build goes, and where "ios" goes when the app is missing.
void TitleOverlays::socialPage() {
  const auto& web = game_.config.web;
  if (game_.config.build.deviceBuild == "ios" && !web.socialApp.empty() &&
      game_.engine.services().openUrl(web.socialApp))
    return;
  open(web.social, "social page");
}

void TitleOverlays::writeToUs() {
  const std::string& to = game_.config.web.contact;
  if (to.empty()) {
    game_.log("links: config/game.toml gives no contact address; no mail to write");
    return;
  }
  game_.engine.services().mail(to, "The Quorvane", "");
}

// ---- the pages over the settings --------------------------------------------

void TitleOverlays::fadeIn(Group& overlay) {
  for (auto& child : overlay.children()) {
    child->alpha = 0;
    child->tween({.alpha = 1, .time = 500});
  }
}

// The back button of a page over the settings: it fades the page out (the
// parts in `quick` in 10 ms, the rest in 500 ms) and lets it go 500 ms later;
// the settings overlay under it stays as it was.
Ref<PushButton> TitleOverlays::pageBack(const Ref<Group>& page, const std::vector<Ref<Node>>& quick) {
  auto back = backButton(*page, kCenterX, kSettingsY, {});
  Ref<PushButton> self = back;
  back->onRelease = [this, page, self, quick] {
    if (!page || !self) return;
    self->enabled = false;  // one close, one sound
    for (auto& child : page->children())
      if (std::none_of(quick.begin(), quick.end(), [&](const Ref<Node>& q) { return q.get() == child.get(); }))
        child->tween({.alpha = 0, .time = 500});
    for (auto& n : quick) fadeTo(n, 0, 10);
    game_.engine.timers().after(500, page->lifetime(), [page] {
      if (page) page->removeSelf();
    });
    game_.playEffect("effect_clickBack");
  };
  return back;
}

void TitleOverlays::creditsOverlay() {
  game_.playEffect("effect_clickForward");
  const auto& g = game_.geometry;
  auto overlay = layer("creditsOverlay");
  auto blocker = overlay->rect(g.middleX, g.middleY, g.width, g.height, kBlack);
  swallowTouches(*blocker);

  const float viewHeight = g.height - 180;
  auto scroll = overlay->add<ScrollView>(300.f, viewHeight, Scroll::Vertical);
  scroll->x = g.middleX - 150;
  scroll->y = g.top;
  auto heading = scroll->content().image("images/creditstext.png", 352, 125.33f, 150, 74);
  std::vector<std::string> entries;
  if (auto file = game_.files.readText(game_.files.resourcePath(kCreditsFile))) entries = thanksEntries(*file);
  else game_.log(std::string("credits: cannot read ") + kCreditsFile + "; the thanks list stays empty");
  // Centred on a phone's width; on a wider screen it keeps the phone's margin
  // rather than start outside the 300 points of the window.
  const float textWidth = g.width - 50, left = std::max(15.f, 150 - textWidth / 2);
  auto thanks =
      scroll->content().text(thanksText(entries), left, 137,
                             TextStyle{.font = game_.fonts.Range, .size = 9, .width = textWidth}, kCreditsGrey);
  thanks->anchorX = 0;
  thanks->anchorY = 0;
  auto gradient = overlay->image("images/gradient.png", g.width, 50, g.middleX, g.top + viewHeight - 25);
  auto notice = overlay->image("images/copyright.png", 265, 17, kCenterX, g.bottom - 20);
  Ref<PushButton> links[2];
  const std::pair<const char*, std::string> pages[2] = {{"images/attributions.png", game_.config.web.credits()},
                                                        {"images/privacy_policy.png", game_.config.web.privacy()}};
  for (int i = 0; i < 2; ++i) {
    const char* image = pages[i].first;
    const std::string& link = pages[i].second;
    links[i] =
        pushButton(*overlay, {.image = image,
                              .pressed = image,
                              .width = 102.86f,
                              .height = 22.86f,
                              .pressedWidth = 102.27f,
                              .pressedHeight = 22.22f,
                              .x = kCenterX + (i ? 56.f : -56.f),
                              .y = g.bottom - 50,
                              .onRelease = [this, link, i] { open(link, i ? "privacy page" : "credits page"); }});
  }
  auto back = pageBack(overlay, {gradient, heading, thanks});

  for (const Ref<Node>& n :
       {Ref<Node>(blocker), Ref<Node>(back), Ref<Node>(links[0]), Ref<Node>(links[1]), Ref<Node>(notice)}) {
    n->alpha = 0;
    fadeTo(n, 1, 500);
  }
  for (const Ref<Node>& n : {Ref<Node>(gradient), Ref<Node>(heading), Ref<Node>(thanks)}) {
    n->alpha = 0;
    fadeTo(n, 1, 200, 300);
  }
}

void TitleOverlays::rateOverlay() {
  game_.playEffect("effect_clickForward");
  const auto& g = game_.geometry;
  auto overlay = layer("rateOverlay");
  swallowTouches(*overlay->rect(g.middleX, g.middleY, g.width, g.height, kBlack));
  overlay->rect(g.middleX, kBandY, g.width, kBandHeight, kDarkBand);
  // The text stands on the band; on a short screen it is made smaller rather
  // than let its heading run off the top.
  const float textBottom = kBandY - kBandHeight / 2 - 8;
  const float textHeight = std::min((g.width - 60) * 440 / 520, textBottom - g.top - kTextTopMargin);
  const float textWidth = textHeight * 520 / 440;
  overlay->image("images/ratetext.png", textWidth, textHeight, g.middleX, textBottom - textHeight / 2);
  pushButton(*overlay, {.image = "images/btnheart.png",
                        .pressed = "images/btnheart.png",
                        .width = 40,
                        .height = 40,
                        .pressedWidth = 39,
                        .pressedHeight = 39,
                        .x = 78,
                        .y = kBandY,
                        .onRelease =
                            [this] {
                              game_.playEffect("effect_clickForward");
                              open(game_.links.reviewLink, "review link");
                            }})
      ->name = "rate";
  pushButton(*overlay, {.image = "images/btnfb.png",
                        .pressed = "images/btnfb.png",
                        .width = 40,
                        .height = 40,
                        .pressedWidth = 39,
                        .pressedHeight = 39,
                        .x = 130,
                        .y = kBandY,
                        .onRelease = [this] { socialPage(); }})
      ->name = "social";
  pushButton(*overlay, {.image = "images/email_button.png",
                        .pressed = "images/email_button.png",
                        .width = 103,
                        .height = 48,
                        .pressedWidth = 102,
                        .pressedHeight = 47.5f,
                        .x = 212.5f,
                        .y = kBandY,
                        .onRelease =
                            [this] {
                              game_.playEffect("effect_clickForward");
                              writeToUs();
                            }})
      ->name = "write";
  pageBack(overlay);
  fadeIn(*overlay);
}

void TitleOverlays::moreOverlay() {
  game_.playEffect("effect_clickForward");
  const auto& g = game_.geometry;
  auto overlay = layer("moreOverlay");
  swallowTouches(*overlay->rect(g.middleX, g.middleY, g.width, g.height, kBlack));
  const float lightY = kBandY - kBandHeight;
  const float textBottom = lightY - kBandHeight / 2 + 22;
  const float textHeight = std::min((g.width - 80) * 440 / 520, textBottom - g.top - kTextTopMargin);
  const float textWidth = textHeight * 520 / 440;
  overlay->image("images/moretext.png", textWidth, textHeight, g.middleX, textBottom - textHeight / 2);
  overlay->rect(g.middleX, lightY, g.width, kBandHeight, kMist);
  overlay->rect(g.middleX, kBandY, g.width, kBandHeight, kDarkBand);
  const std::pair<const char*, std::string> banners[2] = {{"vorlasse", game_.links.vorlasseLink},
                                                          {"brenlow", game_.links.companionLink}};
  for (int i = 0; i < 2; ++i) {
    const char* what = banners[i].first;
    const std::string& link = banners[i].second;
    std::string image = std::string("images/dl_") + what + ".png";
    pushButton(*overlay, {.image = image,
                          .pressed = image,
                          .width = 260,
                          .height = 60,
                          .x = g.middleX,
                          .y = i ? kBandY : lightY,
                          .onRelease =
                              [this, link, what] {
                                game_.playEffect("effect_clickForward");
                                open(link, std::string(what) + " link");
                              }})
        ->name = what;
  }
  pageBack(overlay);
  fadeIn(*overlay);
}

}  // namespace qv::app
