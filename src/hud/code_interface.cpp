#include "code_interface.hpp"

#include <algorithm>

#include "engine/button.hpp"

namespace qv::hud {
namespace {

constexpr float kSweepFrom = 20;  // below the top bar
constexpr float kFlicker = 2200, kGlyphBlink = 1200;
constexpr float kPull = 25;  // points a drag must travel to uncover the screen
constexpr float kSlideMs = 500;
// A tug shows this much of the screen beside the picture, quickly, then lets
// the picture back more slowly.
constexpr float kTug = 14, kTugOutMs = 260, kTugBackMs = 560;
// The lit rows' picture: a row 20 high with room for its bloom above and below.
constexpr float kRowPicture = 28;
const char* const kLitRow = "images/code_screen/lit_row.png";
// The housing round the glass: its lip, broad at the sides and narrow above and
// below, and the corner pieces with the glass's rounded corner.
constexpr float kSide = 10, kLip = 5, kCorner = 24;
// The strips' pictures carry the lip's shadow on the glass beside it.
constexpr float kShadow = 6;

// An alpha that swings to `to` and back, once every `ms`, for as long as the object lives.
void swing(const Ref<Node>& n, float to, float ms) {
  if (!n) return;
  n->tween(
      {.alpha = to, .time = ms, .easing = Easing::ContinuousLoop, .onComplete = [n, to, ms] { swing(n, to, ms); }});
}

// A scan line that runs from the top to below the bottom, again and again.
void sweep(const Ref<Node>& n, float fromY, float toY, float ms) {
  if (!n) return;
  n->y = fromY;
  n->tween({.y = toY, .time = ms, .onComplete = [n, fromY, toY, ms] { sweep(n, fromY, toY, ms); }});
}

}  // namespace

// The two variants of the screen: green everywhere, and the one red level.
struct CodeInterface::Look {
  Color steady, barBlink, dashBlink, bodyBlink;
  std::string lowerDashes, upperDashes, glyphs, scanLine, glass;
  bool red = false;
  static Look of(bool red) {
    if (red) {
      Color r = Color::rgb(255, 0, 0);
      return {r,
              r,
              r,
              r,
              "-----/-----=---\\--#-----~-----.------ ",
              "------+-------*-----/------.-----~---",
              "",
              "images/scan_line_red.png",
              "",
              true};
    }
    return {Color::rgb(4, 249, 0),
            Color::rgb(30, 255, 0),
            Color::rgb(30, 249, 0),
            Color::rgb(60, 255, 0),
            std::string(35, '-') + "  ",
            std::string(37, '-'),
            std::string(36, ' ') + "\xEE\x84\xA0",
            "images/scan_line.png",
            "images/code_screen/glass.jpg",
            false};
  }
};

void CodeInterface::build(Group& group, const Ref<Node>& target, const std::string& title, const std::string& text,
                          const Style& style) {
  Look look = Look::of(style.red);
  if (style.red) look.glass = style.redGlass;
  const auto& g = game_.geometry;
  const Color black = Color::rgb(0, 0, 0);
  TextStyle code{game_.fonts.BPdots, 8};
  objs_.clear();
  auto keep = [this](Ref<Node> n) {
    objs_.push_back(n);
    return n;
  };

  // Made in this order; stacked below in the order the screen needs.
  // A lit row of phosphor, in the colour of the screen.
  auto litRow = [&](float y, Color colour) {
    auto row = group.image(kLitRow, g.width, kRowPicture, g.middleX, y);
    row->tint = colour;
    return keep(row);
  };
  auto topBar = litRow(g.top + 10, look.steady);
  auto interlacing = group.image("images/code_screen/interlacing.png", 384, 658, g.middleX, g.middleY);
  interlacing->blend = BlendMode::Overlay;
  interlacing->alpha = 0.3f;
  keep(interlacing);
  auto topCopy = litRow(g.top + 10, look.barBlink);
  auto titleText = group.text(title, topBar->x, topBar->y + 1, code, black);
  keep(titleText);
  auto bottomBar = litRow(g.bottom - 10 - kHudUnit, look.steady);
  auto bottomCopy = litRow(bottomBar->y, look.barBlink);
  auto lowerDash = group.text(look.lowerDashes, bottomBar->x, bottomBar->y, code, black);
  keep(lowerDash);
  auto glyphRow =
      keep(group.text(look.glyphs, bottomBar->x, bottomBar->y - 3, TextStyle{game_.fonts.PrintChar21, 8}, black));
  float upperY = lowerDash->y - lowerDash->height - 5;
  auto upperDash = keep(group.text(look.upperDashes, bottomBar->x, upperY, code, look.steady));
  auto upperCopy = keep(group.text(look.upperDashes, bottomBar->x, upperY, code, look.dashBlink));
  TextStyle body = code;
  body.width = titleText->width;
  auto bodyBlink = group.text(text, g.middleX, g.top + 20, body, look.bodyBlink);
  bodyBlink->anchorY = 0;
  keep(bodyBlink);
  auto bodySteady = group.text(text, g.middleX, g.top + 20, body, look.steady);
  bodySteady->anchorY = 0;
  keep(bodySteady);
  auto scan1 = group.image(look.scanLine, 384, 24, g.middleX, g.top);
  scan1->alpha = 0.4f;
  keep(scan1);
  auto scan2 = group.image(look.scanLine, 384, 24, g.middleX, g.top + 200);
  scan2->alpha = 0.6f;
  if (look.red) scan2->tint = Color::rgb(255, 0, 0);
  keep(scan2);
  auto glass = group.add<PushButton>(ButtonImage{look.glass, 384, 658}, ButtonImage{look.glass, 384, 658});
  glass->x = g.middleX;
  glass->y = target ? target->y : g.middleY;
  glass->onRelease = [this] { codePress(); };
  keep(glass);

  for (const Ref<Node>& n :
       std::initializer_list<Ref<Node>>{glass, scan2, scan1, bodySteady, bodyBlink, bottomBar, upperDash, upperCopy,
                                        bottomCopy, glyphRow, lowerDash, topBar, topCopy, titleText, interlacing})
    n->toFront();
  buildHousing(group);

  topCopy_ = topCopy;
  bottomCopy_ = bottomCopy;
  upperDashCopy_ = upperCopy;
  bodyBlink_ = bodyBlink;
  glyphRow_ = glyphRow;
  scan1_ = scan1;
  scan2_ = scan2;
  interlacing_ = interlacing;
  const int shared = randomDelay();
  startMotions(shared, false);

  if (!style.atOnce) {
    // Out of sight for a second while the level fades in, then in over 100 ms.
    motions_.renew();  // the blinks wait for the restart below
    for (auto& n : objs_) {
      n->alpha = 0;
      n->cancelTweens();
      n->tween({.alpha = 1, .time = 100, .delay = 1000, .easing = Easing::OutQuad});
    }
    game_.engine.timers().after(905, group.lifetime(), [this, shared] {
      if (scan1_) scan1_->alpha = 0.4f;
      if (scan2_) scan2_->alpha = 0.6f;
      if (interlacing_) interlacing_->alpha = 0.3f;
      startMotions(shared, true);
    });
  }

  target_ = target;
  isFocus_ = false;
  if (target) target->onTouch = [this](const TouchEvent& e) { return drag(e); };
}

// The housing frames the glass at the screen's edges, over all the screen
// shows; below the glass its chin carries the answer bar. It is the cabinet,
// not the display: it is there at once and is not one of the screen's
// objects. Its pieces are drawn for the top left and the top right and turned
// over for the bottom.
void CodeInterface::buildHousing(Group& group) {
  const auto& g = game_.geometry;
  const float top = g.top, bottom = g.bottom - kHudUnit, left = g.left, right = g.right;
  auto piece = [&](const char* path, float w, float h, float x, float y, float turn) {
    auto n = group.image(path, w, h, x, y);
    n->rotation = turn;
  };
  const char* corner = "images/code_screen/housing_corner.png";
  const char* cornerRight = "images/code_screen/housing_corner_right.png";
  const char* side = "images/code_screen/housing_side.png";
  const char* lip = "images/code_screen/housing_lip.png";
  const float c = kCorner / 2;
  piece(corner, kCorner, kCorner, left + c, top + c, 0);
  piece(cornerRight, kCorner, kCorner, right - c, top + c, 0);
  piece(corner, kCorner, kCorner, right - c, bottom - c, 180);
  piece(cornerRight, kCorner, kCorner, left + c, bottom - c, 180);
  const float across = right - left - 2 * kCorner, down = bottom - top - 2 * kCorner;
  const float midY = (top + bottom) / 2;
  const float sideW = kSide + kShadow, lipW = kLip + kShadow;
  piece(side, sideW, down, left + sideW / 2, midY, 0);
  piece(lip, lipW, across, g.middleX, top + lipW / 2, 90);
  piece(side, sideW, down, right - sideW / 2, midY, 180);
  piece(lip, lipW, across, g.middleX, bottom - lipW / 2, 270);
  group.image("images/code_screen/housing_chin.png", g.width, g.bottom - bottom, g.middleX, (bottom + g.bottom) / 2);
}

void CodeInterface::startMotions(int sharedDelay, bool restart) {
  auto& timers = game_.engine.timers();
  motions_.renew();
  auto blinkLater = [&](const Ref<Node>& n, float delay, float period) {
    if (!n) return;
    timers.after(delay, motions_.owner(), [n, period] {
      if (n) n->blink(period);
    });
  };
  blinkLater(topCopy_, randomDelay(), kFlicker);
  blinkLater(bottomCopy_, randomDelay(), kFlicker);
  blinkLater(upperDashCopy_, sharedDelay, kFlicker);
  blinkLater(bodyBlink_, sharedDelay, kFlicker);
  if (restart) blinkLater(glyphRow_, sharedDelay, kGlyphBlink);
  else if (glyphRow_) glyphRow_->blink(kGlyphBlink);
  swing(scan1_, 0, 99.45f);
  swing(scan2_, 0.5f, 500.12f);
  swing(interlacing_, 0.5f, 500.12f);
  const auto& g = game_.geometry;
  sweep(scan1_, g.top + kSweepFrom, g.height + 28, 6500);
  sweep(scan2_, g.top + kSweepFrom, g.height + 28, 4000);
}

bool CodeInterface::drag(const TouchEvent& e) {
  Group* layer = game_.puzzleGroup.get();
  if (!layer || !target_) return true;
  Stage& stage = game_.engine.stage();
  if (e.phase == TouchPhase::Began) {
    dragSlide_.cancel();
    nudge_.cancel();
    stage.setFocus(target_.get(), e.id);
    isFocus_ = true;
    startX_ = layer->x;
    x0_ = e.pos.x - layer->x;
    return true;
  }
  if (!isFocus_) return true;
  if (e.phase == TouchPhase::Moved) {
    layer->x = std::min(e.pos.x - x0_, game_.origX);
    return true;
  }
  float pulled = startX_ - layer->x;
  float to = pulled > kPull ? game_.origX - game_.geometry.width - 50 : game_.origX;
  dragSlide_ = layer->tween({.x = to, .time = kSlideMs, .easing = Easing::OutQuad});
  stage.setFocus(nullptr, e.id);
  isFocus_ = false;
  return true;
}

void CodeInterface::codePress() {
  pressSlide_.cancel();
  if (Group* layer = game_.puzzleGroup.get())
    pressSlide_ = layer->tween({.x = game_.origX, .time = kSlideMs, .easing = Easing::OutQuad});
}

void CodeInterface::nudge() {
  const Ref<Group> layer = game_.puzzleGroup;
  if (!layer || !target_ || isFocus_ || nudging() || dragSlide_.running() || pressSlide_.running() ||
      layer->x != game_.origX)
    return;
  const float rest = game_.origX;
  // A picture that runs on past the screen's right edge goes that much further.
  const Rect picture = target_->contentBounds();
  const float beyond = std::max(0.f, picture.x + picture.w - game_.geometry.right);
  nudge_ = layer->tween(
      {.x = rest - beyond - kTug, .time = kTugOutMs, .easing = Easing::OutQuad, .onComplete = [this, layer, rest] {
         if (layer) nudge_ = layer->tween({.x = rest, .time = kTugBackMs, .easing = Easing::InOutQuad});
       }});
}

void CodeInterface::stopNudge() {
  if (!nudging()) return;
  nudge_.cancel();
  if (Group* layer = game_.puzzleGroup.get()) layer->x = game_.origX;
}

bool CodeInterface::uncovered() const {
  Group* layer = game_.puzzleGroup.get();
  return layer && layer->x < game_.origX;
}

}  // namespace qv::hud
