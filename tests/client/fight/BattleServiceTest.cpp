/*
 * Announces a battle without any teams to a client in town, which must answer with a single
 * clientExit naming its id and build no scene.
 */
#include <gmock/gmock.h>

#include "client/fight/BattleScene.h"
#include "clients/TestClient.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

TEST(BattleService, LeavesABattleThatCannotBeFoughtAtOnce) {
  test::ScriptedClient client;
  client.enterScene();
  client.takeRequests();

  client.receive("onPrepareEnterBattle", Value::object({{"bfInstID", "7"}, {"bfTempID", "1"}}));
  client.wait(2);
  EXPECT_THAT(client.takeRequests(), testing::ElementsAre(R"(["clientExit", "7"])"));
  EXPECT_FALSE(client.find<BattleScene>());
}

}  // namespace
}  // namespace zumel
