/*
 * Plays a new account through its first hour by tapping what the screen shows, and keeps the
 * minute at which each feature appeared and was used. begin() starts the clock and signs up, and
 * play() then follows the story, opens each listed feature and runs the steps that use them. A
 * step usually reads a value from the player's record, taps, and waits until the record has
 * changed, so a tap without effect fails there. Fatal failures leave only the function they occur
 * in, which is why callers wrap the steps in ASSERT_NO_FATAL_FAILURE.
 */
#include "players/FirstHour.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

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
#include "players/Steps.h"
#include "server/standin/LevelRules.h"
#include "ui/Button.h"
#include "ui/Pictures.h"

namespace zumel::test {
namespace {

// What a newcomer should have met within the hour, by the main screen's entries.
constexpr FirstHour::Feature features[] = {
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

// Climbs the parents, and a node counts as inside itself. It tells apart nodes that look alike but
// belong to different panels or cells.
bool isInside(const Node& node, const Node& whole) {
  return &node == &whole || (node.parent() && isInside(*node.parent(), whole));
}

}  // namespace

// player_ is built from server_ by its default initialiser, so server_ has to stay declared ahead
// of it.
FirstHour::FirstHour(int job)
    : job_(job),
      server_([](server::Server::Options& options) { options.restingCharacters = true; }) {}

// The clock counts seconds, and start_ is zero until begin() sets it.
double FirstHour::minutes() { return (player_.clock().now() - start_) / 60; }

// Runs after each of the player's turns, through afterTurn. try_emplace() keeps the first minute
// noted, so repeated looks change nothing.
void FirstHour::look() {
  for (const Feature& feature : features) {
    if (player_.core().anchors.find(feature.anchor)) opened_.try_emplace(feature.name, minutes());
  }
  // The tutorial has the character trained and the weapon strengthened on the way.
  if (player_.player().get("b_train").size() > 0) used_.try_emplace("training", minutes());
  if (player_.player().get("b_equip", 1)["level"].number() > 0) {
    used_.try_emplace("strengthening", minutes());
  }
  const int level = player_.player().level();
  // Only a rise is noted, with the level reached: a jump from 3 to 5 between two looks lists 5 and
  // leaves out 4.
  if (level > reachedLevel_) levels_.emplace(reachedLevel_ = level, minutes());
}

void FirstHour::visit(const Feature& feature) {
  const std::string icon = fmt::format("res/ui/main/{}.png", feature.icon);
  // Entries of MainMenuToy are reached through the menu, the others by their picture on the main
  // screen.
  if (std::string_view(feature.anchor).starts_with("MainMenuToy")) {
    player_.openFromMenu(feature.icon);
  } else {
    player_.tapImage(icon);
  }
  player_.wait(playerTurn);
  // A screen that does not open is reported without ending the play, so the remaining features are
  // still visited.
  EXPECT_TRUE(player_.core().screens.isOpen(feature.screen)) << feature.name;
  player_.closeAll();
  player_.wait(playerTurn);
}

void FirstHour::tap(std::string_view text) {
  player_.tapText(text);
  player_.wait(playerTurn);
}

void FirstHour::tapImage(const std::string& path) {
  player_.tapImage(path);
  player_.wait(playerTurn);
}

void FirstHour::tapAnchor(std::string_view name, const Id& slot) {
  player_.tapAnchor(name, slot);
  player_.wait(playerTurn);
}

// The minute is taken before the closing and the wait, so these do not count towards the use. A
// system noted earlier keeps its first minute.
void FirstHour::done(const char* system) {
  used_.try_emplace(system, minutes());
  player_.closeAll();
  player_.wait(3.5);  // The toasts of what was gained fade.
}

// Goes from the slot to the item's id and from there to its template's icon. The slot must hold an
// item with a row in the templates, and the answer is outdated once the item's id changes.
std::string FirstHour::iconOf(std::string_view container, const Key& slot) {
  const Row* row =
      player_.core().content.templates.get("Item", record().get(container, slot)["id"].text());
  return "res/icon/item/" + row->text("icon") + ".png";
}

void FirstHour::fight() {
  Fighter fighter(player_);
  ASSERT_TRUE(fighter.play());
  player_.wait(playerTurn);
}

void FirstHour::visit(const Id& npc) {
  for (int walk = 0; walk < 8; ++walk) {
    const auto* character = player_.world().npcs.get(npc);
    ASSERT_TRUE(character) << npc << " is not in " << record().text("scene");
    // One far from the camera has left the stage: walk his way, by where he stands on the map.
    const bool left = character->position().x < player_.world().scene.avatar().position().x;
    // Off the stage only the direction matters, so the place becomes the left or right edge, 0 or
    // 960.
    const Point place =
        character->onStage() ? character->toStage()({0, 40}) : Point{left ? 0.0 : 960.0, 250};
    // The main screen's buttons stand at both edges.
    if (character->onStage() && place.x > 180 && place.x < 780) {
      player_.tap(place);
      player_.wait(playerTurn);
      return;
    }
    player_.tap({place.x < 180 ? 200.0 : 760.0, 250});
    player_.wait(2);
  }
  FAIL() << "never near " << npc << " in " << record().text("scene");
}

// Called once to accept a quest and once to hand it in, with the button's text as the difference.
// It leaves all panels closed, so the next step starts from the main screen.
void FirstHour::talkTo(const Id& npc, std::string_view quest, const char* button) {
  ASSERT_NO_FATAL_FAILURE(visit(npc));
  // From across the town the walk takes longer than a turn.
  ASSERT_TRUE(until([&] { return player_.core().screens.isOpen("NpcPanel"); })) << npc;
  const Node& dialogue = *player_.core().screens.find("NpcPanel");
  for (const Node* node : player_.shownNodes()) {
    const auto* text = dynamic_cast<const Text*>(node);
    // The same words may stand elsewhere on the screen, so only a text inside the dialogue is
    // tapped.
    if (text && text->text() == quest && isInside(*text, dialogue)) {
      player_.tap(*text);
      break;
    }
  }
  player_.wait(playerTurn);
  tap(button);
  player_.answerPrompts();
  player_.closeAll();
}

void FirstHour::travelTo(const char* town, const char* map) {
  player_.openFromMenu("world");
  tapImage(fmt::format("res/icon/world/{}.png", town));
  // The journey gets 30 seconds, where until() would give 10, and ends when the record names the
  // new scene.
  ASSERT_TRUE(player_.waitUntil([&] { return record().text("scene") == map; }, 30));
  player_.wait(3 * playerTurn);
}

// The smith pays the story's end in materials and gems, and asks for an advance and a gem set.
void FirstHour::equipment() {
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "收下铁匠的谢礼", "接受任务"));
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "收下铁匠的谢礼", "领取奖励"));
  // Each reward taken moves the smith's index on by one, 1 to 3 in this function. Waiting for it
  // keeps the next request from coming before the record has changed.
  ASSERT_TRUE(until([&] { return record().get("b_questLog", "smith")["index"].integer() == 1; }));
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "把一件装备进阶", "接受任务"));

  player_.openFromMenu("strengthen");
  tap("进阶");
  tapImage(iconOf("b_equip", 1));
  // Advancing gives the piece another id, so a changed id is the sign that it worked.
  const std::string before = record().get("b_equip", 1)["id"].text();
  tapAnchor("EquipCreatePanel.createBtn");
  ASSERT_TRUE(until([&] { return record().get("b_equip", 1)["id"].text() != before; }));
  used_.try_emplace("advance", minutes());
  player_.closeAll();
  player_.wait(playerTurn);
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "把一件装备进阶", "领取奖励"));
  ASSERT_TRUE(until([&] { return record().get("b_questLog", "smith")["index"].integer() == 2; }));
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "在装备上镶嵌一颗宝石", "接受任务"));

  player_.openFromMenu("strengthen");
  tap("镶嵌");
  // The icon is looked up again because the advance has changed the item's id.
  tapImage(iconOf("b_equip", 1));
  tapImage("res/icon/item/ruby.png");
  tapAnchor("GemTooltip.btn1");
  // The gem must be in the piece before the next tap on the ruby's picture, which is meant for one
  // that is left.
  ASSERT_TRUE(until([&] { return record().get("b_equip", 1)["gems"].size() == 1; }));
  tapImage("res/icon/item/ruby.png");
  tap("合成");
  tap("合成");
  ASSERT_TRUE(until([&] { return player_.shows("2级红宝石"); }));
  done("gems");
  ASSERT_NO_FATAL_FAILURE(talkTo("102", "在装备上镶嵌一颗宝石", "领取奖励"));
  ASSERT_TRUE(until([&] { return record().get("b_questLog", "smith")["index"].integer() == 3; }));
}

