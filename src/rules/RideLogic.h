// The one rule from the mount's experience to its level.
#pragma once

namespace zumel {

class Template;

namespace RideLogic {

inline constexpr int maxLevel = 60;
// A row of "Ride" names this many properties, p1 ..., with their amounts, v1 ....
inline constexpr int bonusPairs = 7;

int getLevel(const Template& templates, double rideExp);

}  // namespace RideLogic
}  // namespace zumel
