// The first hour of a new account, at a player's pace and with nothing given from behind: the
// newcomer follows the arrow through the story, looks into every feature that the menu has opened
// meanwhile, and then uses each once with what the story and the towns' people have paid. The log
// tells the minute of play at which each first opened and was first used.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <map>

#include "client/chat/ChatFeature.h"
#include "client/core/NetService.h"
#include "client/core/Panel.h"
#include "client/pet/PetListCell.h"
#include "client/skill/SkillPanel.h"
#include "client/starsoul/WainCells.h"
#include "client/world/WorldFeature.h"
#include "clients/Fighter.h"
#include "engine/Text.h"
#include "net/rpc/Guild.h"
#include "scenarios/Newcomer.h"
#include "scenarios/Steps.h"
#include "server/standin/LevelRules.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

// A player reads each strip and card before tapping on.
constexpr double playerTurn = 2.5;
constexpr double hour = 60;

struct Feature {
  const char* name;
  const char* anchor;  // Of its entry on the main screen.
  const char* icon;    // "res/ui/main/<icon>.png".
  const char* screen;
};

// What a newcomer should have met within the hour, by the main screen's entries.
constexpr Feature features[] = {
    {"pets", "MainMenuToy.5", "pet", "PetListPanel"},
    {"summons", "NewsMenu.11", "summon", "PetExchangePanel"},
    {"skills", "MainMenuToy.3", "skill", "SkillPanel"},
    {"ultimate", "MainMenuToy.20", "ulti", "UltiResPanel"},
    {"mount", "MainMenuToy.4", "ride", "RidePanel"},
    {"constellations", "MainMenuToy.6", "star", "HolywarPanel"},
    {"star souls", "MainMenuToy.74", "wain", "WainGetPanel"},
    {"strengthening", "MainMenuToy.31", "strengthen", "EquipPanel"},
    {"activities", "NewsMenu.24", "activity", "ActivityPanel"},
    {"golden apples", "NewsMenu.10", "apple", "ApplePanel"},
    {"training seats", "NewsMenu2.27", "seat", "SeatPanel"},
    {"daily quests", "NewsMenu.22", "daily", "DailyQuestPanel"},
    {"login rewards", "NewsMenu.12", "reward", "RewardPanel"},
    {"guild", "MainMenuToy.41", "guild", "GuildPanel"},
};

struct FirstHourTest : testing::TestWithParam<int> {
  double minutes() { return (player.clock().now() - start) / 60; }
  // Notes the minute at which each entry first stood on the main screen.
  void look() {
    for (const Feature& feature : features) {
      if (player.core().anchors.find(feature.anchor)) opened.try_emplace(feature.name, minutes());
    }
    // The tutorial has the character trained and the weapon strengthened on the way.
    if (player.player().get("b_train").size() > 0) used.try_emplace("training", minutes());
    if (player.player().get("b_equip", 1)["level"].number() > 0) {
      used.try_emplace("strengthening", minutes());
    }
    const int level = player.player().level();
    if (level > reachedLevel) levels.emplace(reachedLevel = level, minutes());
  }
  void visit(const Feature& feature) {
    const std::string icon = fmt::format("res/ui/main/{}.png", feature.icon);
    if (std::string_view(feature.anchor).starts_with("MainMenuToy")) {
      player.openFromMenu(feature.icon);
    } else {
      player.tapImage(icon);
    }
    player.wait(playerTurn);
    EXPECT_TRUE(player.core().screens.isOpen(feature.screen)) << feature.name;
    player.closeAll();
    player.wait(playerTurn);
  }

