// The game's constants that client and server agree on.
#pragma once

namespace zumel::GameConfig {

// The most characters that a client draws in a town, its own among them: the server tells it of
// no more others than that.
inline constexpr int maxView = 50;

}  // namespace zumel::GameConfig
