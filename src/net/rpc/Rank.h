// The requests and messages of the rankings.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<std::string> getRankData{"getRankData"};
inline const Request<std::string> getRank{"getRank"};

// From the server.
inline const Message<std::string, Value::List> onRankData{"onRankData"};
inline const Message<std::string, Value> onRank{"onRank"};

}  // namespace zumel::RPC
