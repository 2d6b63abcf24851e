// A hostile server: every message, damaged, in every state of the client.
#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Display.h"
#include "net/rpc/Account.h"
#include "net/rpc/Battle.h"
#include "net/rpc/Chat.h"
#include "net/rpc/Dungeon.h"
#include "net/rpc/Equipment.h"
#include "net/rpc/Friend.h"
#include "net/rpc/Guild.h"
#include "net/rpc/Ladder.h"
#include "net/rpc/Mount.h"
#include "net/rpc/Pet.h"
#include "net/rpc/Quest.h"
#include "net/rpc/Rank.h"
#include "net/rpc/Reward.h"
#include "net/rpc/Scene.h"
#include "net/rpc/Seat.h"
#include "net/rpc/Skill.h"
#include "net/rpc/WorldBoss.h"
#include "players/Veteran.h"
#include "scenarios/attacks/Mutator.h"
#include "servers/BattlePilot.h"
#include "support/Calendar.h"

namespace zumel {
namespace {

// Good messages by name: what the real server says in a short visit, and what only others send.
std::map<std::string, Value::List> sampleMessages() {
  test::TestServer server;
  test::createVeteran(server);
  test::WireClient client(server);
  std::map<std::string, Value::List> samples;
  const auto keep = [&](const Value::List& messages) {
    for (const Value& message : messages) samples[message.at(0).text()].push_back(message);
  };

  const test::WireClient earlier(server, "Earlier");
  keep(client.call(RPC::login, "Veteran", "secret"));
  test::WireClient later(server, "Later");
  later.call(RPC::move, 700, 150);
  for (int slot = 1; slot <= 20; ++slot) keep(client.call(RPC::equipOn, slot));
  keep(client.call(RPC::takeQuest, "1"));
  keep(client.call(RPC::dungeonRaid, "1"));
  const Value::List entered = client.call(RPC::dungeonEnter, "4");
  const Value battleId = client.record().get("bfID");
  keep(entered);
  const auto prepared = std::ranges::find(entered, Value("onPrepareEnterBattle"),
                                          [](const Value& message) { return message.at(0); });
  keep(client.call(RPC::exitBattle, test::foughtReport(prepared->at(1), client.record().id())));
  keep(client.call(RPC::changeMap, "2"));

  // What the other features answer and push, each asked as a player would.
  const std::string laterId = later.record().id();
  keep(later.call(RPC::addFriend, client.record().id()));
  keep(client.call(RPC::fOnline));
  keep(client.call(RPC::talk, 1, "大家好"));
  keep(client.call(RPC::talkTo, laterId, "你好"));
  keep(later.call(RPC::fOnline));
  const auto founder = [](server::Player& player) {
    player.set("level", 26);
    player.set("gold", 600000);
  };
  client.arrange(founder);
  later.arrange(founder);
  keep(client.call(RPC::createGuild, "剑客山庄"));
  keep(later.call(RPC::applyGuild, client.record().get("guild")));
  keep(client.call(RPC::gOnline));
  keep(client.call(RPC::applyPass, laterId));
  keep(client.call(RPC::guildGive, laterId));
  keep(client.call(RPC::getRankData, "power"));
  keep(client.call(RPC::getRank, "level"));
  keep(client.call(RPC::getLadderData));
  keep(client.call(RPC::trainRide, "1"));
  keep(client.call(RPC::loadSkill, "1102"));
  keep(client.call(RPC::unloadSkill, "1102"));
  keep(client.call(RPC::advanceSkill, 1));
  keep(client.call(RPC::getPearl));
  keep(client.call(RPC::callDragon));
  keep(client.call(RPC::getPetCo, "1"));
  keep(client.call(RPC::getLoginReward, 1));
  keep(client.call(RPC::getSevenReward, 1));
  test::advanceTo(server.clock(), 3, 19, 5);  // the world boss's window
  keep(client.call(RPC::bossStatus));
  keep(client.call(RPC::getSeatData));
  keep(client.call(RPC::getSeat, "5"));

  for (const auto& [field, value] : client.record().data().map()) {
    keep({Value::array({"onDataChange", field, value})});
    if (!value.isMap()) continue;
    const Value element = value.size() ? value.map().begin()->second : Value::object({{"id", "1"}});
    keep({Value::array({"onDataChange", Value::array({field, "1"}), element})});
  }
  const Value gain = Value::object({{"key", "gold"}, {"value", 5}});
  const Value place = Value::object({{"x", 300}, {"y", 150}});
  keep({Value::array({"onCreate"}),
        Value::array({"onMessage", "6"}),
        Value::array({"FIX", "Panel:open(bag)", "00", 1}),
        Value::array({"notice", "维护"}),
        Value::array({"worldMsg", "pet1", Value::array({"阿岚", "钻石", "1"})}),
        Value::array({"onPropList", Value::array({gain})}),
        Value::array({"onProperty", "2", Value::object({{"110", 5}})}),
        Value::array({"m", Value::object({{"2", place}})}),
        Value::array({"onLevelUp", "2", 9}),
        Value::array({"onCharLeave", "2"}),
        Value::array({"onPing", true}),
        Value::array({"onEnterBattle", battleId}),
        Value::array({"begin", battleId}),
        Value::array({"step", Value::array(), 33, Value::object()}),
        Value::array({"ON", Value::object({{"id", "3"}, {"name", "Later"}, {"job", 1}})}),
        Value::array({"OFF", "3"}),
        Value::array({"copen"}),
        Value::array({"onLoadSkill", "1101"}),
        Value::array({"onUnloadSkill", "1101"}),
        Value::array({"onLightPearl"}),
        Value::array({"onCallDragon"}),
        Value::array({"onPetExchange", "1"}),
        Value::array({"onPetOwn", "1"}),
        Value::array({"onRideCrit"}),
        Value::array({"onRideTrain", 50}),
        Value::array({"onWainAdvance", "wainBag", Value::object({{"id", "57"}, {"level", 2}})})});
  return samples;
}

enum class State { Login, Loading, Town, Battle };

void PrintTo(State state, std::ostream* out) {
  *out << std::array{"Login", "Loading", "Town", "Battle"}[static_cast<size_t>(state)];
}

struct MessageAttack : testing::TestWithParam<State>, test::Mutator {
  void reachState() {
    client.game().logout();
    if (GetParam() == State::Login) return;
    client.deliver(samples.at("onEnterScene").front());
    if (GetParam() == State::Loading) return;
    client.waitForTown();
    if (GetParam() == State::Town) {
      for (const char* screen : {"MissionPanel", "DailyQuestPanel", "CharPanel"})
        client.open(screen);
      // and two of the screens that the menus open, so that their own messages find them open
      for (int i = 0; i < 2; ++i) client.open(pick(menuScreens));
      return;
    }
    client.deliver(samples.at("onPrepareEnterBattle").front());
    ASSERT_TRUE(client.waitUntil([&] { return client.core().layers.inBattle(); }));
  }

