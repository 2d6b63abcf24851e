// A box that shows how much of one currency the player has, and keeps up with it.
//
//   add<CurrencyBox>(core(), "money").at(-300, 250);
#pragma once

#include "client/core/Module.h"
#include "ui/ValueLabels.h"

namespace zumel {

class CurrencyBox : public NodeOf<CurrencyBox, MoneyLabel>, public Module {
 public:
  // `field` is the record's number, such as "gold", "money" or "holyMoney".
  CurrencyBox(Core& core, std::string field);

 private:
  std::string field_;
};

}  // namespace zumel
