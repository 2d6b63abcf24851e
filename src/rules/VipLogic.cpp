#include "rules/VipLogic.h"

#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {

double VipLogic::getLevelValue(const Template& templates, const PlayerRecord& player,
                               const Key& allowance) {
  const Row* row = templates.get("VipTable", allowance);
  return row ? row->number("vip" + std::to_string(player.integer("vip"))) : 0;
}

}  // namespace zumel
