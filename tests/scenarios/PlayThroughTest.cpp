// The whole game for one new player of each job: the tutorial and the story, then one go at each
// feature, by touch against the real server. What a week of play would have brought (levels,
// money, materials) is given from behind, and the clocks are moved into each activity's window.
#include <gmock/gmock.h>

#include <algorithm>

#include "client/chat/ChatFeature.h"
#include "client/pet/PetListCell.h"
#include "client/skill/SkillPanel.h"
#include "client/starsoul/WainCells.h"
#include "client/world/WorldFeature.h"
#include "clients/Fighter.h"
#include "players/Newcomer.h"
#include "players/Steps.h"
#include "rules/Party.h"
#include "server/standin/GainRules.h"
#include "server/standin/LevelRules.h"
#include "server/standin/VipRules.h"
#include "ui/Button.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

Value item(const char* id, int num = 1) { return Value::object({{"id", id}, {"num", num}}); }

struct PlayThroughTest : testing::TestWithParam<int> {
  const PlayerRecord& record() { return player.player(); }
  double held(std::string_view field) { return record().number(field); }
  [[nodiscard]] bool until(const std::function<bool()>& condition) {
    return player.waitUntil(condition, 10);
  }
  void tap(std::string_view text) {
    player.tapText(text);
    player.wait(0.4);
  }
  void tapImage(const std::string& path) {
    player.tapImage(path);
    player.wait(0.4);
  }
  // The icon of the item in this slot of a container.
  std::string iconOf(std::string_view container, const Key& slot) {
    const Row* row = templates().get("Item", record().get(container, slot)["id"].text());
    return "res/icon/item/" + row->text("icon") + ".png";
  }
  const Template& templates() { return player.core().content.templates; }
  // The toasts of what was gained lie over the screens, and take the touches on their strips.
  void letToastsFade() { player.wait(3.5); }

  void playTheStory();
  void weekOfPlay();
  void advanceAndGems();
  void starSouls();
  void skillsAndUltimates();
  void petsAndMount();
  void socialLife();
  void ladder();
  void activities();
  void rewards();
  void shopsAndVip();
  // On the pet roster, the card of a pet that the player has.
  const PetListCell& hiredCard() {
    for (Node* node : player.shownNodes()) {
      const auto* card = dynamic_cast<const PetListCell*>(node);
      if (card && record().get("b_pet").has(card->petId())) return *card;
    }
    throw std::runtime_error("no card of a pet that has been hired");
  }
  static bool isInside(const Node& node, const Node& whole) {
    return &node == &whole || (node.parent() && isInside(*node.parent(), whole));
  }
  // Walks to the character until it is on the screen, and taps it.
  void visit(const Id& npc);
  void guidance();

  Subscription guideSteps;
  std::vector<Subscription> dungeonHints;
  std::set<Id> raisedSteps;  // Of the tutorial, whether they were due or not.
  test::TestServer server{
      [](server::Server::Options& options) { options.restingCharacters = true; }};
  test::Newcomer player{server};
  std::optional<test::Gamer> friendOf;
};

void PlayThroughTest::playTheStory() {
  player.signUp(GetParam());
  guideSteps = player.core().events.add(
      "GuideArrowShow", [this](const Event& step) { raisedSteps.insert(step.value.text()); });
  // Row 3 is no screen's step: it is drawn by the arrows that a script's way into a dungeon shows.
  for (const char* hint : {"DungeonArrowShow", "RaidArrowShow"}) {
    dungeonHints.push_back(player.core().events.add(hint, [this] { raisedSteps.insert("3"); }));
  }
  player.wait(0.5);
  player.tapText("立即领取");
  ASSERT_TRUE(player.followUntil([&] { return player.wields('3'); }));
  ASSERT_TRUE(player.followUntil([&] { return player.shows("继续任务"); }));
  player.claimFirstGoals();
  ASSERT_TRUE(player.followUntil([&] { return player.isStoryOver(); }));
  // The tutorial has had the weapon strengthened and the character trained.
  EXPECT_GT(record().get("b_equip", 1)["level"].number(), 0);
  EXPECT_TRUE(record().get("b_train").isMap());
  player.answerPrompts();
  player.closeAll();
}

