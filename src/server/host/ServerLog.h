// The server's log, which unlike the client's has levels.
#pragma once

#include "base/Log.h"

namespace zumel::server::Log {

void info(const auto&... values) { logPrint("info:", values...); }
void warn(const auto&... values) { logPrint("warn:", values...); }
// An error is for the operator to see.
void error(const auto&... values) {
  std::string line = "error:";
  for (const Value& value : {Value(values)...}) {
    if (!value.isNull()) line += ' ' + (value.isText() ? value.text() : value.describe());
  }
  logNotice(line);
}

}  // namespace zumel::server::Log
