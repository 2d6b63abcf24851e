// The server that a client looks for when it is told of no other.
#pragma once

namespace zumel::NetConfig {

inline constexpr const char* host = "127.0.0.1";
inline constexpr const char* port = "9999";

}  // namespace zumel::NetConfig
