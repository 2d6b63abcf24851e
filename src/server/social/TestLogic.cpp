/*
 * Builds a character full of test values and puts it straight into the scene, without a password
 * or a stored account. onLogin asks the client to create one, and createPlayer makes the record,
 * trims the queue of test characters, sends the record and enters the scene, and only then adds a
 * quest and news. The other two methods imitate progress, in a quest and in a battle, without any
 * fight.
 */
#include "server/social/TestLogic.h"

#include "net/rpc/Account.h"
#include "net/rpc/Quest.h"
#include "server/host/ServerLog.h"
#include "server/social/FriendService.h"
#include "server/standin/NewRecord.h"
#include "server/standin/QuestRules.h"
#include "server/util/EventUtil.h"
#include "server/util/ObjectUtil.h"

namespace zumel::server {
namespace {

// The quest that every test character takes, when the design data has it.
constexpr const char* testQuest = "quest0001";

// A news of the player's own, with its delay in seconds and whether it starts over.
void addNews(Player& player, const Id& id, double enableDelay = 0, bool restart = false) {
  // The id is the key within b_news, so adding the same news again replaces its entry.
  player.set("b_news", id, Value::object({{"enableDelay", enableDelay}, {"restart", restart}}));
}

// The occupation that the client asked for is not passed in: it reaches the log line of
// createPlayer and nothing else.
Value testRecord(ConnectionId connection, const Id& id, const std::string& name) {
  const auto empty = [] { return Value::object(); };
  const auto since0 = [] { return Value::object({{"startTime", 0}}); };
  Value record = Value::object({
      {"id", id},
      {"clientId", static_cast<double>(connection)},
      {"occupation", 1},
      {"job", 1},  // The same, by the name that the rest of the record's readers use.
      {"name", name},
      {"str", 1},
      {"int", 2},
      {"con", 3},
      {"sta", 4},
      {"agi", 5},
      {"points", 5},
      {"groupid", "0"},
      {"level", 1},
      {"exp", 0},
      {"b_mission", Value::object({{"questList", empty()}, {"questLog", empty()}})},
      {"xpos", 700},
      {"ypos", 550},
      {"scene", "map1"},
      {"b_title", Value::object({{"currTitle", "title0"},
                                 {"titleList", Value::object({{"title0", since0()},
                                                              {"title1", since0()},
                                                              {"title2", since0()}})}})},
      // The friend lists keep to their own field, which the chat's friends do not share.
      {FriendService::container, Value::object({{"friendList", empty()},
                                                {"enemyList", empty()},
                                                {"blackList", empty()},
                                                {"recordList", empty()}})},
      {"b_pet", Value::object({{"petList", empty()}, {"capacity", 4}, {"battlePetId", "0"}})},
      {"gold", 100000},
      {"money", 1000},
      {"b_fishing", empty()},
      {"account_level", 9},
      {"b_signin", Value::object({{"time", 0}, {"num", 0}, {"awardTime", 0}, {"awardId", "0"}})},
  });
  // Each of these fields starts as a map of its own with nothing in it, like the empty ones above.
  for (const char* skills : {"b_learnSkill", "b_ownVSkill", "b_equipVSkill", "b_buffVSkill",
                             "b_VSkill", "b_battleSkill"}) {
    record.set(skills, empty());
  }
  return record;
}

}  // namespace

void TestLogic::onLogin(ConnectionId connection, const Id& playerId) {
  Log::info(fmt::format("TestLogic.onLogin{}{}", connection, playerId));
  world_.post(connection, RPC::onCreatePlayer());
}

void TestLogic::createPlayer(ConnectionId connection, const Id& id, int occupation,
                             const std::string& name) {
  Log::info(fmt::format("TestLogic.createPlayer{}{}{}", connection, id, occupation));
  Value record = testRecord(connection, id, name);

  // The new id joins at the back before the queue is trimmed from the front: with eleven ids the
  // loop runs once and drops the first.
  idList_.push_back(id);
  while (idList_.size() > MAX_NUM) {
    // The oldest may have left by himself, and then only his id is dropped.
    if (const Player* oldest = world_.getPlayerById(idList_.front()))
      world_.leaveScene(oldest->connection());
    idList_.pop_front();
  }

  record.set("serverTime", static_cast<double>(world_.host.clock.seconds()));
  dataInit(record, newRecord());
  // No player stands in the scene for this connection yet, so the record is posted to the
  // connection and not sent through a Player.
  world_.post(connection, RPC::onPlayerData(record));
  world_.enterScene(connection, record, Value::object(), World::Arrival::New);
  // enterScene has to come before this, as the player is looked up by connection and used at once.
  world_.transact([&] {
    Player& player = *world_.getPlayerByCID(connection);
    if (const Row* quest = world_.host.content.templates.find("Quest", testQuest)) {
      // The quest is filed under the set that its row names, not under its own id.
      player.set("b_quest", quest->text("set"), QuestRules::freshRecord(*quest));
    } else {
      Log::warn("TestLogic: no quest", testQuest, "to take");
    }
    addNews(player, "news0001");
    addNews(player, "news0002");
    // Replaces the "0" that testRecord put there.
    player.set("b_signin", "awardId", "1");
    // Unlike the two before, this one has a delay of 60 seconds and starts over.
    addNews(player, "news0003", 60, true);
  });
}

// Works on its own copy of the quest: the raised counts go to the client, and the player's record
// is not changed here.
void TestLogic::onAcceptMission(Player& player, const Id& questId, Value quest) {
  Value kills = quest["killCre"];
  for (const auto& [enemy, count] : kills.map()) kills.set(enemy, 99);
  quest.set("killCre", kills);
  player.send(RPC::onRefreshQuest, questId, quest);
}

// The event carries an array with this player's id alone, and a map whose one key is the enemy
// list's id, with 10 as its value.
void TestLogic::enterBattle(const Player& player, const Id& enemyListId) {
  world_.host.modules.get<EventUtil>().dispatchEvent(
      {this,
       Event::Type::BattleEnd,
       {Value::array({player.id()}), Value::object({{enemyListId, 10}})}});
}

}  // namespace zumel::server