void PlayThroughTest::weekOfPlay() {
  player.arrange([&](server::Player& p) {
    server.world().host.modules.get<server::LevelRules>().gainExp(
        p, templates().get("MaxValue", 30)->number("playerExp") - p.record().number("exp"));
    for (const auto& [field, value] :
         std::initializer_list<std::pair<const char*, double>>{{"gold", 900000},
                                                               {"money", 5000},
                                                               {"skillMoney", 1000},
                                                               {"holyMoney", 1000},
                                                               {"petMoney", 1000},
                                                               {"wainEnergy", 5000},
                                                               {"wainMoney", 1000}}) {
      p.set(field, value);
    }
    server.world().host.modules.get<server::VipRules>().raisePay(p, 400);
    server.world().host.modules.get<server::GainRules>().give(
        p, {item("904", 6), item("905", 4), item("906", 2), item("1011", 3), item("1021")});
  });
  player.answerPrompts();
  player.closeAll();
  letToastsFade();
}

void PlayThroughTest::advanceAndGems() {
  player.openFromMenu("strengthen");
  tap("进阶");
  tapImage(iconOf("b_equip", 1));
  const std::string before = record().get("b_equip", 1)["id"].text();
  player.tapAnchor("EquipCreatePanel.createBtn");
  ASSERT_TRUE(until([&] { return record().get("b_equip", 1)["id"].text() != before; }));

  tap("镶嵌");
  tapImage(iconOf("b_equip", 1));
  tapImage("res/icon/item/sapphire.png");
  player.tapAnchor("GemTooltip.btn1");
  ASSERT_TRUE(until([&] { return record().get("b_equip", 1)["gems"].size() == 1; }));
  EXPECT_TRUE(player.shows("镶嵌成功"));
  player.tapAnchor("EquipGemPanel.gemContainer", "1");  // What is set shows what it gives.
  EXPECT_TRUE(player.shows("卸下"));
  tapImage(skin("close3"));

  tapImage("res/icon/item/ruby.png");
  tap("合成");
  tap("合成");
  ASSERT_TRUE(until([&] { return player.shows("2级红宝石"); }));
  player.closeAll();
  letToastsFade();
}

void PlayThroughTest::starSouls() {
  player.openFromMenu("wain");
  player.tapAnchor("WainGetPanel.WainBtn1");
  ASSERT_TRUE(until([&] { return record().get("b_wainTemp").size() == 1; }));
  player.tapAnchor("WainGetPanel.cellContainer", "1");  // Collected one by one.
  ASSERT_TRUE(until([&] { return record().get("b_wainBag").size() == 1; }));
  player.tapAnchor("WainGetPanel.topBtn");
  player.tapAnchor("WainPanel.wainContainer", "1");
  tap("镶嵌");
  ASSERT_TRUE(until([&] { return player.shows("装备成功"); }));
  for (Node* node : player.shownNodes()) {
    const auto* cell = dynamic_cast<const WainOnCell*>(node);
    if (cell && cell->slot() == 1) player.tap(*cell);
  }
  player.wait(0.4);
  EXPECT_TRUE(player.shows("升级"));
  player.closeAll();
  letToastsFade();

  // The draw screen's shop sells souls for the points.
  player.openFromMenu("wain");
  tapImage("res/ui/wain/shop.png");
  test::buy(player, "破军 Lv.1");
  EXPECT_EQ(held("wainMoney"), 700);
  player.closeAll();
  letToastsFade();
}

