/*
 * Shows one number of the player's record and reads it again whenever that field's event arrives.
 */
#include "client/core/CurrencyBox.h"

namespace zumel {

CurrencyBox::CurrencyBox(Core& core, std::string field)
    : NodeOf(core.engine, field), Module(core), field_(std::move(field)) {
  const auto refresh = [this] { setNum(player().number(field_)); };
  watch(field_, refresh);
  // The event tells only of later changes, so the first value is fetched here.
  refresh();
}

}  // namespace zumel
