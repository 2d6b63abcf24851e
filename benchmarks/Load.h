// Load on a server over loopback: clients that move, and the times until each move is answered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/Connection.h"

namespace zumel::bench {

struct LoadResult {
  double requestsPerSecond = 0;
  double medianMs = 0, p99Ms = 0;
  size_t answered = 0;
  // The server's time on the processor for each answer, when the options say how to read it.
  double serverCpuUs = 0;
};

struct LoadOptions {
  int clients = 10;
  // 0: each client sends its next move as soon as the last is answered.
  int periodMs = 0;
  // 0: each move goes anywhere in the town. Else at most this far from the last, as players walk.
  double step = 0;
  int seconds = 3;
  bool logIn = true;  // The minimal server takes moves at once.
  int threads = 2;
  // The seconds that the server's thread has run on a processor so far: on a busy machine, the
  // time that the server spends on each answer says more than its latency does.
  std::function<double()> serverCpuSeconds;
};

// Connects, logs every client in, then measures for the options' seconds.
LoadResult runLoad(const Endpoint& endpoint, const LoadOptions& options);

}  // namespace zumel::bench
