/*
 * Registers the answers to the battle requests when it is made. Players' requests only leave marks
 * in a BattleField that the BattleManager holds: who is ready, and each character's latest
 * command. The developers' requests pass a game master check first, and then go to BattleEntrance
 * or replace the uploads kept here.
 */
#include "server/battle/BattleLogic.h"

#include "net/rpc/Battle.h"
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
  on(RPC::ping, [](Player& player) { player.send(RPC::onPing); });
  on(RPC::addCommand, [this](Player& player, const Id& bfID, const Value& command) {
    addCommand(player, bfID, command);
  });
  on(RPC::ready, [this](Player& player, const Id& bfID) {
    // Looked up at each request, as the battle may have been deleted since the last one. Only a
    // participant counts, and being ready twice changes nothing, as ready is a set.
    BattleField* field = rules<BattleManager>().getBattleField(bfID);
    if (field && field->getPlayer(player.id())) field->ready.insert(player.id());
  });
  // Entries that are taken and open nothing: a dungeon's battle comes of "dungeonEnter".
  for (const auto* entry : {&RPC::genData, &RPC::dungeonEnterBattle, &RPC::challengeEnterBattle,
                            &RPC::startPVE, &RPC::startPVP}) {
    // An empty handler is still a handler, so the request counts as answered.
    on(*entry, [](Player&, const Value&) {});
  }
  addDevelopersRequests();
}

// They draw other players into battles, or change what all battles share.
void BattleLogic::addDevelopersRequests() {
  using Rule = std::function<void(Player&, const Value&, const Value&)>;
  // The mark is the account's, which only an operator sets.
  const auto onGameMaster = [this](const Request<Value, Value>& request, Rule rule) {
    // The handler outlives this function, so it holds its own copy of the rule. The mark is asked
    // for at each request and not at registration; anyone without it gets no effect and no error.
    on(request, [this, rule](Player& player, const Value& first, const Value& second) {
      if (world().host.store.isGameMaster(player.id())) rule(player, first, second);
    });
  };
  // The handlers capture this reference, so the module has to live as long as they do.
  auto& entrance = rules<BattleEntrance>();

  onGameMaster(RPC::standardEnterBattle,
               [&entrance](Player& player, const Value& list, const Value&) {
                 entrance.standardEnterBattle(player, idsOf(list));
               });
  onGameMaster(RPC::pvpEnterBattle, [&entrance](Player& player, const Value& list, const Value&) {
    entrance.pvpEnterBattle(player, idsOf(list));
  });
  onGameMaster(RPC::testEnterBattle, [&entrance](Player& player, const Value&, const Value&) {
    entrance.testEnterBattle(player);
  });
  onGameMaster(RPC::testExitBattle,
               [&entrance](Player& player, const Value& bfID, const Value& retData) {
                 entrance.testExitBattle(player, bfID.text(), retData);
               });
  onGameMaster(RPC::addResData,
               [this](Player&, const Value& data, const Value&) { resData_ = data; });
  onGameMaster(RPC::testSetRes, [this](Player&, const Value& value, const Value& config) {
    // Frees the previous upload, so a pointer from battleRes() holds only until the next one.
    // Before the first it is null.
    battleRes_ = std::make_unique<BattleRes>(Value::object({{"temp", value}, {"xml", config}}));
  });
  onGameMaster(RPC::testSendLog, [this](Player&, const Value& bfID, const Value& logData) {
    testSendLog(bfID.text(), logData);
  });
}

void BattleLogic::addCommand(const Player& player, const Id& bfID, const Value& command) const {
  BattleField* field = rules<BattleManager>().getBattleField(bfID);
  // A command without a type reads as -1 and is dropped; read as 0, it would pass for a valid one.
  // Type 6 is not in the set either.
  if (!field || !commandTypes.contains(command["type"].integer(-1))) return;
  // The index comes from the sender's own id, so a player can command no character but his own. A
  // newer command overwrites the last.
  if (const auto index = field->getPlayer(player.id())) {
    field->commands[*index] = command;
  } else {
    Log::info("BattleLogic.addCommand no player", player.id());
  }
}

void BattleLogic::testSendLog(const Id& bfID, const Value& logData) const {
  // The log stays with the battle because testExitBattle() reads the used items from it, so it has
  // to be uploaded before the exit. The report is written even when no such battle exists.
  if (BattleField* field = rules<BattleManager>().getBattleField(bfID)) field->log = logData;
  reportLog(templates(), logData);
}

}  // namespace zumel::server
