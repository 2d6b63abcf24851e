// The scene graph. A node's position is that of its anchor (by default its middle) in its parent's
// space, and its own space starts at the lower left corner of its size. A plain node has no size,
// so its children stand around its position. A parent owns its children.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace zumel {

class Canvas;
class Engine;
class Node;
struct Paint;

// Gives a node class setters that can be chained and keep its type:
//
//   class Badge : public NodeOf<Badge> { ... };   add<Badge>().at(10, 20).z(1).setCount(3);
template <class Self, class Base = Node>
class NodeOf : public Base {
 public:
  using Base::Base;

  Self& at(double x, double y) { return at({x, y}); }
  Self& at(Point position) { return this->setPosition(position), self(); }
  Self& anchored(double x, double y) { return this->setAnchor({x, y}), self(); }
  Self& sized(double width, double height) { return this->setSize({width, height}), self(); }
  Self& scaled(double scale) { return this->setScale(scale), self(); }
  Self& colored(Color color) { return this->setColor(color), self(); }
  Self& z(int order) { return this->setZOrder(order), self(); }
  Self& hidden() { return this->setVisible(false), self(); }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  using Children = std::vector<std::shared_ptr<Node>>;
  // Whether taking a subtree out stops its actions for good, or only until it is back on the stage.
  enum class Cleanup { No, Yes };
  enum class ActionId : uint64_t { None };

  explicit Node(Engine& engine);
  Node(const Node&) = delete;
  virtual ~Node();

  Engine& engine() const { return engine_; }

  // Makes a child. The engine goes in front of the arguments if its constructor wants that.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(addChild(make<T>(std::forward<Args>(args)...)));
  }
  // Makes a node that has no parent yet.
  template <class T, class... Args>
  std::shared_ptr<T> make(Args&&... args) const {
    if constexpr (std::is_constructible_v<T, Engine&, Args...>) {
      return share(new T(engine_, std::forward<Args>(args)...));
    } else {
      return share(new T(std::forward<Args>(args)...));
    }
  }
  // Owns a node through Node's destructor, which spares each node class its own copy of the code.
  template <class T>
  static std::shared_ptr<T> share(T* node) {
    return std::shared_ptr<T>(own(node), node);
  }
  // Takes the child from any parent that it has.
  Node& addChild(std::shared_ptr<Node> child);
  // Destroys the node unless someone else holds it.
  void removeFromParent(Cleanup cleanup = Cleanup::Yes);
  void removeAllChildren();

  Node* parent() const { return parent_; }
  // In drawing order: by z-order, and within one z-order as they were added.
  const Children& children() const;
  bool onStage() const { return enteredAt_ != 0; }

  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  double width() const { return size_.width; }
  double height() const { return size_.height; }
  virtual void setSize(Size size) { size_ = size; }
  double scaleX() const { return scale_.x; }
  double scaleY() const { return scale_.y; }
  void setScale(double scale) { setScale(scale, scale); }
  void setScale(double x, double y) { scale_ = {x, y}; }
  // In degrees, clockwise.
  double rotation() const { return rotation_; }
  void setRotation(double rotation) { rotation_ = rotation; }
  // Children with a negative z-order are drawn under their parent.
  int zOrder() const { return zOrder_; }
  void setZOrder(int order);

  // These pass on to the whole subtree. Opacity runs from 0 to 1.
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  double opacity() const { return opacity_; }
  void setOpacity(double opacity) { opacity_ = opacity; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool gray() const { return gray_; }
  void setGray(bool gray) { gray_ = gray; }
  // The subtree is then seen and touched only within this node's size.
  void setClipping(bool clipping) { clipping_ = clipping; }
  bool clipping() const { return clipping_; }
  // Drawn also outside the clipping of its parent, as a sign on a list's edge is.
  void setPastClip(bool pastClip) { pastClip_ = pastClip; }

  // On the stage, and visible with all its ancestors.
  bool shown() const;

  Transform toParent() const;
  Transform toStage() const;
  Point toLocal(Point onStage) const { return toStage().inverse()(onStage); }
  // Whether a point of the stage lies within this node's size.
  bool contains(Point onStage) const { return Rect({}, size_).contains(toLocal(onStage)); }

  // Actions advance while the node is on the stage.
  ActionId run(const Action& action);
  void stopAction(ActionId id);
  void stopAllActions();
  void setActionsPaused(bool paused) { actionsPaused_ = paused; }
  bool hasActions() const { return !actions_.empty(); }

  // At equal priority this subtree is offered touches before all nodes outside it.
  void setTouchedFirst() { touchedFirst_ = true; }

  void drawTree(Canvas& canvas, const Paint& inherited) const;

 protected:
  virtual void draw(Canvas&, const Paint&) const {}

  // From now on the node is offered touches while it is shown, wherever they land.
  void enableTouch(int priority) { touchPriority_ = priority; }
  // Answering true to a touch that begins claims it: no other node sees it, and this one gets the
  // rest of it. In the later phases the answer does not matter.
  virtual bool onTouch(const Touch&) { return false; }

 private:
  friend class Engine;
  friend class TouchDispatcher;

  struct RunningAction {
    ActionId id;
    ActionRun advance;
    bool stopped = false;
  };

  static std::shared_ptr<Node> own(Node* node);
  void enterStage();
  void leaveStage(Cleanup cleanup);
  void collectActing(Children& nodes);
  void advanceActions(double seconds);

  Engine& engine_;
  Node* parent_ = nullptr;
  mutable Children children_;
  mutable bool childrenSorted_ = true;
  std::vector<std::shared_ptr<RunningAction>> actions_;

  // Moments on the engine's count.
  uint64_t addedAt_ = 0;
  uint64_t enteredAt_ = 0;

  Point position_;
  Point anchor_{0.5, 0.5};
  Point scale_{1, 1};
  Size size_;
  double rotation_ = 0;
  double opacity_ = 1;
  int zOrder_ = 0;
  std::optional<int> touchPriority_;
  Color color_;
  bool visible_ = true;
  bool gray_ = false;
  bool clipping_ = false;
  bool pastClip_ = false;
  bool actionsPaused_ = false;
  bool touchedFirst_ = false;
};

// A node that only holds others.
class Group : public NodeOf<Group> {
 public:
  using NodeOf::NodeOf;
};

// Refers to a node that may go away by itself.
template <class T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(T& node) : node_(std::shared_ptr<T>(node.shared_from_this(), &node)) {}

  T* get() const { return node_.lock().get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return !node_.expired(); }

  // Takes the node out, if it is still there, and forgets it.
  void remove() {
    if (const auto node = node_.lock()) node->removeFromParent();
    node_.reset();
  }

 private:
  std::weak_ptr<T> node_;
};

}  // namespace zumel
