// The real client, connected to the real server over TCP. Each of its steps also serves the server.
#pragma once

#include "clients/TestClient.h"
#include "servers/TestServer.h"

namespace zumel::test {

class Gamer : public TestClient {
 public:
  // Waits until it is connected, or has refused the server's certificate.
  explicit Gamer(TestServer& server, ClientOptions options = {});

  void step() override;

  // Makes the account by touch, takes the name that the creation screen offers, and closes
  // whatever opens in town.
  void join(std::string_view account);
  // Logs out, and in as this account. One that is new gets a swordsman of the same name.
  void logInAgain(const std::string& account);

  // Changes this player on the server from behind, and lets the pushes arrive.
  void arrange(const std::function<void(server::Player&)>& change);

 private:
  void waitForConnection();

  TestServer& server_;
  bool refused_ = false;
  Subscription refusal_;
};

}  // namespace zumel::test
