/*
 * Joins a test client to a server that runs in the same process, and keeps the two in step: one
 * step moves the server's clock, serves the server and then steps the client. Waiting for the
 * connection is the exception, since it polls both sides against the real clock. Logging in and
 * arranging a player build on these two ways of waiting.
 */
#include "scenarios/Gamer.h"

#include <chrono>
#include <stdexcept>

#include "engine/Scheduler.h"
#include "net/rpc/Account.h"

namespace zumel::test {

namespace {

ClientOptions trusting(const TestServer& server, ClientOptions options) {
  // A fingerprint given by the caller is kept, so a test can make the client refuse the server.
  // Otherwise the client trusts the one this server has.
  if (!options.trusted) options.trusted = server.fingerprint();
  return options;
}

}  // namespace

Gamer::Gamer(TestServer& server, ClientOptions options)
    : TestClient(makeTlsConnection(), server.endpoint(), trusting(server, std::move(options))),
      server_(server),
      refusal_(game().host().net.refused.connect([this](const std::string&) { refused_ = true; })) {
  waitForConnection();
}

// Names are resolved on another thread, so this one wait is in real time.
void Gamer::waitForConnection() {
  bool up = false;
  const auto onConnected = connection().onConnected;
  // Runs the former handler first, then notes the connection. The lambda refers to a local
  // variable, so the former handler must be back in place before this method returns or throws.
  connection().onConnected = [&] { onConnected(), up = true; };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!up && !refused_ && std::chrono::steady_clock::now() < deadline) {
    connection().poll();
    server_.poll();
  }
  connection().onConnected = onConnected;
  // A refusal also ends the wait, but as a result the test may want to see, not as an error.
  if (!up && !refused_) throw std::runtime_error("cannot connect");
}

void Gamer::join(std::string_view account) {
  constexpr const char* createButton = "res/ui/create/create01.png";
  logIn(account, "sesame");
  if (!waitUntil([&] { return findImage(createButton); })) throw std::runtime_error("no creation");
  tapImage(createButton);
  waitForTown();
  while (!core().panels.openList().empty()) {
    core().panels.removeChild(*core().panels.openList().back().get());
  }
}

void Gamer::logInAgain(const std::string& account) {
  game().logout();
  waitForConnection();
  wait(0.1);
  NetService& net = game().host().net;
  // A new account's login may be held back by the server's limit on registrations.
  bool toCreate = false;
  // Registered before the login is sent, so that the answer cannot come too early to be noticed.
  const Subscription create = net.handle("onCreate", [&](Arguments) { return toCreate = true; });
  net.call(RPC::login, {account, "secret"});
  if (!waitUntil([&] { return toCreate || game().session(); }, 15 * 60)) {
    throw std::runtime_error("the login is not answered");
  }
  if (toCreate) net.call(RPC::create, {account, 1});
  waitForTown();
}

void Gamer::step() {
  // The clock moves first, so that whatever falls due in this step is served in it and can reach
  // the client at once.
  server_.clock().advance(Scheduler::step);
  server_.poll();
  TestClient::step();
}

void Gamer::arrange(const std::function<void(server::Player&)>& change) {
  server_.arrange(player().id(), change);
  wait(0.1);
}

}  // namespace zumel::test
