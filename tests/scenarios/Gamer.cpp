#include "scenarios/Gamer.h"

#include <chrono>

#include "engine/Scheduler.h"

namespace zumel::test {

Gamer::Gamer(TestServer& server, ClientOptions options)
    : TestClient(makeTcpConnection(), server.endpoint(), std::move(options)), server_(server) {
  // Names are resolved on another thread, so this one wait is in real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!game().host().net.connected()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("cannot connect");
    connection().poll();
  }
}

void Gamer::step() {
  server_.clock().advance(Scheduler::step);
  server_.poll();
  TestClient::step();
}

void Gamer::arrange(const std::function<void(server::Player&)>& change) {
  server_.arrange(player().id(), change);
  wait(0.1);
}

}  // namespace zumel::test
