// The requests of training the character and the pets.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request train{"train"};
inline constexpr Request saveTrain{"saveTrain"};
inline constexpr Request cancelTrain{"cancelTrain"};
inline constexpr Request petTrain{"petTrain"};
inline constexpr Request petSaveTrain{"petSaveTrain"};
inline constexpr Request petCancelTrain{"petCancelTrain"};

}  // namespace zumel::RPC
