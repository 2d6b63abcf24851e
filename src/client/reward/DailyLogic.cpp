#include "client/reward/DailyLogic.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/TimeUtil.h"
#include "client/reward/EventNames.h"
#include "net/rpc/Daily.h"

namespace zumel {

DailyLogic::DailyLogic(Core& core) : Module(core) {
  every(interval, [this] { check(); });
}

// On the device's clock, not the server's: the day is the player's own.
void DailyLogic::check() const {
  logPrint("DailyLogic.check");
  const Value& last = player().get(EventConfig::dailyTime);
  if (last.isNull()) return;
  if (!isSameDay(static_cast<std::time_t>(last.number()), core().clock.seconds())) {
    request(RPC::dailyRefresh);
  }
}

}  // namespace zumel
