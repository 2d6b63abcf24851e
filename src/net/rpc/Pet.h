// The requests and messages of pets.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> petStrengthen{"petStrengthen"};
inline const Request<Id> petEmploy{"petEmploy"};
// Sends an int beside the Id, while petExitBattle needs the Id alone.
inline const Request<Id, int> petSetBattle{"petSetBattle"};
inline const Request<Id> petExitBattle{"petExitBattle"};
// Takes a string where the other pet requests take an Id first, although onPetExchange carries an
// Id.
inline const Request<std::string> petExchange{"petExchange"};
inline const Request<Id> getPetCo{"getPetCo"};

// From the server.
inline const Message<Id> onPetEmploy{"onPetEmploy"};
inline const Message<Id> onPetStrengthen{"onPetStrengthen"};
inline const Message<Id> onPetExchange{"onPetExchange"};
inline const Message<Id> onPetOwn{"onPetOwn"};

}  // namespace zumel::RPC