void PlayThroughTest::skillsAndUltimates() {
  player.openFromMenu("skill");
  player.tap(*player.core().screens.get<SkillPanel>().cells().getCell(2));
  player.wait(0.4);
  const double points = held("skillMoney");
  tap("升级");
  ASSERT_TRUE(until([&] { return held("skillMoney") < points; }));
  EXPECT_TRUE(player.shows("升级成功"));
  player.closeScreen("SkillPanel");

  player.openFromMenu("ulti");
  player.tapAnchor("UltiResPanel.btn1");
  ASSERT_TRUE(until([&] { return record().number("dragonNum") > 0; }));
  player.wait(3.2);  // The roll lands.
  for (int element = 1; element <= 7; ++element) {
    const std::string unlit = "res/ui/ulti/" + std::to_string(element) + "_2.png";
    if (player.findImage(unlit)) tapImage(unlit);
  }
  ASSERT_TRUE(until([&] { return record().get("b_dragon").size() == 7; }));
  tap("发动奇迹");
  player.wait(3);
  player.tapAnchor("UltiResPanel.ultiBtn");
  tap("升级");
  ASSERT_TRUE(until([&] { return record().get("b_ulti").size() > 0; }));
  player.closeScreen("UltiPanel");
  player.closeAll();
  letToastsFade();
}

void PlayThroughTest::petsAndMount() {
  player.openFromMenu("pet");
  // The first card's button hires its pet; the card itself shows it.
  const size_t pets = record().get("b_pet").size();
  tap("招募");
  ASSERT_TRUE(until([&] { return record().get("b_pet").size() > pets; }));
  const PetListCell& card = hiredCard();
  const Id pet = card.petId();
  // A tap may change what is shown, so the button is found before it is tapped.
  const auto shown = player.shownNodes();
  const auto button = std::ranges::find_if(
      shown, [&](Node* node) { return dynamic_cast<Button*>(node) && isInside(*node, card); });
  ASSERT_NE(button, shown.end());
  player.tap(**button);
  ASSERT_TRUE(until([&] { return record().get("b_pet", pet)["level"].number() > 1; }));
  player.wait(2.2);  // The level-up popup has gone.
  player.tap(hiredCard());
  player.wait(0.4);
  ASSERT_TRUE(player.core().screens.isOpen("PetInfoPanel"));
  if (PetLogic::isBattlePet(record(), pet)) {  // A rest, and then the card again.
    player.tapAnchor("PetInfoPanel.button3");
    ASSERT_TRUE(until([&] { return !PetLogic::isBattlePet(record(), pet); }));
    player.core().screens.close("PetInfoPanel");
    const auto cards = player.shownNodes();
    const auto again = std::ranges::find_if(cards, [&](Node* node) {
      const auto* cell = dynamic_cast<const PetListCell*>(node);
      return cell && cell->petId() == pet;
    });
    ASSERT_NE(again, cards.end());
    player.tap(**again);
    player.wait(0.4);
  }
  player.tapAnchor("PetInfoPanel.button1");
  ASSERT_TRUE(until([&] { return PetLogic::isBattlePet(record(), pet); }));
  player.closeAll();

  player.openFromMenu("summon");
  player.tapAnchor("PetExchangePanel.item2.exchangeBtn");
  ASSERT_TRUE(until([&] { return player.findImage("res/ui/charSelect/back2.png"); }));
  player.wait(0.6);
  tapImage("res/ui/charSelect/back2.png");
  tap("佣兵团");
  tap("佣兵收集");
  ASSERT_TRUE(player.core().screens.isOpen("PetCollectPanel"));
  player.closeAll();

  player.openFromMenu("ride");
  tap("普通培养");
  ASSERT_TRUE(until([&] { return held("rideExp") > 0; }));
  tap("培养规则");
  tap("侍奉");
  player.closeAll();
  player.openFromMenu("ride");
  player.closeScreen("RidePanel");

  player.openFromMenu("star");
  tapImage("res/ui/star/btnText.png");
  ASSERT_TRUE(until([&] { return record().get("b_holywar").size() > 0; }));
  player.closeScreen("HolywarPanel");
  player.closeAll();
  letToastsFade();
}

