// The requests of training the character and the pets.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<std::string> train{"train"};
inline const Request<> saveTrain{"saveTrain"};
inline const Request<> cancelTrain{"cancelTrain"};
inline const Request<Id, std::string> petTrain{"petTrain"};
inline const Request<Id> petSaveTrain{"petSaveTrain"};
inline const Request<Id> petCancelTrain{"petCancelTrain"};

}  // namespace zumel::RPC
