/*
 * Packs the record into one keyed Value, with the result as a number; `battle::` reaches the free
 * toValue that the member hides.
 */
#include "battle/field/BattleListener.h"

namespace zumel::battle {

Value ExitRecord::toValue() const {
  return Value::object({{"result", static_cast<int>(result)},
                        {"bfInstID", bfInstID},
                        {"bfTempID", bfTempID},
                        {"damage", damage},
                        {"inputs", battle::toValue(inputs)}});
}

}  // namespace zumel::battle
