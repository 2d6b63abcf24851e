#include "client/guide/Prompt.h"

#include "client/core/Layers.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "ui/Pictures.h"

namespace zumel {

Prompt::Prompt(Core& core, bool Prompts::*flag, std::string_view back)
    : Notice(core.engine), Module(core), flag_(flag) {
  core.prompts.*flag = true;
  back_ = &add<MenuItem>(uiPicture("guide", back));
  back_->onTap([this] { dismiss(); });

  setPosition(winSize().center());
  setScale(0);
  run(scaleTo(growSeconds, 1));
}

void Prompt::dismiss() {
  const auto keepAlive = shared_from_this();
  core().prompts.*flag_ = false;
  tapped_ = true;
  back_->removeFromParent();
  close();
}

// Nor does one that waits in town while a fight has the stage, as one made by the level that a win
// brings.
bool Prompt::isFirstInLine() const {
  if (tapped_ || parent() != &core().layers.pop() || !shown()) return false;
  const auto& siblings = parent()->children();
  for (auto it = siblings.rbegin(); it != siblings.rend() && it->get() != this; ++it) {
    const auto* newer = dynamic_cast<const Prompt*>(it->get());
    if (newer && !newer->tapped_) return false;
  }
  return true;
}

}  // namespace zumel
