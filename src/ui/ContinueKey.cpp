#include "ui/ContinueKey.h"

#include "engine/Engine.h"
#include "engine/Scancode.h"
#include "engine/Scheduler.h"

namespace zumel {
namespace {

// Longer than the gap between two presses of a hand that hammers a key, shorter than a look.
constexpr double restSeconds = 0.5;

bool continues(Scancode key) {
  using enum Scancode;
  return key == Space || key == Enter || key == KeypadEnter || key == J;
}

}  // namespace

Subscription onContinueKey(Engine& engine, std::function<void()> next,
                           std::function<bool()> ready) {
  return engine.keyChanged.connect(
      [&engine, next = std::move(next), ready = std::move(ready)](Scancode key, bool down) {
        if (!down || !continues(key)) return;
        if ((!ready || ready()) && engine.claimKeyPress()) next();
      });
}

Subscription onContinueKeyAfterFight(Engine& engine, std::function<void()> next) {
  const auto restSteps = static_cast<uint64_t>(restSeconds / Scheduler::step);
  const auto startedBefore = engine.lastKeyPressStep();
  // Whether the presses are still those of the fight, and when the last of them came.
  bool hammering = startedBefore && engine.steps() - *startedBefore < restSteps;
  uint64_t lastPress = startedBefore.value_or(0);
  return engine.keyChanged.connect(
      [&engine, next = std::move(next), hammering, lastPress](Scancode key, bool down) mutable {
        if (!down) return;
        const uint64_t now = engine.steps();
        hammering = hammering && now - std::exchange(lastPress, now) < restSteps;
        if (!hammering && continues(key) && engine.claimKeyPress()) next();
      });
}

}  // namespace zumel
