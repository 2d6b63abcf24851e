// Where the notices over the town stand. A prompt keeps the middle of the window. The power counter
// and the toasts keep their own places unless a prompt, another notice, or what the player must see
// of an open screen (its title bars, close buttons and column headings, a speaker) is there; then
// they move up or down to the nearest place that is free. The names over the town's characters
// likewise keep clear of the main screen's buttons.
#pragma once

#include <optional>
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
// The same under one node, such as the login screen, which is no screen of the stack.
std::vector<Rect> keptClear(const Node& root);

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
// The same, looking only from `wanted` up; none when there is no room.
std::optional<double> clearHeightAbove(double x, double wanted, Size size,
                                       const std::vector<Rect>& avoid, Size window);

// Puts the node at `rest`, a place of its parent's space, or as little above or below it as it
// takes to meet none of `avoid`.
void keepClear(Node& node, Point rest, const std::vector<Rect>& avoid);
// The same for a name over a figure, which would cover the face below it: it first tries as little
// higher as it takes, up to `reachUp`, then as little aside at its own height, up to `reachAside`,
// and moves down only when neither is free. Both reaches are on the stage.
void keepClearOverhead(Node& node, Point rest, const std::vector<Rect>& avoid, double reachUp,
                       double reachAside);
// The same but that it never moves down: it answers false, and leaves the node at `rest`, when
// neither higher nor aside is free.
bool keepClearAbove(Node& node, Point rest, const std::vector<Rect>& avoid, double reachUp,
                    double reachAside);

}  // namespace zumel
