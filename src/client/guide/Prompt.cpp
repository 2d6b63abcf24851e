#include "client/guide/Prompt.h"

#include "engine/MenuItem.h"
#include "ui/Pictures.h"

namespace zumel {

Prompt::Prompt(Core& core, bool Prompts::*flag, std::string_view back)
    : Node(core.engine), Module(core) {
  core.prompts.*flag = true;
  auto& item = add<MenuItem>(uiPicture("guide", back));
  item.onTap([this, &core, &item, flag] {
    const auto keepAlive = shared_from_this();
    core.prompts.*flag = false;
    item.removeFromParent();
    close();
  });

  setPosition(winSize().center());
  setScale(0);
  run(scaleTo(growSeconds, 1));
}

}  // namespace zumel
