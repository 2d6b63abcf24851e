#include <gmock/gmock.h>

#include "net/GameConfig.h"
#include "net/rpc/Account.h"
#include "net/rpc/Scene.h"
#include "server/standin/NewRecord.h"
#include "servers/TestServer.h"

namespace zumel::server {
namespace {

using testing::IsEmpty;

// Connections that no client holds: their players stand in the scene all the same.
constexpr ConnectionId firstConnection = 1000;

// Each message of that name, without its name.
std::vector<Value::List> named(const Value::List& messages, std::string_view name) {
  std::vector<Value::List> found;
  for (const Value& message : messages) {
    if (message.at(0) == name) found.emplace_back(message.list().begin() + 1, message.list().end());
  }
  return found;
}

TEST(SceneRules, ACrowdIsSeenOnlyAsFarAsAClientDrawsAndRoomGoesToTheNextWhoComes) {
  test::TestServer server;
  World& world = server.world();
  test::WireClient ann(server, "Ann");
  const auto stranger = [&](int i) {
    const Id id = std::to_string(900 + i);
    world.enterScene(firstConnection + i,
                     newRecord().set("id", id).set("name", "p" + id).set("job", 1), Value::object(),
                     World::Arrival::New);
  };
  for (int i = 1; i < GameConfig::maxView; ++i) stranger(i);
  EXPECT_EQ(named(ann.takeMessages(), "onCharEnter").size(), size_t{GameConfig::maxView - 1});

  // One more than a client draws: the newcomer sees 49 of the 50, and one who sees 49 already
  // hears nothing of it.
  test::WireClient bo(server);
  bo.call(RPC::login, "Bo", "secret");
  const auto seen = named(bo.call(RPC::create, "Bo", 1), "onCharData");
  ASSERT_EQ(seen.size(), 1u);
  const Value::List records = seen.front().at(0).list();
  ASSERT_EQ(records.size(), size_t{GameConfig::maxView - 1});
  EXPECT_THAT(named(ann.takeMessages(), "onCharEnter"), IsEmpty());

  // One whom both see leaves, from a crowd that stays larger than a client draws: both hear so,
  // and the room goes to the next who moves.
  stranger(GameConfig::maxView);
  Id gone;
  for (const Value& record : records) {
    if (record["id"] != ann.record().id()) gone = record["id"].text();
  }
  world.leaveScene(world.getPlayerById(gone)->connection());
  const std::vector<Value::List> departure{{gone}};
  EXPECT_EQ(named(bo.takeMessages(), "onCharLeave"), departure);
  EXPECT_EQ(named(ann.takeMessages(), "onCharLeave"), departure);

  const Value y = bo.record().get("y");
  const auto moved = named(bo.call(RPC::move, 450, y), "onCharData");
  ASSERT_EQ(moved.size(), 1u) << "the one that it did not see";
  EXPECT_EQ(moved.front().at(0).list().size(), 1u);
  const Value::List heard = ann.takeMessages();
  ASSERT_EQ(named(heard, "onCharEnter").size(), 1u);
  EXPECT_EQ(named(heard, "onCharEnter").front().at(0)["id"], bo.record().id());
  const std::vector<Value::List> move{{bo.record().id(), 450, y}};
  EXPECT_EQ(named(heard, "onCharMove"), move);
}

}  // namespace
}  // namespace zumel::server