// A stranger on the world channel becomes a friend and joins the guild that the player founds.
void PlayThroughTest::socialLife() {
  test::Gamer& bo = friendOf.emplace(server);
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  const std::string boName = bo.player().text("name");
  test::Gamer& me = player;
  const auto bothWait = [&] {
    for (test::Gamer* gamer : {&me, &bo, &me}) gamer->wait(0.3);
  };
  for (test::Gamer* gamer : {&me, &bo}) test::openChat(*gamer);
  test::say(bo, "有人一起打副本吗");
  bothWait();
  ASSERT_TRUE(player.shows("有人一起打副本吗"));
  tap(boName);
  tap("添加好友");
  bothWait();
  ASSERT_TRUE(player.chat().friends.isFriend(bo.player().id()));
  tap("好友频道");
  tap(boName);
  test::say(player, "来了");
  bothWait();
  // The line comes to bo from a stranger, whom he adds in turn.
  bo.tapText("陌生人");
  bo.tapText(record().text("name"));
  EXPECT_TRUE(bo.shows("来了"));
  bo.tapText("添加好友");
  bothWait();
  EXPECT_TRUE(bo.chat().friends.isFriend(player.player().id()));
  player.closeAll();
  bo.closeAll();

  for (test::Gamer* gamer : {&me, &bo}) {
    gamer->openFromMenu("guild");
  }
  player.tapImage(uiPicture("guild", "nameBox"));
  player.type("晨风骑士团");
  tap("创建");
  bothWait();
  ASSERT_FALSE(record().text("guild").empty());
  bo.tapText("公会列表");
  bo.wait(0.3);
  test::tapInRow(bo, "晨风骑士团", "申请");
  bothWait();
  tap("公会管理");
  tap("通过");
  bothWait();
  EXPECT_EQ(bo.player().text("guild"), record().text("guild"));
  tap("我的公会");
  tap("祈福");
  player.closeAll();
  bo.game().logout();
  player.wait(0.5);

  tapImage("res/ui/main/rank01.png");
  EXPECT_TRUE(player.shows("战斗力"));
  tap("等级排行");
  EXPECT_TRUE(player.shows(record().text("name")));
  player.closeAll();
}

// From the activeness page's row, as the day's tasks lead there.
void PlayThroughTest::ladder() {
  player.tapAnchor("NewsMenu.12");
  test::tapInRow(player, "挑战竞技场对手", "前往");
  ASSERT_TRUE(player.core().screens.isOpen("LadderPanel"));
  EXPECT_TRUE(player.shows("今日挑战次数"));
  tap("购买");  // More tries would cost diamonds.
  EXPECT_TRUE(player.shows("购买挑战次数"));
  tap("取消");
  const double challenges = held("ladderNum");
  const Node* card = player.findText("挑战");
  ASSERT_TRUE(card);
  player.tap(*card);
  test::Fighter fighter(player);
  ASSERT_TRUE(fighter.play());
  player.wait(0.5);
  EXPECT_EQ(held("ladderNum"), challenges - 1);
  player.closeAll();
  letToastsFade();
}

void PlayThroughTest::activities() {
  const auto enter = [&](const char* card) {
    player.tapImage("res/ui/main/activity.png");
    player.wait(0.5);
    tapImage(card);
    tap("进入活动");
  };
  player.passTimeTo(3, 12, 30);  // A Tuesday at noon: the quiz and the banquet are open.
  enter("res/icon/activity/answer.png");
  test::answerQuiz(player);
  ASSERT_TRUE(until([&] { return held("answerNum") == 1; }));
  player.wait(1);
  tap("确定");

  tapImage("res/ui/main/apple.png");
  tap("摇一摇");
  ASSERT_TRUE(until([&] { return held("appleNum") == 1; }));
  letToastsFade();
  player.tapAnchor("ApplePanel.titlePanel.closeBtn");
  player.closeAll();

  // The second page holds the arena and the daily quests, whose lessons start from their cards.
  player.tapImage("res/ui/main/activity.png");
  player.wait(0.5);
  const Node* cards = player.core().anchors.find("ActivityPanel.scroll");
  ASSERT_TRUE(cards);
  const Point middle = cards->toStage()(cards->size().center());
  player.drag(middle + Point{250, 0}, middle - Point{250, 0});
  player.wait(1);
  tapImage("res/icon/activity/ladder.png");
  tapImage("res/icon/activity/daily.png");
  player.drag(middle - Point{250, 0}, middle + Point{250, 0});  // The list keeps its page.
  player.wait(1);
  player.closeAll();

  enter("res/icon/activity/bh.png");
  tap("挑战");
  test::Fighter bounty(player);
  ASSERT_TRUE(bounty.play());
  ASSERT_TRUE(until([&] { return held("bhCount") == 1; }));
  player.closeAll();
  letToastsFade();

  tapImage("res/ui/main/party.png");
  tap("参加宴会");
  ASSERT_TRUE(until([&] { return held("party") == 1; }));
  player.closeAll();

  player.passTimeTo(3, 19, 5);  // The world boss.
  tapImage("res/ui/main/boss.png");
  tap("奖励说明");
  player.closeScreen("BossRulePanel");
  tapImage("res/ui/boss/attack1.png");
  test::Fighter boss(player);
  ASSERT_TRUE(boss.play());
  ASSERT_TRUE(until([&] { return record().get("b_boss").has("first"); }));
  tapImage("res/ui/boss/box.png");
  ASSERT_TRUE(until([&] { return record().get("b_boss").map().empty(); }));
  letToastsFade();
  player.closeAll();

  tapImage("res/ui/main/seat.png");
  tapImage("res/ui/game/seat/1.png");
  ASSERT_TRUE(until([&] { return record().text("seatIndex") == "1"; }));
  player.passTimeTo(3, 20, 5);
  tap("领取奖励");
  tap("确定");
  ASSERT_TRUE(until([&] { return record().text("seatIndex") == "0"; }));
  player.closeAll();
  player.wait(61);  // Days have passed, and the client asks for the new one within a minute.
}