// The pharmacist sends the newcomer to the bounty hunter, whose pay levels_ the pet up.
void FirstHour::bountyAndPets() {
  ASSERT_NO_FATAL_FAILURE(talkTo("103", "完成一次赏金猎人的悬赏", "接受任务"));
  ASSERT_TRUE(until([&] { return record().get("b_quest").has("healer"); }))
      << record().get("b_quest").describe();
  tapImage("res/ui/main/activity.png");
  tapImage("res/icon/activity/bh.png");
  tap("进入活动");
  // Read ahead of the fight, so that the comparison afterwards shows the bounty's pay.
  const double gold = held("gold");
  tap("挑战");
  ASSERT_NO_FATAL_FAILURE(fight());
  ASSERT_TRUE(until([&] { return held("bhCount") == 1; }));
  EXPECT_GT(held("gold"), gold);
  done("bounties");
  ASSERT_NO_FATAL_FAILURE(talkTo("103", "完成一次赏金猎人的悬赏", "领取奖励"));
  // Stops here if the pay is short, rather than at a pet that cannot be levelled.
  ASSERT_GE(held("petMoney"), 100);

  player_.openFromMenu("pet");
  // Takes the first pet by key order, so the newcomer must own one by now.
  const Id pet = record().get("b_pet").map().begin()->first;
  for (Node* node : player_.shownNodes()) {
    const auto* card = dynamic_cast<const PetListCell*>(node);
    if (!card || card->petId() != pet) continue;
    for (Node* button : player_.shownNodes()) {
      // The button is found by its type and by the cell around it, since other pets' cells may
      // show the same one.
      if (dynamic_cast<Button*>(button) && isInside(*button, *card)) player_.tap(*button);
    }
  }
  ASSERT_TRUE(until([&] { return record().get("b_pet", pet)["level"].number() > 1; }));
  done("pets levelled");
}

