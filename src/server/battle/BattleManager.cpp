/*
 * Creates battles under rising keys, holds them until they are deleted, and works out which index
 * a player's character has in one.
 */
#include "server/battle/BattleManager.h"

#include "rules/PlayerRecord.h"
#include "server/world/World.h"

namespace zumel::server {

// Indices start at 1 and run on across the teams; in each, the enemies come first, then every
// character followed by his pets. With two enemies, a with one pet, and b, a has 1 + 2 = 3 and b
// has 3 + 1 + 1 = 5.
std::optional<Id> BattleField::getPlayer(const Id& playerId) const {
  size_t index = 1;
  for (const auto& [side, team] : data["team"].map()) {
    index += team["enemies"].size();
    for (const Value& character : team["charList"].list()) {
      if (character["aid"].text() == playerId) return std::to_string(index);
      index += 1 + character["pets"].size();
    }
  }
  return std::nullopt;
}

BattleField* BattleManager::createBattleField(const battle::RawBattleFieldData& request,
                                              const IdMap<PlayerRecord>& absent) {
  // A failed build uses up its number too, so no key comes twice from one manager.
  const Id key = std::to_string(++lastKey_);
  auto data = battle::BattleEmu(world_.host.content, world_.random)
                  .getBattleFieldData(key, request, [&](const Id& id) -> const PlayerRecord* {
                    // The live record goes before the one in `absent`.
                    if (const Player* player = world_.getPlayerById(id)) return &player->record();
                    const auto found = absent.find(id);
                    return found == absent.end() ? nullptr : &found->second;
                  });
  if (!data) return nullptr;
  // Each client has the computer play every character but its own.
  data->set("controlType", "1");
  return &(fields_[key] = {key, request.charList, std::move(*data)});
}

BattleField* BattleManager::getBattleField(const Key& key) {
  const auto found = fields_.find(key.id());
  return found == fields_.end() ? nullptr : &found->second;
}

}  // namespace zumel::server
