/*
 * Checks the training seats: the grade of a seat number, the holders shown on the seats, and the
 * player's own seat with its countdown and reward. Holders arrive by onSeatData for many seats or
 * by onSeat for single ones, while the own seat comes from the pushed fields seatIndex, seatST,
 * seatET and seatPT. A seatIndex of "0" means that the player holds none, which is how the fixture
 * starts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include "client/activity/SeatLogic.h"

#include "base/NumberText.h"
#include "clients/TestClient.h"
#include "data/Content.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SeatLogic, GradesGoByTheSeatsNumber) {
  // The pairs sit around the borders: 3 is still grade 2, 8 is grade 3 and 9 already grade 4, and
  // 16 and 17 part grades 4 and 5.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2},  {3, 2},  {8, 3},
                                       {9, 4}, {16, 4}, {17, 5}, {32, 5}};
  for (const auto& [seat, grade] : cases) EXPECT_EQ(SeatLogic::getGrade(seat), grade) << seat;
}

struct SeatPanelTest : testing::Test {
  SeatPanelTest() {
    now = client.clock().now();
    client.enterScene(Value::object({{"seatIndex", "0"}, {"level", 10}}));
    client.takeRequests();
    client.open("SeatPanel");
  }
  // Wraps the fields in "data" as onSeatData wants them for a seat; for onSeat the tests take the
  // inner value out and put it beside the index.
  Value holder(const char* name, double endTime, double proTime) const {
    return Value::object(
        {{"data",
          Value::object(
              {{"name", name}, {"job", "2"}, {"endTime", endTime}, {"proTime", proTime}})}});
  }
  Button& rewardBtn() {
    return dynamic_cast<Button&>(*client.core().anchors.find("SeatPanel.rewardBtn"));
  }

  double now = 0;
  test::ScriptedClient client;
};

TEST_F(SeatPanelTest, SeatsShowTheirHoldersWhilePeriodsRun) {
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getSeatData"])"));
  EXPECT_FALSE(rewardBtn().enabled());
  client.receive("onSeatData", Value::object({{"1", holder("白石", now + 600, now + 60)},
                                              {"2", holder("赤焰", now - 1, now + 60)}}));
  client.receive("onSeat", Value::array({Value::object(
                               {{"index", "3"}, {"data", holder("丁香", now + 600, 0)["data"]}})}));
  EXPECT_TRUE(client.shows("白石") && client.shows("丁香"));
  EXPECT_FALSE(client.shows("赤焰")) << "a period that has ended";
  client.saveGallery("SeatPanel");

  // An entry without data empties its seat and leaves the others alone, so seat 3 keeps its
  // holder.
  client.receive("onSeat", Value::array({Value::object({{"index", "1"}})}));
  EXPECT_FALSE(client.shows("白石"));
  EXPECT_TRUE(client.shows("丁香"));

  client.takeRequests();
  client.tapText("丁香");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getSeat", "3"])"));
}

TEST_F(SeatPanelTest, TheOwnSeatCountsDownAndAsksBeforeAnEarlyClaim) {
  // Seat 5, since 3725 s on the game time, whose experience base at level 10 is that of its row.
  client.push("seatST", client.core().time() - 3725.0);
  // The times are set before seatIndex, so they are in place when the seat becomes the player's
  // own.
  client.push("seatET", client.core().time() + 7200.0);
  client.push("seatPT", client.core().time() + 61.0);
  client.push("seatIndex", "5");
  client.wait(1.05);
  EXPECT_TRUE(client.shows("史诗位"));
  // Six hours less the 3726 s held are 17874 s, or 04:57:54; seatET is only two hours ahead and
  // does not give this figure. A second's leeway covers where the wait falls.
  EXPECT_TRUE(client.shows("04:57:54") || client.shows("04:57:55"));
  EXPECT_TRUE(client.shows("00:01:00") || client.shows("00:01:01"));
  ASSERT_TRUE(rewardBtn().enabled());

  const double base = client.core().content.templates.get("MaxValue", 10)->number("playerExp");
  // 3726 s are the 3725 set above plus the second waited. They count as 62.1 minutes, so a begun
  // minute pays in part, and only the product is rounded down.
  EXPECT_TRUE(client.shows(numberText(std::floor(base * 0.0005 * 1.5 * 3726 / 60))));
  client.receive("onSeat",
                 Value::array({Value::object(
                     {{"index", "5"}, {"data", holder("阿青", now + 7200, now + 61)["data"]}})}));
  client.saveGallery("SeatPanel.own");

  client.takeRequests();
  // While a seat is held, another may not be asked for: the tap brings a notice and adds nothing
  // to the requests checked below.
  client.tapImage("res/ui/game/seat/3.png");
  EXPECT_TRUE(client.shows("您已在修炼位中，领取奖励后方可重新抢占修炼位"));
  // Claiming early opens a question first. Cancelling sends nothing, so the two rounds leave a
  // single request.
  client.tap(rewardBtn());
  client.tapText("取消");
  client.tap(rewardBtn());
  client.tapText("确定");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getSeatReward"])"));

  client.push("seatIndex", "0");
  // Two seconds are enough for a countdown that still ran to write over the blank fields.
  client.wait(2);
  int none = 0;
  for (const std::string& text : client.texts()) none += text == "无";
  EXPECT_EQ(none, 4) << "the countdown has stopped";
  EXPECT_FALSE(rewardBtn().enabled());
}

}  // namespace
}  // namespace zumel
