/*
 * Sends random requests with odd arguments from a logged-in player and from a connection that has
 * not logged in, and compares the player's record before and after. The stranger must get no
 * answer, a refused request must leave the record as it was, and no number in it may fall below
 * zero.
 */
#include <gmock/gmock.h>

#include "players/Veteran.h"
#include "scenarios/attacks/Mutator.h"
#include "server/host/PacketService.h"

namespace zumel {
namespace {

TEST(RequestAttack, WhatIsRefusedChangesNothingAndNoRequestOverdrawsAnything) {
  test::Mutator mutator;
  test::TestServer server;
  test::createVeteran(server);
  test::WireClient stranger(server), player(server, "Veteran");

  const std::vector<std::string> names = server.world().host.packets.requestNames();
  int changes = 0;
  for (int round = mutator.rounds(4000); round > 0; --round) {
    const std::string& name = mutator.pick(names);
    Value::List arguments(mutator.pick(std::array{0, 1, 1, 1, 2, 2, 3}));
    for (Value& argument : arguments) argument = mutator.oddValue();
    SCOPED_TRACE(name + Value(arguments).describe().substr(0, 200));

    if (name != "login") {
      ASSERT_THAT(stranger.exchange({name}, arguments), testing::IsEmpty());
    }

    const Value before = player.record().data();
    player.exchange({name}, arguments);
    changes += player.record().data() != before;
    if (player.resultCode() != static_cast<int>(server::ResultCode::RequestSuccess)) {
      ASSERT_EQ(player.record().data(), before);
    }
    for (const auto& [field, value] : player.record().data().map()) {
      ASSERT_TRUE(!value.isNumber() || value.number(-1) >= 0) << field << " is " << value;
    }
  }
  // Were each request refused, the checks above would hold without testing much.
  EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace zumel