void FirstHour::starSouls() {
  player_.openFromMenu("wain");
  tapAnchor("WainGetPanel.WainBtn1");
  // The soul first lies in b_wainTemp, and 一键拾取 moves it to b_wainBag. Both stages are awaited, as
  // there is nothing to pick up before the first.
  ASSERT_TRUE(until([&] { return record().get("b_wainTemp").size() == 1; }));
  tap("一键拾取");
  ASSERT_TRUE(until([&] { return record().get("b_wainBag").size() == 1; }));
  done("star souls");
}

void FirstHour::skillsAndUltimate() {
  player_.openFromMenu("skill");
  player_.tap(*player_.core().screens.get<SkillPanel>().cells().getCell(2));
  player_.wait(playerTurn);
  // Read after the panel is open and before the tap; a drop in the points proves that the upgrade
  // was paid for.
  const double points = held("skillMoney");
  tap("升级");
  ASSERT_TRUE(until([&] { return held("skillMoney") < points; }));
  done("skills");

  player_.openFromMenu("ulti");
  const double seeks = held("dragonNum");
  tapAnchor("UltiResPanel.btn1");
  ASSERT_TRUE(until([&] { return held("dragonNum") < seeks; }));
  player_.wait(3.2);  // The roll lands.
  done("ultimate");
}

void FirstHour::mount() {
  player_.openFromMenu("ride");
  // With 50000 gold or more the training costing gold is chosen, with 49999 the one for diamonds.
  // Either has to raise rideExp.
  tap(held("gold") >= 50000 ? "普通培养" : "钻石培养");
  ASSERT_TRUE(until([&] { return held("rideExp") > 0; }));
  done("mount");
}

