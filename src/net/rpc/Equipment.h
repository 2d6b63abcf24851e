// The requests of putting on, forging and making equipment, for the character and for pets.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> equipOn{"equipOn"};
inline const Request<int> equipOff{"equipOff"};
inline const Request<Id, int> petEquipOn{"petEquipOn"};
inline const Request<Id, int> petEquipOff{"petEquipOff"};
inline const Request<int> equipForge{"equipForge"};
inline const Request<int, int> petEquipForge{"petEquipForge"};
inline const Request<int> equipCreate{"equipCreate"};
inline const Request<int, int> petEquipCreate{"petEquipCreate"};

}  // namespace zumel::RPC
