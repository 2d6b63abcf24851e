/*
 * Builds actions out of closures. Starting one on a node notes where the node is and returns a
 * run, which holds its own progress and is called with the seconds of each step. A run answers
 * nothing while it goes on and the unused seconds once it has ended, and the combinators pass
 * these on so that chains lose no time. Runs hold the node by reference, so it must outlive them.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace zumel {
namespace {

using Leftover = std::optional<double>;
using Apply = std::function<void(double)>;

// `begin` notes where the node starts from.
Action timed(double seconds, Easing easing, std::function<Apply(Node&)> begin) {
  return {[=](Node& node) -> ActionRun {
    // `begin` is called when the run starts, not when the action is built, so an action late in a
    // sequence sets out from where the earlier ones left the node.
    return [=, apply = begin(node), elapsed = 0.0](double step) mutable -> Leftover {
      elapsed += step;
      // The tolerance ends a run that rounding leaves a hair short. A length of 0 also ends here
      // on its first step, before any division by it.
      if (elapsed + Scheduler::tolerance >= seconds) {
        apply(1);
        // With 1 second to run, 0.9 elapsed and a step of 0.3, 0.2 is left over.
        return std::max(0.0, elapsed - seconds);
      }
      apply(easing ? easing(elapsed / seconds) : elapsed / seconds);
      return std::nullopt;
    };
  }};
}

Apply moving(Node& node, Point to) {
  return [&node, from = node.position(), to](double t) {
    node.setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
  };
}

Apply scaling(Node& node, double toX, double toY) {
  return [=, &node, x = node.scaleX(), y = node.scaleY()](double t) {
    node.setScale(std::lerp(x, toX, t), std::lerp(y, toY, t));
  };
}

Apply rotating(Node& node, double to) {
  return
      [&node, from = node.rotation(), to](double t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

Easing easeOut(double rate) {
  // A rate above 1 starts fast and slows down: with 2, a quarter of the time covers half the way.
  return [rate](double t) { return std::pow(t, 1 / rate); };
}

Easing bounceOut() {
  return [](double t) {
    // Four arcs of one parabola, each a quarter as high as the one before.
    const auto arc = [u = t * 2.75](double apex, double height) {
      return 1 - height + (u - apex) * (u - apex);
    };
    // Neighbouring arcs meet at 1, so the least is the one under way. At t = 0.5, u is 1.375 and
    // the second arc gives 0.75 + 0.015625; at t = 1 the last gives exactly 1.
    return std::min({arc(0, 1), arc(1.5, 0.25), arc(2.25, 0.0625), arc(2.625, 0.015625)});
  };
}

Action tween(double seconds, Apply apply) {
  return timed(seconds, {}, [apply = std::move(apply)](Node&) { return apply; });
}

Action moveTo(double seconds, Point position, Easing easing) {
  return timed(seconds, std::move(easing), [=](Node& node) { return moving(node, position); });
}

Action moveBy(double seconds, Point offset, Easing easing) {
  return timed(seconds, std::move(easing),
               [=](Node& node) { return moving(node, node.position() + offset); });
}

Action scaleTo(double seconds, double scale, Easing easing) {
  return timed(seconds, std::move(easing), [=](Node& node) { return scaling(node, scale, scale); });
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
  return timed(seconds, {}, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action rotateTo(double seconds, double rotation) {
  return timed(seconds, {}, [=](Node& node) { return rotating(node, rotation); });
}

Action fadeTo(double seconds, double opacity) {
  return timed(seconds, {}, [=](Node& node) {
    return [=, &node, from = node.opacity()](double t) {
      node.setOpacity(std::lerp(from, opacity, t));
    };
  });
}

Action delay(double seconds) {
  return tween(seconds, [](double) {});
}

Action call(std::function<void()> function) {
  // A tween of no length applies once, on its first step, and passes that whole step on.
  return tween(0, [function = std::move(function)](double) { function(); });
}

Action removeSelf() {
  return timed(0, {}, [](Node& node) { return [&node](double) { node.removeFromParent(); }; });
}

Action sequence(std::vector<Action> actions) {
  return {[actions = std::move(actions)](Node& node) -> ActionRun {
    return [actions, &node, next = size_t{0}, current = ActionRun()](Leftover left) mutable {
      // One step can finish several actions. After delay(1), a first step of 1.25 leaves 0.25 for
      // the next action, which starts only then. An empty sequence hands back its whole step.
      while (left && (current || next < actions.size())) {
        if (!current) current = actions[next++].start(node);
        left = current(*left);
        if (left) current = nullptr;
      }
      return left;
    };
  }};
}

Action parallel(std::vector<Action> actions) {
  return {[actions = std::move(actions)](Node& node) -> ActionRun {
    std::vector<ActionRun> runs;
    for (const Action& action : actions) runs.push_back(action.start(node));
    return [runs](double step) mutable {
      // The run that ends last decides what is left. With runs of 1 and 3 seconds and steps of 2,
      // the first ends in step one and the second in step two with 1 left, which is the answer.
      double least = step;
      std::erase_if(runs, [&](ActionRun& run) {
        const Leftover left = run(step);
        least = std::min(least, left.value_or(step));
        return left.has_value();
      });
      return runs.empty() ? Leftover(least) : std::nullopt;
    };
  }};
}

Action forever(Action action) {
  return {[action = std::move(action)](Node& node) -> ActionRun {
    return [action, &node, current = action.start(node), owed = 0.0](double step) mutable {
      // Time left from the last round is added to this step, but at most doubles it; what exceeds
      // that is dropped. The action restarts at most once a step, so even one of no length cannot
      // loop here endlessly.
      const Leftover left = current(step + std::min(owed, step));
      if (left) current = action.start(node);
      owed = left.value_or(0);
      return Leftover();
    };
  }};
}

}  // namespace zumel
