/*
 * Checks the VIP panel and the panel of free diamonds against the player's vip, pay, diamond and
 * b_vip fields. A test enters with chosen fields, opens a panel and pushes changes, then reads the
 * texts back through helpers that start from a known node and collect the texts around it. The
 * timed test moves the client's clock with wait, so its pauses add up and must keep their order.
 */
#include <gmock/gmock.h>

#include "client/guide/MarkLogic.h"
#include "client/vip/DiamondPanel.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "ui/Attention.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/ClaimButton.h"
#include "ui/NumberLabel.h"
#include "ui/ProgressBar.h"

namespace zumel {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

struct Vip : testing::Test {
  void enter(const Value::Map& fields) {
    client.enterScene(Value(fields));
    client.takeRequests();
  }
  void tap(std::string_view text) {
    client.tapText(text);
    client.wait(0.4);
  }
  // The button of the main screen shines while free diamonds can be claimed.
  bool beckons() { return findButton(client.core(), "MainUI.diaBtn")->shining(); }
  // The diamond panel must be open, as neither the lookup nor the cast is checked.
  Button& claimButton() {
    return *dynamic_cast<Button*>(client.core().anchors.find("DiamondPanel.claimBtn"));
  }
  // The pay written over the bar.
  std::vector<std::string> bar() const {
    // Without a bar the result is an empty list, so the comparison fails with a readable message
    // instead of a crash.
    const auto* progress = client.find<ProgressBar>();
    return progress ? client.texts(*progress->parent()) : std::vector<std::string>{};
  }
  // The sentence over the bar, word by word.
  std::vector<std::string> header() const {
    const Node* start = client.findText("再充值 ");
    return start ? client.texts(*start->parent()) : std::vector<std::string>{};
  }
  // The caption of the button on the page of this gift.
  std::string claimCaption(std::string_view gift) const {
    // A missing button gives a text naming the gift, which then appears in the failed comparison.
    const auto* claim = client.findBeside<ClaimButton>(gift);
    return claim ? claim->label().text() : "no button beside " + std::string(gift);
  }

  test::ScriptedClient client;
};

TEST_F(Vip, TheHeaderMeasuresFromOneLevelToTheNext) {
  enter({{"vip", 0}, {"pay", 0}});
  client.open("VipPanel");
  EXPECT_THAT(header(), ElementsAre("再充值 ", "60", " 钻石您将升级到VIP ", "1"));
  EXPECT_THAT(bar(), ElementsAre("0/60"));

  // Level 3 starts at 600 and level 4 at 1000, so a pay of 700 is 100 into a span of 400 and 300
  // short of the next level.
  client.push("pay", 700);
  client.push("vip", 3);
  EXPECT_THAT(bar(), ElementsAre("100/400")) << "from 600 to 1000";
  EXPECT_THAT(header(), ElementsAre("再充值 ", "300", " 钻石您将升级到VIP ", "4"));
  // The level arrives before the pay that earned it: 700 − 1000 gives −300.
  client.push("vip", 4);
  EXPECT_THAT(bar(), ElementsAre("-300/1000")) << "shown as computed until the pay catches up";
  EXPECT_EQ(client.find<NumberLabel>()->text(), "4");

  // The amount is left open here; what counts is that level 11 still names a next level, while 12
  // has none and gets the closing sentence instead.
  client.push("vip", 11);
  EXPECT_THAT(header(), ElementsAre("再充值 ", _, " 钻石您将升级到VIP ", "12"));
  client.push("vip", 12);
  EXPECT_TRUE(client.findText("啊啊, 你太牛B了！VIP已经到顶级！"));
  EXPECT_FALSE(client.shows("再充值"));
}

TEST_F(Vip, EveryUnclaimedGiftCanBeAskedFor) {
  enter({{"vip", 2}, {"pay", 400}, {"b_vip", Value::object({{"1", 1}})}});
  client.open("VipPanel");
  client.saveGallery("VipPanel");
  EXPECT_TRUE(client.shows("VIP1 特权") && client.shows("体力上限提升至110"));
  EXPECT_EQ(claimCaption("VIP1充值礼包"), "已领取");
  EXPECT_EQ(client.findBeside<ClaimButton>("VIP1充值礼包")->state(), ClaimState::Claimed);
  // The recharge button sends no request to the server.
  tap("充值");
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  client.drag({700, 200}, {200, 200});
  client.wait(1);
  EXPECT_EQ(claimCaption("VIP2充值礼包"), "领取");
  tap("领取");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["vipAward", 2])"));
  // The caption follows b_vip: an entry under the gift's level marks it as claimed.
  client.push("b_vip", 2, 1);
  EXPECT_EQ(claimCaption("VIP2充值礼包"), "已领取");
}

