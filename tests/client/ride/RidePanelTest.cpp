#include <gmock/gmock.h>

#include "client/core/Panel.h"
#include "clients/TestClient.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Clearance.h"
#include "ui/ProgressBar.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Row 12 of "Ride" begins at 4500 experience and row 13 at 5200.
struct Mount : testing::Test {
  explicit Mount(double rideExp = 4700) {
    client.enterScene(Value::object({{"rideExp", rideExp}, {"rideNum", 1}}));
    client.open("RidePanel");
    client.takeRequests();
  }

  Button& normalTraining() {
    return static_cast<Button&>(*client.core().anchors.find("RidePanel.trainBtn1"));
  }
  int litStars() {
    int lit = 0;
    for (Node* node : client.shownNodes()) {
      const auto* star = dynamic_cast<Sprite*>(node);
      lit += star && star->image() == "res/ui/common/star01.png";
    }
    return lit;
  }

  // What the experience bar says.
  std::vector<std::string> barText() { return client.texts(*client.find<ProgressBar>()); }

  // The caption of the line of the rate of energy recovery.
  static constexpr const char* rate = "能量回复加成";
  test::ScriptedClient client;
};

TEST_F(Mount, ShowsItsStageBonusesAndTheWayToTheNextLevel) {
  client.saveGallery("RidePanel");
  EXPECT_TRUE(client.findText("1阶2星"));
  EXPECT_EQ(litStars(), 2);
  EXPECT_THAT(barText(), ElementsAre("200/700"));
  EXPECT_THAT(client.row("生命"), ElementsAre("生命", "+360", "生命", "+390")) << "now and next";
  EXPECT_THAT(client.row(rate), ElementsAre(rate, "+12%", rate, "+13%"));
  EXPECT_TRUE(client.findImage("res/ride/2.png"));

  // Each price stands just right of its button.
  for (const auto& [caption, price] :
       {std::pair{"普通培养", "50000"}, {"钻石培养", "50"}, {"批量培养", "500"}}) {
    const Rect button = stageBounds(*client.findText(caption)->parent());
    const Node* priceLabel = client.findText(price);
    ASSERT_TRUE(priceLabel) << price;
    const Rect tag = stageBounds(*priceLabel);
    EXPECT_GT(tag.x, button.x + button.width) << caption;
    EXPECT_LT(tag.x, button.x + button.width + 60) << caption;
    EXPECT_NEAR(tag.center().y, button.center().y, 5) << caption;
  }
  EXPECT_EQ(normalTraining().num(), 2) << "three a day at VIP 0";
  client.push("rideNum", 3);
  EXPECT_FALSE(normalTraining().enabled());
  EXPECT_EQ(normalTraining().num(), 0);
  client.push("vip", 2);
  EXPECT_FALSE(normalTraining().enabled()) << "the VIP level counts when trainings change";

  client.tapText("钻石培养");
  client.tapText("批量培养");
  client.tapText("普通培养");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["trainRide", "2"])", R"(["trainRide", "3"])"));
  client.receive("onRideCrit");
  client.receive("onRideTrain", 100);
  client.wait(0.3);
  EXPECT_TRUE(client.find<Animation>());
  EXPECT_TRUE(client.findText("培养成功，经验+100"));
}

struct LowMount : Mount {
  LowMount() : Mount(2800) {}
};

TEST_F(LowMount, TheFirstLevelOfAStageBringsItsMountInAndOthersWaitForTheNextOpening) {
  client.push("rideExp", 3300);
  client.wait(1.1);
  EXPECT_TRUE(client.findText("0阶10星"));
  EXPECT_EQ(litStars(), 10);

  client.push("rideExp", 3900);
  client.wait(0.15);
  client.saveGallery("RidePanel-newStage");
  EXPECT_TRUE(client.findText("1阶1星"));
  EXPECT_EQ(litStars(), 1);
  client.wait(1);
  EXPECT_TRUE(client.findImage("res/ride/2.png"));
  EXPECT_THAT(client.row("生命"), ElementsAre("生命", "+330", "生命", "+360"))
      << "the values are back, for level 11";
}

