// The least that a server of this wire can do, as a measure for ours: it reads each frame, decodes
// the move in it, and sends every other connection the same onCharMove, encoded once, and the
// sender its reply. It knows no players, rules or storage.
#pragma once

#include <memory>

#include "net/Connection.h"

namespace zumel::bench {

class MinimalServer {
 public:
  MinimalServer();  // Serves on a thread of its own, on a port it picks.
  ~MinimalServer();

  Endpoint endpoint() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zumel::bench