TEST_F(Vip, FreeDiamondsWaitFifteenMinutesAfterEachClaim) {
  enter({{"vip", 0}, {"diamond", 0}});
  EXPECT_TRUE(beckons()) << "due since the account began";
  client.tap(*client.core().anchors.find("MainUI.diaBtn"));
  client.wait(0.4);
  EXPECT_TRUE(client.shows("VIP 0级") && client.shows("VIP 1级"));
  EXPECT_EQ(std::ranges::count(client.texts(), "几率获得 "), 1)
      << "level 0 has no bonus, and level 1 shows its own";
  tap("领取");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getDiamond"])"));

  // The field holds the time of the last claim, so the current time starts the full 900 seconds,
  // and the 0 given on entering lies long past.
  client.push("diamond", static_cast<double>(client.core().time()));
  EXPECT_THAT(client.row("还剩 "), ElementsAre("还剩 ", "15:00", " 可以领取"));
  EXPECT_FALSE(claimButton().enabled());
  EXPECT_FALSE(beckons());
  client.saveGallery("DiamondPanel");

  // 900 − 295 leaves 605 seconds, shown as 10:05.
  client.wait(295);
  EXPECT_THAT(client.row("还剩 "), ElementsAre("还剩 ", "10:05", " 可以领取"));
  // Exactly 900 seconds have now passed. The clock reads 00:00 but the button is still disabled,
  // and a moment more is needed before it opens.
  client.wait(605);
  EXPECT_THAT(client.row("还剩 "), ElementsAre("还剩 ", "00:00", " 可以领取"));
  EXPECT_FALSE(claimButton().enabled());
  client.wait(1.5);
  EXPECT_TRUE(claimButton().enabled());
  EXPECT_TRUE(beckons());
}

TEST_F(Vip, TheBoxesFollowTheLevelAndTheLastHasNoNext) {
  enter({{"vip", 2}, {"diamond", 1}});
  client.open("DiamondPanel");
  // The value of each line that starts so, box by box.
  const auto after = [this](std::string_view caption) {
    const std::vector<std::string> texts = client.texts();
    std::vector<std::string> values;
    // Pairs a caption with the text right after it. Writing i + 1 on the left keeps the last text
    // from reading past the end and an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
      if (texts[i] == caption) values.push_back(texts[i + 1]);
    }
    return values;
  };
  EXPECT_THAT(after("当前可领取奖励 "), ElementsAre("12", "14")) << "23 at levels 2 and 3";
  EXPECT_THAT(after("几率获得 "), ElementsAre("10", "15")) << "25 at levels 2 and 3";
  // Two values stood for the current level and the next; at the top level one box remains.
  client.push("vip", 12);
  EXPECT_THAT(after("当前可领取奖励 "), ElementsAre("60"));
  EXPECT_THAT(after("几率获得 "), ElementsAre("80"));
  EXPECT_FALSE(client.shows("VIP 13级"));
  EXPECT_TRUE(client.findText("充值VIP"));
  tap("充值VIP");
  EXPECT_TRUE(client.core().screens.isOpen("VipPanel"));
  EXPECT_EQ(DiamondPanel::getTimeStr(59), "00:59");
}

TEST_F(Vip, EveryLevelsPrivilegesFitTheirBox) {
  enter({{"vip", 0}});
  client.open("VipPanel");
  int lines = 0;
  for (int level = 1; level <= 12; ++level) {
    for (const Node* node : client.shownNodes()) {
      const auto* line = dynamic_cast<const Label*>(node);
      // Keeps labels anchored at their left edge, whose position is therefore where the text
      // begins.
      if (!line || line->anchor().x != 0 || !line->parent()) continue;
      for (const auto& sibling : line->parent()->children()) {
        const auto* box = dynamic_cast<const InnerBox*>(sibling.get());
        // Boxes are positioned by their centre, so this drops a box that does not span the line's
        // start. A box 400 wide at 300 spans 100 to 500: a line starting at 110 may be 390 wide at
        // most.
        if (!box || std::abs(box->position().x - line->position().x) > box->width() / 2) continue;
        ++lines;
        EXPECT_LE(line->position().x + line->width(), box->position().x + box->width() / 2)
            << "VIP" << level << ": " << line->text();
      }
    }
    // Turns to the next level's page, in step with the loop's counter, which itself serves just
    // for the message.
    client.drag({800, 320}, {80, 320});
    client.wait(1);
  }
  // Guards against an empty pass: if no label were matched with a box, the loop would have
  // compared nothing.
  EXPECT_GT(lines, 12);
}

}  // namespace
}  // namespace zumel
