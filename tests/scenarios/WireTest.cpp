// Every request that the wire declares has a rule on the server, and every message a handler on
// the client or a reason to be dropped.
#include <gmock/gmock.h>

#include "net/rpc/All.h"
#include "players/Gamer.h"
#include "server/Server.h"
#include "server/host/PacketService.h"
#include "server/world/World.h"

namespace zumel {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string_view> declared(WireKind kind) {
  std::vector<std::string_view> names;
  for (const WireName& name : declaredWire())
    if (name.kind == kind) names.push_back(name.name);
  return names;
}

TEST(Wire, EveryRequestIsAnsweredAndEveryMessageHeard) {
  test::TestServer server;
  test::Gamer gamer(server);
  gamer.join("alan");

  std::vector<std::string_view> unheard;
  for (const std::string_view message : declared(WireKind::Message))
    if (!gamer.core().net.answers(message)) unheard.push_back(message);
  EXPECT_THAT(unheard, IsEmpty());

  const std::vector<std::string> responders = server.world().host.packets.requestNames();
  EXPECT_THAT(server::unansweredRequests(responders), IsEmpty());
}

TEST(Wire, ARequestLeftWithoutARuleIsNamed) {
  test::TestServer server;
  std::vector<std::string> responders = server.world().host.packets.requestNames();
  std::erase(responders, "equipOn");
  std::erase(responders, "getSeatData");
  EXPECT_THAT(server::unansweredRequests(responders),
              UnorderedElementsAre("equipOn", "getSeatData"));
}

TEST(Wire, EachNameIsDeclaredOnce) {
  std::map<std::string_view, int> seen;
  for (const WireName& name : declaredWire()) ++seen[name.name];
  std::erase_if(seen, [](const auto& entry) { return entry.second == 1; });
  EXPECT_THAT(seen, IsEmpty());
}

}  // namespace
}  // namespace zumel
