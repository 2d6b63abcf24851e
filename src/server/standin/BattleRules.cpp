#include "server/standin/BattleRules.h"

#include <fmt/format.h>

#include "base/Utf8.h"
#include "battle/BattleExit.h"
#include "battle/field/BattleReplay.h"
#include "net/rpc/Battle.h"
#include "server/battle/BattleEntrance.h"
#include "server/host/ServerLog.h"

namespace zumel::server {
namespace {

// A victory that is rewarded, while its player has not come back to town.
constexpr const char* pendingVictory = "victory";
// Of an entry that a client sent, the log shows this many characters.
constexpr size_t shownCharacters = 120;

// An entry as the log shows it: on one line, and short, since a made-up one can be as long as a
// frame and would push everything else out of the log.
std::string shown(const Value& entry) {
  const std::u32string described = utf8::decode(entry.describe());
  std::u32string line;
  for (const char32_t c : described.substr(0, shownCharacters)) {
    if (c < 0x20 || c == 0x7f) {
      for (const char escaped : fmt::format("\\x{:02x}", static_cast<unsigned>(c))) line += escaped;
    } else {
      line += c;
    }
  }
  if (described.size() > shownCharacters) line += U'…';
  return utf8::encode(line);
}

BattleRules::Victory readVictory(const Value& note) {
  BattleRules::Victory victory{note["dungeon"].text(), {}};
  for (const Value& id : note["enemies"].list()) victory.enemyIds.push_back(id.text());
  return victory;
}

}  // namespace

BattleRules::BattleRules(World& world) : Rules(world) {
  on(RPC::exitBattle, [this](Player& player, const Value& report) {
    const Value& result = report["result"];
    require(result.isNumber() && result.number() == result.integer() &&
            battle::readResult(result) == static_cast<battle::BattleResult>(result.integer()));
    exitBattle(player, report["bfInstID"].text(), result, &report["inputs"], report["damage"]);
  });
  on(RPC::clientExit, [this](Player& player, const Id& battleId) {
    if (player.record().text("bfID") == battleId) rules<BattleEntrance>().closeBattle(player);
    welcomeBack(player);
  });
  when(world.entering, [this](Player& player) { welcomeBack(player); });
  when(rules<BattleEntrance>().onClientCallExitBattle,
       [this](const Id& playerId, const BattleField& field, const Value& retData) {
         if (Player* player = this->world().getPlayerById(playerId)) {
           exitBattle(*player, field.key, retData["result"]);
         }
       });
}

void BattleRules::enterDungeon(Player& player, const Id& dungeonId, const Id& enemyListId) {
  welcomeBack(player);
  battle::RawBattleFieldData request = battle::getRawBattleFieldData(player.id());
  request.enemyList = enemyListId;
  request.dungeon = dungeonId;
  rules<BattleEntrance>().enterBattle(player, request);
}

void BattleRules::enterActivity(Player& player, const Id& kind, const Id& enemyListId,
                                Value extra) {
  welcomeBack(player);
  battle::RawBattleFieldData request = battle::getRawBattleFieldData(player.id());
  request.enemyList = enemyListId;
  request.extra = std::move(extra.set("activity", kind));
  rules<BattleEntrance>().enterBattle(player, request);
}

// The client waits for the answer, so there is one even for a battle that counts for nothing.
void BattleRules::exitBattle(Player& player, const Id& battleId, const Value& reported,
                             const Value* inputs, const Value& damage) {
  const BattleField* field = rules<BattleManager>().getBattleField(battleId);
  const bool own = field && player.record().text("bfID") == battleId;
  const Value data = own ? field->data : Value();
  if (own) rules<BattleEntrance>().closeBattle(player);

  using enum battle::BattleExit;
  battle::BattleResult result = battle::readResult(reported);
  if (data.has("activity")) {
    const Fought fought = inputs ? foughtAgain(player, data, *inputs, result, damage) : Fought{};
    Value info = exitInfo(fought.result, Dungeon);
    Value::List rewards;
    activityFought(player, data, fought, info, rewards);
    player.send(RPC::onServerExitBattle, battleId, info, rewards);
    return;
  }
  // A client's report of a battle that is not open for it, such as one reported twice or one that
  // a restart has forgotten, cannot be checked: it ends as a battle that is left.
  if (inputs && !own) {
    result = battle::BattleResult::Draw;
  } else if (inputs && result == battle::BattleResult::Win) {
    result = replayed(player, data, *inputs);
  }
  const bool inDungeon = data.has("dungeon");
  if (own && !inDungeon) arenaFought(player, data, result);
  const Value::List rewards =
      inDungeon && result == battle::BattleResult::Win ? reward(player, data) : Value::List();
  player.send(RPC::onServerExitBattle, battleId,
              exitInfo(result, inDungeon ? Dungeon : Ladder).set("dungeonID", data["dungeon"]),
              rewards);
}

// What the fight that the inputs describe comes to. One that is not judged by its last frame is a
// draw, like a battle that the player leaves, and so is one whose inputs cannot be read.
battle::BattleResult BattleRules::replayed(const Player& player, const Value& data,
                                           const Value& inputs) {
  using battle::BattleResult;
  const Replayed replayed = replay(player, data, inputs);
  const auto result = replayed.judged ? replayed.judged->result : BattleResult::Draw;
  if (replayed.read && result != BattleResult::Win) {
    Log::warn("the replay of", player.id(), "'s battle", data["bfInstID"], "is no win");
  }
  return result;
}

// Both the result and the damage must be those of the fight that the inputs describe.
BattleRules::Fought BattleRules::foughtAgain(const Player& player, const Value& data,
                                             const Value& inputs, battle::BattleResult reported,
                                             const Value& damage) {
  const Replayed replayed = replay(player, data, inputs);
  if (!replayed.read) return {};
  const auto& record = replayed.judged;
  if (!record || record->result != reported || !damage.isNumber() ||
      damage.number() != record->damage) {
    Log::warn("the replay of", player.id(), "'s battle", data["bfInstID"], "is not as reported");
    return {};
  }
  return {record->result, record->damage};
}

// Inputs that no client could have sent are logged as such, with the first entry at fault.
BattleRules::Replayed BattleRules::replay(const Player& player, const Value& data,
                                          const Value& inputs) {
  const auto battleData = battle::BattleData::read(data, player.id(), design_);
  if (!battleData) return {};
  battle::ReportReplay replayed = battle::replayReport(design_, *battleData, inputs);
  if (replayed.fault) {
    const auto& [index, entry] = *replayed.fault;
    const std::string fault =
        index < 0 ? "they are no list" : fmt::format("entry {} is {}", index, shown(entry));
    Log::warn("the inputs of", player.id(), "'s battle", data["bfInstID"],
              "cannot be read:", fault);
    return {};
  }
  return {true, std::move(replayed.judged)};
}

Value::List BattleRules::reward(Player& player, const Value& battleData) {
  Value::List enemies;
  for (const Value& enemy : battleData["team"]["2"]["enemies"].list())
    enemies.push_back(enemy["id"]);
  const Value note = Value::object({{"dungeon", battleData["dungeon"]}, {"enemies", enemies}});
  player.setNote(pendingVictory, note);

  Value::List rewards;
  won(player, readVictory(note), rewards);
  return rewards;
}

void BattleRules::welcomeBack(Player& player) {
  const Value note = player.note(pendingVictory);
  if (note.isNull()) return;
  player.setNote(pendingVictory, {});
  returned(player, readVictory(note));
}

}  // namespace zumel::server
