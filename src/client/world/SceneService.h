// Brings the player into the town after a login, and to another map when the server says so. Both
// happen under the loading screen.
#pragma once

#include "client/core/Module.h"
#include "client/loading/ResManager.h"

namespace zumel {

class CharManager;
class GameScene;

class SceneService : public Module {
 public:
  SceneService(Core& core, ResManager& queue, GameScene& scene, CharManager& chars);

  // Loads the map's tiles, works through the set-up, and then shows the town and the main screen.
  void enterScene(const ResManager::List& setUp);

 private:
  void onChangeScene(const Value& destination);
  void travel(const Value& destination);
  ResManager::List tiles() const;

  ResManager& queue_;
  GameScene& scene_;
  CharManager& chars_;
  std::optional<Value> heldDestination_;
};

}  // namespace zumel