  const PlayerRecord& record() { return player.player(); }
  double held(std::string_view field) { return record().number(field); }
  [[nodiscard]] bool until(const std::function<bool()>& condition) {
    return player.waitUntil(condition, 10);
  }
  void tap(std::string_view text) {
    player.tapText(text);
    player.wait(playerTurn);
  }
  void tapImage(const std::string& path) {
    player.tapImage(path);
    player.wait(playerTurn);
  }
  void tapAnchor(std::string_view name, const Id& slot = "") {
    player.tapAnchor(name, slot);
    player.wait(playerTurn);
  }
  void done(const char* system) {
    used.try_emplace(system, minutes());
    player.closeAll();
    player.wait(3.5);  // The toasts of what was gained fade.
  }
  std::string iconOf(std::string_view container, const Key& slot) {
    const Row* row =
        player.core().content.templates.get("Item", record().get(container, slot)["id"].text());
    return "res/icon/item/" + row->text("icon") + ".png";
  }
  static bool isInside(const Node& node, const Node& whole) {
    return &node == &whole || (node.parent() && isInside(*node.parent(), whole));
  }
  // Walks to the character until it is on the screen, and taps it.
  void visit(const Id& npc);
  // Takes the quest that the character's dialogue offers, or hands in the one that is done.
  void talkTo(const Id& npc, std::string_view quest, const char* button);
  void travelTo(const char* town, const char* map);
  void fight() {
    test::Fighter fighter(player);
    ASSERT_TRUE(fighter.play());
    player.wait(playerTurn);
  }

  void equipment();
  void bountyAndPets();
  void starSouls();
  void skillsAndUltimate();
  void mount();
  void ladderAndConstellations();
  void chatFriendsAndGuild();
  void dayOfRewards();

  // The world is not empty: resting characters stand on the ladder and lead guilds.
  test::TestServer server{
      [](server::Server::Options& options) { options.restingCharacters = true; }};
  test::Newcomer player{server};
  std::optional<test::Gamer> stranger;
  double start = 0;
  int reachedLevel = 0;
  std::map<std::string, double> opened, used;
  std::map<int, double> levels;
};

void FirstHourTest::visit(const Id& npc) {
  for (int walk = 0; walk < 8; ++walk) {
    const auto* character = player.world().npcs.get(npc);
    ASSERT_TRUE(character) << npc << " is not in " << record().text("scene");
    const Point place = character->toStage()({0, 40});
    // The main screen's buttons stand at both edges.
    if (place.x > 180 && place.x < 780) {
      player.tap(place);
      player.wait(playerTurn);
      return;
    }
    player.tap({place.x < 180 ? 200.0 : 760.0, 250});
    player.wait(2);
  }
  FAIL() << "never near " << npc << " in " << record().text("scene");
}

void FirstHourTest::talkTo(const Id& npc, std::string_view quest, const char* button) {
  ASSERT_NO_FATAL_FAILURE(visit(npc));
  ASSERT_TRUE(player.core().screens.isOpen("NpcPanel")) << npc;
  const Node& dialogue = *player.core().screens.find("NpcPanel");
  for (const Node* node : player.shownNodes()) {
    const auto* text = dynamic_cast<const Text*>(node);
    if (text && text->text() == quest && isInside(*text, dialogue)) {
      player.tap(*text);
      break;
    }
  }
  player.wait(playerTurn);
  tap(button);
  player.answerPrompts();
  player.closeAll();
}

void FirstHourTest::travelTo(const char* town, const char* map) {
  player.openFromMenu("world");
  tapImage(fmt::format("res/icon/world/{}.png", town));
  ASSERT_TRUE(player.waitUntil([&] { return record().text("scene") == map; }, 30));
  player.wait(3 * playerTurn);
}

