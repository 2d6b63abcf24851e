// The requests of pets.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request petStrengthen{"petStrengthen"};
inline constexpr Request petEmploy{"petEmploy"};
inline constexpr Request petSetBattle{"petSetBattle"};
inline constexpr Request petExitBattle{"petExitBattle"};
inline constexpr Request petExchange{"petExchange"};
inline constexpr Request getPetCo{"getPetCo"};

}  // namespace zumel::RPC
