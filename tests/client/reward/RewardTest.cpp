#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Clearance.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double day = 24 * 3600;

Value task(int done, int needed) { return Value::object({{"value", done}, {"max", needed}}); }

struct Rewards : testing::Test {
  void enter(const Value::Map& fields) {
    client.enterScene(Value(fields));
    client.takeRequests();
  }
  void tap(std::string_view text) {
    client.tapText(text);
    client.wait(0.4);
  }
  bool isOpen(const char* screen) { return client.core().screens.isOpen(screen); }
  Button& button(const char* anchor) {
    return *dynamic_cast<Button*>(client.core().anchors.find(anchor));
  }
  long count(std::string_view text) { return std::ranges::count(client.texts(), text); }

  test::ScriptedClient client;
};

TEST_F(Rewards, TheDayIsRefreshedEveryMinuteUntilTheServerHasMovedIt) {
  enter({{"dailyTime", client.clock().seconds()}});
  client.wait(61);
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "the same day";
  client.push("dailyTime", client.clock().seconds() - day);
  client.wait(60);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["dailyRefresh"])"));
  client.wait(60);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["dailyRefresh"])"));
  client.push("dailyTime", client.clock().seconds());
  client.wait(60);
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

TEST_F(Rewards, TheActivenessPageCountsTheTasksAndClaimsTheNextBox) {
  enter({{"b_alive", Value::object({{"1", task(1, 3)}, {"2", task(2, 2)}, {"5", task(0, 2)}})},
         {"alive", 35},
         {"aliveOpen", 1},
         {"level", 20}});
  client.core().scripts.exec("Panel:open(alive)", {client.player()});
  client.wait(0.4);
  client.saveGallery("RewardPanel");
  const auto* score = client.findBeside<Label>("领取");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->text(), "35/120") << "every task of the table counts";
  EXPECT_TRUE(client.findText("50活跃度宝箱:  小钱袋x1 金币x3000"));
  const auto row = [this](std::string_view task) {
    return client.texts(*client.findText(task)->parent());
  };
  EXPECT_THAT(row("挑战副本并获胜"), ElementsAre("挑战副本并获胜", "【1/3】", "+20", "未完成"));
  EXPECT_THAT(row("完成日常任务"), ElementsAre("完成日常任务", "【2/2】", "+30", "已完成"));
  const InnerBox* area = nullptr;
  for (Node* node : client.shownNodes()) {
    if (auto* box = dynamic_cast<const InnerBox*>(node); box && box->size() == Size{800, 270})
      area = box;
  }
  ASSERT_TRUE(area) << "the list's area";
  const Node* name = client.findText("挑战副本并获胜");
  EXPECT_TRUE(area->contains(name->toStage()(name->size().center())));
  EXPECT_EQ(count("日常奖励"), 1) << "the tab, and no title before a tab is chosen";
  for (const char* caption : {"任务", "进度", "状态"}) EXPECT_FALSE(client.findText(caption));
  EXPECT_EQ(static_cast<Label*>(client.findText("已完成"))->color(), ColorConfig::green);
  EXPECT_GT(client.findText("挑战副本并获胜")->toStage()({0, 0}).y,
            client.findText("完成日常任务")->toStage()({0, 0}).y)
      << "the tasks not done stand above";

  client.push("b_alive", 1, task(3, 3));
  EXPECT_EQ(count("已完成"), 2);
  client.push("b_alive", Value::object({{"1", task(0, 3)}}));
  EXPECT_EQ(count("已完成"), 2) << "a whole container changes no row";

  tap("领取");
  client.push("aliveOpen", 4);
  EXPECT_TRUE(client.findText("今日活跃度宝箱已全部领取"));
  tap("领取");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["aliveBox", 2])", R"(["aliveBox", 5])"));
}

TEST_F(Rewards, GoingToATaskClosesTheScreenForTheOneThatCountsIt) {
  enter({{"b_alive", Value::object({{"2", task(0, 2)}, {"5", task(0, 2)}})}, {"level", 20}});
  const auto go = [this](std::string_view task) {
    client.open("RewardPanel");
    const Node* name = client.findText(task);
    client.tap(name->toStage()({560 - 110 + name->width() / 2, name->height() / 2}));
    client.wait(0.4);
  };
  go("领取免费钻石");
  EXPECT_FALSE(isOpen("RewardPanel"));
  EXPECT_TRUE(isOpen("DiamondPanel"));
  client.core().screens.close("DiamondPanel");
  go("完成日常任务");
  EXPECT_FALSE(isOpen("RewardPanel"));
  EXPECT_TRUE(isOpen("DailyQuestPanel"));
}

TEST_F(Rewards, TheLoginPageOffersOnlyTodayUnclaimed) {
  enter({{"loginCount", 3}, {"loginReward", 0}});
  client.open("RewardPanel");
  tap("登陆奖励");
  EXPECT_EQ(count("登陆奖励"), 2) << "the tab and the title that choosing it gave";
  client.saveGallery("LoginRewardPanel");
  EXPECT_TRUE(client.findText("第3天奖励"));
  EXPECT_EQ(std::ranges::count(client.texts(), "技能书"), 1) << "the third day's gift";
  EXPECT_TRUE(client.findImage("res/ui/reward/canGet.png"));

  client.tapImage("res/ui/reward/4.png");
  client.wait(0.4);
  EXPECT_TRUE(client.findText("第4天奖励"));
  tap("领取奖励");
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "another day";
  client.tapImage("res/ui/reward/3.png");
  client.wait(0.4);
  tap("领取奖励");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getLoginReward", 3])"));

  client.tapImage("res/ui/reward/5.png");
  client.receive("onGetLoginReward");
  EXPECT_FALSE(client.findImage("res/ui/reward/canGet.png"));
  client.core().screens.open("RewardPanel");
  EXPECT_FALSE(isOpen("RewardPanel")) << "a toggle";
}

TEST_F(Rewards, TheSevenDaysShowWhatIsClaimedAndWhatLiesAhead) {
  enter({{"sevenCount", 3}, {"sevenReward", 0}});
  client.tap(*client.core().anchors.find("MainUI.sevenBtn"));
  client.wait(0.4);
  ASSERT_TRUE(isOpen("SevenPanel"));
  client.saveGallery("SevenPanel");
  const auto box = [this](const char* anchor) {
    return stageBounds(*client.core().anchors.find(anchor));
  };
  EXPECT_FALSE(overlaps(box("SevenPanel.closeBtn"), box("QuestTrace"))) << "the hud shows round it";
  const auto caption = [this] { return button("SevenPanel.getBtn").label().text(); };
  EXPECT_EQ(caption(), "可领取");
  const auto nodes = client.shownNodes();
  EXPECT_EQ(std::ranges::count_if(nodes,
                                  [](const Node* node) {
                                    const auto* sprite = dynamic_cast<const Sprite*>(node);
                                    return sprite && sprite->image() == "res/ui/reward/hasGet.png";
                                  }),
            2);

  client.tapImage("res/ui/seven/5.png");
  client.wait(0.4);
  EXPECT_EQ(caption(), "不可领取");
  EXPECT_FALSE(button("SevenPanel.getBtn").enabled());
  client.tapImage("res/ui/seven/2.png");
  client.wait(0.4);
  EXPECT_EQ(caption(), "已领取");
  client.tapImage("res/ui/seven/3.png");
  client.wait(0.4);
  tap("可领取");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getSevenReward", 3])"));
  client.push("sevenReward", 1);
  EXPECT_EQ(caption(), "已领取");
  EXPECT_FALSE(button("SevenPanel.getBtn").enabled());
}

}  // namespace
}  // namespace zumel
