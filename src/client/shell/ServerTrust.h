// Which certificate the client expects of a server: the one that it was given beforehand, or else
// the one that the server showed the first time, which the settings keep for each server.
#pragma once

#include <string>

#include "net/Connection.h"

namespace zumel {

class Platform;

class ServerTrust {
 public:
  // `given` is the fingerprint of a certificate to trust for every server, or "".
  ServerTrust(Platform& platform, std::string given);

  // "" for a server that was never reached.
  std::string expected(const Endpoint& server) const;
  // The server was reached, and showed this certificate.
  void reached(const Endpoint& server, const std::string& fingerprint);
  // The server showed a certificate of this fingerprint instead. Logs both fingerprints for the
  // user to see, and gives what the login screen says.
  std::string refuse(const Endpoint& server, const std::string& fingerprint) const;

  static std::string settingOf(const Endpoint& server);

 private:
  Platform& platform_;
  std::string given_;
};

}  // namespace zumel
