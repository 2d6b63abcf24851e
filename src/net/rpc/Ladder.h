// The requests and messages of the arena ladder.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> getLadderData{"getLadderData"};
inline const Request<Id> ladderChallenge{"ladderChallenge"};
inline const Request<> ladderBuy{"ladderBuy"};
inline const Request<> getLadderJL{"getLadderJL"};

// From the server.
inline const Message<Value::List> onLadderData{"onLadderData"};
inline const Message<Value> onLadderRank{"onLadderRank"};

}  // namespace zumel::RPC
