/*
 * Runs queued steps one at a time, each starting the next through its end callback, and builds the
 * steps for walking, calling a function and changing maps.
 */
#include "client/world/ActionManager.h"

#include "base/Log.h"
#include "client/world/GameScene.h"

namespace zumel {

void ActionManager::runAction() {
  if (running_ || list_.empty()) return;
  // The step leaves the list before it runs, since it may end at once and start the next from
  // inside this call.
  const RouteStep step = std::move(list_.front());
  list_.pop_front();
  running_ = true;
  step([this](bool reached) {
    if (!reached) clear();
    running_ = false;
    runAction();
  });
}

void ActionManager::clear() {
  running_ = false;
  list_.clear();
}

RouteStep RouteAction(GameScene& scene, Point target) {
  return [&scene, target](auto end) {
    logPrint("RouteAction:run", target.x, target.y);
    // A walk that ends short of the exact target reports false, which drops the remaining steps.
    scene.move(target, [&scene, target, end] { end(scene.avatar().position() == target); });
  };
}

RouteStep FunctionAction(std::function<void()> function) {
  return [function = std::move(function)](auto end) {
    function();
    end(true);
  };
}

RouteStep ChangeMapAction(Travel travel, Id mapId) {
  return [travel = std::move(travel), mapId = std::move(mapId)](auto end) {
    travel(mapId, [mapId, end](const Id& scene) {
      logPrint("ChangeMapAction:onEndCallback(scene)", scene, mapId);
      end(scene == mapId);
    });
  };
}

}  // namespace zumel
