// The requests of putting on, forging and making equipment, for the character and for pets.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request equipOn{"equipOn"};
inline constexpr Request equipOff{"equipOff"};
inline constexpr Request petEquipOn{"petEquipOn"};
inline constexpr Request petEquipOff{"petEquipOff"};
inline constexpr Request equipForge{"equipForge"};
inline constexpr Request petEquipForge{"petEquipForge"};
inline constexpr Request equipCreate{"equipCreate"};
inline constexpr Request petEquipCreate{"petEquipCreate"};

}  // namespace zumel::RPC
