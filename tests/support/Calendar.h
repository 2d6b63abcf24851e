// Moves a test's clock to a moment of the local calendar, for activities that open in windows.
#pragma once

#include "base/Clock.h"
#include "base/TimeUtil.h"

namespace zumel::test {

// To the next moment, from now on, that falls on this weekday (1 is Sunday) at this time of day.
inline void advanceTo(ManualClock& clock, int weekday, int hour, int minute) {
  const std::tm now = localTime(clock.seconds());
  double delta = ((weekday - 1 - now.tm_wday + 7) % 7) * 86400.0 + (hour - now.tm_hour) * 3600.0 +
                 (minute - now.tm_min) * 60.0 - now.tm_sec - (clock.now() - clock.seconds());
  if (delta < 0) delta += 7 * 86400.0;
  clock.advance(delta);
}

}  // namespace zumel::test
