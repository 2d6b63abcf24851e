// At a desktop, Space, Enter or J goes on wherever a tap goes on: past a card, a line of a story or
// the result of a fight. J and Space are the attack and the dash in a fight, so a player who keeps
// to the keys never has to reach for the mouse.
#pragma once

#include <functional>

#include "base/Subscription.h"

namespace zumel {

class Engine;

// Calls `next` when one of those keys goes down, while `ready` holds if given. A press goes on in
// one place only: the first listener that is ready takes it. A screen off the stage, as the town's
// are during a fight, is not ready: no key is meant for it.
Subscription onContinueKey(Engine& engine, std::function<void()> next,
                           std::function<bool()> ready = {});

// The same for what comes up while the player may still be hammering the fight's keys, as a
// fight's result: presses that follow one another without a pause from before this call on were
// meant for the fight, and go on only once the keys have rested for a moment.
Subscription onContinueKeyAfterFight(Engine& engine, std::function<void()> next);

}  // namespace zumel
