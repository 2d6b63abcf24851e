/*
 * Resolves a collection's row to a single bonus; an unknown id gives none, and an unknown property
 * name is logged.
 */
#include "rules/property/PetCoLogic.h"

#include "data/Template.h"
#include "rules/property/Bonuses.h"

namespace zumel::PetCoLogic {

using namespace bonus;

Bonuses ofCollection(const Template& templates, const Key& collectionId) {
  const Row* row = templates.get("PetCollect", collectionId);
  return row ? named(templates, row->text("property"), row->number("value")) : Bonuses{};
}

}  // namespace zumel::PetCoLogic
