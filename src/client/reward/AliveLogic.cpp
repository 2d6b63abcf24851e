/*
 * Adds up the score column over the rows of the Alive template; an empty table gives 0.
 */
#include "client/reward/AliveLogic.h"

#include "data/Template.h"

namespace zumel::AliveLogic {

double getMaxScore(const Template& templates) {
  double total = 0;
  for (const Row* task : templates.getTemplate("Alive")) total += task->number("score");
  return total;
}

}  // namespace zumel::AliveLogic
