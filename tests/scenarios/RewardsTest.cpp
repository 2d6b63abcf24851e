// A day of rewards, events, shops and VIP, by touch against the real server, across midnight.
#include <gmock/gmock.h>

#include "players/Steps.h"
#include "players/Veteran.h"
#include "server/standin/VipRules.h"
#include "ui/ClaimButton.h"

namespace zumel {
namespace {

constexpr double day = 24 * 3600;

struct RewardsTest : testing::Test {
  RewardsTest() {
    test::createVeteran(server);
    gamer.logIn("Veteran", "secret");
    gamer.waitForTown();
    gamer.arrange([this](server::Player& player) {
      player.set("wainMoney", 1000);
      player.set("bag_max", 120);
      server.world().host.modules.get<server::VipRules>().raisePay(player, 400);
    });
    // The veteran's new skills are announced first, and their trace leads to a dialogue.
    gamer.answerPrompts();
    gamer.wait(10);
    for (const auto& panel : std::vector(gamer.core().panels.openList())) {
      gamer.core().panels.removeChild(*panel.get());
    }
  }

  void tap(std::string_view text) {
    gamer.tapText(text);
    gamer.wait(0.5);
  }
  void tapAnchor(const char* name) { gamer.tapAnchor(name); }
  // Taps the claim button of this caption, and hands it back, to be read again.
  const ClaimButton* claim(std::string_view caption) {
    const Node* label = gamer.findText(caption);
    const auto* button = label ? dynamic_cast<const ClaimButton*>(label->parent()) : nullptr;
    EXPECT_TRUE(button) << "no claim button says " << caption;
    tap(caption);
    return button;
  }
  static std::string captionOf(const ClaimButton* button) {
    return button ? button->label().text() : "";
  }
  void buy(std::string_view name) { test::buy(gamer, name); }
  void script(const char* text) {
    gamer.core().scripts.exec(text, {gamer.player()});
    gamer.wait(0.5);
  }
  // And lets the toasts of what it gave fade, since they take the touches on their strips.
  void close(const char* screen) {
    gamer.core().screens.close(screen);
    gamer.wait(3.5);
  }
  double held(std::string_view field) { return gamer.player().number(field); }
  void passTime(double seconds) { gamer.passTime(seconds); }

  test::TestServer server;
  test::Gamer gamer{server};
};

TEST_F(RewardsTest, ADayOfShoppingClaimingAndTheNextMorning) {
  EXPECT_EQ(held("vip"), 2);
  const double money = held("money"), gold = held("gold");

  // The diamond shop asks first; the others sell at once.
  tapAnchor("MainUI.shopBtn");
  buy("烤肉");
  tap("确定");
  EXPECT_EQ(held("money"), money - 10);
  close("ExchangePanel");
  script("Panel:open(shop, 2)");
  buy("卫兵头盔");
  EXPECT_EQ(held("gold"), gold - 400);
  gamer.answerPrompts();
  close("ExchangePanel");
  script("Panel:open(shop, 1)");
  buy("破军 Lv.1");
  EXPECT_EQ(held("wainMoney"), 700);
  close("ExchangePanel");

  gamer.open("CharPanel");
  tap("神秘商店");
  ASSERT_TRUE(gamer.core().screens.isOpen("MysteryPanel"));
  tap("立即刷新");
  EXPECT_EQ(held("money"), money - 60);
  const Value offers = gamer.player().get("b_mystery");
  gamer.tap(gamer.findText("购买")->toStage()({0, 0}));
  gamer.wait(0.5);
  EXPECT_LT(gamer.player().get("b_mystery").size(), offers.size());
  close("MysteryPanel");

  // Two free diamonds, fifteen minutes apart.
  tapAnchor("MainUI.diaBtn");
  tap("领取");
  EXPECT_THAT(gamer.row("还剩 "), testing::ElementsAre("还剩 ", "15:00", " 可以领取"));
  const double afterOne = held("money");
  EXPECT_GE(afterOne, money - 60 - 15 + 12);
  passTime(895);
  gamer.wait(1);
  tap("领取");
  EXPECT_EQ(held("money"), afterOne) << "still waiting";
  passTime(6);
  gamer.wait(1.5);
  tap("领取");
  EXPECT_GT(held("money"), afterOne);

  // The VIP screen's gift of the first level.
  tap("充值VIP");
  const ClaimButton* vipGift = claim("领取");
  EXPECT_EQ(gamer.player().get("b_vip", "1"), 1);
  EXPECT_EQ(captionOf(vipGift), "已领取");
  EXPECT_EQ(gamer.findBeside<ClaimButton>("VIP1充值礼包"), vipGift) << "the first level's";
  close("VipPanel");
  close("DiamondPanel");

  // Shopping and the diamonds have earned the first box; then the login and the week's gifts.
  EXPECT_EQ(held("alive"), 30);
  tapAnchor("NewsMenu.12");
  ASSERT_TRUE(gamer.core().screens.isOpen("RewardPanel"));
  tap("领取");
  EXPECT_EQ(held("aliveOpen"), 1);
  tap("登陆奖励");
  tap("领取奖励");
  EXPECT_EQ(held("loginReward"), 1);
  close("RewardPanel");
  tapAnchor("MainUI.sevenBtn");
  const ClaimButton* sevenGift = claim("可领取");
  EXPECT_EQ(held("sevenReward"), 1);
  EXPECT_EQ(captionOf(sevenGift), "已领取");
  close("SevenPanel");

  // The first event's first tier: the veteran's level reaches it.
  tapAnchor("MainUI.opBtn");
  EXPECT_TRUE(gamer.findText("冲级大礼"));
  const ClaimButton* firstTier = claim("领取");
  EXPECT_EQ(gamer.player().get("b_act", "1")["t"]["1"], 1);
  EXPECT_EQ(captionOf(firstTier), "已领取");
  close("OpPanel");

  // After midnight the client asks within a minute, and the day starts over.
  const PlayerRecord evening = gamer.player();
  passTime(day);
  gamer.wait(61);
  EXPECT_EQ(held("alive"), 0);
  EXPECT_EQ(held("aliveOpen"), 0);
  EXPECT_EQ(held("loginCount"), 2);
  EXPECT_EQ(held("loginReward"), 0);
  EXPECT_EQ(held("sevenCount"), 2);
  EXPECT_EQ(held("sevenReward"), 0);
  EXPECT_EQ(gamer.player().get("b_alive", "4")["value"], 0);
  for (const char* kept : {"diamond", "money", "gold", "wainMoney", "vip", "pay"}) {
    EXPECT_EQ(gamer.player().get(kept), evening.get(kept)) << kept;
  }
  for (const char* kept : {"b_vip", "b_act"}) {
    EXPECT_EQ(gamer.player().get(kept), evening.get(kept)) << kept;
  }
  EXPECT_EQ(gamer.player().get("b_mystery").size(), 6u) << "a new day's offers";

  // A second login starts with its own announcement alone, and one rollover check.
  gamer.logInAgain("Veteran");
  gamer.answerPrompts();
  gamer.open("OpPanel");
  EXPECT_EQ(std::ranges::count(gamer.texts(), "冲级大礼"), 1);
  passTime(day);
  gamer.wait(61);
  EXPECT_EQ(held("loginCount"), 3);
}

}  // namespace
}  // namespace zumel
