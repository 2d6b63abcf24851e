/*
 * Reads an equipment element's row for its own bonus, then appends one gem bonus list per socket.
 */
#include "rules/property/EquipLogic.h"

#include "data/Template.h"
#include "rules/property/Bonuses.h"
#include "rules/property/GemLogic.h"

namespace zumel::EquipLogic {

using namespace bonus;

Bonuses ofBareEquip(const Template& templates, const Value& equip) {
  const Row* row = rowOf(templates, "Equip", equip);
  if (!row) return {};
  // With value1 20, grow1 4 and level 5 the amount is 20 + 5 x 4 = 40.
  return named(templates, row->text("pro1"),
               row->number("value1") + equip["level"].number() * row->number("grow1"));
}

Bonuses ofEquip(const Template& templates, const Value& equip) {
  Bonuses bonuses = ofBareEquip(templates, equip);
  // Gems are added even when the equipment's own row is missing.
  for (int socket = 1; socket <= GemLogic::sockets; ++socket) {
    append(bonuses, GemLogic::ofGem(templates, equip["gems"][socket]));
  }
  return bonuses;
}

}  // namespace zumel::EquipLogic
