// The server's log, which unlike the client's has levels.
#pragma once

#include "base/Log.h"

namespace zumel::server::Log {

void info(const auto&... values) { logPrint("info:", values...); }
void warn(const auto&... values) { logPrint("warn:", values...); }
// The values as info() and warn() write them, after the level.
inline std::string line(std::string_view level, std::initializer_list<Value> values) {
  std::string line(level);
  for (const Value& value : values) {
    if (!value.isNull()) line += ' ' + (value.isText() ? value.text() : value.describe());
  }
  return line;
}

// An error is for the operator to see.
void error(const auto&... values) { logNotice(line("error:", {Value(values)...})); }
// So is a warning of what only the operator can judge.
void notice(const auto&... values) { logNotice(line("warn:", {Value(values)...})); }

}  // namespace zumel::server::Log
