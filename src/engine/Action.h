// Actions: what a node does over time. They are values that describe a change, so one action can
// be run any number of times, on any node:
//
//   toast.run(sequence({fadeTo(3, 0), removeSelf()}));
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace zumel {

class Node;

// One run of an action. It is given the time that has passed, and answers how much of that is left
// over once it has ended.
using ActionRun = std::function<std::optional<double>(double seconds)>;

struct Action {
  std::function<ActionRun(Node&)> start;
};

// Maps the share of the time that has passed to the share of the way.
using Easing = std::function<double(double)>;
Easing easeOut(double rate);
Easing bounceOut();

// Calls `apply` on every step with a share from 0 to exactly 1.
Action tween(double seconds, std::function<void(double)> apply);

Action moveTo(double seconds, Point position, Easing easing = {});
Action moveBy(double seconds, Point offset, Easing easing = {});
Action scaleTo(double seconds, double scale, Easing easing = {});
Action scaleTo(double seconds, double scaleX, double scaleY);
// In degrees, clockwise.
Action rotateTo(double seconds, double rotation);
Action fadeTo(double seconds, double opacity);

Action delay(double seconds);
Action call(std::function<void()> function);
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action forever(Action action);

}  // namespace zumel
