// A non-player character's avatar, with its name and the marker of the quests that it has.
#pragma once

#include "client/world/QuestConfig.h"
#include "ui/SceneObject.h"

namespace zumel {

struct Host;
class Sprite;

class NPC : public NodeOf<NPC, SceneObject> {
 public:
  NPC(const Host& host, const Row& row, ResPack pack);

  const Id& id() const { return row_.id(); }

  void setMarker(std::optional<QuestConfig::State> state);
  // Keeps it on the character layer only while it is near the stretch of the map that is in view.
  void cull(double left, double right);

 private:
  const Host& host_;
  const Row& row_;
  Node& tag_;  // The name and the marker.
  Sprite& marker_;
};

}  // namespace zumel