// The guard captain of the second town sends the newcomer to the ladder, and pays its war souls.
void FirstHour::ladderAndConstellations() {
  ASSERT_NO_FATAL_FAILURE(travelTo("fortress", "2"));
  // The second town's grocer sells.
  ASSERT_NO_FATAL_FAILURE(visit("206"));
  ASSERT_TRUE(until([&] { return player_.core().screens.isOpen("ExchangePanel"); }))
      << fmt::format("{}", fmt::join(player_.texts(), " | "));
  const double gold = held("gold");
  buy(player_, "卫兵头盔");
  // The exact price is checked: 400 gold, no more and no less.
  EXPECT_EQ(held("gold"), gold - 400);
  done("the merchant's shop");

  ASSERT_NO_FATAL_FAILURE(talkTo("201", "在竞技场挑战一次", "接受任务"));
  // Opens the reward panel, where the row about the arena has a 前往 button that leads on to the
  // ladder.
  player_.tapAnchor("NewsMenu.12");
  player_.wait(playerTurn);
  tapInRow(player_, "挑战竞技场对手", "前往");
  player_.wait(playerTurn);
  ASSERT_TRUE(player_.core().screens.isOpen("LadderPanel"));
  const Node* card = player_.findText("挑战");
  ASSERT_TRUE(card);
  player_.tap(*card);
  ASSERT_NO_FATAL_FAILURE(fight());
  done("ladder");
  ASSERT_NO_FATAL_FAILURE(talkTo("201", "在竞技场挑战一次", "领取奖励"));
  ASSERT_GE(held("holyMoney"), 100);

  player_.openFromMenu("star");
  tapImage("res/ui/star/btnText.png");
  ASSERT_TRUE(until([&] { return record().get("b_holywar").size() > 0; }));
  done("constellations");
}

// A stranger_ who has played for longer talks on the world channel, becomes a friend, and takes
// the newcomer into the guild.
void FirstHour::chatFriendsAndGuild() {
  // The stranger joins the same server, so both clients share one world. He is made only here, so
  // the earlier steps run without him.
  Gamer& bo = stranger_.emplace(server_);
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  // Experience and gold are set on the server for the stranger alone; the newcomer keeps what was
  // earned by play.
  bo.arrange([&](server::Player& p) {
    server_.world().host.modules.get<server::LevelRules>().gainExp(
        p, player_.core().content.templates.get("MaxValue", 30)->number("playerExp"));
    p.set("gold", 600000);
  });
  bo.closeAll();
  const std::string boName = bo.player().text("name");
  // Each client waits by itself, so both get half a second in turn to send and to take in what the
  // other did.
  const auto bothWait = [&] {
    for (Gamer* gamer : {static_cast<Gamer*>(&player_), &bo}) gamer->wait(0.5);
  };
  for (Gamer* gamer : {static_cast<Gamer*>(&player_), &bo}) openChat(*gamer);
  say(bo, "新来的朋友，要不要加入公会？");
  bothWait();
  ASSERT_TRUE(player_.shows("新来的朋友，要不要加入公会？"));
  tap(boName);
  tap("添加好友");
  bothWait();
  ASSERT_TRUE(player_.chat().friends.isFriend(bo.player().id()));
  say(player_, "好呀");
  done("chat and friends");
  bo.answerPrompts();
  bo.closeAll();

  // He founded his guild long ago, as far as the newcomer can tell.
  bo.game().host().net.call(RPC::createGuild, std::string("晨风骑士团"));
  bothWait();
  // Without this, two empty guild fields would pass as the same guild in the comparison below.
  ASSERT_FALSE(bo.player().text("guild").empty());
  bo.openFromMenu("guild");
  player_.openFromMenu("guild");
  tap("公会列表");
  tapInRow(player_, "晨风骑士团", "申请");
  bothWait();
  // The stranger approves in the guild panel he opened above. His taps go through bo, since tap()
  // acts for the newcomer.
  bo.tapText("公会管理");
  bo.wait(0.5);
  bo.tapText("通过");
  bothWait();
  ASSERT_TRUE(until([&] { return record().text("guild") == bo.player().text("guild"); }));
  done("guild");
  // He leaves before the rankings are opened, so they have to list him while he is offline.
  bo.game().logout();

  tapImage("res/ui/main/rank01.png");
  tap("等级排行");
  EXPECT_TRUE(player_.shows(boName));
  done("rankings");
}

