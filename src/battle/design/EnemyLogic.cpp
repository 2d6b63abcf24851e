/*
 * Tells bosses by the type column of the enemy's row, read afresh each time.
 */
#include "battle/design/EnemyLogic.h"

#include "data/Row.h"

namespace zumel::battle::EnemyLogic {

bool isBoss(const Template& templates, const Key& id) {
  const Row* enemy = templates.find("Enemy", id);
  return enemy && enemy->text("type") == "5";
}

}  // namespace zumel::battle::EnemyLogic
