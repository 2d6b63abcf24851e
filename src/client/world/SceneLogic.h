// Asks the server for another map. The server answers with the change of scene, which loads the
// new map.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class SceneLogic : public Module {
 public:
  explicit SceneLogic(Core& core) : Module(core) {}

  void changeMap(const Id& mapId) const;
};

}  // namespace zumel
