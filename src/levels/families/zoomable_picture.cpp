#include "zoomable_picture.hpp"

#include <cmath>
#include <numbers>

namespace qv::levels {
namespace {

constexpr float kDotRadius = 50, kDotAlpha = 0.1f;
constexpr float kEdgeGrip = 50;  // points of the picture that always stay on the screen
constexpr float kMinScale = 1, kMaxScale = 2;
// Below this a spot stands on the centre itself, and a factor measured from it means nothing.
constexpr float kNoDistance = 1e-3f;

float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

float direction(Vec2 from, Vec2 to) {
  float a = degrees(std::atan2(to.y - from.y, to.x - from.x));
  return a < 0 ? a + 360 : a;
}

float fold(float d) { return d > 180 ? d - 360 : d < -180 ? d + 360 : d; }

Vec2 turn(Vec2 v, float deg) {
  float r = deg * std::numbers::pi_v<float> / 180, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// ---- the rule ---------------------------------------------------------------

Vec2 Pinch::centroid() const {
  Vec2 sum;
  for (const Spot& s : spots_) sum = sum + s.at;
  return spots_.empty() ? sum : sum * (1.0f / static_cast<float>(spots_.size()));
}

void Pinch::measure(Vec2 centre) {
  for (Spot& s : spots_) {
    s.prevAngle = s.angle;
    s.prevDistance = s.distance;
    s.angle = direction(centre, s.at);
    s.distance = (s.at - centre).length();
  }
}

bool Pinch::allows(Vec2 p) const {
  return p.x > allowed_.x && p.x < allowed_.x + allowed_.w && p.y > allowed_.y && p.y < allowed_.y + allowed_.h;
}

void Pinch::put(Vec2 at) {
  spots_.push_back({.at = at});
  prevCentre_ = centroid();
  measure(prevCentre_);
  spots_.back().prevAngle.reset();  // a new spot has no measure before its first
  spots_.back().prevDistance.reset();
}

void Pinch::lift(size_t spot) {
  if (spot >= spots_.size()) return;
  spots_.erase(spots_.begin() + static_cast<std::ptrdiff_t>(spot));
  prevCentre_ = centroid();
  measure(prevCentre_);
}

Pose Pinch::move(size_t spot, Vec2 at, Pose pose) {
  if (spot >= spots_.size()) return pose;
  spots_[spot].at = at;
  Vec2 c = centroid();
  measure(prevCentre_);  // every spot from the centre of the step before, not from c

  float theta = 0, f = 1;
  if (spots_.size() >= 2) {
    float turned = 0, grown = 0;
    for (const Spot& s : spots_) {
      // Two fingers on one point: the factor would be infinite or undefined, so
      // this step moves nothing; the centre still advances.
      if (!s.prevDistance || *s.prevDistance < kNoDistance) {
        prevCentre_ = c;
        return pose;
      }
      turned += fold(s.angle - s.prevAngle.value_or(s.angle));
      grown += s.distance / *s.prevDistance;
    }
    float n = static_cast<float>(spots_.size());
    theta = turned / n;
    f = grown / n;
    float scaled = pose.scale * f;
    if (scaled > kMinScale && scaled < kMaxScale) pose.scale = scaled;
  }

  Vec2 p = pose.at + (c - prevCentre_);  // the fingers' shift
  p = c + (p - c) * f;                   // the pinch, even when the scale stayed
  p = c + turn(p - c, theta);            // the swing around the fingers' centre
  if (allows(p)) pose.at = p;
  prevCentre_ = c;
  return pose;
}

Rect pictureBounds(const ScreenGeometry& screen, Vec2 size) {
  float mx = size.x / 2 - kEdgeGrip, my = size.y / 2 - kEdgeGrip;
  return {screen.left - mx, screen.top - my, screen.right - screen.left + 2 * mx, screen.bottom - screen.top + 2 * my};
}

// ---- on the screen ----------------------------------------------------------

namespace {

struct Dot {
  Ref<ShapeNode> node;
  bool hasFocus = false;
};

// One picture's fingers: the rule, and a dot for each of its spots, in the same order.
struct Board {
  Board(Rect allowed) : pinch(allowed) {}
  Ref<ImageNode> picture;
  Ref<Group> layer;
  Stage* stage = nullptr;
  bool onDevice = true;
  Pinch pinch;
  std::vector<Dot> dots;

  size_t indexOf(const Node* node) const {
    for (size_t i = 0; i < dots.size(); ++i)
      if (dots[i].node.get() == node) return i;
    return dots.size();
  }

  void place(const TouchEvent& e);
  bool dotTouch(const std::shared_ptr<Board>& self, Node* node, const TouchEvent& e);
  void stepped(size_t i, Vec2 at) {
    Pose pose = pinch.move(i, at, {{picture->x, picture->y}, picture->xScale});
    picture->x = pose.at.x;
    picture->y = pose.at.y;
    picture->setScale(pose.scale);
  }
  void drop(size_t i) {
    if (i >= dots.size()) return;
    if (auto n = dots[i].node) n->removeSelf();
    dots.erase(dots.begin() + static_cast<std::ptrdiff_t>(i));
    pinch.lift(i);
  }
};

void Board::place(const TouchEvent& e) {
  if (!layer) return;
  auto node = layer->circle(e.pos.x, e.pos.y, kDotRadius, Color{1, 1, 1, 1});
  node->name = "touchDot";
  node->alpha = kDotAlpha;
  stage->setFocus(node.get(), e.id);
  dots.push_back({node, true});
  pinch.put(e.pos);
}

bool Board::dotTouch(const std::shared_ptr<Board>& self, Node* node, const TouchEvent& e) {
  size_t i = indexOf(node);
  if (i == dots.size()) return false;
  Dot& dot = dots[i];
  if (e.phase == TouchPhase::Began) {  // a finger put down on a dot that is still there
    // A dot another finger holds is not free: the new finger gets a dot of its
    // own from the picture beneath, so two fingers close together still pinch.
    if (dot.hasFocus) return false;
    stage->setFocus(node, e.id);
    dot.hasFocus = true;
    return true;
  }
  if (!dot.hasFocus) return false;
  if (e.phase == TouchPhase::Moved) {
    node->x = e.pos.x;
    node->y = e.pos.y;
    stepped(i, e.pos);
    return true;
  }
  stage->setFocus(nullptr, e.id);
  dot.hasFocus = false;
  if (self->onDevice) drop(i);  // in the simulator it stays, to be taken again
  return true;
}

}  // namespace

Ref<ImageNode> zoomablePicture(Level& level, const ZoomablePicture& spec) {
  core::Game& game = level.game();
  const ScreenGeometry& screen = game.geometry;
  level.bleedingBackground(spec.backdrop);
  auto picture = level.image(spec.image, spec.size);
  picture->name = spec.image;

  auto board = std::make_shared<Board>(pictureBounds(screen, spec.size));
  board->picture = picture;
  board->stage = &game.engine.stage();
  board->onDevice = !game.engine.services().device().simulator;
  if (spec.dots == DotLayer::Stage) {
    // Over every scene, yet gone with the picture's scene.
    auto layer = game.engine.stage().group();
    board->layer = layer;
    game.engine.onFrame(layer.owner(), [layer, picture] {
      if (!picture && layer) layer->removeSelf();
    });
  } else {
    board->layer = level.puzzle().ref<Group>();
  }

  picture->onTouch = [board](const TouchEvent& e) {
    if (e.phase != TouchPhase::Began) return false;
    board->place(e);
    Dot& dot = board->dots.back();
    std::weak_ptr<Board> weak = board;
    Node* node = dot.node.get();
    dot.node->onTouch = [weak, node](const TouchEvent& t) {
      auto b = weak.lock();
      return b && b->dotTouch(b, node, t);
    };
    if (!board->onDevice)
      dot.node->onTap = [weak, node](const TapEvent& t) {
        if (auto b = weak.lock(); b && t.numTaps == 2) b->drop(b->indexOf(node));
        return true;
      };
    return true;
  };
  return picture;
}

}  // namespace qv::levels
