/*
 * Runs the display tree: nodes keep their own transform, alpha and tweens, and groups own children
 * and pass updates, hit tests and drawing down to them. Adding or removing a child sets its parent
 * and stage pointers together, through adopt and remove, so a node's place in the tree stays
 * consistent. Each update steps a node's tweens first, and their completions may add, cancel or
 * remove nodes, so the loops work from snapshots. Drawing is a separate const pass in which
 * collect multiplies transforms and alphas on the way down and appends items to one list, which
 * groups then mark with fades and clips on the way back up.
 */
#include "node.hpp"

#include <algorithm>
#include <cmath>

#include "sprite.hpp"
#include "stage.hpp"

namespace qv {

// ---- TweenHandle ----------------------------------------------------------

void TweenHandle::cancel() {
  // The weak pointer makes this a no-op once the node is gone. The tween is dropped where it
  // stands: values it already set stay, and its onComplete is not called.
  if (auto n = node_.lock()) {
    auto& ts = n->tweens_;
    ts.erase(std::remove_if(ts.begin(), ts.end(), [&](const Node::Tween& t) { return t.id == id_; }), ts.end());
  }
  node_.reset();
}

bool TweenHandle::running() const {
  auto n = node_.lock();
  if (!n) return false;
  return std::any_of(n->tweens_.begin(), n->tweens_.end(), [&](const Node::Tween& t) { return t.id == id_; });
}

// ---- Node -----------------------------------------------------------------

void Node::removeSelf() {
  // If the parent held the last shared pointer, this node is destroyed before the call returns, so
  // nothing may touch its members afterwards.
  if (parent_) parent_->remove(this);
}

void Node::toFront() {
  if (parent_) parent_->moveToFront(this);
}

void Node::toBack() {
  if (parent_) parent_->moveToBack(this);
}

float Node::get(Prop p) const {
  switch (p) {
    case Prop::X:
      return x;
    case Prop::Y:
      return y;
    case Prop::XScale:
      return xScale;
    case Prop::YScale:
      return yScale;
    case Prop::Rotation:
      return rotation;
    case Prop::Alpha:
      return alpha;
    case Prop::Width:
      return width;
    case Prop::Height:
      return height;
    // Param follows whichever filter the node holds; with neither of these two it reads as 0, and
    // setting it does nothing.
    case Prop::Param:
      if (auto* px = std::get_if<PixelateFilter>(&filter)) return px->blockSize;
      if (auto* bl = std::get_if<BlurFilter>(&filter)) return bl->radius;
      return 0;
  }
  return 0;
}

void Node::set(Prop p, float v) {
  switch (p) {
    case Prop::X:
      x = v;
      break;
    case Prop::Y:
      y = v;
      break;
    case Prop::XScale:
      xScale = v;
      break;
    case Prop::YScale:
      yScale = v;
      break;
    case Prop::Rotation:
      rotation = v;
      break;
    case Prop::Alpha:
      // Alpha is the one property clamped here, so an easing that overshoots its target cannot
      // push it outside 0-1.
      alpha = std::clamp(v, 0.f, 1.f);
      break;
    case Prop::Width:
      width = v;
      break;
    case Prop::Height:
      height = v;
      break;
    case Prop::Param:
      if (auto* px = std::get_if<PixelateFilter>(&filter)) px->blockSize = v;
      if (auto* bl = std::get_if<BlurFilter>(&filter)) bl->radius = v;
      break;
  }
}

Affine Node::localTransform() const {
  // Read right to left: a point is scaled, then rotated, then moved. With xScale 2, no rotation
  // and x 100, local x 10 lands at 120.
  return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
}

// The anchor shift comes innermost, so it is scaled and rotated with the box and the anchor point
// stays at (x, y). A width of 40 with anchorX 0.5 puts the left edge at local -20.
Affine Node::boxTransform() const { return localTransform() * Affine::translate(-anchorX * width, -anchorY * height); }

Affine Node::stageTransform() const {
  Affine t = localTransform();
  // Each ancestor multiplies on the left, so the outermost group's transform is applied last.
  for (const Group* p = parent_; p; p = p->parent()) t = p->localTransform() * t;
  return t;
}

// All four corners are needed because a rotation can make any of them the extreme one; the result
// is the upright box around them.
static Rect boundsOf(const Affine& t, float w, float h) {
  Vec2 c[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({0, h}), t.apply({w, h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Node::contentBounds() const {
  Affine parentToStage = parent_ ? parent_->stageTransform() : Affine{};
  return boundsOf(parentToStage * boxTransform(), width, height);
}

bool Node::hit(Vec2 p) const {
  Affine parentToStage = parent_ ? parent_->stageTransform() : Affine{};
  // The point is taken back into the box's own space, so rotation and scale need no special case.
  // The edges count as inside.
  Vec2 local = (parentToStage * boxTransform()).inverse().apply(p);
  return local.x >= 0 && local.y >= 0 && local.x <= width && local.y <= height;
}

// Nothing is read from the node yet; start values are captured in runTweens. The new tween first
// advances at the node's next update, even when added from a completion.
TweenHandle Node::tween(TweenSpec spec) {
  Tween t{nextTweenId_++, std::move(spec)};
  tweens_.push_back(std::move(t));
  return TweenHandle(weak_from_this(), tweens_.back().id);
}

TweenHandle Node::blink(float periodMs, float lowAlpha) {
  Tween t{nextTweenId_++, TweenSpec{}};
  // A period of at least 1 ms keeps the fmod and division in runTweens valid, and a period above 0
  // is what marks a tween as a blink.
  t.blinkPeriod = std::max(periodMs, 1.f);
  t.blinkLow = lowAlpha;
  t.started = true;
  tweens_.push_back(std::move(t));
  return TweenHandle(weak_from_this(), tweens_.back().id);
}

void Node::cancelTweens() { tweens_.clear(); }

void Node::update(float dtMs) { runTweens(dtMs); }

void Node::runTweens(float dtMs) {
  if (tweens_.empty()) return;
  auto self = shared_from_this();  // a completion may remove this node
  // Walk by id: completions may add or cancel tweens of this node.
  std::vector<int> ids;
  ids.reserve(tweens_.size());
  for (auto& t : tweens_) ids.push_back(t.id);
  for (int id : ids) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
    if (it == tweens_.end()) continue;
    Tween& t = *it;
    t.elapsed += dtMs;
    if (t.blinkPeriod > 0) {
      // The cosine starts at its peak, so alpha goes from 1 down to blinkLow at half the period
      // and back. With period 1000 and low 0.2, alpha is 0.6 at 250 ms and 0.2 at 500 ms. A blink
      // has no end and runs until cancelled.
      float phase = std::fmod(t.elapsed, t.blinkPeriod) / t.blinkPeriod;
      alpha = t.blinkLow + (1 - t.blinkLow) * (0.5f + 0.5f * std::cos(phase * 6.2831853f));
      continue;
    }
    if (t.elapsed < t.spec.delay) continue;
    if (!t.started) {  // start values are read when the delay ends
      t.started = true;
      // Records only the properties the spec sets, keeping from and to in step so that index i
      // names the same property in both. Reading them this late lets a delayed tween start from
      // wherever earlier ones left the node.
      auto want = [&](Prop p, const std::optional<float>& v) {
        if (v) {
          t.from.emplace_back(p, get(p));
          t.to.emplace_back(p, *v);
        }
      };
      want(Prop::X, t.spec.x);
      want(Prop::Y, t.spec.y);
      want(Prop::XScale, t.spec.xScale);
      want(Prop::YScale, t.spec.yScale);
      want(Prop::Rotation, t.spec.rotation);
      want(Prop::Alpha, t.spec.alpha);
      want(Prop::Width, t.spec.width);
      want(Prop::Height, t.spec.height);
      want(Prop::Param, t.spec.param);
    }
    // A time of 0 or less finishes at once and avoids dividing by zero. With delay 100 and time
    // 400, an elapsed 300 gives progress 0.5.
    float progress = t.spec.time <= 0 ? 1 : std::min(1.f, (t.elapsed - t.spec.delay) / t.spec.time);
    float k = ease(t.spec.easing, progress);
    bool loopBack = t.spec.easing == Easing::ContinuousLoop;
    for (size_t i = 0; i < t.to.size(); ++i) {
      float a = t.from[i].second, b = t.to[i].second;
      // An ordinary tween lands exactly on its target whatever the easing returns at 1; a
      // ContinuousLoop keeps the eased value instead.
      float v = (progress >= 1 && !loopBack) ? b : a + (b - a) * k;
      set(t.to[i].first, v);
    }
    if (progress >= 1) {
      // The callback is moved out and the tween erased before the call, because the callback may
      // change tweens_ and invalidate both `it` and `t`. It also means the tween's handle already
      // reports not running inside the callback.
      auto done = std::move(t.spec.onComplete);
      tweens_.erase(it);
      if (done) done();
      if (!inStage() && !parent_) return;  // removed by its own completion
    }
  }
}

void Node::collect(std::vector<DrawItem>&, const Affine&, float) const {}

// ---- Group ----------------------------------------------------------------

void Group::adopt(const NodePtr& child) {
  // Leaving the old group first runs its full removal, including the stage's forget. Inserting a
  // child into the group it is already in therefore moves it to the end. Its tweens are kept.
  if (child->parent_) child->parent_->remove(child.get());  // the caller's pointer keeps it alive
  child->parent_ = this;
  children_.push_back(child);
  child->attach(stage());
}

// The whole subtree must get the new stage pointer, or null on removal, since each node stores its
// own copy.
void Group::attach(Stage* s) {
  Node::attach(s);
  for (auto& c : children_) c->attach(s);
}

void Group::remove(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = *it;  // dies at the end of this call unless someone still runs inside it
  children_.erase(it);
  // The links are cut before the stage is told, so the child already counts as detached when
  // forget runs. The group's own stage pointer is used because the child's was just cleared.
  keep->parent_ = nullptr;
  keep->attach(nullptr);
  if (Stage* s = stage()) s->forget(keep.get());
}

void Group::clear() {
  while (!children_.empty()) remove(children_.back().get());
}

// The last child is collected last, so its items follow its siblings' in the draw list. The local
// pointer keeps the node alive between erase and push.
void Group::moveToFront(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = *it;
  children_.erase(it);
  children_.push_back(keep);
}

void Group::moveToBack(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  NodePtr keep = *it;
  children_.erase(it);
  children_.insert(children_.begin(), keep);
}

Affine Group::localTransform() const { return Node::localTransform(); }

Rect Group::contentBounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (auto& c : children_) {
    Rect r = c->contentBounds();
    // Leaves with no size in either direction, and groups without children, would otherwise
    // stretch the union to their position. A line with only one zero side still counts.
    if (r.w <= 0 && r.h <= 0 && !c->isGroup()) continue;
    if (c->isGroup() && static_cast<Group*>(c.get())->children().empty()) continue;
    // The first counted child sets the box, so the zero starting values never enter the union. A
    // group with nothing to count returns an all-zero rect.
    if (!any) {
      x0 = r.x;
      y0 = r.y;
      x1 = r.x + r.w;
      y1 = r.y + r.h;
      any = true;
      continue;
    }
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A group has no box of its own to hit: its children decide, after the clip has ruled out points
// beyond it. Hidden or fully transparent children are skipped.
bool Group::hit(Vec2 p) const {
  if (clip) {
    Vec2 local = stageTransform().inverse().apply(p);
    if (!clip->contains(local)) return false;
  }
  for (auto& c : children_)
    if (c->visible && c->alpha > 0 && c->hit(p)) return true;
  return false;
}

void Group::update(float dtMs) {
  Node::update(dtMs);
  // A completion in the group's own tweens may have removed it, in which case its children are not
  // stepped.
  if (!parent() && !inStage()) return;
  // Children may be removed (or added) by what runs: walk a snapshot.
  std::vector<std::weak_ptr<Node>> snapshot(children_.begin(), children_.end());
  for (auto& w : snapshot)
    if (auto c = w.lock(); c && c->parent() == this) c->update(dtMs);
}

void Group::pictures(std::vector<std::string>& out) const {
  for (const NodePtr& c : children_) c->pictures(out);
}

void Group::collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const {
  if (!visible || alpha <= 0) return;
  Affine t = parentToStage * localTransform();
  float a = parentAlpha * alpha;
  size_t first = out.size();
  // When fading as one, children are collected as if the group were at alpha 1, and the group's
  // alpha travels in the fade mark instead; otherwise it would be applied twice.
  const bool asOne = fadesAsOne && a < 1;
  for (auto& c : children_) c->collect(out, t, asOne ? 1.f : a);
  if (asOne) {
    const uint32_t layer = fadeLayerId();
    // Only items from index `first` on belong to this group; earlier ones were appended by others.
    for (size_t i = first; i < out.size(); ++i) out[i].fade = {layer, a};
  }
  if (!clip) return;
  Rect box = boundsOf(t, clip->w, clip->h);
  // Subtracting the mapped origin cancels the translation, leaving just the clip's offset scaled
  // and rotated. At scale 2, a clip x of 10 shifts the box by 20.
  Vec2 o = t.apply({clip->x, clip->y}) - t.apply({0, 0});
  box.x += o.x;
  box.y += o.y;
  for (size_t i = first; i < out.size(); ++i) {
    auto& c = out[i].clip;
    if (!c) {
      c = box;
      continue;
    }
    // An item already clipped by an inner group keeps only the overlap. Spans 0-100 and 60-160
    // give 60-100; spans that do not meet give size 0 rather than a negative one.
    float x0 = std::max(c->x, box.x), y0 = std::max(c->y, box.y);
    float x1 = std::min(c->x + c->w, box.x + box.w), y1 = std::min(c->y + c->h, box.y + box.h);
    c = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
}

uint32_t Group::fadeLayerId() const {
  static uint32_t made = 0;
  // The number is taken on the first fade and kept for the group's life, so its items carry the
  // same layer from one collect to the next. Counting starts at 1, which leaves 0 to mean not yet
  // assigned.
  if (fadeLayer_ == 0) fadeLayer_ = ++made;
  return fadeLayer_;
}

Ref<Group> Group::group() { return add<Group>(); }

Ref<ShapeNode> Group::rect(float cx, float cy, float w, float h, Color fill) {
  auto r = add<ShapeNode>(ShapeNode::Kind::Rect, w, h, fill);
  r->x = cx;
  r->y = cy;
  return r;
}

Ref<ShapeNode> Group::roundedRect(float cx, float cy, float w, float h, float radius, Color fill) {
  auto r = add<ShapeNode>(ShapeNode::Kind::RoundedRect, w, h, fill);
  r->x = cx;
  r->y = cy;
  r->cornerRadius = radius;
  return r;
}

Ref<ShapeNode> Group::circle(float cx, float cy, float radius, Color fill) {
  // The box is the circle's full diameter; with the default centre anchor, (cx, cy) is its centre.
  auto r = add<ShapeNode>(ShapeNode::Kind::Circle, radius * 2, radius * 2, fill);
  r->x = cx;
  r->y = cy;
  return r;
}

Ref<ImageNode> Group::image(const std::string& path, float w, float h, float cx, float cy) {
  auto r = add<ImageNode>(path, w, h);
  r->x = cx;
  r->y = cy;
  return r;
}

Ref<TextNode> Group::text(const std::string& t, float cx, float cy, const TextStyle& style, Color color) {
  auto r = add<TextNode>(t, style, color);
  r->x = cx;
  r->y = cy;
  return r;
}

Ref<Sprite> Group::sprite(std::shared_ptr<const SpriteSheet> sheet) { return add<Sprite>(std::move(sheet)); }

Ref<FlipBook> Group::flipBook(std::vector<std::string> frames, float w, float h, float cx, float cy) {
  auto r = add<FlipBook>(std::move(frames), w, h);
  r->x = cx;
  r->y = cy;
  return r;
}

// ---- Leaves ---------------------------------------------------------------

static DrawItem leafItem(const Node& n, const Affine& parentToStage, float parentAlpha) {
  DrawItem d;
  d.transform = parentToStage * n.localTransform() * Affine::translate(-n.anchorX * n.width, -n.anchorY * n.height);
  d.w = n.width;
  d.h = n.height;
  d.alpha = parentAlpha * n.alpha;
  d.blend = n.blend;
  d.filter = n.filter;
  return d;
}

float ShapeNode::get(Prop p) const {
  // A noise fill takes Param ahead of any filter on the shape; other fills fall through to the
  // filter handling in Node.
  if (p == Prop::Param)
    if (auto* nf = std::get_if<NoiseFill>(&fill)) return nf->scale;
  return Node::get(p);
}

void ShapeNode::set(Prop p, float v) {
  if (p == Prop::Param)
    if (auto* nf = std::get_if<NoiseFill>(&fill)) {
      nf->scale = v;
      return;
    }
  Node::set(p, v);
}

void ShapeNode::collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const {
  if (!visible || alpha <= 0 || touchOnly) return;
  DrawItem d = leafItem(*this, parentToStage, parentAlpha);
  d.shape = kind == Kind::Rect ? Shape::Rect : kind == Kind::RoundedRect ? Shape::RoundedRect : Shape::Circle;
  d.cornerRadius = cornerRadius;
  d.fill = fill;
  d.stroke = stroke;
  d.strokeWidth = strokeWidth;
  auto* solid = std::get_if<SolidFill>(&fill);
  // Only a plain rectangle fills its whole box; circles and rounded corners leave parts uncovered.
  // The test uses the combined alpha, so a solid shape under a parent alpha of 0.5 is not opaque.
  d.opaque = kind == Kind::Rect && solid && solid->color.a >= 1 && d.alpha >= 1 && blend == BlendMode::Normal &&
             std::holds_alternative<NoFilter>(filter);
  out.push_back(std::move(d));
}

bool ShapeNode::hit(Vec2 p) const {
  if (kind != Kind::Circle) return Node::hit(p);
  Affine parentToStage = parent() ? parent()->stageTransform() : Affine{};
  Vec2 local = (parentToStage * boxTransform()).inverse().apply(p);
  float rx = width / 2, ry = height / 2;
  // A collapsed box cannot be hit, and the check keeps the divisions below from dividing by zero.
  if (rx <= 0 || ry <= 0) return false;
  // Scaling each axis by its half size turns the ellipse into a unit circle, so uneven sizes work
  // too. In a 40 by 20 box, (36, 10) gives 0.64 and hits, while (38, 18) gives 1.45 and misses.
  float dx = (local.x - rx) / rx, dy = (local.y - ry) / ry;
  return dx * dx + dy * dy <= 1;
}

float ImageNode::get(Prop p) const { return Node::get(p); }
void ImageNode::set(Prop p, float v) { Node::set(p, v); }

// Visibility is not checked, so hidden shapes list their pictures too. A composite fill names two.
void ShapeNode::pictures(std::vector<std::string>& out) const {
  if (auto* image = std::get_if<ImageFill>(&fill)) out.push_back(image->path);
  if (auto* both = std::get_if<CompositeFill>(&fill)) out.insert(out.end(), {both->paint1, both->paint2});
}

void ImageNode::pictures(std::vector<std::string>& out) const { out.push_back(path); }

void ImageNode::collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const {
  if (!visible || alpha <= 0 || touchOnly) return;
  DrawItem d = leafItem(*this, parentToStage, parentAlpha);
  d.shape = Shape::Image;
  d.fill = ImageFill{path};
  d.tint = tint;
  out.push_back(std::move(d));
}

void TextNode::setText(std::string t) {
  text_ = std::move(t);
  layout();
}

// The text engine is reached through the stage, so a text made outside the stage gets its size
// here.
void TextNode::attach(Stage* s) {
  Node::attach(s);
  layout();
}

void TextNode::layout() {
  // Without an engine the previous size stays, also when the node is detached. Changing `style`
  // directly does not resize the box until layout runs again.
  if (!stage() || !stage()->textEngine()) return;
  TextMetrics m = stage()->textEngine()->measure(text_, style);
  width = style.width > 0 ? style.width : m.width;
  height = m.height;
}

void TextNode::collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const {
  if (!visible || alpha <= 0 || touchOnly || text_.empty()) return;
  DrawItem d = leafItem(*this, parentToStage, parentAlpha);
  d.shape = Shape::Text;
  d.text = text_;
  d.textStyle = style;
  d.tint = color;
  out.push_back(std::move(d));
}

}  // namespace qv