void PlayThroughTest::visit(const Id& npc) {
  for (int walk = 0; walk < 6; ++walk) {
    const Point place = player.world().npcs.get(npc)->toStage()({0, 80});
    if (place.x > 100 && place.x < 860) {
      player.tap(place);
      player.wait(0.5);
      return;
    }
    player.tap({place.x < 100 ? 120.0 : 840.0, 100});
    player.wait(2);
  }
  FAIL() << "never near " << npc;
}

void PlayThroughTest::shopsAndVip() {
  player.tapAnchor("MainUI.shopBtn");
  const double money = held("money");
  tapImage("res/icon/item/roast.png");  // What it is, before buying.
  tapImage(skin("close3"));
  tapImage("res/icon/item/ruby.png");
  tapImage(skin("close3"));
  test::buy(player, "烤肉");
  tap("确定");
  EXPECT_LT(held("money"), money);
  player.closeAll();
  letToastsFade();

  // The peddler in the village sells equipment for gold.
  ASSERT_NO_FATAL_FAILURE(visit("106"));
  ASSERT_TRUE(player.core().screens.isOpen("ExchangePanel"));
  const double gold = held("gold");
  tapImage("res/icon/item/helmet2.png");  // What the helmet would give.
  tapImage(skin("close3"));
  test::buy(player, "卫兵头盔");
  EXPECT_LT(held("gold"), gold);
  player.closeAll();
  letToastsFade();

  player.openFromMenu("char");
  tap("Lv" + record().text("level"));  // The party picker's card of the character.
  tap("背包");
  tapImage("res/icon/item/roast.png");  // What the diamond shop sold.
  EXPECT_TRUE(player.shows("使用"));
  tapImage(skin("close3"));
  tapImage(iconOf("b_equip", 1));  // The weapon worn, which can be taken off.
  EXPECT_TRUE(player.shows("卸下"));
  tapImage(skin("close3"));
  tap("详细");
  ASSERT_TRUE(player.core().screens.isOpen("CharPanel"));
  tap("背包");
  tap("神秘商店");
  ASSERT_TRUE(player.core().screens.isOpen("MysteryPanel"));
  const size_t offers = record().get("b_mystery").size();
  tap("购买");
  EXPECT_LT(record().get("b_mystery").size(), offers);
  player.closeAll();
  letToastsFade();

  player.tapAnchor("MainUI.diaBtn");
  const double beforeDiamonds = held("money");
  tap("领取");
  EXPECT_GT(held("money"), beforeDiamonds);
  letToastsFade();
  player.passTime(15 * 60);  // The next ones come a quarter of an hour later.
  player.wait(4);
  tap("领取");
  tap("充值VIP");
  tap("领取");
  EXPECT_EQ(record().get("b_vip", "1"), 1) << "the first level's gift";
  player.closeAll();
  letToastsFade();
}

