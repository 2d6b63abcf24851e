// The three kinds of pet draw: what each costs, and when it is free. Client and server count alike.
#pragma once

#include <array>
#include <ctime>
#include <string_view>

#include "rules/PlayerRecord.h"

namespace zumel {

struct PetDraw {
  std::string_view kind;  // The field of "b_petExchange", and the request's argument.
  double diamonds;
  int freePerDay;  // 0 for the kind whose free draw comes by time.
};

namespace PetDraws {

inline constexpr std::array<PetDraw, 3> kinds{{
    {"normal", 10, 10},
    {"advanced", 100, 1},
    {"super", 300, 0},
}};
// The top kind is free once this long after its last free draw.
inline constexpr double superFreeSeconds = 259200;

// Null for a kind that is none of the three.
const PetDraw* find(std::string_view kind);

// How long until the next free super draw, 0 when it is free now.
double superWait(const PlayerRecord& player, double now);
bool isFree(const PlayerRecord& player, const PetDraw& draw, double now);

}  // namespace PetDraws
}  // namespace zumel