// The smith pays the story's end in materials and gems, and asks for an advance and a gem set.
void FirstHourTest::equipment() {
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "收下铁匠的谢礼", "接受任务"));
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "收下铁匠的谢礼", "领取奖励"));
  ASSERT_TRUE(until([&] { return record().get("b_questLog", "smith")["index"].integer() == 1; }));
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "把一件装备进阶", "接受任务"));

  player.openFromMenu("strengthen");
  tap("进阶");
  tapImage(iconOf("b_equip", 1));
  const std::string before = record().get("b_equip", 1)["id"].text();
  tapAnchor("EquipCreatePanel.createBtn");
  ASSERT_TRUE(until([&] { return record().get("b_equip", 1)["id"].text() != before; }));
  used.try_emplace("advance", minutes());
  player.closeAll();
  player.wait(playerTurn);
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "把一件装备进阶", "领取奖励"));
  ASSERT_TRUE(until([&] { return record().get("b_questLog", "smith")["index"].integer() == 2; }));
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "在装备上镶嵌一颗宝石", "接受任务"));

  player.openFromMenu("strengthen");
  tap("镶嵌");
  tapImage(iconOf("b_equip", 1));
  tapImage("res/icon/item/ruby.png");
  tapAnchor("GemTooltip.btn1");
  ASSERT_TRUE(until([&] { return record().get("b_equip", 1)["gems"].size() == 1; }));
  tapImage("res/icon/item/ruby.png");
  tap("合成");
  tap("合成");
  ASSERT_TRUE(until([&] { return player.shows("2级红宝石"); }));
  done("gems");
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "在装备上镶嵌一颗宝石", "领取奖励"));
  ASSERT_TRUE(until([&] { return record().get("b_questLog", "smith")["index"].integer() == 3; }));
}

// The pharmacist sends the newcomer to the bounty hunter, whose pay levels the pet up.
void FirstHourTest::bountyAndPets() {
  ASSERT_NO_FATAL_FAILURE(talkTo("103", "完成一次赏金猎人的悬赏", "接受任务"));
  ASSERT_TRUE(until([&] { return record().get("b_quest").has("healer"); }))
      << record().get("b_quest").describe();
  tapImage("res/ui/main/activity.png");
  tapImage("res/icon/activity/bh.png");
  tap("进入活动");
  const double gold = held("gold");
  tap("挑战");
  ASSERT_NO_FATAL_FAILURE(fight());
  ASSERT_TRUE(until([&] { return held("bhCount") == 1; }));
  EXPECT_GT(held("gold"), gold);
  done("bounties");
  ASSERT_NO_FATAL_FAILURE(talkTo("103", "完成一次赏金猎人的悬赏", "领取奖励"));
  ASSERT_GE(held("petMoney"), 100);

  player.openFromMenu("pet");
  const Id pet = record().get("b_pet").map().begin()->first;
  for (Node* node : player.shownNodes()) {
    const auto* card = dynamic_cast<const PetListCell*>(node);
    if (!card || card->petId() != pet) continue;
    for (Node* button : player.shownNodes()) {
      if (dynamic_cast<Button*>(button) && isInside(*button, *card)) player.tap(*button);
    }
  }
  ASSERT_TRUE(until([&] { return record().get("b_pet", pet)["level"].number() > 1; }));
  done("pets levelled");
}

void FirstHourTest::starSouls() {
  player.openFromMenu("wain");
  tapAnchor("WainGetPanel.WainBtn1");
  ASSERT_TRUE(until([&] { return record().get("b_wainTemp").size() == 1; }));
  tap("一键拾取");
  ASSERT_TRUE(until([&] { return record().get("b_wainBag").size() == 1; }));
  done("star souls");
}

void FirstHourTest::skillsAndUltimate() {
  player.openFromMenu("skill");
  player.tap(*player.core().screens.get<SkillPanel>().cells().getCell(2));
  player.wait(playerTurn);
  const double points = held("skillMoney");
  tap("升级");
  ASSERT_TRUE(until([&] { return held("skillMoney") < points; }));
  done("skills");

  player.openFromMenu("ulti");
  const double seeks = held("dragonNum");
  tapAnchor("UltiResPanel.btn1");
  ASSERT_TRUE(until([&] { return held("dragonNum") < seeks; }));
  player.wait(3.2);  // The roll lands.
  done("ultimate");
}

void FirstHourTest::mount() {
  player.openFromMenu("ride");
  tap(held("gold") >= 50000 ? "普通培养" : "钻石培养");
  ASSERT_TRUE(until([&] { return held("rideExp") > 0; }));
  done("mount");
}

