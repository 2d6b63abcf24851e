// The real server program in a process of its own, on loopback: for what only such a process can
// show, such as being killed, or serving on its own clock while the test's thread is busy.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "servers/TestServer.h"

namespace zumel::test {

class ServerProcess {
 public:
  // `options` are further ones of the command line. Returns once the server listens.
  ServerProcess(const std::filesystem::path& data, const ScratchMariaDb* mariaDb,
                const std::vector<std::string>& options = {});
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess() { kill(); }

  // As the system does to a program that runs out of memory, or a machine that loses power.
  void kill();
  // Stops it, as a machine too busy to run it would, and lets it go on: what comes meanwhile waits
  // in the system's queues.
  void pause() const;
  void resume() const;

  // Logs in, making the character if the account has none. Gives what the scene was entered with.
  Value enter(WireClient& client, const std::string& name) const;
  const Endpoint& endpoint() const { return endpoint_; }
  const std::string& fingerprint() const { return fingerprint_; }

 private:
  pid_t pid_ = 0;
  Endpoint endpoint_;
  std::string fingerprint_;
};

}  // namespace zumel::test
