/*
 * Drives the star soul tab of the character panel through a scripted client: taps and drags go in,
 * and shown texts and outgoing requests are checked. The fixture enters with souls in the bag, on
 * the character and on a pet, opens the tab and empties the request queue. After that the server
 * is imitated in two ways: push changes a field of the player's data, and receive delivers a named
 * message. takeRequests hands over what was sent since its previous call, so the order of those
 * calls decides which requests a check covers.
 */
#include <gmock/gmock.h>

#include "client/character/CharPanel.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The id is stored as text, level and exp as numbers. In the expected texts soul 2001 gives 8
// attack a level, so level 11 reads +88, and the experience needed reads 50 × level²: 450 at level
// 3, 1250 at level 5, 6050 at level 11.
Value soul(int id, int level, double exp = 0) {
  return Value::object({{"id", std::to_string(id)}, {"level", level}, {"exp", exp}});
}

struct StarSoulTab : testing::Test {
  StarSoulTab() {
    client.enterScene(Value::object({
        {"level", 30},
        {"wainEnergy", 500},
        {"wain_max", 7},
        {"pet_wain_max", 7},
        {"b_wainBag",
         Value::object({{"1", soul(2001, 11, 30)}, {"2", soul(2004, 1)}, {"3", soul(2006, 12)}})},
        {"b_wain", Value::object({{"1", soul(2002, 3, 10)}})},
        // Battle slot 1 is empty, so the pet of slot 2 is on the second page.
        {"b_pet", Value::object({{"2", Value().set("level", 4)}})},
        {"b_battlePet", Value::object({{"2", Value().set("id", "2")}})},
        {"b_petWain", Value::object({{"51", soul(2003, 2)}})},
    }));
    client.open("CharPanel");
    client.tapText("神拳");
    client.wait(0.4);
    // Drops the requests of entering and opening, so that the exact lists in the tests hold
    // nothing but the test's own.
    client.takeRequests();
  }

  // Grid and slot must name an anchor that exists, since the result is dereferenced unchecked.
  void tapSoul(const char* grid, const char* slot) {
    client.tap(*client.core().anchors.find(grid, slot));
    client.wait(0.4);
  }
  void tapBag(const char* slot) { tapSoul("WainPanel.wainContainer", slot); }
  // Finds a worn soul by its icon, which must be on the page now shown: "star" is the character's
  // soul 2002, "planet" the pet's 2003.
  void tapWorn(const char* icon) {
    client.tapImage(std::string("res/icon/item/") + icon + ".png");
    client.wait(0.4);
  }
  void turnPage() {
    client.drag({400, 330}, {100, 330});
    client.wait(0.4);
  }
  // Counts whole texts that are equal, so a message shown twice gives 2, which a plain check for
  // its presence would miss.
  long count(const std::string& text) { return std::ranges::count(client.texts(), text); }

  test::ScriptedClient client;
};

TEST_F(StarSoulTab, ShowsTheBagAndEachMembersSouls) {
  EXPECT_THAT(client.texts(), IsSupersetOf({"破军", "Lv.11", "星尘", "太阳", "Lv.12", "天府",
                                            "Lv.3", "500", "一键出售", "占星"}));
  client.saveGallery("WainPanel");

  turnPage();
  EXPECT_THAT(client.texts(), AllOf(Contains("玄武"), Contains("Lv.2")));
  client.saveGallery("WainScrollCell");
  // The bag holds souls in slots 1 to 3, so slot 5 is empty yet shown. Without this check the next
  // tap could pass by hitting nothing at all.
  EXPECT_EQ(client.core().anchors.find("WainPanel.wainContainer", "5")->shown(), true);
  tapBag("5");
  EXPECT_THAT(client.core().panels.openList(), testing::SizeIs(1)) << "an empty slot";

  client.tapText("一键出售");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["clearWainBag"])"));
}

TEST_F(StarSoulTab, TooltipsActForWhoeverThePageShows) {
  tapBag("1");
  EXPECT_THAT(client.texts(), IsSupersetOf({"破军", "Lv. 11", "星能经验：", "30/6050", "攻击：",
                                            "+88", "镶嵌", "出售", "升级"}));
  client.saveGallery("WainTooltip");
  // Upgrading leaves the tooltip open, so the next button can be tapped without choosing the soul
  // again.
  client.tapText("升级");
  client.tapText("镶嵌");
  tapWorn("star");
  EXPECT_THAT(client.texts(), IsSupersetOf({"天府", "Lv. 3", "10/450", "生命：", "+150"}));
  client.saveGallery("WainOnTooltip");
  client.tapText("升级");
  client.tapText("卸下");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["advanceWain", "wainBag", 1])", R"(["wainOn", 1])",
                          R"(["advanceWain", "wain", "1"])", R"(["wainOff", "1"])"));

  turnPage();
  tapBag("2");
  client.tapText("出售");
  tapBag("3");
  // Level 12 is the top: the experience reads Max instead of a fraction. Soul 2006 gives 24 a
  // level, hence +288.
  EXPECT_THAT(client.texts(), IsSupersetOf({"Lv. Max", "Max", "+288"}));
  client.tapText("镶嵌");
  tapWorn("planet");
  client.tapText("升级");
  client.tapText("卸下");
  // On the pet's page the requests carry the pet's id "2". The key "51" goes out whole for an
  // upgrade, but for taking off it becomes pet "2" and place "1".
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["sellWain", 2])", R"(["petWainOn", "2", 3])",
                          R"(["advanceWain", "petWain", "51"])", R"(["petWainOff", "2", "1"])"));
}

