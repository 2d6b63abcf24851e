/*
 * Checks the server's ground rules for accounts, names, malformed requests, undone changes,
 * storage, scenes and slow clients, once for each storage backend. Wire clients send requests as a
 * game client would, while arrange changes a player inside the server. Results are read from the
 * messages received, from the last result code, from the live record, or from storage behind the
 * server's back. Most tests are sequences in which later steps rely on the accounts and characters
 * made earlier.
 */
#include <gmock/gmock.h>

#include "base/Amf3.h"
#include "net/rpc/Account.h"
#include "net/rpc/Chat.h"
#include "net/rpc/Scene.h"
#include "server/host/PacketService.h"
#include "server/world/PlayerStore.h"
#include "server/world/Refusal.h"
#include "servers/TestServer.h"

namespace zumel::server {
namespace {

using test::refusal;
using test::WireClient;
using testing::Contains;
using testing::ElementsAre;

// Matches a message by its first element, its name, whatever arguments follow.
MATCHER_P(IsMessage, name, "") { return arg.at(0) == name; }

// The code for a request that is rejected without any message to the player.
constexpr int failed = static_cast<int>(ResultCode::RequestError);

struct StandIn : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
  }

  // As a killed server would leave it: another program sees only what has been committed.
  Value storedRecord(const std::string& account) {
    if (GetParam() == test::Backend::MariaDb) {
      const Value::List rows = server.mariaDb().query(
          fmt::format("SELECT `data` FROM `player` WHERE `account` = '{}'", account));
      return rows.empty() ? Value() : amf3::decode(rows.at(0)["data"].text()).value();
    }
    // The files are copied while the server still runs, so a change that it has not yet written
    // out is absent from the copy. Opening the copy also keeps this reader off the server's own
    // database.
    const test::TempDir remains;
    std::filesystem::copy(server.dataDir(), remains.path());
    return PlayerStore(openSqlite(remains.path() / "players.db")).find(account)->record;
  }

