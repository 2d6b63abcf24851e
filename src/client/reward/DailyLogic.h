// Asks for the day's refresh once a minute for as long as the device's calendar day is not that of
// the player's daily counters. The server resets them; the client never does.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class DailyLogic : public Module {
 public:
  static constexpr double interval = 60;

  explicit DailyLogic(Core& core);

  void check() const;
};

}  // namespace zumel
