#include "base/Clock.h"

#include <chrono>

namespace zumel {

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm localTime(std::time_t time) {
  std::tm calendar{};
  localtime_r(&time, &calendar);
  return calendar;
}

bool isSameDay(std::time_t a, std::time_t b) {
  const std::tm first = localTime(a);
  const std::tm second = localTime(b);
  return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

}  // namespace zumel
