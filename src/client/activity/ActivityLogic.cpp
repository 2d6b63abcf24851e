/*
 * Tests an activity's timetable against the core clock, converted to local time.
 */
#include "client/activity/ActivityLogic.h"

#include "base/Clock.h"
#include "base/TimeUtil.h"

namespace zumel {

bool ActivityLogic::isActTime(const Id& id) const {
  return model_.timetable().isActTime(id, localTime(core().clock.seconds()));
}

}  // namespace zumel
