/*
 * Finds a gem's row and takes the amount for its grade; level 3 in the row reads grade "G3".
 */
#include "rules/property/GemLogic.h"

#include "data/Template.h"
#include "rules/property/Bonuses.h"

namespace zumel::GemLogic {

using namespace bonus;

Bonuses ofGem(const Template& templates, const Value& gem) {
  const Row* row = rowOf(templates, "Gem", gem);
  return row ? graded(templates, *row, "G" + row->text("level")) : Bonuses{};
}

}  // namespace zumel::GemLogic