void FirstHour::dayOfRewards() {
  tapImage("res/ui/main/seat.png");
  tapImage("res/ui/game/seat/1.png");
  ASSERT_TRUE(until([&] { return record().text("seatIndex") == "1"; }));
  done("training seats");

  // The daily quest's dungeon is fought, since quick clears need a VIP level.
  tapImage("res/ui/main/daily.png");
  tap("任务寻路");
  tap("进入副本");
  ASSERT_NO_FATAL_FAILURE(fight());
  player_.closeAll();
  player_.wait(playerTurn);
  // done() has not run yet and the fight's screens were closed, so the panel is opened afresh to
  // hand the quest in.
  tapImage("res/ui/main/daily.png");
  const double score = held("questScore");
  tap("完成任务");
  ASSERT_TRUE(until([&] { return held("questScore") > score; }));
  done("daily quests");

  player_.tapAnchor("NewsMenu.12");
  player_.wait(playerTurn);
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
  EXPECT_TRUE(player_.core().screens.isOpen("VipPanel"));
  done("VIP");
}

// The clock is read and look() is hooked in before signUp(), so the sign-up counts as play and its
// turns are already watched.
void FirstHour::begin() {
  start_ = player_.clock().now();
  player_.turnSeconds = playerTurn;
  player_.afterTurn = [this] { look(); };
  player_.signUp(job_);
  player_.wait(playerTurn);
  player_.tapText("立即领取");
}

// Needs begin() first. When a step fails, the milestones after it stay at zero, and report()
// prints them so.
void FirstHour::play() {
  ASSERT_TRUE(player_.followUntil([&] { return player_.shows("继续任务"); }));
  player_.claimFirstGoals();
  ASSERT_TRUE(player_.followUntil([&] { return player_.isStoryOver(); }));
  player_.answerPrompts();
  player_.closeAll();
  // Looks once more, so that entries uncovered by closing the panels are noted before the loop
  // below asks for them.
  look();
  storyOver_ = minutes();

  for (const Feature& feature : features) {
    ASSERT_TRUE(opened_.contains(feature.name)) << feature.name << " has not opened";
    visit(feature);
  }
  // The rankings and the VIP screen are not in the table of features, so they are visited by hand.
  player_.tapImage("res/ui/main/rank01.png");
  player_.wait(playerTurn);
  EXPECT_TRUE(player_.core().screens.isOpen("RankPanel"));
  player_.closeAll();
  player_.tapAnchor("MainUI.diaBtn");
  player_.wait(playerTurn);
  player_.tapText("充值VIP");
  player_.wait(playerTurn);
  EXPECT_TRUE(player_.core().screens.isOpen("VipPanel"));
  player_.closeAll();
  allSeen_ = minutes();

  // No step below notes training; look() must have seen it, and the strengthening, during the
  // story.
  EXPECT_TRUE(used_.contains("training"));
  EXPECT_TRUE(used_.contains("strengthening"));
  // The steps that visit 102 and 103 come ahead of ladderAndConstellations(), which travels to
  // scene 2 and does not return: visit() fails for a character who is not in the present scene.
  ASSERT_NO_FATAL_FAILURE(equipment());
  ASSERT_NO_FATAL_FAILURE(bountyAndPets());
  ASSERT_NO_FATAL_FAILURE(starSouls());
  ASSERT_NO_FATAL_FAILURE(skillsAndUltimate());
  ASSERT_NO_FATAL_FAILURE(mount());
  ASSERT_NO_FATAL_FAILURE(chatFriendsAndGuild());
  ASSERT_NO_FATAL_FAILURE(ladderAndConstellations());
  ASSERT_NO_FATAL_FAILURE(dayOfRewards());
  allUsed_ = minutes();
}

// The maps are sorted by their keys, so features come out by name and not by minute, and levels in
// rising order.
std::string FirstHour::report() const {
  std::string log = fmt::format(
      "job {}: the story ends at minute {:.0f}, all seen by {:.0f}, all used by {:.0f}\n", job_,
      storyOver_, allSeen_, allUsed_);
  for (const auto& [level, minute] : levels_)
    log += fmt::format("  level {} at {:.1f}\n", level, minute);
  for (const auto& [name, minute] : opened_)
    log += fmt::format("  {} open at {:.1f}\n", name, minute);
  for (const auto& [name, minute] : used_)
    log += fmt::format("  {} used at {:.1f}\n", name, minute);
  return log;
}

}  // namespace zumel::test