  const std::vector<std::string> menuScreens{
      "ChatPanel",    "GuildPanel",   "RankPanel",    "LadderPanel",   "SkillPanel",
      "UltiPanel",    "PetListPanel", "RidePanel",    "ActivityPanel", "BossPanel",
      "SeatPanel",    "RewardPanel",  "SevenPanel",   "VipPanel",      "ExchangePanel",
      "MysteryPanel", "EquipPanel",   "HolywarPanel", "WainGetPanel",  "OpPanel"};
  LogRedirect silence{[](std::string_view) {}};
  const std::map<std::string, Value::List> samples = sampleMessages();
  test::ScriptedClient client;
};

TEST_P(MessageAttack, LeavesAClientThatCanLogInAgain) {
  for (int round = rounds(6); round > 0; --round) {
    ASSERT_NO_FATAL_FAILURE(reachState());
    // These two replace the state under attack, so they come last.
    std::vector<std::string> names{"onPrepareEnterBattle", "onEnterScene"};
    for (int i = 0; i < 200; ++i) {
      const std::string name = oneIn(2) ? "onDataChange" : pick(samples).first;
      if (name != "onEnterScene" && name != "onPrepareEnterBattle")
        names.insert(names.begin(), name);
    }

    for (const std::string& name : names) {
      Value message = pick(samples.at(name));
      for (int edits = message.describe().size() > 500 ? 12 : 1; edits > 0; --edits) {
        Value damaged = mutateValue(message);
        if (damaged.at(0) == name) message = damaged;
      }
      client.deliver(message);
      client.wait(name == "onPrepareEnterBattle" || name == "onEnterScene" ? 8 : 0.05);
      if (oneIn(40)) client.engine().display().present(client.stage());
    }
  }

  client.game().logout();
  client.enterScene();
  EXPECT_TRUE(client.shows("阿岚"));
}

INSTANTIATE_TEST_SUITE_P(, MessageAttack,
                         testing::Values(State::Login, State::Loading, State::Town, State::Battle),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zumel
