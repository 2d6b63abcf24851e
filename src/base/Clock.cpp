/*
 * Reads the system's wall clock, which can jump when it is set.
 */
#include "base/Clock.h"

#include <chrono>

namespace zumel {

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace zumel
