// The text that floats up when a quest is taken or handed in.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class QuestLabels : public Module {
 public:
  // It also ends the dialogue, so it must hear of a quest before the trace can open the next one.
  explicit QuestLabels(Core& core);
};

}  // namespace zumel
