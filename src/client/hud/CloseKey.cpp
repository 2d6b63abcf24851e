#include "client/hud/CloseKey.h"

#include "client/core/Core.h"
#include "engine/Engine.h"
#include "ui/Button.h"

namespace zumel {
namespace {

// The first in drawing order, so a frame's own button comes before any deeper one.
Button* findCloseButton(const Node& node) {
  for (const auto& child : node.children()) {
    if (auto* button = dynamic_cast<Button*>(child.get()); button && button->closes()) {
      // In a fight the town's screens are off the stage, and so none of their buttons is shown.
      if (button->shown() && button->enabled()) return button;
    }
    if (Button* found = findCloseButton(*child)) return found;
  }
  return nullptr;
}

}  // namespace

CloseKey::CloseKey(Core& core) : core_(core) {
  key_ = core.engine.keyChanged.connect([this](Scancode key, bool down) {
    if (key == Scancode::Escape && down) closeTop();
  });
}

void CloseKey::closeTop() {
  const auto& open = core_.panels.openList();
  if (open.empty()) return;
  if (Button* button = findCloseButton(*open.back().get())) button->press();
}

}  // namespace zumel
