#include <gmock/gmock.h>

#include "net/rpc/Account.h"
#include "net/rpc/Battle.h"
#include "net/rpc/Ladder.h"
#include "net/rpc/Rank.h"
#include "server/host/PacketService.h"
#include "server/standin/BattleRules.h"
#include "servers/BattlePilot.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using test::refusal;
using testing::ElementsAre;

Value argumentOf(const Value::List& messages, std::string_view name, size_t index = 1) {
  for (const Value& message : messages) {
    if (message.at(0) == name) return message.at(index);
  }
  return {};
}

std::vector<std::string> namesOf(const Value& entries) {
  std::vector<std::string> names;
  for (const Value& entry : entries.list()) names.push_back(entry["name"].text());
  return names;
}

// One connection may look at the ladder and the boards only so often.
Value::List look(test::WireClient& client, const RequestName& request, const auto&... arguments) {
  client.server().clock().advance(0.2);
  return client.call(request, arguments...);
}

// The report of a won fight against that opponent, not yet sent.
Value win(test::WireClient& client, const Value& opponent) {
  const Value data =
      argumentOf(client.call(RPC::ladderChallenge, opponent["id"]), "onPrepareEnterBattle");
  const Value report = test::foughtReport(data, client.record().id());
  EXPECT_EQ(report["result"], 1);
  return report;
}

// The opponent that the client is shown at that place, if any.
Value cardAt(test::WireClient& client, int place) {
  const Value cards = argumentOf(look(client, RPC::getLadderData), "onLadderData");
  for (const Value& card : cards.list()) {
    if (card["rank"] == place) return card;
  }
  return {};
}

// The resting characters stand on the ladder from the first start, so that one player alone has
// opponents; nobody can log into them.
// The boards and the ladder answer from what the server keeps of every character, which it reads
// from the storage at its start and of one opponent at a time: on each kind of storage.
struct LadderRules : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
  }

  test::TestServer server{test::availableOr(GetParam()), [](server::Server::Options& options) {
                            options.restingCharacters = true;
                          }};
  test::WireClient ann{server, "ann"};
};
INSTANTIATE_TEST_SUITE_P(, LadderRules,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(LadderRules, ANewcomerStandsLastAndSeesTheFourAboveHim) {
  const Value::List messages = look(ann, RPC::getLadderData);
  EXPECT_EQ(argumentOf(messages, "onLadderRank"), 9);
  const Value opponents = argumentOf(messages, "onLadderData");
  EXPECT_THAT(namesOf(opponents), ElementsAre("铁壁", "小蛮", "林间客", "红衣剑"));
  EXPECT_EQ(opponents.at(0)["rank"], 5);
  EXPECT_GT(opponents.at(0)["power"].number(), opponents.at(3)["power"].number());

  test::WireClient intruder(server);
  EXPECT_EQ(intruder.call(RPC::login, "resting 1", "sesame"), refusal("1"));
}

TEST_P(LadderRules, BoardsSpanEveryCharacterAndTellTheOwnPlace) {
  const Value::List power = look(ann, RPC::getRankData, "power");
  EXPECT_EQ(argumentOf(power, "onRankData", 2).size(), 9);
  EXPECT_EQ(argumentOf(power, "onRankData", 2).at(0)["name"], "石破天");
  EXPECT_EQ(argumentOf(look(ann, RPC::getRank, "level"), "onRank", 2), 8);  // counted from 0
  EXPECT_EQ(argumentOf(look(ann, RPC::getRank, "ladderRank"), "onRank", 2), 9);
  EXPECT_EQ(argumentOf(look(ann, RPC::getRankData, "ladderRank"), "onRankData", 2).at(0)["rank"],
            1);
  EXPECT_TRUE(argumentOf(look(ann, RPC::getRankData, "gold"), "onRankData", 2).list().empty());
}

// The boards follow the players' changes, online and after they have left, and read the same
// after a restart; nobody may look more often than the interval.
TEST_P(LadderRules, TheBoardsFollowEveryChangeAndOneLooksOnlySoOften) {
  const auto levelBoard = [](test::WireClient& client) {
    return namesOf(argumentOf(look(client, RPC::getRankData, "level"), "onRankData", 2));
  };
  {
    test::WireClient bob{server, "bob"};
    bob.arrange([](server::Player& player) { player.set("level", 22); });
    EXPECT_THAT(levelBoard(ann),
                testing::ElementsAreArray({"石破天", "bob", "星月", "苍狼", "云游客", "铁壁",
                                           "小蛮", "林间客", "红衣剑", "ann"}));
    bob.arrange([](server::Player& player) { player.set("level", 40); });
  }
  ann.pumpAWhile();  // Bob has gone, with his last change.
  EXPECT_EQ(levelBoard(ann).front(), "bob");
  const auto power = namesOf(argumentOf(look(ann, RPC::getRankData, "power"), "onRankData", 2));
  EXPECT_LT(std::ranges::find(power, "bob"), std::ranges::find(power, "ann")) << "levels tell";

  ann.call(RPC::getRankData, "level");
  EXPECT_EQ(ann.resultCode(), static_cast<int>(server::ResultCode::FrequentRequest));
  ann.call(RPC::getLadderData);
  ann.call(RPC::getLadderData);
  EXPECT_EQ(ann.resultCode(), static_cast<int>(server::ResultCode::FrequentRequest));

  server.restart();
  test::WireClient again{server, "ann"};
  EXPECT_EQ(levelBoard(again).front(), "bob");
}

TEST_P(LadderRules, TriesRewardsAndPurchasesAreCountedAndPaid) {
  ann.arrange([](server::Player& player) { player.set("ladderNum", 0); });
  look(ann, RPC::getLadderData);
  const Id first = argumentOf(look(ann, RPC::getLadderData), "onLadderData").at(0)["id"].text();
  EXPECT_EQ(ann.call(RPC::ladderChallenge, first), refusal("701"));

  EXPECT_EQ(ann.call(RPC::ladderBuy), refusal("7"));
  ann.arrange([](server::Player& player) { player.set("money", 10); });  // the price exactly
  ann.call(RPC::ladderBuy);
  EXPECT_EQ(ann.record().number("money"), 0);
  EXPECT_EQ(ann.record().number("ladderNum"), 1);
  EXPECT_EQ(ann.record().number("ladderAdd"), 1);

  ann.call(RPC::getLadderJL);
  EXPECT_EQ(ann.record().number("ladderJL"), 1);
  EXPECT_GT(ann.record().number("gold"), 0);
  EXPECT_EQ(ann.call(RPC::getLadderJL), refusal("c5"));
}

TEST_P(LadderRules, AWonFightTakesTheOpponentsPlace) {
  ann.arrange([](server::Player& player) { player.set("level", 30); });
  const Value opponent = argumentOf(look(ann, RPC::getLadderData), "onLadderData").at(3);
  EXPECT_TRUE(ann.refused(ann.call(RPC::ladderChallenge, "12345")));

  const Value::List entered = ann.call(RPC::ladderChallenge, opponent["id"]);
  const Value data = argumentOf(entered, "onPrepareEnterBattle");
  ASSERT_TRUE(data.isMap());
  EXPECT_EQ(ann.record().number("ladderNum"), 4);
  const Value report = test::foughtReport(data, ann.record().id());
  ASSERT_EQ(report["result"], 1) << "a level 30 swordsman beats a level 6 one";
  const Value::List settled = ann.call(RPC::exitBattle, report);
  EXPECT_EQ(argumentOf(settled, "onLadderRank"), 8);
  EXPECT_EQ(argumentOf(look(ann, RPC::getLadderData), "onLadderRank"), 8);
  EXPECT_EQ(argumentOf(look(ann, RPC::getRank, "ladderRank"), "onRank", 2), 8);

  server.restart();
  test::WireClient again{server, "ann"};
  EXPECT_EQ(argumentOf(look(again, RPC::getLadderData), "onLadderRank"), 8);
}

// Near the top the opponents shown include those below: beating one of them moves nobody, while a
// win over one above takes his place and puts him in the winner's.
TEST_P(LadderRules, AWinOverOneBelowMovesNobody) {
  const auto ladder = [&] {
    return namesOf(argumentOf(look(ann, RPC::getRankData, "ladderRank"), "onRankData", 2));
  };
  ann.arrange([](server::Player& player) {
    player.set("level", 30);
    player.set("ladderNum", 3);  // the last fight takes the last try
  });
  ann.call(RPC::exitBattle, win(ann, cardAt(ann, 5)));
  ann.call(RPC::exitBattle, win(ann, cardAt(ann, 4)));
  const std::vector<std::string> before = ladder();
  ASSERT_THAT(before, ElementsAre("石破天", "星月", "苍狼", "ann", "云游客", "小蛮", "林间客",
                                  "红衣剑", "铁壁"));

  const Value::List settled = ann.call(RPC::exitBattle, win(ann, cardAt(ann, 5)));
  EXPECT_TRUE(argumentOf(settled, "onLadderRank").isNull());
  EXPECT_EQ(ladder(), before);
}

// A win whose request fails after the places have been swapped, as when the storage fails, moves
// nobody: neither in what the server answers meanwhile nor in what it has stored.
TEST_P(LadderRules, AWinWhoseRequestFailsMovesNobody) {
  ann.arrange([](server::Player& player) { player.set("level", 30); });
  const Value opponent = argumentOf(look(ann, RPC::getLadderData), "onLadderData").at(3);
  ASSERT_EQ(opponent["rank"], 8);
  const Value data =
      argumentOf(ann.call(RPC::ladderChallenge, opponent["id"]), "onPrepareEnterBattle");
  const Value report = test::foughtReport(data, ann.record().id());
  ASSERT_EQ(report["result"], 1);
  {
    const Subscription failing =
        server.world().host.modules.get<server::BattleRules>().arenaFought.connect(
            [](auto&&...) { throw std::runtime_error("the storage has failed"); });
    ann.call(RPC::exitBattle, report);
  }
  EXPECT_EQ(argumentOf(look(ann, RPC::getLadderData), "onLadderRank"), 9);

  server.restart();
  test::WireClient again{server, "ann"};
  const Value::List looked = look(again, RPC::getLadderData);
  EXPECT_EQ(argumentOf(looked, "onLadderRank"), 9);
  EXPECT_EQ(argumentOf(looked, "onLadderData").at(3)["id"], opponent["id"]);
  EXPECT_EQ(argumentOf(looked, "onLadderData").at(3)["rank"], 8);
}

// Ann fights the one at place 7; meanwhile Bob climbs past her and beats that one too, who falls
// to place 9. Ann's win then takes nothing: the place she was offered is no longer his.
TEST_P(LadderRules, AWinTakesOnlyThePlaceThatWasOffered) {
  test::WireClient bob{server, "bob"};
  for (test::WireClient* each : {&ann, &bob}) {
    each->arrange([](server::Player& player) { player.set("level", 30); });
  }
  const Value seventh = cardAt(ann, 7);
  ASSERT_EQ(seventh["name"], "林间客");
  const Value annsReport = win(ann, seventh);

  bob.call(RPC::exitBattle, win(bob, cardAt(bob, 9)));
  ASSERT_EQ(argumentOf(look(bob, RPC::getLadderData), "onLadderRank"), 9);
  bob.call(RPC::exitBattle, win(bob, cardAt(bob, 7)));
  ASSERT_EQ(argumentOf(look(bob, RPC::getLadderData), "onLadderRank"), 7);

  ann.call(RPC::exitBattle, annsReport);
  EXPECT_EQ(argumentOf(look(ann, RPC::getLadderData), "onLadderRank"), 10);
  EXPECT_EQ(cardAt(ann, 9)["name"], "林间客");
}

}  // namespace
}  // namespace zumel
