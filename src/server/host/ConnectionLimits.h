// What the host allows a connection before and after its login. A stranger can open connections
// for free, so until one has logged in it may hold little and not for long.
#pragma once

#include <chrono>
#include <cstddef>

namespace zumel::server {

struct ConnectionLimits {
  size_t connections = 4096;  // In all. Further ones are closed as soon as they come.
  size_t perAddress = 16;
  // The longest frame before the login: a login or creation request, with room to spare.
  size_t guestPayload = 8 * 1024;
  // Before the login, a frame must be over this soon after its first byte.
  std::chrono::milliseconds frameTime{5000};
  std::chrono::milliseconds loginTime{30'000};
};

}  // namespace zumel::server