TEST_F(LowMount, ClosingInTheMiddleOfASlideLeavesNothingHalfway) {
  client.push("rideExp", 3900);
  client.wait(0.2);
  client.core().screens.close("RidePanel");
  client.push("rideExp", 4600);
  client.receive("onRideCrit");
  client.wait(0.1);
  client.open("RidePanel");
  const Node* screen = client.core().screens.find("RidePanel");
  EXPECT_FALSE(std::ranges::any_of(screen->children(), [](const auto& child) {
    return dynamic_cast<const Animation*>(child.get());
  })) << "a crit while closed is not seen";
  EXPECT_EQ(std::ranges::count_if(client.shownNodes(),
                                  [](Node* node) {
                                    const auto* sprite = dynamic_cast<Sprite*>(node);
                                    return sprite && sprite->image().starts_with("res/ride/");
                                  }),
            1);
  const Node* life = client.findText("生命");
  ASSERT_TRUE(life);
  EXPECT_THAT(client.texts(*life->parent()), ElementsAre("生命", "+360", "生命", "+390"));
  EXPECT_EQ(client.findText(*life->parent(), "+360")->opacity(), 1) << "the value now";
}

TEST_F(LowMount, ALeapOverAStageKeepsTheOldMountUntilTheScreenOpensAgain) {
  client.push("rideExp", 4600);
  client.wait(1.1);
  EXPECT_TRUE(client.findText("1阶2星"));
  EXPECT_TRUE(client.findImage("res/ride/1.png"));
  client.core().screens.close("RidePanel");
  client.open("RidePanel");
  EXPECT_TRUE(client.findImage("res/ride/2.png"));
}

struct NewMount : Mount {
  NewMount() : Mount(0) {}
};

TEST_F(NewMount, LevelZeroHasNothingYetAndShowsTheFirstRowAsNext) {
  EXPECT_TRUE(client.findText("0阶0星"));
  EXPECT_THAT(barText(), ElementsAre("0/100"));
  EXPECT_EQ(std::ranges::count(client.texts(), std::string("+0")), 7);
  EXPECT_THAT(client.row(rate), ElementsAre(rate, "+0", rate, "+1%"));
  EXPECT_TRUE(client.findImage("res/ride/1.png"));

  // A diamond training gives 50 of the first level's 100: the player sees what was paid for.
  const double emptyFill = client.find<ProgressBar>()->fillWidth();
  client.push("rideExp", 50);
  EXPECT_TRUE(client.findText("0阶0星"));
  EXPECT_THAT(barText(), ElementsAre("50/100"));
  EXPECT_GT(client.find<ProgressBar>()->fillWidth(), emptyFill);
  client.saveGallery("RidePanel-first-training");
}

struct TopMount : Mount {
  TopMount() : Mount(100000) {}
};

TEST_F(TopMount, TheTopLevelFillsTheBarAndHasNoNextValues) {
  EXPECT_TRUE(client.findText("5阶10星"));
  EXPECT_THAT(barText(), ElementsAre("Max"));
  EXPECT_EQ(std::ranges::count(client.texts(), std::string("+0")), 7);
  EXPECT_THAT(client.row(rate), ElementsAre(rate, "+60%", rate, "+0"));
  EXPECT_TRUE(client.findImage("res/ride/6.png"));
}

TEST_F(Mount, OnlyOneDialogIsOpenAndClosingTheScreenClosesIt) {
  Screens& screens = client.core().screens;
  client.tapText("培养规则");
  client.wait(0.4);
  client.saveGallery("RideRulePanel");
  EXPECT_TRUE(screens.isOpen("RideRulePanel"));
  screens.open("RideBuffPanel");
  client.wait(0.4);
  client.saveGallery("RideBuffPanel");
  EXPECT_FALSE(screens.isOpen("RideRulePanel"));

  client.tap(*client.findText("100"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  EXPECT_TRUE(client.shows("该功能尚未开放，敬请期待"));
  screens.close("RidePanel");
  EXPECT_FALSE(screens.isOpen("RideBuffPanel"));
}

}  // namespace
}  // namespace zumel