  // Members are built before SetUp gets the chance to skip, so the server cannot simply be given
  // the parameter: that backend may be missing on this machine.
  test::TestServer server{availableOr(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(, StandIn, testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(StandIn, TheFirstLoginRegistersAndLaterOnesNeedItsPassword) {
  WireClient first(server), second(server);
  // An unknown account is registered with the password given, and the lone onCreate says that it
  // has no character yet.
  EXPECT_THAT(first.call(RPC::login, "ann", "open sesame"), ElementsAre(IsMessage("onCreate")));
  // The password is judged before the account's being in use: a wrong one gets "1", the right one
  // gets "2" while the first connection holds the account. Neither logs the second client in, so
  // its create fails below.
  EXPECT_EQ(second.call(RPC::login, "ann", "guess"), refusal("1"));
  EXPECT_EQ(second.call(RPC::login, "ann", "open sesame"), refusal("2"));
  second.call(RPC::create, "Thief", 1);
  EXPECT_EQ(second.resultCode(), failed);

  for (const auto& file : std::filesystem::directory_iterator(server.dataDir())) {
    EXPECT_EQ(readFile(file)->find("open sesame"), std::string::npos);
  }
}

TEST_P(StandIn, ANameMustBeFreeAndFit) {
  const WireClient other(server, "阿岚"), latin(server, "Kai");
  WireClient client(server);
  client.call(RPC::login, "bo", "pw");
  // A name that reads the same as a taken one gets "3", a blank one "5" and an unfit one "13". All
  // the attempts run on one login, so a refusal must leave the account still able to create.
  for (const auto& [name, id] : {std::pair{"阿岚", "3"},
                                 {"Ｋａｉ", "3"},  // is Kai, in full-width letters
                                 {" ", "5"},
                                 {"我是GM", "13"},
                                 {"一二三四五六七八九", "13"},
                                 {"a\nb", "13"},
                                 {"\u200b\u200b", "13"},
                                 {"阿\u202e岚", "13"},
                                 {"阿岚\u200d", "13"},
                                 {"\u3164", "13"},
                                 {"\u041ai", "13"},          // a Cyrillic K among Latin letters
                                 {"Ann\u0661\u0032", "13"},  // an Arabic one beside a 2
                                 {"x\u0363\u0364\u0365\u0366\u0367", "13"},  // marks piled
                                 {"\u041a\u0430\u0456", "3"}}) {  // is Kai, in Cyrillic letters
    EXPECT_EQ(client.call(RPC::create, name, 1), refusal(id)) << name;
  }
  // None of these is a job to choose, including the fraction, the text and the empty value. The
  // accepted calls here use 1 and 3, and 3 may come as text.
  for (const Value& job : Value::List{0, 2, 4, 1.5, "x", {}}) {
    EXPECT_THAT(client.call(RPC::create, "Bo", job), ElementsAre()) << job;
  }
  // Eight of these characters fit, where the nine above were too many.
  EXPECT_THAT(client.call(RPC::create, "一二三四五六七八", "3"),
              Contains(IsMessage("onEnterScene")));
  // The account has its character now, so a second create gets no answer.
  EXPECT_THAT(client.call(RPC::create, "Again", 1), ElementsAre());

  WireClient newcomer(server);
  newcomer.call(RPC::login, "cy", "pw");
  // Han beside Latin letters is allowed, unlike the Cyrillic and Latin mixture above.
  EXPECT_THAT(newcomer.call(RPC::create, "阿岚Ann", 1), Contains(IsMessage("onEnterScene")));
}

TEST_P(StandIn, BadRequestsChangeNothing) {
  WireClient stranger(server), client(server, "Ann");
  const Value before = client.record().data();
  EXPECT_THAT(stranger.call(RPC::move, 1, 1), ElementsAre());
  EXPECT_EQ(stranger.resultCode(), failed);

  // Sent as raw frames, past the client's own request calls: first bytes that are no valid
  // request, then a well-formed move on a channel number cast from 9. The comparison of the whole
  // record below shows that neither had any effect.
  client.connection().send({Channel::Scene, "\xff garbage"});
  client.connection().send({static_cast<Channel>(9), amf3::encode(Value::array({"move", 5, 5}))});
  // Move takes two arguments. The lists give too few or too many, then the right count with a
  // wrong type, no number at all, or one far out of range.
  for (const Value::List& arguments : std::vector<Value::List>{
           {}, {1}, {1, 2, 3}, {"x", 1}, {NAN, 1}, {1e300, 1}, {Value::object(), 1}}) {
    client.exchange(RPC::move, arguments);
    EXPECT_EQ(client.resultCode(), failed) << Value(arguments);
  }
  client.call(RPC::changeMap, "99");
  EXPECT_EQ(client.record().data(), before);

  // One byte over the largest payload costs the sender its connection, and the other client hears
  // nothing of it.
  stranger.connection().send({Channel::Scene, std::string(Frame::maxPayload + 1, 'x')});
  stranger.pumpUntil([&] { return !stranger.connected(); });
  EXPECT_THAT(client.takeMessages(), ElementsAre());
}

TEST_P(StandIn, ARefusedChangeIsUndoneAndNeverHeardOf) {
  WireClient client(server, "Ann");
  const Value before = client.record().data();
  // The field x is changed twice with others in between, so undoing must bring back its value from
  // before the first change, not the 1 set halfway. Quiet and announced changes are mixed because
  // both have to be undone, and the announced ones must not be sent.
  EXPECT_THROW(client.arrange([](Player& player) {
    player.setQuietly("x", 1);
    player.add("gold", 5);
    player.setQuietly("y", 2);
    player.set("b_bag", 1, "loot");
    player.setQuietly("x", 3);
    require(false, "50");
  }),
               Refusal);
  EXPECT_EQ(client.record().data(), before);
  EXPECT_THAT(client.takeMessages(), ElementsAre());
}

TEST_P(StandIn, WhatAClientWasToldIsStoredAlready) {
  WireClient client(server, "Ann");
  client.arrange([](Player& player) { player.set("gold", 77); });
  // Read at once, with no logout or shutdown in between that might have saved the record.
  EXPECT_EQ(storedRecord("Ann")["gold"], 77);
}

TEST_P(StandIn, AnAccountIsFreedEvenIfItsLastSaveFails) {
  const test::LogCapture log;
  const WireClient other(server, "Bo");
  WireClient client(server, "Ann");
  // Storing Ann under Bo's name must now fail, which makes the save at her departure the failing
  // one.
  client.arrange([](Player& player) { player.setQuietly("name", "Bo"); });  // Names are unique.
  client.connection().close();

  WireClient again(server);
  // The server learns of the closed connection only while it is pumped. Logging in before just Bo
  // is left could meet the account still in use.
  again.pumpUntil([&] { return server.world().players().size() == 1; });
  EXPECT_THAT(again.call(RPC::login, "Ann", "secret"), Contains(IsMessage("onEnterScene")));
}

TEST_P(StandIn, PlayersSeeThoseOnTheirOwnMapAndAreFoundWhereTheyLeft) {
  WireClient ann(server, "Ann"), bo(server, "Bo");
  const Value y = bo.record().get("y");
  bo.call(RPC::move, 777, y);
  bo.arrange([](Player& player) { player.set("level", 30); });
  EXPECT_THAT(bo.call(RPC::changeMap, 2), ElementsAre(IsMessage("onChangeScene")));
  bo.call(RPC::move, 555, y);
  // Ann hears of the move to 777 but not of the one to 555, because Bo had left her map by then.
  EXPECT_THAT(ann.takeMessages(),
              ElementsAre(IsMessage("onCharEnter"), Value::array({"onCharMove", "2", 777, y}),
                          Value::array({"onCharLeave", "2"})));

  // Bo never logged out, so the map and the position found afterwards show that the restart kept
  // them.
  server.restart();
  const WireClient back(server, "Bo");
  EXPECT_EQ(back.record().get("scene"), "2");
  EXPECT_EQ(back.record().get("x"), 555);
}

TEST_P(StandIn, AClientThatStopsReadingIsDropped) {
  const WireClient deaf(server, "Ann");
  const Id id = deaf.record().id();
  // Each round queues a notice of 1 MiB that the client never reads. The loop ends as soon as the
  // player is gone, and the bound of 100 ends it if that never happens.
  for (int i = 0; i < 100 && server.world().getPlayerById(id); ++i) {
    server.arrange(id, [](Player& player) { player.send(RPC::notice, std::string(1 << 20, 'x')); });
    server.poll();
  }
  EXPECT_FALSE(server.world().getPlayerById(id));
}

}  // namespace
}  // namespace zumel::server
