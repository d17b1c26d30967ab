#include "screenshot_panel.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "code_interface.hpp"
#include "engine/scroll_view.hpp"
#include "tab_column.hpp"

namespace qv::hud {

namespace {
namespace fs = std::filesystem;

constexpr float kUnit = kHudUnit;
constexpr float kDrawerUnits = 8;
constexpr float kQuality = 0.5f;
constexpr float kDragSlop = 5;         // points a touch on a thumbnail travels before the gallery scrolls with it
constexpr float kButtonScale = 0.75f;  // the viewer's buttons
constexpr int kRepeatsPerSecond = 99;  // later shots of one second: "_01" to "_99"
constexpr float kLargestSide = 10000;  // points; a name that says more is not ours
const Color kAccentRed = Color::rgb(255, 37, 8);

constexpr float kOwnShotWidth = 384, kOwnShotHeight = 658, kOwnShotFlashMs = 110;

// The album's mount over the gallery's prints: its paper, the width it covers
// of each print's edge, and the lit bevel of each window.
constexpr Color kMountPaper = Color::rgb(238, 233, 222);
constexpr float kMountMargin = 5, kMountBevel = 1.2f;

// A print's place in the gallery: its centre and size.
struct PrintWindow {
  float x, y, w, h;
};

bool digits(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "<seconds>" or "<seconds>_<two digits>".
bool timeField(std::string_view s) {
  const auto mark = s.find('_');
  if (mark == std::string_view::npos) return digits(s);
  return digits(s.substr(0, mark)) && s.size() - mark == 3 && digits(s.substr(mark + 1));
}

// A size in points: digits, optionally a point and more digits.
std::optional<float> sizeField(std::string_view s) {
  const auto point = s.find('.');
  if (!digits(s.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !digits(s.substr(point + 1))) return std::nullopt;
  const double v = std::strtod(std::string(s).c_str(), nullptr);
  if (!(v > 0 && v <= kLargestSide)) return std::nullopt;
  return static_cast<float>(v);
}

std::string repeatMark(int n) { return (n < 10 ? "_0" : "_") + std::to_string(n); }

// The most a shot of the size its name gives can take: every pixel of it at
// the finest pixel density the game draws at (4 pixels a point), uncompressed,
// and room for the file's headers. A larger file is not one of ours and is not read.
size_t largestFileOf(const std::string& name) {
  constexpr double kPixelsPerPoint = 4, kBytesPerPixel = 4, kHeaders = 64 * 1024;
  const ShotSize size = screenshotSize(name).value_or(ShotSize{});
  return static_cast<size_t>(size.width * kPixelsPerPoint * size.height * kPixelsPerPoint * kBytesPerPixel + kHeaders);
}

}  // namespace

std::optional<std::string> screenshotFile(double seconds, float width, float height,
                                          const std::function<bool(const std::string&)>& taken) {
  const std::string time = "ss" + std::to_string(static_cast<long long>(std::floor(seconds)));
  const std::string size = "-" + core::textForm(double(width)) + "-" + core::textForm(double(height)) + "-.jpg";
  for (int n = 0; n <= kRepeatsPerSecond; ++n) {
    std::string name = time;
    if (n) name += repeatMark(n);
    name += size;
    if (!taken(name)) return name;
  }
  return std::nullopt;
}

std::optional<ShotSize> screenshotSize(std::string_view name) {
  constexpr std::string_view head = "ss", tail = "-.jpg";
  if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return std::nullopt;
  std::string_view body = name.substr(head.size(), name.size() - head.size() - tail.size());
  const auto first = body.find('-'), second = body.find('-', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
  if (body.find('-', second + 1) != std::string_view::npos || !timeField(body.substr(0, first))) return std::nullopt;
  auto w = sizeField(body.substr(first + 1, second - first - 1)), h = sizeField(body.substr(second + 1));
  if (!w || !h) return std::nullopt;
  return ShotSize{*w, *h};
}

std::vector<std::string> newestFirst(const std::vector<std::string>& names) {
  std::vector<std::string> shots;
  for (const std::string& n : names)
    if (screenshotSize(n)) shots.push_back(n);
  // Byte order: while the time has ten digits, the newest comes first.
  std::sort(shots.begin(), shots.end(), std::greater<>());
  return shots;
}

namespace {

// The full-size picture of one shot and its buttons, over everything.
struct Viewer {
  std::string file;
  Ref<ImageNode> picture, thumb;
  Ref<PushButton> erase, back, swap, yes, no;
  Ref<ShapeNode> shield;          // while the live level shows: it takes every touch
  std::vector<Ref<Node>> hidden;  // what the swap hid, to show again
  bool open() const { return picture.alive(); }
};

class ScreenshotPanel {
 public:
  explicit ScreenshotPanel(Shell& shell) : shell_(shell), game_(shell.game()) {}

  void build(float slide) {
    const auto& g = game_.geometry;
    Stage& stage = game_.engine.stage();
    shell_.destroyKeyboard();

    // The level goes red under the open drawer; a tap on it takes the shot.
    tint_ = stage.rect(g.middleX, g.middleY, g.width, g.height, kAccentRed);
    tint_->name = "screenshot_tint";
    tint_->blend = BlendMode::Multiply;
    tint_->alpha = 0;
    tint_->tween(TweenSpec{.alpha = 1, .time = 400, .easing = Easing::OutQuad});
    tint_->onTouch = [this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) takeShot();
      return true;
    };
    shell_.addToPanel(tint_, true);
    const float drawerTop = shell_.restY() - kDrawerUnits * kUnit - kUnit / 2;
    camera_ = stage.image("images/photo.png", 60, 53, g.middleX, (g.top + drawerTop) / 2);
    camera_->name = "camera";
    shell_.addToPanel(camera_, true);

    slide_ = slide;
    refreshGallery();
    slide_ = 0;  // later galleries of this panel stand in place

    markTab(shell_, Tab::Screenshot);
    for (const Ref<Node>& n : {Ref<Node>(shell_.basic_input), Ref<Node>(shell_.text),
                               Ref<Node>(shell_.basic_arrow_button.button), Ref<Node>(shell_.basic_arrow_button.arrow),
                               Ref<Node>(shell_.basic_arrow_button.red), Ref<Node>(shell_.page_title),
                               Ref<Node>(shell_.tool_arrow_button.button), Ref<Node>(shell_.tool_arrow_button.arrow)})
      if (n) n->toFront();
    if (game_.xOverlay) game_.xOverlay->toFront();
  }

 private:
  std::string pathOf(const std::string& file) const { return fs::absolute(game_.files.documentPath(file)).string(); }

  // ---- taking a shot ----------------------------------------------------------

  // A level may have its shot, while its puzzle layer is in place, be a
  // picture of its own rather than the layer itself; it flashes over the level meanwhile.
  std::optional<std::string> ownShotPicture() const {
    const auto& picture = game_.shownTraits().ownScreenshot;
    if (!picture) return std::nullopt;
    if (game_.files.resourcePicture(*picture)) return picture;
    game_.log("screenshots: " + *picture + " is missing; saving the puzzle layer");
    return std::nullopt;
  }

  void takeShot() {
    game_.playEffect("effect_camera");
    const auto& g = game_.geometry;
    Group* puzzle = game_.puzzleGroup.get();
    // The code screen shows while the code screen's drag has the puzzle layer away from its rest.
    const bool puzzleInPlace = !puzzle || !(puzzle->x < game_.origX);
    Ref<Group> subject = puzzleInPlace ? game_.puzzleGroup : game_.codeGroup;
    Ref<Group> ownShot;
    if (puzzleInPlace && puzzle)
      if (auto picture = ownShotPicture()) {
        ownShot = puzzle->group();
        ownShot->image(*picture, kOwnShotWidth, kOwnShotHeight, g.middleX, g.middleY);
        subject = ownShot;
      }

    if (!subject) {
      game_.log("screenshots: no level on show to save");
    } else if (auto name = screenshotFile(game_.engine.wallSeconds(), g.width, g.height, [this](const std::string& n) {
                 std::error_code ec;
                 return fs::exists(game_.files.documentPath(n), ec);
               })) {
      if (!game_.engine.saveGroupAsJpeg(*subject, game_.files.documentPath(*name), kQuality,
                                        Rect{g.left, g.top, g.width, g.height}))
        game_.log("screenshots: could not save " + *name);
    } else {
      game_.log("screenshots: " + std::to_string(kRepeatsPerSecond + 1) +
                " shots in one second; this one is not saved");
    }
    if (ownShot)
      game_.engine.timers().after(kOwnShotFlashMs, ownShot.owner(), [ownShot] {
        if (ownShot) ownShot->removeSelf();
      });
    game_.engine.timers().after(100, tint_.owner(), [this] { refreshGallery(); });
  }

  // ---- the gallery --------------------------------------------------------------

  // Whether a shot's file decodes; asked once a run, and a file that does not is told of once.
  bool readable(const std::string& file) {
    auto [at, fresh] = readable_.try_emplace(file, false);
    if (fresh) {
      at->second = game_.engine.services().pictureReadable(game_.files.documentPath(file), largestFileOf(file));
      if (!at->second) game_.log("screenshots: " + file + " does not read as a picture; it is left out of the gallery");
    }
    return at->second;
  }

  void refreshGallery() {
    if (gallery_) {
      std::erase_if(shell_.current_tool, [&](const PanelObject& o) { return o.node == Ref<Node>(gallery_); });
      gallery_->removeSelf();
    }
    const auto& g = game_.geometry;
    const bool iPad = game_.engine.services().device().model == "iPad";
    const float w = g.width - kUnit + (iPad ? 1.5f : 0), h = kDrawerUnits * kUnit;
    auto view = game_.engine.stage().add<ScrollView>(w, h, Scroll::Vertical);
    view->name = "gallery";
    view->x = g.left - (iPad ? 1.f : 0.f);
    // A gallery made while the drawer is open stands where the open drawer's bar ends.
    const float barY =
        slide_ > 0 || shell_.mode() != HudMode::Drawer ? shell_.basic_input->y : shell_.restY() - kDrawerUnits * kUnit;
    view->y = barY + kUnit / 2 - (iPad ? 1.f : 0.f);
    view->image("images/gallery_sheet.png", w, h, w / 2, h / 2)->toBack();

    float contentHeight = 0;
    size_t shown = 0;
    std::vector<PrintWindow> windows;
    for (const std::string& file : newestFirst(game_.files.listDocuments())) {
      if (shown == kGallerySize) break;
      if (!readable(file)) continue;
      const ShotSize size = *screenshotSize(file);
      const float scale = (w / 2) / size.width, scaledHeight = size.height * scale;
      const size_t rowIndex = shown / 2;  // two to a row
      const float column = float(shown % 2), row = float(rowIndex);
      auto thumb = view->content().image(pathOf(file), size.width, size.height, w / 4 * (2 * column + 1),
                                         scaledHeight / 2 * (2 * row + 1));
      thumb->setScale(scale);
      thumb->name = file;
      thumb->onTouch = [this, node = thumb.get()](const TouchEvent& e) { return thumbTouch(e, *node); };
      contentHeight = std::max(contentHeight, scaledHeight * (row + 1));
      windows.push_back({thumb->x, thumb->y, w / 2, scaledHeight});
      ++shown;
    }
    // An odd last print has an empty window cut beside it, of its own size and
    // on its own line, so that the last row reads as two frames of one card.
    if (shown % 2 == 1) windows.push_back({w / 4 * 3, windows.back().y, w / 2, windows.back().h});
    mountPrints(view->content(), windows);
    if (shown == 0) {
      // An empty album says how to fill it, in a steel ink that reads on the paper.
      auto note = view->text(
          "No photographs yet.\nTap the picture above to take one.", w / 2, h / 2,
          TextStyle{.font = game_.fonts.UnitedSansRegMedium, .size = 9, .align = Align::Center, .lineSpacing = 4},
          Color::rgb(52, 64, 74));
      note->name = "gallery_empty";
    }
    view->setContentSize(w, contentHeight);
    gallery_ = view;
    shell_.addToPanel(view);
    if (slide_ > 0) view->tween(TweenSpec{.y = view->y - slide_, .time = 500, .easing = Easing::OutQuad});
  }

  // The album's mount: a card of the page's own paper laid over the prints,
  // with a window cut for each, so that every print is framed apart and no two
  // meet edge to edge. The window's bevel catches the lamp, and the card's cut
  // edge throws a fine shade onto the print. The mount takes no touches: a
  // finger on it reaches the print beneath or the gallery.
  static void mountPrints(Group& content, const std::vector<PrintWindow>& windows) {
    if (windows.empty()) return;
    auto mount = content.group();
    mount->name = "gallery_mount";
    constexpr Color clear = Color::rgb(0, 0, 0, 0);
    // The card's edge and the shadow it throws on the page show only where the
    // page shows, below the last prints: between two windows the next card
    // covers them.
    for (const PrintWindow& at : windows)
      for (const auto& [alpha, width] : {std::pair{0.08f, 2.f}, std::pair{0.22f, 0.7f}}) {
        auto edge = mount->rect(at.x, at.y + 0.4f, at.w + 2 + 2 * width, at.h + 2 + 2 * width, clear);
        edge->stroke = Color::rgb(50, 32, 16, alpha);
        edge->strokeWidth = width;
      }
    for (const PrintWindow& at : windows) {
      // Each window's card reaches a point past the print, under its
      // neighbour's, so that no crack opens where two prints meet.
      auto card = mount->rect(at.x, at.y, at.w + 2, at.h + 2, clear);
      card->stroke = kMountPaper;
      card->strokeWidth = kMountMargin + 1;
      auto bevel = mount->rect(at.x, at.y, at.w - 2 * (kMountMargin - kMountBevel),
                               at.h - 2 * (kMountMargin - kMountBevel), clear);
      bevel->stroke = Color::rgb(255, 252, 244, 0.8f);
      bevel->strokeWidth = kMountBevel;
      // The shade: soft across the print's rim, darkest at the cut.
      for (const auto& [alpha, width] : {std::pair{0.14f, 2.6f}, std::pair{0.3f, 0.8f}}) {
        auto shade = mount->rect(at.x, at.y, at.w - 2 * kMountMargin, at.h - 2 * kMountMargin, clear);
        shade->stroke = Color::rgb(50, 32, 16, alpha);
        shade->strokeWidth = width;
      }
    }
  }

  bool thumbTouch(const TouchEvent& e, ImageNode& thumb) {
    Stage& stage = game_.engine.stage();
    switch (e.phase) {
      case TouchPhase::Began:
        stage.setFocus(&thumb, e.id);
        handedOver_.erase(e.id);
        return true;
      case TouchPhase::Moved: {
        const Vec2 d = e.pos - e.start;
        if (std::abs(d.x) > kDragSlop || std::abs(d.y) > kDragSlop) {
          handedOver_.insert(e.id);
          if (gallery_) gallery_->claim(e);
        }
        return true;
      }
      case TouchPhase::Ended: {
        stage.setFocus(nullptr, e.id);
        const bool handed = handedOver_.erase(e.id) > 0;
        if (!handed && !shell_.hudBusy && !viewer_.open() && thumb.hit(e.pos)) openViewer(thumb.ref<ImageNode>());
        return true;
      }
      default:
        stage.setFocus(nullptr, e.id);
        return true;
    }
  }

  // ---- the viewer -----------------------------------------------------------------

  Ref<PushButton> viewerButton(const std::string& normal, const std::string& pressed, float x, float y) {
    auto b =
        game_.engine.stage().add<PushButton>(ButtonImage{normal, kUnit, kUnit}, ButtonImage{pressed, kUnit, kUnit});
    b->x = x;
    b->y = y;
    b->setScale(kButtonScale);
    return b;
  }

  // One viewer at a time: a second finger lifted on the photograph opens none.
  void openViewer(const Ref<ImageNode>& thumb) {
    if (viewer_.open()) return;
    shell_.hudBusy = true;
    game_.playEffect("effect_button_swipe_1");
    const auto& g = game_.geometry;
    const ShotSize size = *screenshotSize(thumb->name);
    const Rect at = thumb->contentBounds();
    viewer_ = Viewer{.file = thumb->name, .thumb = thumb};
    auto picture =
        game_.engine.stage().image(pathOf(viewer_.file), size.width, size.height, at.x + at.w / 2, at.y + at.h / 2);
    picture->name = "screenshotViewer";
    picture->setScale(thumb->xScale);
    picture->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
    picture->onTap = [](const TapEvent&) { return core::Game::catchTouch(); };
    picture->tween(TweenSpec{.x = g.middleX, .y = g.middleY, .time = 200}.scale(1));
    viewer_.picture = picture;

    const float l = g.left + kUnit / 2, r = g.right - kUnit / 2, t = g.top + kUnit / 2, b = g.bottom - kUnit / 2;
    viewer_.erase = viewerButton("images/red_x.png", "images/red_x.png", l, t);
    viewer_.erase->name = "viewer_delete";
    viewer_.erase->onRelease = [this] { askDelete(); };
    viewer_.back = viewerButton("images/back_circle_black.png", "images/back.png", l, b);
    viewer_.back->name = "viewer_back";
    viewer_.back->onRelease = [this] { closeViewer(); };
    viewer_.swap = viewerButton("images/swap.png", "images/swap_black.png", r, t);
    viewer_.swap->name = "viewer_swap";
    viewer_.swap->onRelease = [this] { swap(); };
    for (const Ref<PushButton>& button : {viewer_.erase, viewer_.back, viewer_.swap}) {
      button->alpha = 0;
      TweenSpec fade{.alpha = 1, .time = 100, .delay = 200};
      if (button == viewer_.erase) fade.onComplete = [this] { shell_.hudBusy = false; };
      button->tween(fade);
    }
    if (game_.xOverlay) game_.xOverlay->toFront();
  }

  void removeChoice() {
    for (Ref<PushButton>* b : {&viewer_.yes, &viewer_.no}) {
      if (*b) (*b)->removeSelf();
      b->reset();
    }
  }

  void closeViewer() {
    removeChoice();
    for (const Ref<Node>& n : {Ref<Node>(viewer_.picture), Ref<Node>(viewer_.erase), Ref<Node>(viewer_.back),
                               Ref<Node>(viewer_.swap), Ref<Node>(viewer_.shield)})
      if (n) n->removeSelf();
    viewer_ = Viewer{};
  }

  // The delete button asks first: Y and N slide out from under it.
  void askDelete() {
    if (!viewer_.open()) return;
    removeChoice();
    game_.playEffect("effect_button_confirm");
    auto choice = [this](const char* label, float units, float ms) {
      auto b = viewerButton("images/circle_black.png", "images/circle_black.png", viewer_.erase->x, viewer_.erase->y);
      b->name = std::string("viewer_") + label;
      b->setLabel(label, game_.fonts.UnitedSansRegMedium, 32, kAccentRed);
      b->tween(TweenSpec{.x = b->x + units * kUnit, .time = ms, .easing = Easing::OutQuad});
      return b;
    };
    viewer_.yes = choice("Y", 1, 300);
    viewer_.yes->onRelease = [this] { confirmDelete(); };
    viewer_.no = choice("N", 2, 600);
    viewer_.no->onRelease = [this] {
      game_.playEffect("effect_button_beep_B");
      removeChoice();
    };
    viewer_.erase->toFront();
  }

  void confirmDelete() {
    if (!viewer_.open()) return;
    game_.playEffect("effect_button_beep_A");
    const std::string file = viewer_.file;
    if (viewer_.thumb) viewer_.thumb->removeSelf();
    closeViewer();
    game_.engine.timers().after(100, shell_.basic_input.owner(), [this, file] {
      game_.files.removeDocument(file);  // a file that stays shows again in the gallery
      readable_.erase(file);
      game_.engine.forgetPicture(pathOf(file));
    });
    game_.engine.timers().after(200, tint_.owner(), [this] { refreshGallery(); });
  }

  // Between the shot and the live level. The live level shows alone, under
  // the swap button and a sheet that keeps every touch off it.
  void swap() {
    if (!viewer_.open()) return;
    const auto& g = game_.geometry;
    if (!viewer_.shield) {
      std::vector<Ref<Node>> toHide = {shell_.basic_arrow_button.button,
                                       shell_.basic_arrow_button.arrow,
                                       shell_.basic_arrow_button.red,
                                       shell_.page_title,
                                       shell_.basic_input,
                                       shell_.text,
                                       shell_.tool_arrow_button.button,
                                       shell_.tool_arrow_button.arrow,
                                       gallery_,
                                       camera_,
                                       tint_,
                                       viewer_.picture,
                                       viewer_.erase,
                                       viewer_.back,
                                       viewer_.yes,
                                       viewer_.no};
      for (const TabMember& m : shell_.tools) toHide.push_back(m.node);
      viewer_.hidden.clear();
      for (const Ref<Node>& n : toHide)
        if (n && n->visible) {
          n->visible = false;
          viewer_.hidden.push_back(n);
        }
      auto shield =
          game_.engine.stage().rect(g.middleX, g.middleY, g.width + 4, g.height + 4, Color::rgb(255, 255, 255));
      shield->name = "viewer_shield";
      shield->touchOnly = true;
      shield->onTouch = [](const TouchEvent&) { return core::Game::catchTouch(); };
      shield->onTap = [](const TapEvent&) { return core::Game::catchTouch(); };
      viewer_.shield = shield;
    } else {
      for (const Ref<Node>& n : viewer_.hidden)
        if (n) n->visible = true;
      viewer_.hidden.clear();
      viewer_.shield->removeSelf();
      viewer_.shield.reset();
    }
    viewer_.swap->toFront();
  }

  Shell& shell_;
  core::Game& game_;
  Ref<ShapeNode> tint_;
  Ref<ImageNode> camera_;
  Ref<ScrollView> gallery_;
  float slide_ = 0;  // while the first gallery of an opening drawer is made
  std::map<std::string, bool> readable_;
  std::set<long> handedOver_;  // touches that began on a thumbnail and went to the gallery
  Viewer viewer_;
};

}  // namespace

void registerScreenshotPanel(Shell& shell) {
  auto panel = std::make_shared<ScreenshotPanel>(shell);
  shell.panels[Tab::Screenshot] = [panel](float slide) { panel->build(slide); };
}

}  // namespace qv::hud