void PlayThroughTest::rewards() {
  // A daily quest, done by a quick clear of the dungeon that it names, fills the score bar to its
  // first box after the day's other quests.
  player.arrange([](server::Player& p) { p.set("questScore", 19); });
  tapImage("res/ui/main/daily.png");
  tap("任务寻路");
  tap("快速通关");
  player.closeAll();
  player.wait(4);  // The toast takes the touches on its strip.
  tapImage("res/ui/main/daily.png");
  tap("完成任务");
  ASSERT_TRUE(until([&] { return held("questScore") >= 20; }));
  letToastsFade();
  tap("领取");
  EXPECT_TRUE(player.findImage("res/icon/dailyQuest/woodOpen.png"));
  const double diamonds = held("money");
  tap("钻石完成");  // The next one, done at once for diamonds.
  ASSERT_TRUE(until([&] { return held("money") < diamonds; }));
  player.closeAll();
  letToastsFade();

  player.tapAnchor("NewsMenu.12");
  tap("领取");
  EXPECT_EQ(held("aliveOpen"), 1) << "buying and the free diamonds have earned the first box";
  tap("登陆奖励");
  tap("领取奖励");
  EXPECT_EQ(held("loginReward"), 1);
  player.closeAll();
  letToastsFade();
  player.tapAnchor("MainUI.sevenBtn");
  tap("可领取");
  EXPECT_EQ(held("sevenReward"), 1);
  player.closeAll();
  letToastsFade();
  player.tapAnchor("MainUI.opBtn");
  tap("领取");
  EXPECT_FALSE(record().get("b_act").map().empty());
  player.closeAll();
  letToastsFade();
}

// The quest log and the get-stronger hub, which lead back into the rest.
void PlayThroughTest::guidance() {
  tapImage("res/ui/main/quest01.png");
  ASSERT_TRUE(player.core().screens.isOpen("MissionPanel"));
  player.closeAll();
  player.tapAnchor("MainUI.wybqBtn");
  ASSERT_TRUE(player.core().screens.isOpen("WybqPanel"));
  player.closeAll();
}

TEST_P(PlayThroughTest, ANewPlayerGoesFromTheWelcomeThroughEveryFeature) {
  ASSERT_NO_FATAL_FAILURE(playTheStory());
  ASSERT_NO_FATAL_FAILURE(weekOfPlay());
  ASSERT_NO_FATAL_FAILURE(advanceAndGems());
  ASSERT_NO_FATAL_FAILURE(starSouls());
  ASSERT_NO_FATAL_FAILURE(skillsAndUltimates());
  ASSERT_NO_FATAL_FAILURE(petsAndMount());
  ASSERT_NO_FATAL_FAILURE(socialLife());
  ASSERT_NO_FATAL_FAILURE(ladder());
  ASSERT_NO_FATAL_FAILURE(activities());
  ASSERT_NO_FATAL_FAILURE(shopsAndVip());
  ASSERT_NO_FATAL_FAILURE(rewards());
  ASSERT_NO_FATAL_FAILURE(guidance());
  for (const std::string& screen : player.core().screens.names()) {
    EXPECT_TRUE(player.seen().contains(screen)) << screen << " has not been reached";
  }
  for (const Row* step : templates().getTemplate("Guide")) {
    EXPECT_TRUE(raisedSteps.contains(step->id()))
        << "the tutorial's step " << step->id() << " has not been raised";
  }
  EXPECT_THAT(player.seen(),
              testing::IsSupersetOf({"ItemTooltip", "EquipTooltip", "EquipInfoTooltip",
                                     "GemTooltip", "GemOnTooltip", "WainTooltip", "WainOnTooltip",
                                     "LabelDialog", "CostDialog", "PopupGuide", "PopupTip",
                                     "PopupEquip", "PopupSkill", "PopupPet"}));
}

INSTANTIATE_TEST_SUITE_P(Jobs, PlayThroughTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel
