// The requests and messages of skills and of the ultimate skill, with its pearls and its dragon.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> advanceSkill{"advanceSkill"};
inline const Request<Id> loadSkill{"loadSkill"};
inline const Request<Id> unloadSkill{"unloadSkill"};
inline const Request<> getPearl{"getPearl"};
inline const Request<int> lightPearl{"lightPearl"};
inline const Request<> callDragon{"callDragon"};
inline const Request<int> advanceUlti{"advanceUlti"};
inline const Reserved<int> equipUlti{"equipUlti"};

// From the server.
inline const Message<Id> onLoadSkill{"onLoadSkill"};
inline const Message<Id> onUnloadSkill{"onUnloadSkill"};
inline const Message<> onAdvanceSkill{"onAdvanceSkill"};
inline const Message<int> onGetPearl{"onGetPearl"};
inline const Message<> onLightPearl{"onLightPearl"};
inline const Message<> onCallDragon{"onCallDragon"};

}  // namespace zumel::RPC
