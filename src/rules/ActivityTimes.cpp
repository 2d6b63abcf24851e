/*
 * Runs the time scripts in the constructor and afterwards only compares the stored windows with a
 * given moment. The scripts see the player as the record stands then, so a later change to it
 * moves no window until a new ActivityTimes is built.
 */
#include "rules/ActivityTimes.h"

#include "data/Template.h"
#include "rules/PlayerRecord.h"
#include "rules/script/ScriptEngine.h"

namespace zumel {
namespace {

std::optional<int> field(const Value& object, std::string_view key) {
  // An absent key must stay distinct from 0, which is a real hour and minute; isOpen skips the
  // test of an absent one.
  if (!object.has(key)) return std::nullopt;
  return object[key].integer();
}

}  // namespace

TimeObject TimeObject::from(const Value& object) {
  return {field(object, "wday"), field(object, "hour"), field(object, "min")};
}

bool ActivityWindow::isOpen(const std::tm& now) const {
  // tm_wday counts from 0 for Sunday, the scripts from 1.
  const int weekday = now.tm_wday + 1, hour = now.tm_hour, minute = now.tm_min;
  if (startObj) {
    if (startObj->wday && *startObj->wday > weekday) return false;
    if (startObj->hour) {
      if (*startObj->hour > hour) return false;
      // Minutes matter only within the bound's own hour: a start of 20:30 refuses 20:15 but lets
      // 21:05 through.
      if (*startObj->hour == hour && startObj->min && *startObj->min > minute) return false;
    }
  }
  if (endObj) {
    if (endObj->wday && *endObj->wday < weekday) return false;
    if (endObj->hour) {
      if (*endObj->hour < hour) return false;
      if (*endObj->hour == hour && endObj->min && *endObj->min < minute) return false;
    }
  }
  return true;
}

ActivityTimes::ActivityTimes(const Template& templates, const ScriptEngine& scripts,
                             const PlayerRecord& player) {
  const ScriptEnv env{player};
  const auto bound = [&](const Row& row, std::string_view column) -> std::optional<TimeObject> {
    // Without the column the window has no bound on that side.
    if (!row.has(column)) return std::nullopt;
    return TimeObject::from(scripts.exec(row.text(column), env).ret);
  };
  for (const Row* row : templates.getTemplate("Activity")) {
    timeList_[row->id()] = {bound(*row, "startTime"), bound(*row, "endTime")};
  }
}

const ActivityWindow* ActivityTimes::getTimeObj(const Id& id) const {
  const auto found = timeList_.find(id);
  return found == timeList_.end() ? nullptr : &found->second;
}

bool ActivityTimes::isActTime(const Id& id, const std::tm& now) const {
  const ActivityWindow* window = getTimeObj(id);
  return window && window->isOpen(now);
}

}  // namespace zumel
