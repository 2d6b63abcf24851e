#include "ui/ContinueKey.h"

#include "engine/Engine.h"
#include "engine/Scancode.h"

namespace zumel {

Subscription onContinueKey(Engine& engine, std::function<void()> next,
                           std::function<bool()> ready) {
  return engine.keyChanged.connect(
      [&engine, next = std::move(next), ready = std::move(ready)](Scancode key, bool down) {
        using enum Scancode;
        if (!down || (key != Space && key != Enter && key != KeypadEnter && key != J)) return;
        if ((!ready || ready()) && engine.claimKeyPress()) next();
      });
}

}  // namespace zumel
