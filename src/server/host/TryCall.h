// Runs something whose failure must not stop the server.
#pragma once

#include <exception>
#include <optional>
#include <type_traits>

#include "server/host/ServerLog.h"

namespace zumel::server {

// True, and then what the function gave: a function of no result answers a bool, one of a result
// an optional holding it. If the function throws, a warning is logged and the answer is false.
template <class Function>
auto tryCall(const Function& function) {
  using Result = std::invoke_result_t<const Function&>;
  using Answer = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
  try {
    if constexpr (std::is_void_v<Result>) {
      function();
      return Answer(true);
    } else {
      return Answer(function());
    }
  } catch (const std::exception& error) {
    Log::warn("tryCall", error.what());
    return Answer();
  }
}

}  // namespace zumel::server
