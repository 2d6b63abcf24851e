#include "client/core/Panel.h"

#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/ScalePanel.h"

namespace zumel {
namespace {

using testing::ElementsAre;

class PursePanel : public Panel {
 public:
  explicit PursePanel(Core& core) : Panel(core, "PursePanel", Reopen::Closes) {
    auto& frame = add<ScalePanel>(skin("spriteBack30_2"), 30, Size{400, 300});
    setTouchFrame(frame.frameSize());
    gold_ = &frame.add<Label>(20);

    auto& sortBtn = frame.add<Button>(ButtonLook::common("panelBtn07"), "确定").at(0, -90);
    anchor("sortBtn", sortBtn).onTap([this] { request(RPC::sortItem, "bag"); });

    watch(EventConfig::gold, [this] { reset({}); });
  }

 private:
  void reset(const Value&) override { gold_->setText("金币 " + player().text("gold")); }

  Label* gold_;
};

struct PanelTest : testing::Test {
  PanelTest() {
    client.enterScene(Value::object({{"gold", 100}}));
    client.core().screens.add<PursePanel>("PursePanel");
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

  client.open("PursePanel");
  EXPECT_FALSE(client.shows("金币 120"));
  EXPECT_FALSE(client.core().panels.hasTouchList({480, 320}));
}

TEST_F(PanelTest, WhatPopsUpTakesTouchesBeforeAPanelOpenedLater) {
  client.core().layers.pop().add<ScalePanel>(skin("fullPanelBack30"), 30, Size{2000, 2000});
  client.open("PursePanel");
  client.tapText("确定");
  EXPECT_THAT(client.takeRequests(), ElementsAre());
}

}  // namespace
}  // namespace zumel
