// When the activities are open: the windows that the time scripts of "Activity" give, tested
// against a moment of the local calendar. The weekday and the time of day are tested apart, so
// "Monday to Friday, 20:00 to 22:59" is open in those hours of each of those days, and neither
// range can pass midnight or the end of the week.
#pragma once

#include <ctime>
#include <optional>

#include "base/Id.h"

namespace zumel {

class PlayerRecord;
class ScriptEngine;
class Template;
class Value;

struct TimeObject {
  std::optional<int> wday;  // 1 is Sunday.
  std::optional<int> hour, min;

  static TimeObject from(const Value& object);
};

struct ActivityWindow {
  std::optional<TimeObject> startObj, endObj;

  // Each bound holds to its whole minute.
  bool isOpen(const std::tm& now) const;
};

class ActivityTimes {
 public:
  // Runs every row's time scripts once, for this player.
  ActivityTimes(const Template& templates, const ScriptEngine& scripts, const PlayerRecord& player);

  // Null for an activity without a row.
  const ActivityWindow* getTimeObj(const Id& id) const;
  // An activity without a row is closed.
  bool isActTime(const Id& id, const std::tm& now) const;

 private:
  IdMap<ActivityWindow> timeList_;
};

}  // namespace zumel
