// The warnings about what connections send. A peer can repeat a bad request as often as it likes,
// so of each kind of line a connection writes one, and then only counts, and says how many once a
// minute and when it closes.
#pragma once

#include <map>
#include <string>

#include "server/host/Clients.h"
#include "server/host/Timer.h"

namespace zumel::server {

class RepeatLog {
 public:
  explicit RepeatLog(const Clock& clock) : clock_(clock) {}

  void warn(ConnectionId from, const std::string& kind, const std::string& line);
  // The same for a line that goes through the log's errors.
  void error(ConnectionId from, const std::string& kind, const std::string& line);
  // Writes what is still counted for the connection, and forgets it.
  void closed(ConnectionId from);

 private:
  struct Count {
    Milliseconds since = 0;  // When a line of this kind was last written.
    uint64_t unwritten = 0;
  };

  // Whether a line of this kind is due, rather than only counted.
  bool due(ConnectionId from, const std::string& kind);
  void summarise(ConnectionId from, const std::string& kind, const Count& count) const;

  const Clock& clock_;
  std::map<ConnectionId, std::map<std::string, Count>> counts_;
};

}  // namespace zumel::server
