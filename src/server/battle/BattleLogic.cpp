#include "server/battle/BattleLogic.h"

#include "server/battle/BattleEntrance.h"
#include "server/battle/LogReport.h"
#include "server/host/ServerLog.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {
namespace {

// Stand, walk, run, action, defend, jump and fly.
const std::set<int> commandTypes{0, 1, 2, 3, 4, 5, 7};

std::vector<Key> idsOf(const Value& list) { return {list.list().begin(), list.list().end()}; }

}  // namespace

BattleLogic::BattleLogic(World& world) : Rules(world) {
  on({"ping"}, [](Player& player) { player.send("onPing"); });
  on({"addCommand"}, [this](Player& player, const Id& bfID, const Value& command) {
    addCommand(player, bfID, command);
  });
  on({"ready"}, [this](Player& player, const Id& bfID) {
    BattleField* field = rules<BattleManager>().getBattleField(bfID);
    if (field && field->getPlayer(player.id())) field->ready.insert(player.id());
  });
  // Entries that are taken and open nothing: a dungeon's battle comes of "dungeonEnter".
  for (const char* name :
       {"genData", "dungeonEnterBattle", "challengeEnterBattle", "startPVE", "startPVP"}) {
    on({name}, [](Player&, const Value&) {});
  }
  addDevelopersRequests();
}

// They draw other players into battles, or change what all battles share.
void BattleLogic::addDevelopersRequests() {
  using Rule = std::function<void(Player&, const Value&, const Value&)>;
  // The mark is the account's, which only an operator sets.
  const auto onGameMaster = [this](std::string_view name, Rule rule) {
    on({name}, [this, rule](Player& player, const Value& first, const Value& second) {
      if (world().host.store.isGameMaster(player.id())) rule(player, first, second);
    });
  };
  auto& entrance = rules<BattleEntrance>();

  onGameMaster("standardEnterBattle", [&entrance](Player& player, const Value& list, const Value&) {
    entrance.standardEnterBattle(player, idsOf(list));
  });
  onGameMaster("pvpEnterBattle", [&entrance](Player& player, const Value& list, const Value&) {
    entrance.pvpEnterBattle(player, idsOf(list));
  });
  onGameMaster("testEnterBattle", [&entrance](Player& player, const Value&, const Value&) {
    entrance.testEnterBattle(player);
  });
  onGameMaster("testExitBattle",
               [&entrance](Player& player, const Value& bfID, const Value& retData) {
                 entrance.testExitBattle(player, bfID.text(), retData);
               });
  onGameMaster("addResData", [this](Player&, const Value& data, const Value&) { resData_ = data; });
  onGameMaster("testSetRes", [this](Player&, const Value& value, const Value& config) {
    battleRes_ = std::make_unique<BattleRes>(Value::object({{"temp", value}, {"xml", config}}));
  });
  onGameMaster("testSendLog", [this](Player&, const Value& bfID, const Value& logData) {
    testSendLog(bfID.text(), logData);
  });
}

void BattleLogic::addCommand(const Player& player, const Id& bfID, const Value& command) const {
  BattleField* field = rules<BattleManager>().getBattleField(bfID);
  if (!field || !commandTypes.contains(command["type"].integer(-1))) return;
  if (const auto index = field->getPlayer(player.id())) {
    field->commands[*index] = command;
  } else {
    Log::info("BattleLogic.addCommand no player", player.id());
  }
}

void BattleLogic::testSendLog(const Id& bfID, const Value& logData) const {
  if (BattleField* field = rules<BattleManager>().getBattleField(bfID)) field->log = logData;
  reportLog(templates(), logData);
}

}  // namespace zumel::server
