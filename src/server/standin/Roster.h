// Every character of the server, online or not, as boards and the ladder see them: an online
// player's record as it stands now, anyone else's as it was last stored.
#pragma once

#include "server/world/World.h"

namespace zumel::server {

struct RosterEntry {
  Value record;
  bool online = false;
};

IdMap<RosterEntry> roster(World& world);

// What boards and opponents show of a character.
Value charSummary(const Template& templates, const Id& id, const Value& record);

}  // namespace zumel::server
