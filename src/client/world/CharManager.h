// The players on the map, the own one among them, and the limit on how many are shown.
#pragma once

#include "client/core/Module.h"
#include "client/world/Player.h"
#include "net/GameConfig.h"
#include "net/rpc/Scene.h"

namespace zumel {

class CharManager : public Module {
 public:
  static constexpr int maxView = GameConfig::maxView;

  explicit CharManager(Core& core);

  Player& own() const { return *own_; }
  // Null for an id that is not in view.
  Player* get(const Id& id) const;
  size_t size() const { return list_.size(); }

  // These leave the own player alone. A new avatar replaces one of its id, and stays hidden until
  // the next update.
  void add(const Value& record);
  void remove(const Id& id);
  void clear();

  void update();

 private:
  Player& insert(const Value& record);

  IdMap<std::shared_ptr<Player>> list_;
  Player* own_;
};

}  // namespace zumel
