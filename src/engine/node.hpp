#pragma once
// The display tree. A Group owns its children; a child removed from its group
// is gone, and so are its tweens and everything tied to it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "easing.hpp"
#include "events.hpp"
#include "handle.hpp"
#include "render.hpp"

namespace qv {

class Group;
class Stage;

// A property that tweens can move. `Param` is the node's animatable extra:
// the scale of a noise fill or the block size of a pixelate filter.
enum class Prop { X, Y, XScale, YScale, Rotation, Alpha, Width, Height, Param };

struct TouchEvent {
  long id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 pos;    // canvas points
  Vec2 start;  // where this touch began
};

struct TapEvent {
  int numTaps = 1;  // 2 for a double tap
  Vec2 pos;
};

// What a tween moves, over how long, and what it does at the end.
struct TweenSpec {
  std::optional<float> x, y, xScale, yScale, rotation, alpha, width, height, param;
  float time = 500;  // ms
  float delay = 0;   // ms
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;

  TweenSpec& scale(float s) {
    xScale = yScale = s;
    return *this;
  }
};

class Node;

// Names one running tween of one node; cancelling a finished or orphaned tween is harmless.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(std::weak_ptr<Node> node, int id) : node_(std::move(node)), id_(id) {}
  void cancel();
  bool running() const;
  explicit operator bool() const { return running(); }

 private:
  std::weak_ptr<Node> node_;
  int id_ = 0;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  float x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0, alpha = 1;
  float anchorX = 0.5f, anchorY = 0.5f;  // which point of the box stands at (x, y)
  float width = 0, height = 0;
  bool visible = true;
  // A hit area: it takes touches as it would drawn, but draws nothing. Its
  // alpha still has to be above 0 for it to be touched.
  bool touchOnly = false;
  BlendMode blend = BlendMode::Normal;
  Filter filter = NoFilter{};
  std::string name;  // for tests and diagnostics

  // Touch and tap handlers; returning true consumes the event.
  std::function<bool(const TouchEvent&)> onTouch;
  std::function<bool(const TapEvent&)> onTap;

  Group* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  bool inStage() const { return stage_ != nullptr; }
  void removeSelf();
  Owner lifetime() const { return weak_from_this(); }
  template <class T = Node>
  Ref<T> ref() {
    return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
  }

  void setScale(float s) { xScale = yScale = s; }
  void toFront();
  void toBack();

  virtual float get(Prop p) const;
  virtual void set(Prop p, float v);

  // Maps this node's local box to its parent's space (and up to the stage).
  virtual Affine localTransform() const;
  Affine stageTransform() const;
  // Bounds in stage (canvas) coordinates.
  virtual Rect contentBounds() const;
  // Whether a point in canvas coordinates falls inside this node's box.
  virtual bool hit(Vec2 canvasPoint) const;

  // Tweens run on this node's clock and end with the node.
  TweenHandle tween(TweenSpec spec);
  TweenHandle blink(float periodMs, float lowAlpha = 0);
  void cancelTweens();
  bool hasTweens() const { return !tweens_.empty(); }

  // One simulated step: tweens, then the node's own animation.
  virtual void update(float dtMs);
  // Appends what this node draws.
  virtual void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const;
  // Appends the pictures this node and its descendants may draw, shown or not.
  virtual void pictures(std::vector<std::string>& /*out*/) const {}
  // Whether this node or a descendant takes touches (for hit search).
  virtual bool isGroup() const { return false; }

 protected:
  friend class Group;
  friend class TweenHandle;
  virtual void attach(Stage* s) { stage_ = s; }
  Affine boxTransform() const;  // local box (0,0)-(w,h) to parent space

 private:
  struct Tween {
    int id;
    TweenSpec spec;
    float elapsed = 0;
    bool started = false;
    float blinkPeriod = 0, blinkLow = 0;  // blinking when blinkPeriod > 0
    std::vector<std::pair<Prop, float>> from, to;
  };
  void runTweens(float dtMs);

  Group* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::vector<Tween> tweens_;
  int nextTweenId_ = 1;
};

using NodePtr = std::shared_ptr<Node>;

