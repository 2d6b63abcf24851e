/*
 * Keeps the tree of nodes, runs their actions and draws them. Adding and removing set the parent
 * link and pass entering or leaving the stage down the subtree. Moments from the engine's one
 * counter order siblings, mark nodes on the stage and number actions. The children are sorted for
 * drawing only when children() is asked for them; drawTree() then combines each node's transform,
 * colour, opacity and clip with what it inherits.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace zumel {
namespace {

Color multiplied(Color a, Color b) {
  const auto channel = [](int x, int y) { return static_cast<uint8_t>(x * y / 255); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

}  // namespace

Node::Node(Engine& engine) : engine_(engine) { ++engine_.nodeCount_; }

Node::~Node() {
  // Children that others still hold must lose their link to this node before it goes.
  removeAllChildren();
  --engine_.nodeCount_;
}

std::shared_ptr<Node> Node::own(Node* node) { return std::shared_ptr<Node>(node); }

Node& Node::addChild(std::shared_ptr<Node> child) {
  // Moving a child keeps its actions.
  child->removeFromParent(Cleanup::No);
  child->parent_ = this;
  child->addedAt_ = ++engine_.moment_;
  if (onStage()) child->enterStage();
  childrenSorted_ = false;
  return *children_.emplace_back(std::move(child));
}

void Node::removeFromParent(Cleanup cleanup) {
  if (!parent_) return;
  // The parent's list may hold the last reference, so erasing it could destroy this node halfway
  // through.
  const auto alive = shared_from_this();
  std::erase(parent_->children_, alive);
  parent_ = nullptr;
  leaveStage(cleanup);
}

void Node::removeAllChildren() {
  for (const Children children = std::exchange(children_, {}); const auto& child : children) {
    child->parent_ = nullptr;
    child->leaveStage(Cleanup::Yes);
  }
}

const Node::Children& Node::children() const {
  if (!std::exchange(childrenSorted_, true)) {
    std::ranges::sort(children_, {},
                      [](const auto& child) { return std::pair(child->zOrder_, child->addedAt_); });
  }
  return children_;
}

void Node::setZOrder(int order) {
  if (std::exchange(zOrder_, order) != order && parent_) parent_->childrenSorted_ = false;
}

// Touches are offered in the reverse of this order, which is that of adding, not of drawing.
void Node::enterStage() {
  enteredAt_ = ++engine_.moment_;
  std::ranges::sort(children_, {}, &Node::addedAt_);
  childrenSorted_ = false;
  for (const auto& child : children_) child->enterStage();
}

void Node::leaveStage(Cleanup cleanup) {
  enteredAt_ = 0;
  if (cleanup == Cleanup::Yes) stopAllActions();
  for (const auto& child : children_) child->leaveStage(cleanup);
}

bool Node::shown() const { return onStage() && visible_ && (!parent_ || parent_->shown()); }

Transform Node::toParent() const {
  const double angle = rotation_ * std::numbers::pi / 180;
  const double cos = angle == 0 ? 1 : std::cos(angle);
  const double sin = angle == 0 ? 0 : std::sin(angle);
  Transform transform{cos * scale_.x, -sin * scale_.x, sin * scale_.y, cos * scale_.y};
  // The transform has no offset yet, so it only turns and scales the anchor. Unturned at scale 2,
  // a 100 by 40 node at (200, 100) with its anchor in the middle starts at (100, 60).
  const Point origin = position_ - transform({anchor_.x * width(), anchor_.y * height()});
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

Node::ActionId Node::run(const Action& action) {
  const ActionId id{++engine_.moment_};
  actions_.push_back(std::make_shared<RunningAction>(RunningAction{id, action.start(*this)}));
  return id;
}

void Node::stopAction(ActionId id) {
  // The flag reaches advanceActions(), which may be walking through a copy of this list.
  std::erase_if(actions_, [id](const auto& action) { return action->stopped = action->id == id; });
}

void Node::stopAllActions() {
  for (const auto& action : std::exchange(actions_, {})) action->stopped = true;
}

void Node::collectActing(Children& nodes) {
  if (hasActions()) nodes.push_back(shared_from_this());
  for (const auto& child : children_) child->collectActing(nodes);
}

void Node::advanceActions(double seconds) {
  // A copy, since an action may start or stop others. Those started now wait for the next call.
  for (const auto running = actions_; const auto& action : running) {
    if (action->stopped || actionsPaused_ || !onStage()) continue;
    if (action->advance(seconds)) stopAction(action->id);
  }
}

void Node::drawTree(Canvas& canvas, const Paint& inherited) const {
  if (!visible_ || opacity_ <= 0) return;
  Paint paint{inherited.transform * toParent(), multiplied(inherited.color, color_),
              inherited.opacity * opacity_, inherited.gray || gray_, inherited.clip};
  // Still has the clip of the ancestors: a child past the clip escapes only this node's.
  Paint unclipped = paint;
  if (clipping_) {
    const Rect own = paint.transform.bounds({{}, size_});
    paint.clip = paint.clip.value_or(own).intersection(own);
  }
  const auto drawChild = [&](const Node& child) {
    child.drawTree(canvas, child.pastClip_ ? unclipped : paint);
  };

  auto child = children().begin();
  // Stops at the first child with z-order 0 or more; the node itself comes next, then the rest.
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) drawChild(**child);
  draw(canvas, paint);
  for (; child != children_.end(); ++child) drawChild(**child);
}

}  // namespace zumel
