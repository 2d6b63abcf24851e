// The server's log, which unlike the client's has levels.
#pragma once

#include "base/Log.h"

namespace zumel::server::Log {

void info(const auto&... values) { logPrint("info:", values...); }
void warn(const auto&... values) { logPrint("warn:", values...); }
void error(const auto&... values) { logPrint("error:", values...); }

}  // namespace zumel::server::Log