TEST_F(StarSoulTab, AnAdvanceKeepsTheTooltipAndSaysWhatALevelGave) {
  tapBag("1");
  // More experience at the same level updates the fraction and must not announce a level.
  client.push("b_wainBag", 1, soul(2001, 11, 530));
  EXPECT_THAT(client.texts(),
              AllOf(Contains("530/6050"), Not(Contains(testing::StartsWith("升级成功")))));
  // From 11 to 12 the bonus goes from 88 to 96, and the message names the difference, 8.
  client.push("b_wainBag", 1, soul(2001, 12, 0));
  EXPECT_THAT(client.texts(), IsSupersetOf({"Lv. Max", "Max", "+96", "升级成功，攻击+8"}));
  client.saveGallery("PopupLabel");
  // The tooltip takes level and experience from the message itself. Its first argument says which
  // container the soul is in, and a message for another container is ignored even when the soul's
  // id is the same, as the next one shows.
  client.receive("onWainAdvance", "wainBag", soul(2001, 5, 7));
  EXPECT_THAT(client.texts(), IsSupersetOf({"Lv. 5", "7/1250", "+40"}));
  client.receive("onWainAdvance", "wain", soul(2001, 6, 9));
  EXPECT_THAT(client.texts(), Contains("7/1250")) << "for the other tooltip";
  const test::LogCapture log;
  client.receive("onWainAdvance", "petWain", soul(2001, 7, 3));
  EXPECT_THAT(client.texts(), Contains("7/1250")) << "for no tooltip at all";
  EXPECT_TRUE(log.contains(" onWainAdvance petWain ")) << log.text();
  tapWorn("star");
  client.receive("onWainAdvance", "wain", soul(2002, 4, 20));
  EXPECT_THAT(client.texts(), Contains("Lv. 4")) << "for the worn soul's tooltip";

  // The slot stays but the id changes from 2001 to 2004. The buttons send the slot number, so a
  // tooltip left open would act on a soul it does not describe.
  client.push("b_wainBag", 1, soul(2004, 1));
  EXPECT_FALSE(client.shows("镶嵌")) << "another soul took the slot";
}

TEST_F(StarSoulTab, EachChangeOfWhatIsWornSpeaksOnce) {
  turnPage();  // So that the character's page and the pet's have both been shown.
  client.push("b_wain", 2, soul(2005, 1));
  EXPECT_EQ(count("装备成功"), 1);
  // The pauses let the previous message vanish, so that the later counts and the checks for
  // silence do not meet it.
  client.wait(0.6);
  client.push("b_petWain", 51, soul(2003, 3));
  EXPECT_EQ(count("升级成功，防御+6"), 1);
  client.wait(0.6);
  client.push("b_petWain", 51, Value());
  EXPECT_EQ(count("摘除成功"), 1);
  EXPECT_FALSE(client.shows("玄武"));
  client.wait(0.6);
  // Replaces the whole field at once instead of one slot. Slot 1 gets another soul and slot 2 is
  // emptied, yet neither counts as equipping or taking off.
  client.push("b_wain", Value::object({{"1", soul(2007, 1)}}));
  EXPECT_THAT(client.texts(), Not(Contains(testing::EndsWith("成功"))));
  client.push("b_petWain", 3, soul(2003, 1));  // Battle slot 1, where no pet stands.
  client.push("b_petWain", 3, soul(2003, 2));
  // Searches inside the texts, because a level message has 成功 in its middle and a check of the
  // endings would miss it.
  EXPECT_THAT(client.texts(), Not(Contains(testing::HasSubstr("成功"))));
}

TEST_F(StarSoulTab, TheBagIsNotTouchedThroughATooltip) {
  tapWorn("star");
  tapBag("3");  // Beside the tooltip.
  EXPECT_TRUE(client.shows("卸下"));
  EXPECT_FALSE(client.shows("镶嵌"));
  // No change of the worn souls is pushed after this tap, and still the bag takes touches again.
  client.tapText("卸下");
  tapBag("1");
  EXPECT_TRUE(client.shows("镶嵌"));
}

}  // namespace
}  // namespace zumel