// The guard captain of the second town sends the newcomer to the ladder, and pays its war souls.
void FirstHourTest::ladderAndConstellations() {
  ASSERT_NO_FATAL_FAILURE(travelTo("fortress", "2"));
  // The second town's grocer sells.
  ASSERT_NO_FATAL_FAILURE(visit("206"));
  ASSERT_TRUE(until([&] { return player.core().screens.isOpen("ExchangePanel"); }))
      << fmt::format("{}", fmt::join(player.texts(), " | "));
  const double gold = held("gold");
  test::buy(player, "卫兵头盔");
  EXPECT_EQ(held("gold"), gold - 400);
  done("the merchant's shop");

  ASSERT_NO_FATAL_FAILURE(talkTo("201", "在竞技场挑战一次", "接受任务"));
  player.tapAnchor("NewsMenu.12");
  player.wait(playerTurn);
  test::tapInRow(player, "挑战竞技场对手", "前往");
  player.wait(playerTurn);
  ASSERT_TRUE(player.core().screens.isOpen("LadderPanel"));
  const Node* card = player.findText("挑战");
  ASSERT_TRUE(card);
  player.tap(*card);
  ASSERT_NO_FATAL_FAILURE(fight());
  done("ladder");
  ASSERT_NO_FATAL_FAILURE(talkTo("201", "在竞技场挑战一次", "领取奖励"));
  ASSERT_GE(held("holyMoney"), 100);

  player.openFromMenu("star");
  tapImage("res/ui/star/btnText.png");
  ASSERT_TRUE(until([&] { return record().get("b_holywar").size() > 0; }));
  done("constellations");
}

// A stranger who has played for longer talks on the world channel, becomes a friend, and takes
// the newcomer into the guild.
void FirstHourTest::chatFriendsAndGuild() {
  test::Gamer& bo = stranger.emplace(server);
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  bo.arrange([&](server::Player& p) {
    server.world().host.modules.get<server::LevelRules>().gainExp(
        p, player.core().content.templates.get("MaxValue", 30)->number("playerExp"));
    p.set("gold", 600000);
  });
  bo.closeAll();
  const std::string boName = bo.player().text("name");
  const auto bothWait = [&] {
    for (test::Gamer* gamer : {static_cast<test::Gamer*>(&player), &bo}) gamer->wait(0.5);
  };
  for (test::Gamer* gamer : {static_cast<test::Gamer*>(&player), &bo}) test::openChat(*gamer);
  test::say(bo, "新来的朋友，要不要加入公会？");
  bothWait();
  ASSERT_TRUE(player.shows("新来的朋友，要不要加入公会？"));
  tap(boName);
  tap("添加好友");
  bothWait();
  ASSERT_TRUE(player.chat().friends.isFriend(bo.player().id()));
  test::say(player, "好呀");
  done("chat and friends");
  bo.answerPrompts();
  bo.closeAll();

  // He founded his guild long ago, as far as the newcomer can tell.
  bo.game().host().net.call(RPC::createGuild, std::string("晨风骑士团"));
  bothWait();
  ASSERT_FALSE(bo.player().text("guild").empty());
  bo.openFromMenu("guild");
  player.openFromMenu("guild");
  tap("公会列表");
  test::tapInRow(player, "晨风骑士团", "申请");
  bothWait();
  bo.tapText("公会管理");
  bo.wait(0.5);
  bo.tapText("通过");
  bothWait();
  ASSERT_TRUE(until([&] { return record().text("guild") == bo.player().text("guild"); }));
  done("guild");
  bo.game().logout();

  tapImage("res/ui/main/rank01.png");
  tap("等级排行");
  EXPECT_TRUE(player.shows(boName));
  done("rankings");
}

