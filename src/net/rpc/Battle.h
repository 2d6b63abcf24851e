// The requests and messages of a fight under way.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Value> exitBattle{"exitBattle"};
inline const Request<Id> clientExit{"clientExit"};
inline const Request<Id> ready{"ready"};
inline const Request<> ping{"ping"};
// A command of the player's character in a battle that the server steps.
inline const Request<Id, Value> addCommand{"addCommand"};

// Entries into a battle that the server takes and that open nothing: a dungeon's battle comes of
// dungeonEnter.
inline const Request<Value> genData{"genData"};
inline const Request<Value> dungeonEnterBattle{"dungeonEnterBattle"};
inline const Request<Value> challengeEnterBattle{"challengeEnterBattle"};
inline const Request<Value> startPVE{"startPVE"};
inline const Request<Value> startPVP{"startPVP"};

// The game master's: they draw other players into battles, or change what all battles share.
inline const Request<Value, Value> standardEnterBattle{"standardEnterBattle"};
inline const Request<Value, Value> pvpEnterBattle{"pvpEnterBattle"};
inline const Request<Value, Value> testEnterBattle{"testEnterBattle"};
inline const Request<Value, Value> testExitBattle{"testExitBattle"};
inline const Request<Value, Value> addResData{"addResData"};
inline const Request<Value, Value> testSetRes{"testSetRes"};
inline const Request<Value, Value> testSendLog{"testSendLog"};

// From the server.
inline const Message<Value> onPrepareEnterBattle{"onPrepareEnterBattle"};
inline const Message<Id, Value, Value> onServerExitBattle{"onServerExitBattle"};
inline const Message<Value> onEnterBattle{"onEnterBattle"};
inline const Message<Value> begin{"begin"};
inline const Message<Value> step{"step"};
inline const Message<> onPing{"onPing"};

}  // namespace zumel::RPC
