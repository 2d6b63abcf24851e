/*
 * Checks the star-soul drawing screen: which tiers can be drawn, how the temporary bag is emptied,
 * and how the automatic draw goes on by itself. The server's part is played by pushing b_wainBtn,
 * the lit tiers, and b_wainTemp, the bag; nothing changes in either unless a test pushes it. The
 * automatic draw reads both again at each turn, so the later tests change them between waits and
 * count the requests that follow.
 */
#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Label.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

Value drawn(int id) { return Value::object({{"id", std::to_string(id)}}); }

// Sets a flag for the named tiers only, so lit({1, 3}) has no btn2 at all, which counts as unlit.
Value lit(std::initializer_list<int> tiers) {
  Value flags = Value::object();
  for (int tier : tiers) flags.set("btn" + std::to_string(tier), 1);
  return flags;
}

// Fills the slots from 1 upwards with the same soul; tempBag(0) is an empty record, as for a bag
// just cleared.
Value tempBag(int souls) {
  Value bag = Value::object();
  for (int slot = 1; slot <= souls; ++slot) bag.set(slot, drawn(2001));
  return bag;
}

struct Astrology : testing::Test {
  Astrology() {
    // Slot 2 of the bag is left empty between two souls, and tier 2 is unlit between two lit ones,
    // so that taps on both can be shown to do nothing.
    client.enterScene(Value::object({
        {"level", 30},
        {"gold", 10000},
        {"money", 88},
        {"wainEnergy", 260},
        {"b_wainBtn", lit({1, 3})},
        {"b_wainTemp", Value::object({{"1", drawn(2004)}, {"3", drawn(2006)}})},
    }));
    client.core().menuHandlers.call("openWainGetPanel");
    client.wait(0.4);
    client.takeRequests();
  }

  void tapTier(int tier) {
    client.tap(*client.core().anchors.find("WainGetPanel.WainBtn" + std::to_string(tier)));
  }
  void tapTemp(const char* slot) {
    client.tap(*client.core().anchors.find("WainGetPanel.cellContainer", slot));
  }

  test::ScriptedClient client;
};

TEST_F(Astrology, TiersDrawWhileLitAndDrawnSoulsAreCollectedOrSold) {
  EXPECT_THAT(client.texts(), IsSupersetOf({"神拳", "88", "10000", "260", "6000金币", "8000金币",
                                            "12000金币", "20000金币", "60000金币", "星尘", "太阳",
                                            "一键占星", "一键拾取", "一键卖出"}));
  EXPECT_EQ(client.findText("星尘")->color(), (Color{153, 153, 153})) << "grey, not white";
  client.saveGallery("WainGetPanel");

  // Tier 2 is unlit and slot 2 is empty, so of these five taps on tiers and slots only three send
  // a request.
  for (int tier : {1, 2, 3}) tapTier(tier);
  tapTemp("3");
  tapTemp("2");
  client.tapText("一键卖出");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getWain", 1])", R"(["getWain", 3])",
                                                 R"(["collectWain", 3])", R"(["sellAllWain"])"));

  client.tapText("一键拾取");
  const auto requests = client.takeRequests();
  // Collecting everything sends one request for each of the 12 slots, the empty ones included.
  ASSERT_EQ(requests.size(), 12);
  EXPECT_EQ(requests.front(), R"(["collectWain", 1])");
  EXPECT_EQ(requests.back(), R"(["collectWain", 12])");

  client.push("b_wainBtn", "btn2", 1);
  client.push("b_wainBtn", "btn3", 0);
  // Tier 3 has just gone out and tier 2 has just been lit, so only the second tap sends anything.
  tapTier(3);
  tapTier(2);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getWain", 2])"));
}

TEST_F(Astrology, TheTemporaryBagIsNotTouchedThroughAScreenAbove) {
  client.open("NpcPanel", "101");
  client.takeRequests();
  tapTemp("1");  // Beside the dialogue.
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  client.core().screens.close("NpcPanel");
  tapTemp("1");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["collectWain", 1])"));
}

TEST_F(Astrology, TheAutomaticDrawNeverFallsBackToALowerTier) {
  // The highest lit tier is 3 and the player has 10000 gold, so the draw stops with a notice
  // although 6000 would pay for tier 1.
  client.tapText("一键占星");
  client.wait(0.25);
  EXPECT_TRUE(client.shows("金钱不足")) << "tier 3 costs 12000; tier 1 is not tried";
  client.wait(1);
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

TEST_F(Astrology, TheAutomaticDrawOutlivesTheScreenUntilTheBagIsFull) {
  client.push("gold", 100000);
  client.tapText("一键占星");
  client.wait(0.25);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getWain", 3])"));
  client.tapText("一键占星");  // A second draw beside the first.
  client.core().screens.close("WainGetPanel");
  // One turn passes in this time, and each of the two draws sends its own request, with the screen
  // already closed.
  client.wait(0.2);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getWain", 3])", R"(["getWain", 3])"));

  // With no tier lit the draws send nothing but keep running; once tiers 1 and 2 are lit they go
  // on with the higher one.
  client.push("b_wainBtn", Value::object());
  client.wait(0.6);
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "nothing lit, and the draws wait";
  client.push("b_wainBtn", lit({1, 2}));
  client.wait(0.2);
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getWain", 2])", R"(["getWain", 2])"));

  client.push("b_wainTemp", tempBag(12));
  client.wait(0.2);
  EXPECT_TRUE(client.shows("临时背包满"));
  // Emptying the bag again shows that a full bag ended the draws for good and did not merely hold
  // them up.
  client.push("b_wainTemp", tempBag(0));
  client.wait(1);
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "both have stopped";
}

TEST_F(Astrology, TheAutomaticDrawEndsWithTheLogin) {
  client.push("gold", 100000);
  client.tapText("一键占星");
  client.game().logout();
  // The new login has the gold and a lit tier, so a draw left over from the old one would send a
  // request within the second.
  client.enterScene(Value::object({{"gold", 100000}, {"b_wainBtn", lit({1})}}));
  client.takeRequests();
  client.wait(1);
  EXPECT_THAT(client.takeRequests(), Not(Contains(testing::HasSubstr("getWain"))));
}

TEST_F(Astrology, TheTopButtonLeadsToTheSoulTabFromItsLevel) {
  // One level below the limit the button still opens the character screen, but on the bag tab and
  // with a notice that names level 28.
  client.push("level", 27);
  client.tapText("神拳");
  client.wait(0.4);
  EXPECT_FALSE(client.core().screens.isOpen("WainGetPanel"));
  EXPECT_THAT(client.texts(), IsSupersetOf({"该功能将在28级开放", "整理背包"}));

  client.core().screens.close("CharPanel");
  client.push("level", 28);
  // The first tap closed the drawing screen, so it is opened again before the button is tried at
  // level 28.
  client.open("WainGetPanel");
  client.tapText("神拳");
  client.wait(0.4);
  EXPECT_THAT(client.texts(), IsSupersetOf({"一键出售", "占星"}));
  client.tapText("占星");
  client.wait(0.4);
  EXPECT_FALSE(client.core().screens.isOpen("CharPanel"));
  EXPECT_TRUE(client.core().screens.isOpen("WainGetPanel"));
}

}  // namespace
}  // namespace zumel
