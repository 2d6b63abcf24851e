/*
 * Walks the "Ride" rows upward until one asks for more experience than the mount has.
 */
#include "rules/RideLogic.h"

#include "data/Template.h"

namespace zumel {

int RideLogic::getLevel(const Template& templates, double rideExp) {
  for (int level = 1; level <= maxLevel; ++level) {
    const Row* row = templates.get("Ride", level);
    if (!row) return level - 1;
    // If level 3 begins at 500, then 499 gives 2, while 500 goes on to the next row.
    if (rideExp < row->number("exp")) return row->integer("level") - 1;
  }
  return maxLevel;
}

}  // namespace zumel
