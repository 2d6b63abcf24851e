#include "server/standin/Roster.h"

#include "rules/property/PropertyLogic.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {

IdMap<RosterEntry> roster(World& world) {
  IdMap<RosterEntry> entries;
  for (PlayerStore::Account& account : world.host.store.characters()) {
    entries[account.id] = {std::move(account.record), false};
  }
  for (const Player* player : world.players()) {
    entries[player->id()] = {player->record().data(), true};
  }
  return entries;
}

Value charSummary(const Template& templates, const Id& id, const Value& record) {
  const PlayerRecord player(record);
  const int power =
      PowerLogic::getPower(templates, player, PropertyLogic::getPlayerProperty(templates, player));
  return Value::object({{"id", id},
                        {"job", record["job"]},
                        {"name", record["name"]},
                        {"power", power},
                        {"level", record["level"]}});
}

}  // namespace zumel::server