void FirstHourTest::dayOfRewards() {
  tapImage("res/ui/main/seat.png");
  tapImage("res/ui/game/seat/1.png");
  ASSERT_TRUE(until([&] { return record().text("seatIndex") == "1"; }));
  done("training seats");

  // The daily quest's dungeon is fought, since quick clears need a VIP level.
  tapImage("res/ui/main/daily.png");
  tap("任务寻路");
  tap("进入副本");
  ASSERT_NO_FATAL_FAILURE(fight());
  player.closeAll();
  player.wait(playerTurn);
  tapImage("res/ui/main/daily.png");
  const double score = held("questScore");
  tap("完成任务");
  ASSERT_TRUE(until([&] { return held("questScore") > score; }));
  done("daily quests");

  player.tapAnchor("NewsMenu.12");
  player.wait(playerTurn);
  tap("登陆奖励");
  tap("领取奖励");
  EXPECT_EQ(held("loginReward"), 1);
  done("login rewards");
  tapAnchor("MainUI.sevenBtn");
  tap("可领取");
  EXPECT_EQ(held("sevenReward"), 1);
  done("seven-day rewards");

  tapAnchor("MainUI.diaBtn");
  const double diamonds = held("money");
  tap("领取");
  EXPECT_GT(held("money"), diamonds);
  tap("充值VIP");
  EXPECT_TRUE(player.core().screens.isOpen("VipPanel"));
  done("VIP");
}

TEST_P(FirstHourTest, ANewcomerMeetsEveryFeatureWithinTheHour) {
  start = player.clock().now();
  player.turnSeconds = playerTurn;
  player.afterTurn = [this] { look(); };
  player.signUp(GetParam());
  player.wait(playerTurn);
  player.tapText("立即领取");
  ASSERT_TRUE(player.followUntil([&] { return player.shows("继续任务"); }));
  player.claimFirstGoals();
  ASSERT_TRUE(player.followUntil([&] { return player.isStoryOver(); }));
  player.answerPrompts();
  player.closeAll();
  look();
  const double storyOver = minutes();

  for (const Feature& feature : features) {
    ASSERT_TRUE(opened.contains(feature.name)) << feature.name << " has not opened";
    visit(feature);
  }
  player.tapImage("res/ui/main/rank01.png");
  player.wait(playerTurn);
  EXPECT_TRUE(player.core().screens.isOpen("RankPanel"));
  player.closeAll();
  player.tapAnchor("MainUI.diaBtn");
  player.wait(playerTurn);
  player.tapText("充值VIP");
  player.wait(playerTurn);
  EXPECT_TRUE(player.core().screens.isOpen("VipPanel"));
  player.closeAll();
  const double allSeen = minutes();

  EXPECT_TRUE(used.contains("training"));
  EXPECT_TRUE(used.contains("strengthening"));
  ASSERT_NO_FATAL_FAILURE(equipment());
  ASSERT_NO_FATAL_FAILURE(bountyAndPets());
  ASSERT_NO_FATAL_FAILURE(starSouls());
  ASSERT_NO_FATAL_FAILURE(skillsAndUltimate());
  ASSERT_NO_FATAL_FAILURE(mount());
  ASSERT_NO_FATAL_FAILURE(chatFriendsAndGuild());
  ASSERT_NO_FATAL_FAILURE(ladderAndConstellations());
  ASSERT_NO_FATAL_FAILURE(dayOfRewards());
  EXPECT_LT(minutes(), hour);

  std::string log = fmt::format(
      "job {}: the story ends at minute {:.0f}, all seen by {:.0f}, all used by {:.0f}\n",
      GetParam(), storyOver, allSeen, minutes());
  for (const auto& [level, minute] : levels)
    log += fmt::format("  level {} at {:.1f}\n", level, minute);
  for (const auto& [name, minute] : opened)
    log += fmt::format("  {} open at {:.1f}\n", name, minute);
  for (const auto& [name, minute] : used) log += fmt::format("  {} used at {:.1f}\n", name, minute);
  std::fputs(log.c_str(), stderr);
}

INSTANTIATE_TEST_SUITE_P(Jobs, FirstHourTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel
