// Slows down guessing. After a few strikes against one key (an account, an address), each further
// attempt waits twice as long as the one before, up to a ceiling; a quiet spell forgets them. The
// ceiling keeps it a delay: nobody can lock someone else out with it.
#pragma once

#include <map>
#include <string>

#include "server/host/Timer.h"

namespace zumel::server {

class Backoff {
 public:
  struct Policy {
    int free = 3;  // Strikes that cost nothing.
    Milliseconds first = 500;
    Milliseconds ceiling = 4000;
    Milliseconds forget = 15 * 60'000;
  };

  explicit Backoff(const Policy& policy) : policy_(policy) {}

  // How long the next attempt must wait.
  Milliseconds delay(const std::string& key, Milliseconds now) const;
  void strike(const std::string& key, Milliseconds now);
  void clear(const std::string& key) { strikes_.erase(key); }

 private:
  struct Strikes {
    int count = 0;
    Milliseconds last = 0;
  };

  Policy policy_;
  std::map<std::string, Strikes> strikes_;
};

}  // namespace zumel::server
