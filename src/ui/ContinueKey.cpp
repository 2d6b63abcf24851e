#include "ui/ContinueKey.h"

#include "engine/Engine.h"
#include "engine/Scancode.h"

namespace zumel {

Subscription onContinueKey(Engine& engine, std::function<void()> next) {
  return engine.keyChanged.connect([next = std::move(next)](Scancode key, bool down) {
    using enum Scancode;
    if (down && (key == Space || key == Enter || key == KeypadEnter || key == J)) next();
  });
}

}  // namespace zumel
