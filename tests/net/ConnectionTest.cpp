#include "net/Connection.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <thread>

namespace zumel {
namespace {

using namespace std::literals;

TEST(Connection, WaitsForItsServerAndDropsOneThatSendsTooLongAFrame) {
  // A port that is bound, but on which nobody listens yet, refuses connections.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

  std::string heard;
  const auto connection = makeTcpConnection();
  connection->onConnected = [&] { heard += "up "; };
  connection->onMessage = [&](std::string_view payload) { heard += payload; };
  connection->onDisconnected = [&] { heard += " lost"; };
  const auto hears = [&](std::string_view all, int milliseconds = 20'000) {
    for (; heard != all && milliseconds-- > 0; std::this_thread::sleep_for(1ms)) connection->poll();
    return heard == all;
  };

  connection->connect({"127.0.0.1", std::to_string(ntohs(address.sin_port))});
  EXPECT_FALSE(hears("up ", 100));
  listen(listener, 1);
  ASSERT_TRUE(hears("up ")) << heard;

  const int peer = accept(listener, nullptr, nullptr);
  const std::string bytes = Frame{Channel::Scene, "hello"}.bytes() + "\xff\xff\xff\xff\0"s;
  send(peer, bytes.data(), bytes.size(), 0);
  EXPECT_TRUE(hears("up hello lost")) << heard;
  close(peer);
  close(listener);
}

}  // namespace
}  // namespace zumel
