/*
 * Checks a player's lists of friends, blocked players and recent contacts, and the guide steps
 * kept beside them. Each test acts on Ann's record through the server and compares the messages
 * she gets with what was stored, because the two may differ on purpose. Restarting the server then
 * shows what was really saved.
 */
#include <gmock/gmock.h>

#include "server/social/FriendService.h"
#include "server/social/GuideService.h"
#include "servers/TestServer.h"

namespace zumel::server {
namespace {

using test::WireClient;
using testing::ElementsAre;
using testing::IsEmpty;

struct FriendServiceTest : testing::Test {
  FriendServiceTest() { ann.takeMessages(); }  // Bo's arrival.

  FriendService& friends() { return server.world().host.modules.get<FriendService>(); }
  // As a request would, with what it sends.
  Value::List act(const std::function<void(Player&)>& change) {
    // Runs the change on the server's own Player for Ann, then returns only what she was sent
    // since the last take.
    server.arrange(ann.record().id(), change);
    return ann.takeMessages();
  }
  Value::List addFriend(const Value& idOrName, int kind) {
    return act([&](Player& player) { friends().addFriend(player, idOrName, kind); });
  }
  double now() { return static_cast<double>(server.clock().seconds()); }

  test::TestServer server;
  WireClient ann{server, "Ann"}, bo{server, "Bo"};
};

TEST_F(FriendServiceTest, AnEntryIsKeptFromTheFirstTimeAndAnnouncedEveryTime) {
  const Value entry =
      Value::object({{"id", "2"}, {"name", "Bo"}, {"time", now()}, {"occupation", 1}});
  EXPECT_THAT(addFriend("Bo", FriendService::BLACK),
              ElementsAre(Value::array({"onAddFriend", entry, 2})));
  server.clock().advance(60);
  // Differs from the first entry in its time alone. The message carries this new time, while the
  // stored entry keeps the old one.
  const Value later = Value(entry).set("time", now());
  EXPECT_THAT(addFriend("2", FriendService::BLACK),
              ElementsAre(Value::array({"onAddFriend", later, 2})));
  EXPECT_EQ(ann.record().get(FriendService::container)["blackList"]["2"], entry);
  // The id may also come as a number. This kind is announced like the others, but no list is
  // stored for it.
  EXPECT_THAT(addFriend(2, FriendService::RECORD),
              ElementsAre(Value::array({"onAddFriend", later, 3})));
  EXPECT_FALSE(ann.record().get(FriendService::container).has("recordList"));

  EXPECT_THAT(act([&](Player& player) { friends().delFriend(player, "2", FriendService::BLACK); }),
              ElementsAre(Value::array({"onDelFriend", "2", 2})));
  EXPECT_FALSE(ann.record().get(FriendService::container)["blackList"].has("2"));
}

TEST_F(FriendServiceTest, FindsOthersOnlineByIdOrNameAndStoredOnesByIdOnly) {
  const test::LogCapture log;
  EXPECT_THAT(addFriend("1", FriendService::FRIEND), IsEmpty());
  EXPECT_TRUE(log.contains("FriendService.addFriend can not add self1"));
  EXPECT_THAT(addFriend("Nobody", FriendService::FRIEND), IsEmpty());

  bo.connection().close();
  // The server notices a closed connection only after some pumping, and until then Bo would still
  // be found by name.
  bo.pumpUntil([&] { return server.world().players().size() == 1; });
  ann.takeMessages();
  EXPECT_THAT(addFriend("Bo", FriendService::FRIEND), IsEmpty()) << "offline, by name";
  // The id reaches the stored record of a player who is offline, which a name does not.
  EXPECT_THAT(addFriend("2", FriendService::FRIEND), ElementsAre(testing::_));
  EXPECT_EQ(ann.record().get(FriendService::container)["friendList"]["2"]["name"], "Bo");

  const Value::List seen = act([&](Player& player) { friends().getCharData(player, "2"); });
  ASSERT_THAT(seen, ElementsAre(testing::_));
  EXPECT_EQ(seen[0].at(0), "onGetCharData");
  EXPECT_EQ(seen[0].at(1)["name"], "Bo");
  // Another player's data is shown without the gold.
  EXPECT_FALSE(seen[0].at(1).has("gold"));

  server.restart();
  // A fresh login is needed to read the record as the restarted server loaded it.
  const WireClient back(server, "Ann");
  EXPECT_TRUE(back.record().get(FriendService::container)["friendList"].has("2")) << "stored";
}

TEST_F(FriendServiceTest, AFinishedGuideStepIsStoredAndAnnounced) {
  EXPECT_THAT(act([&](Player& player) {
                server.world().host.modules.get<GuideService>().finishGuide(player, "g7");
              }),
              ElementsAre(Value::array({"onFinishGuide", "g7"})));
  server.restart();
  const WireClient back(server, "Ann");
  // A finished step is stored under its own name with the value true.
  EXPECT_EQ(back.record().get(GuideService::container)["g7"], true);
}

}  // namespace
}  // namespace zumel::server
