// Routes: steps that lead the player somewhere and act there, one after another. A step that misses
// its goal drops the rest, so the player takes over by simply tapping elsewhere.
#pragma once

#include <deque>
#include <functional>

#include "base/Id.h"
#include "engine/Geometry.h"

namespace zumel {

class GameScene;

// Starts, and in the end reports whether it has reached its goal.
using RouteStep = std::function<void(std::function<void(bool reached)> end)>;

class ActionManager {
 public:
  void addAction(RouteStep step) { list_.push_back(std::move(step)); }
  // Starts the first waiting step, unless one is running.
  void runAction();
  // Forgets a running step without stopping it.
  void clear();

  bool busy() const { return running_; }

 private:
  std::deque<RouteStep> list_;
  bool running_ = false;
};

RouteStep RouteAction(GameScene& scene, Point target);
RouteStep FunctionAction(std::function<void()> function);

// Sets out for a map, and in the end reports the one that the player is on.
using Travel = std::function<void(const Id& mapId, std::function<void(const Id& scene)> report)>;
RouteStep ChangeMapAction(Travel travel, Id mapId);

}  // namespace zumel
