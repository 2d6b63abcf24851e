#include "base/TimeUtil.h"

namespace zumel {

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
