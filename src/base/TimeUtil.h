// Calendar days, in the device's time zone: the daily rollover of both sides goes by them.
#pragma once

#include <ctime>

namespace zumel {

std::tm localTime(std::time_t time);
bool isSameDay(std::time_t a, std::time_t b);

}  // namespace zumel
