// Where the notices over the town stand. A prompt keeps the middle of the window. The power counter
// keeps its own place unless a prompt, another notice, or what the player must see of an open
// screen (its title bars, close buttons and column headings, a speaker) is there; then it moves up
// or down to the nearest place that is free. Toasts keep their one place.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace zumel {

class PanelManager;

// Holds what the notices keep clear of: a story's speaker, say.
class KeepClear : public NodeOf<KeepClear> {
 public:
  using NodeOf::NodeOf;
};

// A notice over the town, which asks the others to keep clear of it.
class Notice : public NodeOf<Notice> {
 public:
  using NodeOf::NodeOf;
};

// On the stage: the box of the node's own size, or of what its subtree draws when it has none.
Rect stageBounds(const Node& node);
bool overlaps(const Rect& a, const Rect& b);

// Title bars, close buttons, column headings and what stands in a KeepClear, of every open screen.
std::vector<Rect> screenHeaders(const PanelManager& panels);

// What may be tapped under `root` (buttons, menu items, tabs, cells) and what stands in a
// KeepClear, but for the screens that stand in it, the subtree of `except`, a backdrop that holds
// all of `except`, and the tab that is chosen. Tabs and close buttons come apart, as what must show
// above all.
struct Tappables {
  std::vector<Rect> tabs, others;

  std::vector<Rect> all() const;
};
Tappables tappables(const Node& root, const Node* except = nullptr);

struct Placed {
  Node* node;
  Rect box;
};
// The shown notices and toasts on the pop layer, but for `except`, from the oldest.
std::vector<Placed> notices(const Node& popLayer, const Node* except = nullptr);

// The height nearest to `wanted` at which a box of `size`, centred on x, meets none of `avoid` and
// stays within the window; `wanted` itself when there is none.
double clearHeight(double x, double wanted, Size size, const std::vector<Rect>& avoid, Size window);
// Puts the node at `rest`, a place of its parent's space, or as little above or below it as it
// takes to meet none of `avoid`.
void keepClear(Node& node, Point rest, const std::vector<Rect>& avoid);

}  // namespace zumel
