/*
 * Applies a job's base amounts to a property set; a null job leaves the set as it was.
 */
#include "rules/property/PlayerLogic.h"

#include "base/Log.h"
#include "data/Template.h"
#include "rules/property/Bonuses.h"

namespace zumel::PlayerLogic {

void initProperty(Property& set, const Template& templates, const Value& job) {
  if (job.isNull()) return;
  const Bonuses bonuses = bonus::columnsOf(templates, templates.get("PropertyConfig", job));
  set.add(bonuses);
  // Logged in a second pass, because a property's counted value can depend on others from the same
  // row.
  for (const Bonus& each : bonuses)
    logPrint("PlayerLogic.initProperty", set.getProp(each.property));
}

}  // namespace zumel::PlayerLogic
