#include "client/world/SceneService.h"

#include "base/Log.h"
#include "client/core/Layers.h"
#include "client/world/GameScene.h"
#include "engine/Engine.h"
#include "net/rpc/Scene.h"

namespace zumel {

SceneService::SceneService(Core& core, ResManager& queue, GameScene& scene, CharManager& chars)
    : Module(core), queue_(queue), scene_(scene), chars_(chars) {
  handle(RPC::onChangeScene, [this](const Value::Map& destination) { onChangeScene(destination); });
}

void SceneService::enterScene(const ResManager::List& setUp) {
  logPrint("GameStart.load");
  ResManager::List list = tiles();
  list.insert(list.end(), setUp.begin(), setUp.end());
  queue_.load(std::move(list), [this] {
    logPrint("GameStart.start");
    scene_.enter();
    core().mainView->setZOrder(-1);  // Under the loading screen, should that have to stay.
    core().layers.ui().addChild(core().mainView);
    if (heldDestination_) travel(*heldDestination_);
    // What the login and the loading showed is not shown again.
    core().engine.letGoOfUnseen();
  });
}

void SceneService::onChangeScene(const Value& destination) {
  if (destination["scene"].text().empty() || !destination["x"].toNumber() ||
      !destination["y"].toNumber()) {
    return logPrint("dropped a message with wrong arguments: onChangeScene");
  }
  logPrint("SceneService.onChangeScene");
  // Whoever is announced from here on stands on the new map, so this cannot wait.
  chars_.clear();
  if (scene_.isEntered()) {
    travel(destination);
  } else {
    heldDestination_ = destination;  // Another load now would cut the set-up short.
  }
}

void SceneService::travel(const Value& destination) {
  for (const char* field : {"scene", "x", "y"}) core().player.set(field, destination[field]);
  scene_.avatar().place({player().number("x"), player().number("y")});
  queue_.load(tiles(), [this] { scene_.onChangeScene(); });
}

ResManager::List SceneService::tiles() const {
  const std::vector<std::string> paths = scene_.getResList();
  return {paths.begin(), paths.end()};
}

}  // namespace zumel
