// Runs functions during windows of the local calendar.
// Kept for the host's scripts: nothing in this server uses it.
#pragma once

#include <functional>
#include <vector>

#include "base/Clock.h"
#include "base/TimeUtil.h"

namespace zumel::server {

struct TimeWindow {
  struct Range {
    int low = 0, high = 0;

    bool contains(int value) const { return low <= value && value <= high; }
  };

  Range month{1, 12};
  Range day{1, 31};
  Range wday{1, 7};  // From Sunday.
  Range hour{0, 0};
  Range min{1, 1};
};

class TimeExecute {
 public:
  // Each is the minute after midnight: of every day, of Saturday, of the first of the month.
  static constexpr TimeWindow everyDay{};
  static constexpr TimeWindow everyWeek{.wday = {7, 7}};
  static constexpr TimeWindow everyMonth{.day = {1, 1}};

  explicit TimeExecute(const Clock& clock) : clock_(clock) {}

  bool checkInTime(const TimeWindow& window) const {
    const std::tm now = localTime(clock_.seconds());
    return window.month.contains(now.tm_mon + 1) && window.day.contains(now.tm_mday) &&
           window.wday.contains(now.tm_wday + 1) && window.hour.contains(now.tm_hour) &&
           window.min.contains(now.tm_min);
  }

  void addTimeFunc(const TimeWindow& window, std::function<void()> function) {
    functions_.emplace_back(window, std::move(function));
  }

  // Calls every function whose window holds now, however often it has been called in it already.
  void checkThread() const {
    for (const auto snapshot = functions_; const auto& [window, function] : snapshot) {
      if (checkInTime(window)) function();
    }
  }

 private:
  const Clock& clock_;
  std::vector<std::pair<TimeWindow, std::function<void()>>> functions_;
};

}  // namespace zumel::server
