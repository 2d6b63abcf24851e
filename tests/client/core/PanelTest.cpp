/*
 * Registers two small panels with a scripted client and uses them to check what Panel gives its
 * subclasses: opening and closing, touch areas, anchors, record watching, questions that lead to
 * another screen, and timers. The window's centre is at (480, 320), and the touch checks count
 * from there. Panels are opened by the name under which the fixture added them.
 */
#include "client/core/Panel.h"

#include <gmock/gmock.h>

#include "client/core/CurrencyBox.h"
#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "net/rpc/Item.h"
#include "ui/Button.h"
#include "ui/Frames.h"
#include "ui/ScalePanel.h"

namespace zumel {
namespace {

using testing::ElementsAre;

class PursePanel : public Panel {
 public:
  explicit PursePanel(Core& core) : Panel(core, "PursePanel", Reopen::Closes) {
    auto& frame = add<ScalePanel>(skin("spriteBack30_2"), 30, Size{400, 300});
    // The touch area is taken from the frame, so touches beside it are not the panel's. The frame
    // is 400 by 300 around the centre and reaches from (280, 170) to (680, 470).
    setTouchFrame(frame.frameSize());
    gold_ = &frame.add<Label>(20);

    auto& sortBtn = frame.add<Button>(ButtonLook::common("panelBtn07"), "确定").at(0, -90);
    // The panel's name goes in front of the anchor's, so outside it is found as
    // "PursePanel.sortBtn".
    anchor("sortBtn", sortBtn).onTap([this] { request(RPC::sortItem, "bag"); });

    watch(EventConfig::gold, [this] { reset({}); });
  }

 private:
  // Reads the amount from the player's record and ignores its argument, so opening and a change of
  // gold can share it.
  void reset(const Value&) override { gold_->setText("金币 " + player().text("gold")); }

  Label* gold_;
};

// A screen of the kit: its frame, a currency, a countdown that starts over, and a way to the shop.
class WellPanel : public Panel {
 public:
  explicit WellPanel(Core& core) : Panel(core, "WellPanel", Reopen::Closes) {
    auto& frame = addTitleFrame({520, 360}, {.title = "目标"});
    frame.add<CurrencyBox>(core, "money").at(-200, 100);
    // Keeps the address of the ticker that every() returns, so that a test can stop and restart
    // it.
    countdown = &every(1, [this] { ++ticks; });
    frame.add<Button>(ButtonLook::plain(), "领取").at(0, -100).onTap([this] {
      askGoTo("钻石不足，是否前往充值？", "PursePanel", {}, {"Other"});
    });
  }

  Ticker* countdown;
  int ticks = 0;
};

struct PanelTest : testing::Test {
  PanelTest() {
    client.enterScene(Value::object({{"gold", 100}, {"money", 7}}));
    client.core().screens.add<PursePanel>("PursePanel");
    client.core().screens.add<WellPanel>("WellPanel");
    client.takeRequests();
  }

  test::ScriptedClient client;
};

TEST_F(PanelTest, OpensFollowsTheRecordAndToggles) {
  client.open("PursePanel");
  EXPECT_TRUE(client.shows("金币 100"));
  client.push("gold", 120);
  EXPECT_TRUE(client.shows("金币 120"));

  client.tap(*client.core().anchors.find("PursePanel.sortBtn"));
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["sortItem", "bag"])"));
  EXPECT_TRUE(client.core().panels.hasTouchList({280, 170}));
  EXPECT_FALSE(client.core().panels.hasTouchList({279, 320}));

  // Opening an open panel closes it, as Reopen::Closes asks. Its touch area must go too, which the
  // check at the centre shows.
  client.open("PursePanel");
  EXPECT_FALSE(client.shows("金币 120"));
  EXPECT_FALSE(client.core().panels.hasTouchList({480, 320}));
}

TEST_F(PanelTest, WhatPopsUpTakesTouchesBeforeAPanelOpenedLater) {
  // The plate is larger than the window and lies in the pop layer, so the tap meant for the button
  // below cannot get through, although the panel opened later.
  client.core().layers.pop().add<ScalePanel>(skin("fullPanelBack30"), 30, Size{2000, 2000});
  client.open("PursePanel");
  client.tapText("确定");
  EXPECT_THAT(client.takeRequests(), ElementsAre());
}

TEST_F(PanelTest, OneLineGivesAScreenItsFrameTitleCloseButtonAndTouches) {
  client.open("WellPanel");
  EXPECT_TRUE(client.shows("目标"));
  // The frame is 520 wide, so it reaches 260 to each side: 250 from the centre is inside and 270
  // is outside.
  EXPECT_TRUE(client.core().panels.hasTouchList({480 - 250, 320}));
  EXPECT_FALSE(client.core().panels.hasTouchList({480 - 270, 320}));

  client.tap(*client.core().anchors.find("WellPanel.panel.closeBtn"));
  EXPECT_FALSE(client.core().screens.isOpen("WellPanel"));
}

TEST_F(PanelTest, ACurrencyBoxKeepsUpWithTheRecord) {
  client.open("WellPanel");
  const auto* box = client.find<CurrencyBox>();
  ASSERT_TRUE(box);
  EXPECT_THAT(client.texts(*box), ElementsAre("7"));
  client.push("money", 123456);
  // 123456 is 12.3456 times ten thousand, and the part after the point is cut off.
  EXPECT_THAT(client.texts(*box), ElementsAre("12万"));
}

TEST_F(PanelTest, AShortfallLeadsToTheScreenThatMendsIt) {
  client.open("WellPanel");
  client.tapText("领取");
  // Confirms the question. PursePanel has a button with the same text, but it is not open yet.
  client.tapText("确定");
  EXPECT_FALSE(client.core().screens.isOpen("WellPanel"));
  EXPECT_TRUE(client.core().screens.isOpen("PursePanel"));
}

TEST_F(PanelTest, ATimerCanBeStoppedAndSetGoingAgain) {
  auto& well = client.core().screens.get<WellPanel>();
  // The extra hundredth puts the wait clearly past the second tick. The panel was not opened, and
  // its timer runs all the same.
  client.wait(2.01);
  EXPECT_EQ(well.ticks, 2);

  well.countdown->cancel();
  client.wait(2);
  EXPECT_EQ(well.ticks, 2);
  EXPECT_FALSE(well.countdown->active());

  well.countdown->restart();
  // After the restart 0.99 s falls just short of an interval; 0.02 s more makes 1.01 s and brings
  // the third tick.
  client.wait(0.99);
  EXPECT_EQ(well.ticks, 2);  // The interval counts from the restart.
  client.wait(0.02);
  EXPECT_EQ(well.ticks, 3);
}

}  // namespace
}  // namespace zumel
