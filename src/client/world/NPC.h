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

  // Shows the marker of the state over its head, or none.
  void refresh(std::optional<QuestConfig::State> state);
  const Sprite* currentSprite() const { return currentSprite_; }
  // Keeps it on the character layer only while it is near the stretch of the map that is in view.
  void cull(double left, double right);

 private:
  const std::shared_ptr<Sprite>& marker(QuestConfig::State state) const;

  const Host& host_;
  const Row& row_;
  // Made once, at the marker's height, and shown one at a time.
  std::shared_ptr<Sprite> submitableSprite_, acceptedSprite_, acceptableSprite_,
      unacceptableSprite_;
  Sprite* currentSprite_ = nullptr;
};

}  // namespace zumel
