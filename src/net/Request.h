// A request's name and the channel that it travels on. Each feature names its own requests in
// net/rpc/, within the namespace RPC.
#pragma once

#include <string_view>

#include "net/Frame.h"

namespace zumel {

struct Request {
  std::string_view name;
  Channel channel = Channel::Scene;
};

}  // namespace zumel
