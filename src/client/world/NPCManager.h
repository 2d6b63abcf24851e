// The non-player characters of the current map, in the order of their ids.
#pragma once

#include "client/world/NPC.h"

namespace zumel {

class NPCManager {
 public:
  explicit NPCManager(const Host& host) : host_(host) {}

  // In place of those that there are. One whose figure cannot be read is left out.
  void populate(const Id& mapId);
  // With the stretch of the map that is in view.
  void update(double left, double right);

  const std::vector<std::shared_ptr<NPC>>& list() const { return list_; }
  // Null for one that stands on another map.
  NPC* get(const Id& id) const;
  // The first whose touch rectangle holds the point of the map.
  NPC* findTouched(Point point) const;

 private:
  const Host& host_;
  std::vector<std::shared_ptr<NPC>> list_;
};

}  // namespace zumel
