// The requests and messages of the world boss.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> bossAttack{"bossAttack"};
inline const Request<> bossStatus{"bossStatus", Channel::World};
inline const Request<> bossReward{"bossReward", Channel::World};

// From the server.
// The board, the own entry, whether the boss is dead, and its hit points now and at most.
inline const Message<Value::List, Value, int, double, double> onBossRank{"onBossRank"};

}  // namespace zumel::RPC
