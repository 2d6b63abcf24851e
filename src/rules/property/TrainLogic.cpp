/*
 * Copies saved amounts straight into bonuses: they are keyed by property id, so no template is
 * needed.
 */
#include "rules/property/TrainLogic.h"

namespace zumel::TrainLogic {

Bonuses ofTraining(const Template&, const Value& results) {
  Bonuses bonuses;
  for (const auto& [property, amount] : results.map())
    bonuses.push_back({property, amount.number()});
  return bonuses;
}

}  // namespace zumel::TrainLogic
