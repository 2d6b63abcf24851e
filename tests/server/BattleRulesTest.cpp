/*
 * Opens battles on a test server and plays the client's half of them: an announcement arrives, a
 * report is sent, and the verdict, the rewards and the signals are checked. The fixture keeps each
 * announced battle by its key, so that report can fight it later, and its two subscriptions write
 * wins and returns into one string whose order and repetitions the tests compare. A win takes two
 * steps, the report that earns the rewards and the return to town that counts it. The later tests
 * reach past BattleRules to the entrance, the open fields and the uploaded logs.
 */
#include "server/standin/BattleRules.h"

#include "net/rpc/Battle.h"
#include "net/rpc/Equipment.h"
#include "server/battle/BattleEntrance.h"
#include "server/battle/BattleLogic.h"
#include "server/world/PlayerStore.h"
#include "servers/BattlePilot.h"
#include "servers/TestServer.h"

namespace zumel::server {
namespace {

// The arguments of the one message of that name; nothing if there is none.
Value argumentsOf(const Value::List& messages, std::string_view name) {
  for (const Value& message : messages) {
    const Value::List& parts = message.list();
    if (message.at(0) == name) return Value::List(parts.begin() + 1, parts.end());
  }
  return {};
}

class BattleRulesTest : public testing::Test {
 protected:
  template <class T>
  T& module() {
    return server.world().host.modules.get<T>();
  }

  Value battleData(test::WireClient& client) {
    server.arrange(client.record().id(),
                   [&](Player& player) { module<BattleRules>().enterDungeon(player, "1", "1"); });
    const Value data = announced(client);
    // report looks the battle up here, so a win can be claimed just for battles opened through
    // this method.
    opened[data["bfInstID"].text()] = data;
    return data;
  }
  // Answers the battle's key.
  Id enter(test::WireClient& client) { return battleData(client)["bfInstID"].text(); }
  // Takes the whole queue, so other waiting messages are lost. Without an announcement the result
  // is null, which the delay test relies on.
  static Value announced(test::WireClient& client) {
    return argumentsOf(client.takeMessages(), "onPrepareEnterBattle").at(0);
  }
  // A win is fought, for the client that opened the battle; the rest is only said.
  Value report(test::WireClient& client, const Id& battle, int result) {
    const Value record = result == 1 ? test::foughtReport(opened.at(battle), client.record().id())
                                     : Value::object({{"bfInstID", battle}, {"result", result}});
    // Makes sure that the fight was really won, or a later verdict would say nothing about the
    // server.
    EXPECT_EQ(record["result"], result);
    return argumentsOf(client.call(RPC::exitBattle, record), "onServerExitBattle");
  }

  // Order matters: module needs the server when the subscriptions are made, and on destruction
  // those go before `events` and the server they use.
  test::TestServer server;
  IdMap<Value> opened;
  std::string events;
  Subscription onWon = module<BattleRules>().won.connect(
      [this](Player&, const BattleRules::Victory& victory, Value::List& rewards) {
        events += fmt::format("won {} ", victory.dungeonId);
        // The list is passed by reference, and what a handler adds to it reaches the client as a
        // reward.
        rewards.push_back("loot");
      });
  Subscription onReturned =
      module<BattleRules>().returned.connect([this](Player&, const BattleRules::Victory& victory) {
        events += fmt::format("returned from {} foes ", victory.enemyIds.size());
      });
};

TEST_F(BattleRulesTest, AWinIsRewardedOnceAndCountsWhenThePlayerIsBackInTown) {
  test::WireClient client(server, "阿岚");
  const Id battle = enter(client);

  const Value answer = report(client, battle, 1);
  EXPECT_EQ(answer.at(1), Value::object({{"result", 1}, {"exitConfig", 1}, {"dungeonID", "1"}}));
  EXPECT_THAT(answer.at(2).list(), testing::Contains(Value("loot")));
  const Value again = report(client, battle, 1);
  EXPECT_EQ(again.at(1)["result"], 3) << "a second report is checked no more";
  EXPECT_EQ(again.at(2), Value::array());
  EXPECT_EQ(events, "won 1 ");

  client.call(RPC::clientExit, battle);
  // The repeated exit finds no waiting victory and must not count it twice.
  client.call(RPC::clientExit, battle);
  EXPECT_EQ(events, "won 1 returned from 4 foes ");
}

TEST_F(BattleRulesTest, EveryReportIsAnsweredButOnlyThatOfOnesOwnOpenBattleCounts) {
  test::WireClient client(server, "阿岚"), other(server, "小贼");
  const Id replaced = enter(client);
  // Entering again closes the first battle, whose data the fixture still holds.
  const Id battle = enter(client);

  // The other client sends a report that would win, so it is the sender that fails, and the battle
  // stays open for its owner, as the loss below shows.
  const Value stolen = argumentsOf(
      other.call(RPC::exitBattle, test::foughtReport(opened.at(battle), client.record().id())),
      "onServerExitBattle");
  EXPECT_EQ(stolen.at(0), battle);
  EXPECT_EQ(stolen.at(1)["result"], 3) << "a win of someone else's battle";
  const Value stale = report(client, replaced, 1);
  EXPECT_EQ(stale.at(0), replaced);
  EXPECT_EQ(stale.at(1)["result"], 3) << "a claimed win of a battle that is no longer open";
  EXPECT_EQ(report(client, battle, 2).at(1)["dungeonID"], "1");
  // The loss has closed the battle, so this claim is answered with its key but raises no event.
  EXPECT_EQ(report(client, battle, 1).at(0), battle);
  EXPECT_EQ(events, "");
  EXPECT_EQ(module<BattleManager>().totalFields(), 0u);
}

TEST_F(BattleRulesTest, AWinIsPaidOnlyIfTheReportsInputsWinTheBattleAgain) {
  test::WireClient client(server, "阿岚");
  // Gives the verdict, or the text "refused" when the request itself failed, so that both can be
  // compared in one place.
  const auto exit = [&](const Value& record) {
    const Value::List messages = client.call(RPC::exitBattle, record);
    return client.resultCode() == 1 ? argumentsOf(messages, "onServerExitBattle").at(1)["result"]
                                    : Value("refused");
  };
  const auto claim = [&](const Id& battle, const Value& result, const Value& inputs) {
    return Value::object({{"bfInstID", battle}, {"result", result}, {"inputs", inputs}});
  };
  const Value standingStill = Value::array({Value::array({33, 0, 0, ""})});
  const Value hit = Value::array({Value::array({33, 6, 1, "1"})});

  // A malformed result is turned away and leaves the battle open. The count stays 1 because the
  // next entry replaces it.
  for (const Value& result : {Value(1.5), Value("1"), Value(0), Value(4), Value()}) {
    const Id battle = enter(client);
    EXPECT_EQ(exit(claim(battle, result, {})), "refused") << result;
    EXPECT_EQ(module<BattleManager>().totalFields(), 1u);
  }
  // Inputs that no client sends are told apart from a fight that is lost or left, by their first
  // entry at fault.
  const auto run = Value::array({33, 2, 1, ""});
  // The leading `run` in two of the cases is a valid entry; it shows that the index in the log
  // counts from 0 and names the bad entry, not just the first.
  const std::pair<Value, std::string> cases[] = {
      {Value(), "cannot be read: they are no list"},
      {Value::array(), "is no win"},
      {standingStill, "is no win"},
      {hit, "cannot be read: entry 0 is [33, 6, 1, \"1\"]"},
      {Value::array({Value::array({33, 6, 1, "x"})}), "entry 0 is [33, 6, 1, \"x\"]"},
      {Value::array({run, Value::array({66, 6, 1, ""})}), "entry 1 is [66, 6, 1, \"\"]"},
      {Value::array({Value::array({33, 6, 1, "3001"})}), "entry 0 is [33, 6, 1, \"3001\"]"},
      {Value::array({Value::array({34, 2, 1, ""})}), "entry 0 is [34, 2, 1, \"\"]"},
      {Value::array({Value::array({33, 4, 1, ""})}), "entry 0 is [33, 4, 1, \"\"]"},
      {Value::array({run, Value::array({33, 2, -1, ""})}), "entry 1 is [33, 2, -1, \"\"]"}};
  for (const auto& [inputs, logged] : cases) {
    const test::LogCapture log;
    EXPECT_EQ(exit(claim(enter(client), 1, inputs)), 3) << inputs;
    EXPECT_TRUE(log.contains(logged)) << log.text();
    EXPECT_NE(log.contains("is no win"), log.contains("cannot be read")) << log.text();
  }
  // A made-up entry shows on one line of the log, and only its beginning.
  {
    const test::LogCapture log;
    // A line break and then what looks like a genuine log line, with 1 MiB behind it. The break
    // must come out as the four characters \x0a, and the whole log stay below 2000 bytes.
    const std::string forged =
        "x\nwarn: the replay of 9 's battle 1 is won" + std::string(1 << 20, 'y');
    EXPECT_EQ(exit(claim(enter(client), 1, Value::array({Value::array({33, 6, 1, forged})}))), 3);
    EXPECT_TRUE(
        log.contains(R"(entry 0 is [33, 6, 1, "x\x0awarn: the replay of 9 's battle 1 is won)"))
        << log.text();
    EXPECT_FALSE(log.contains("\nwarn: the replay of 9 's battle 1 is won"));
    EXPECT_LT(log.text().size(), 2000u);
  }
  // The same inputs, against another battle, do not win it.
  const Value won = test::foughtReport(battleData(client), client.record().id());
  EXPECT_EQ(exit(claim(enter(client), 1, won["inputs"])), 3);
  EXPECT_EQ(events, "");
}

TEST_F(BattleRulesTest, TheNextBattleIsFoughtWithWhatHasBeenPutOn) {
  test::WireClient client(server, "阿岚");
  // Each call opens a battle of its own, so the data reflects the equipment worn at that moment.
  const auto fighter = [&] { return battleData(client)["team"]["1"]["charList"].at(0); };
  client.arrange([](Player& player) {
    // Starts with nothing worn, so that the difference of 70 below is the item's alone.
    player.set("b_equip", Value::object());
    player.set("b_bag", 1, Value::object({{"id", "113"}, {"num", 1}, {"level", 0}}));
  });
  const Value bare = fighter();
  client.call(RPC::equipOn, 1);
  const Value armed = fighter();

  EXPECT_EQ(armed["weaponRes"], "3");
  EXPECT_EQ(armed["property"]["210"].number() - bare["property"]["210"].number(), 70);
}

TEST_F(BattleRulesTest, AVictoryOutlastsAQuitOnTheResultPanel) {
  test::WireClient client(server, "阿岚");
  report(client, enter(client), 1);
  // Leaves without clientExit, so the win is still waiting.
  client.connection().close();
  test::WireClient bystander(server, "路人");
  // Waits until the bystander is the only one left; a login before that could still meet the old
  // session.
  bystander.pumpUntil([&] { return server.world().players().size() == 1; });

  // Logging in is enough to bring the waiting victory home.
  const test::WireClient again(server, "阿岚");
  EXPECT_EQ(events, "won 1 returned from 4 foes ");
}

TEST_F(BattleRulesTest, AGroupGetsTheSameBattleAfterTheDevelopersDelay) {
  test::WireClient leader(server, "阿岚"), member(server, "小满");
  auto& entrance = module<BattleEntrance>();
  entrance.getGroupByPlayer = [&](const Player&) {
    return std::vector<Key>{member.record().id(), leader.record().id()};
  };
  server.arrange(leader.record().id(), [&](Player& player) { entrance.testEnterBattle(player); });

  // Checks at 2.9 and then 3.1 seconds enclose the delay without resting on its exact moment.
  server.clock().advance(2.9);
  EXPECT_TRUE(announced(leader).isNull());
  server.clock().advance(0.2);
  server.poll();
  const Value data = announced(leader);
  EXPECT_EQ(data["team"]["1"]["charList"].size(), 2u);
  EXPECT_EQ(announced(member), data);
  // The battle's key is written to the leader's record alone, though both get the same data.
  EXPECT_EQ(leader.record().get("bfID"), data["bfInstID"]);
  EXPECT_TRUE(member.record().get("bfID").isNull());
}

TEST_F(BattleRulesTest, TheDevelopersExitChargesItemsAndLosesOnceAPlayerIsGone) {
  test::WireClient client(server, "阿岚"), rival(server, "小满");
  auto& entrance = module<BattleEntrance>();
  const Subscription charging =
      entrance.delBattleItem.connect([&](Player& player, const Id& slot, int count) {
        events += fmt::format("{} x{} of {} ", slot, count, player.record().text("name"));
      });
  server.arrange(client.record().id(), [&](Player& player) {
    entrance.pvpEnterBattle(player, {404, rival.record().id()});
  });
  const Id battle = announced(client)["bfInstID"].text();
  const Value used = Value::object({{"itemObject", Value::object({{"0", 2}})}});
  // Written straight into the open field, and before the exit, which charges from it and then
  // removes it.
  module<BattleManager>().getBattleField(battle)->log.set("2", Value::object({{"2", used}}));

  server.arrange(client.record().id(), [&](Player& player) {
    entrance.testExitBattle(player, battle, Value::object({{"result", 1}}));
  });
  // Index 0 in the log is slot 1 in the signal, and the 2 is the count. The charge falls on the
  // rival, to whom the entry under 2, 2 belongs.
  EXPECT_EQ(events, "1 x2 of 小满 ");
  EXPECT_EQ(argumentsOf(client.takeMessages(), "onServerExitBattle").at(1)["result"], 1);
  EXPECT_EQ(argumentsOf(rival.takeMessages(), "onServerExitBattle").at(1)["result"], 2);
  EXPECT_EQ(module<BattleManager>().totalFields(), 0u);
}

TEST_F(BattleRulesTest, OnlyAKnownCommandOfAPlayerInTheBattleIsRelayed) {
  test::WireClient client(server, "阿岚"), outsider(server, "路人");
  const Id battle = enter(client);
  const auto command = [](int type) { return Value::object({{"type", type}}); };
  client.call({"addCommand"}, battle, command(2));
  client.call({"addCommand"}, battle, command(6));
  client.call({"addCommand"}, battle, command(9999));
  outsider.call({"addCommand"}, battle, command(3));
  for (auto* sender : {&client, &outsider}) sender->call({"ready"}, battle);

  const BattleField& field = *module<BattleManager>().getBattleField(battle);
  // Type 2 is kept. The client's 6 and 9999 and the outsider's 3 leave no trace.
  EXPECT_EQ(Value(field.commands), Value::object({{"1", command(2)}}));
  EXPECT_THAT(field.ready, testing::ElementsAre(client.record().id()));
}

TEST_F(BattleRulesTest, OnlyAGameMastersUploadsAreTaken) {
  // Two such blows make one cast: 2 * -75 is the -150 that the log must show.
  const Value blow = Value::object(
      {{"hits", 1}, {"propList", Value::array({Value::object({{"key", 110}, {"value", -75}})})}});
  const Value cast = Value::object({{"4", Value::object({{"1", Value::array({blow, blow})}})}});
  const Value hero = Value::object(
      {{"team", "1"}, {"group", 1}, {"skillObject", Value::object({{"3", Value::array({cast})}})}});
  const Value tree = Value::object({{"2", Value::object({{"1", hero}})}, {"3", 6600}});

  test::WireClient client(server, "阿岚");
  // The refused pass comes first: once a master's upload is stored, resData would equal the tree
  // in either case.
  for (const bool master : {false, true}) {
    ASSERT_TRUE(server.world().host.store.setGameMaster("阿岚", master));
    const test::LogCapture log;
    client.call({"addResData"}, tree);
    client.call({"testSendLog"}, 1, tree);
    EXPECT_EQ(module<BattleLogic>().resData() == tree, master);
    for (const char* line : {"pBattleTime 6600", "pSkillHitNum 1", "pMaxSkillDamage -150"}) {
      EXPECT_EQ(log.contains(line), master) << line;
    }
  }
}

}  // namespace
}  // namespace zumel::server
