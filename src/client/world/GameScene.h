// The town: it builds the player's map, follows the player with the camera, and turns a touch on
// the map into a click on a non-player character or a walk.
#pragma once

#include "client/core/Module.h"
#include "client/world/CharManager.h"
#include "client/world/NPCManager.h"

namespace zumel {

class NpcLogic;

class GameScene : public Module {
 public:
  GameScene(Core& core, CharManager& chars, NPCManager& npcs, NpcLogic& npcLogic);

  // The tiles of the player's map, which are to be loaded before it is built.
  std::vector<std::string> getResList() const;
  void enter();
  bool isEntered() const { return updating_.active(); }
  // Swaps scenery, non-player characters and music for those of the map that the record names.
  void onChangeScene();

  Player& avatar() const { return chars_.own(); }
  // Walks the own player, and tells the server if a walk starts.
  void move(Point target, Player::EndCallback onEnd = {});

  Signal<> entered;
  Signal<> changingMap;  // The record names the new map, which is about to be built.
  Signal<> walkOrdered;  // By a touch on the ground, whether or not a walk came of it.

 private:
  const Row* mapRow() const;
  void build();
  void update();
  Point cameraOffset() const;
  void touchBegan(Point onStage);

  CharManager& chars_;
  NPCManager& npcs_;
  NpcLogic& npcLogic_;
  // Holds the map's view, and moves with the camera.
  NodeRef<> mapItemLayer_;
  NodeRef<> map_;
  Subscription updating_;
};

}  // namespace zumel
