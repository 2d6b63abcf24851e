// Runs something whose failure must not stop the server.
#pragma once

#include <exception>

#include "server/host/ServerLog.h"

namespace zumel::server {

// Answers false, and logs a warning, if the function throws.
bool tryCall(const auto& function) {
  try {
    function();
    return true;
  } catch (const std::exception& error) {
    Log::warn("tryCall", error.what());
    return false;
  }
}

}  // namespace zumel::server
