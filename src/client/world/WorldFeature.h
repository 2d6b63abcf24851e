// The town, with the players and non-player characters in it and the routes that lead through it.
#pragma once

#include "client/world/ActionManager.h"
#include "client/world/CharService.h"
#include "client/world/GameScene.h"
#include "client/world/NpcLogic.h"
#include "client/world/SceneService.h"

namespace zumel {

class WorldFeature {
 public:
  WorldFeature(Core& core, ResManager& queue)
      : chars(core),
        npcs(core),
        npcLogic(core, npcs),
        scene(core, chars, npcs, npcLogic),
        charService(core, chars),
        sceneService(core, queue, scene, chars) {}

  CharManager chars;
  NPCManager npcs;
  NpcLogic npcLogic;
  GameScene scene;
  ActionManager actions;
  CharService charService;
  SceneService sceneService;
};

}  // namespace zumel
