#include "rules/property/PlayerLogic.h"

#include "data/Template.h"
#include "rules/property/Bonuses.h"

namespace zumel::PlayerLogic {

using namespace bonus;

Bonuses ofJob(const Template& templates, const Value& job) {
  return job.isNull() ? Bonuses{} : columnsOf(templates, templates.get("PropertyConfig", job));
}

}  // namespace zumel::PlayerLogic
