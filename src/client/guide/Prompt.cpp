#include "client/guide/Prompt.h"

#include <algorithm>

#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "engine/Scheduler.h"
#include "ui/Pictures.h"

namespace zumel {

Prompt::Prompt(Core& core, bool Prompts::*flag, std::string_view back)
    : Notice(core.engine), Module(core), flag_(flag), order_(++core.prompts.made) {
  core.prompts.*flag = true;
  for (Prompt* older : waiting()) older->setVisible(false);
  back_ = &add<MenuItem>(uiPicture("guide", back));
  back_->onTap([this] { dismiss(); });

  setPosition(winSize().center());
  setScale(0);
  run(scaleTo(growSeconds, 1));
  for (const auto& panel : core.panels.openList()) {
    if (panel) openAtMaking_.push_back(panel);
  }
  placeCheck_ = core.engine.scheduler().every(0.1, [this] { keepHeadersClear(); });
}

std::vector<Prompt*> Prompt::waiting() const {
  std::vector<Prompt*> prompts;
  const auto collect = [&](const Node& holder) {
    for (const auto& child : holder.children()) {
      auto* prompt = dynamic_cast<Prompt*>(child.get());
      if (prompt && !prompt->tapped_) prompts.push_back(prompt);
    }
  };
  collect(core().layers.pop());
  for (const auto& panel : core().panels.openList()) {
    if (panel) collect(*panel.get());
  }
  return prompts;
}

void Prompt::showNewest() const {
  const auto prompts = waiting();
  const auto newest = std::ranges::max_element(prompts, {}, &Prompt::order_);
  for (Prompt* prompt : prompts) prompt->setVisible(prompt == *newest);
}

void Prompt::dismiss() {
  Core& core = this->core();
  const auto keepAlive = shared_from_this();
  core.prompts.*flag_ = false;
  tapped_ = true;
  showNewest();
  back_->removeFromParent();
  placeCheck_.cancel();
  if (parent() != &core.layers.pop()) core.layers.pop().addChild(keepAlive);
  setPosition(winSize().center());
  setScale(1);
  close();
  if (!core.prompts.any()) core.events.dispatch(EventConfig::PromptsGone);
}

// Only the newest shows, and one that waits beneath a screen takes no tap. Nor does one that waits
// in town while a fight has the stage, as one made by the level that a win brings.
bool Prompt::isFirstInLine() const {
  return !tapped_ && parent() == &core().layers.pop() && shown() && back_->enabled();
}

void Prompt::keepHeadersClear() {
  // One that was newer may have gone without a tap, as a stale offer of equipment does.
  showNewest();
  if (!visible()) return;
  Node& pop = core().layers.pop();
  StackedPanel* top = nullptr;
  for (const auto& panel : core().panels.openList()) {
    if (panel) top = panel.get();
  }
  const auto self = shared_from_this();
  if (parent() != &pop) {
    if (parent() && parent() == top) return;
    pop.addChild(self);
    setZOrder(0);
    setPosition(winSize().center());
    setOpacity(1);
    back_->setEnabled(true);
  }
  if (scaleX() < 1 || !top || !top->shown() || top->scaleX() != 1) return;
  // A screen that the player opened after it came is what he turned to, and the prompt would cover
  // what it shows; over one that was open already it stands where its offer is taken up.
  const bool openedSince = std::ranges::none_of(
      openAtMaking_, [&](const NodeRef<StackedPanel>& open) { return open.get() == top; });
  const Rect mine = stageBounds(*back_);
  const auto headers = screenHeaders(core().panels);
  if (!openedSince &&
      std::ranges::none_of(headers, [&](const Rect& header) { return overlaps(mine, header); })) {
    return;
  }
  // Its tap would otherwise reach through the screen above it, and it would show through a screen
  // that is partly see-through, such as a story's band.
  back_->setEnabled(false);
  setOpacity(0);
  top->addChild(self);
  setZOrder(-1);
  setPosition(top->toLocal(winSize().center()));
}

}  // namespace zumel
