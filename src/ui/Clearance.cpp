/*
 * Finds out what occupies the stage and shifts a node up or down to where it covers none of it.
 * The collecting functions walk the node tree and return boxes of headers, tappable things and
 * notices. A caller joins those it cares about into a list and gives it to clearHeight or
 * keepClear. Boxes are in stage coordinates, and an empty one means nothing to see and overlaps
 * nothing.
 */
#include "ui/Clearance.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "ui/Frames.h"
#include "ui/PanelManager.h"
#include "ui/PopupTip.h"
#include "ui/ScaleMenu.h"
#include "ui/TabStrip.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

Rect unite(const Rect& a, const Rect& b) {
  // An empty box is no point to include: its corner at the origin would stretch the result down to
  // there.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const double left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

void collectHeaders(const Node& node, std::vector<Rect>& headers) {
  if (!node.visible()) return;
  if (dynamic_cast<const Title*>(&node) || dynamic_cast<const KeepClear*>(&node) ||
      dynamic_cast<const HeadingRow*>(&node)) {
    // A header counts as one box, so its children are not searched.
    return headers.push_back(stageBounds(node));
  }
  const Button* close = nullptr;
  if (const auto* frame = dynamic_cast<const TitlePanel*>(&node)) close = frame->closeBtn();
  if (const auto* frame = dynamic_cast<const FullPanel*>(&node)) close = frame->closeBtn();
  if (close && close->visible()) headers.push_back(stageBounds(*close));
  for (const auto& child : node.children()) collectHeaders(*child, headers);
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y &&
         outer.x + outer.width >= inner.x + inner.width &&
         outer.y + outer.height >= inner.y + inner.height;
}

// A frame takes the touches that miss what stands on it.
bool isFrame(const Node& item) {
  const auto* frame = dynamic_cast<const ScaleMenu*>(item.parent());
  return frame && item.size() == frame->frameSize();
}

bool isTabOrClose(const Node& item) {
  // The item that takes the touch is a child of its Button, so closes() is asked of the parent,
  // whereas a ToggleButton is recognised by itself.
  const auto* button = dynamic_cast<const Button*>(item.parent());
  return dynamic_cast<const ToggleButton*>(&item) || (button && button->closes());
}

void collectTappables(const Node& node, const Node* except, const Rect& exceptBox,
                      Tappables& boxes) {
  if (!node.visible() || &node == except) return;
  // The tab of the page that shows says only where one is.
  if (const auto* tab = dynamic_cast<const ToggleButton*>(&node); tab && tab->selected()) return;
  if (dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const KeepClear*>(&node)) {
    const Rect box = stageBounds(node);
    // An item whose box holds all of the excepted node's box is the ground that node stands on and
    // cannot be avoided, so it is left out.
    if (!box.empty() && !isFrame(node) && !(except && holds(box, exceptBox))) {
      (isTabOrClose(node) ? boxes.tabs : boxes.others).push_back(box);
    }
    // A menu item is one target together with its children. A KeepClear is searched further, so
    // buttons inside it add boxes of their own.
    if (dynamic_cast<const MenuItem*>(&node)) return;
  }
  for (const auto& child : node.children()) {
    // Only children are tested, so a StackedPanel given as the root is still searched, while those
    // below it are skipped.
    if (!dynamic_cast<const StackedPanel*>(child.get())) {
      collectTappables(*child, except, exceptBox, boxes);
    }
  }
}

bool isNotice(const Node& node) {
  return dynamic_cast<const Notice*>(&node) || dynamic_cast<const PopupTip*>(&node);
}

}  // namespace

Rect stageBounds(const Node& node) {
  if (!node.visible()) return {};
  // A node with a size answers for itself, even if children stick out of it. One without is as
  // large as its visible children together.
  if (node.size().width > 0 && node.size().height > 0) {
    return node.toStage().bounds(Rect({}, node.size()));
  }
  Rect bounds;
  for (const auto& child : node.children()) bounds = unite(bounds, stageBounds(*child));
  return bounds;
}

bool overlaps(const Rect& a, const Rect& b) {
  // The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and
  // one from 10 to 20 are clear of each other.
  return !a.empty() && !b.empty() && a.x < b.x + b.width && b.x < a.x + a.width &&
         a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<Rect> screenHeaders(const PanelManager& panels) {
  std::vector<Rect> headers;
  for (const auto& panel : panels.openList()) {
    if (panel && panel->shown()) collectHeaders(*panel.get(), headers);
  }
  return headers;
}

std::vector<Rect> Tappables::all() const {
  std::vector<Rect> boxes = tabs;
  boxes.insert(boxes.end(), others.begin(), others.end());
  return boxes;
}

Tappables tappables(const Node& root, const Node* except) {
  Tappables boxes;
  collectTappables(root, except, except ? stageBounds(*except) : Rect{}, boxes);
  return boxes;
}

std::vector<Placed> notices(const Node& popLayer, const Node* except) {
  std::vector<Placed> boxes;
  for (const auto& child : popLayer.children()) {
    if (child.get() != except && isNotice(*child) && child->shown()) {
      boxes.push_back({child.get(), stageBounds(*child)});
    }
  }
  return boxes;
}

namespace {

bool freeAt(double x, double y, Size size, const std::vector<Rect>& avoid) {
  // The point is the box's centre, while a Rect starts at its lower left corner.
  const Rect box(x - size.width / 2, y - size.height / 2, size.width, size.height);
  return std::ranges::none_of(avoid, [&](const Rect& other) { return overlaps(box, other); });
}

constexpr double step = 2;

}  // namespace

// Tries the wanted height, then 2 below, 2 above, 4 below and so on, so the nearest free height
// wins and the lower one at equal distance. The box must fit the window: 40 high in a window of
// 640, its centre stays within 20 and 620. If no height is free, the wanted one comes back
// although it overlaps.
double clearHeight(double x, double wanted, Size size, const std::vector<Rect>& avoid,
                   Size window) {
  const double lowest = size.height / 2, highest = window.height - size.height / 2;
  for (double shift = 0; shift <= window.height; shift += step) {
    for (const double y : {wanted - shift, wanted + shift}) {
      if (y >= lowest && y <= highest && freeAt(x, y, size, avoid)) return y;
    }
  }
  return wanted;
}

void keepClear(Node& node, Point rest, const std::vector<Rect>& avoid) {
  // Measuring starts from the resting place, so repeated calls do not add up and the node returns
  // there once the way is clear.
  node.setPosition(rest);
  const Rect box = stageBounds(node);
  if (std::ranges::none_of(avoid, [&](const Rect& other) { return overlaps(box, other); })) return;
  const double wanted = box.center().y;
  const double y = clearHeight(box.center().x, wanted, box.size(), avoid, node.engine().winSize());
  // The shift is a stage distance, but positions are in the parent's space: under a parent scaled
  // to 0.5, moving 30 on the stage takes 60 here. A scale of 0 is replaced by 1 to avoid dividing
  // by it.
  const double scale = node.parent() ? node.parent()->toStage().d : 1;
  node.setPosition(rest + Point{0, (y - wanted) / (scale == 0 ? 1 : scale)});
}

}  // namespace zumel
