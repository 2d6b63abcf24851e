/*
 * Bounds raw property values and formats times.
 */
#include "battle/property/BattleDataUtil.h"

#include <fmt/format.h>

#include "base/Log.h"

namespace zumel::battle::BattleDataUtil {

void checkProperty(BattleProperty& set, int id) {
  const PropertyRow* row = set.table().find(id);
  if (!row) return logMissing("property", std::to_string(id));
  const double value = set.innerProp(id);
  if (row->hasMax) {
    // A cap taken from another property includes that property's bonuses, while the value held
    // against it is the raw one.
    const double cap = row->maxProp ? set.getProp(row->maxProp) : row->max;
    if (value > cap) set.setProp(id, cap);
  }
  // Applied after the cap, so the minimum wins if the two cross.
  if (row->min && value < *row->min) set.setProp(id, *row->min);
  if (id == prop::hp && value <= 0) set.setProp(id, 1);
}

std::string getTimeString(int seconds) {
  if (seconds <= 0) return "00:00";
  // 3725 seconds give "62:05".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace zumel::battle::BattleDataUtil