// A leaf drawn as one item: a shape, an image or a text.
class ShapeNode;
class ImageNode;
class TextNode;
class Sprite;
class FlipBook;
struct SpriteSheet;

class Group : public Node {
 public:
  // Takes ownership of `child` (taking it from any group it was in) and returns it.
  template <class T>
  Ref<T> insert(std::shared_ptr<T> child) {
    adopt(child);
    return Ref<T>(child);
  }
  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    return insert(std::make_shared<T>(std::forward<Args>(args)...));
  }

  // Conveniences that read like a description of the screen.
  Ref<Group> group();
  Ref<ShapeNode> rect(float cx, float cy, float w, float h, Color fill);
  Ref<ShapeNode> roundedRect(float cx, float cy, float w, float h, float radius, Color fill);
  Ref<ShapeNode> circle(float cx, float cy, float radius, Color fill);
  Ref<ImageNode> image(const std::string& path, float w, float h, float cx = 0, float cy = 0);
  Ref<TextNode> text(const std::string& text, float cx, float cy, const TextStyle& style, Color color = {});
  Ref<Sprite> sprite(std::shared_ptr<const SpriteSheet> sheet);
  Ref<FlipBook> flipBook(std::vector<std::string> frames, float w, float h, float cx = 0, float cy = 0);

  void remove(Node* child);
  void clear();
  const std::vector<NodePtr>& children() const { return children_; }
  size_t size() const { return children_.size(); }
  void moveToFront(Node* child);
  void moveToBack(Node* child);

  // Children draw and take touches only inside this box (local coordinates).
  std::optional<Rect> clip;
  // While its alpha is below 1, the group fades as one picture: its children
  // are drawn at their own alphas and the result is blended at the group's,
  // so that its layers do not show through each other (a scene fading in or
  // out). An inner group of this kind fades with its outer one's items.
  bool fadesAsOne = false;

  Affine localTransform() const override;
  Rect contentBounds() const override;
  bool hit(Vec2 canvasPoint) const override;
  void update(float dtMs) override;
  void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const override;
  void pictures(std::vector<std::string>& out) const override;
  bool isGroup() const override { return true; }

 protected:
  void attach(Stage* s) override;

 private:
  void adopt(const NodePtr& child);
  uint32_t fadeLayerId() const;  // this group's own, never 0
  std::vector<NodePtr> children_;
  mutable uint32_t fadeLayer_ = 0;
};

// Rectangles, rounded rectangles and circles.
class ShapeNode : public Node {
 public:
  enum class Kind { Rect, RoundedRect, Circle };
  ShapeNode(Kind k, float w, float h, Color c) : kind(k), fill(SolidFill{c}) {
    width = w;
    height = h;
  }
  Kind kind;
  float cornerRadius = 0;
  Fill fill;
  std::optional<Color> stroke;
  float strokeWidth = 0;
  void setFillColor(Color c) { fill = SolidFill{c}; }
  float get(Prop p) const override;
  void set(Prop p, float v) override;
  void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const override;
  void pictures(std::vector<std::string>& out) const override;
  bool hit(Vec2 canvasPoint) const override;
};

// A picture from the asset tree drawn at a given size in canvas points.
class ImageNode : public Node {
 public:
  ImageNode(std::string p, float w, float h) : path(std::move(p)) {
    width = w;
    height = h;
  }
  std::string path;
  Color tint{1, 1, 1, 1};
  float get(Prop p) const override;
  void set(Prop p, float v) override;
  void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const override;
  void pictures(std::vector<std::string>& out) const override;
};

class TextNode : public Node {
 public:
  TextNode(std::string t, TextStyle s, Color c) : style(std::move(s)), color(c), text_(std::move(t)) {}
  TextStyle style;
  Color color;
  const std::string& text() const { return text_; }
  void setText(std::string t);
  // The box follows the text: width from the style (or the widest line), height from the lines.
  void layout();
  void collect(std::vector<DrawItem>& out, const Affine& parentToStage, float parentAlpha) const override;

 protected:
  void attach(Stage* s) override;

 private:
  std::string text_;
};

}  // namespace qv
