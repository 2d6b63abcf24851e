// Asks whether to buy another arena challenge, at a price that follows the number already bought.
#pragma once

#include "client/core/Module.h"
#include "ui/Dialog.h"

namespace zumel {

class LadderDialog : public DoubleDialog, public Module {
 public:
  LadderDialog(Core& core, std::function<void()> onYes);
};

}  // namespace zumel
