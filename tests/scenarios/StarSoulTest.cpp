/*
 * Plays the star-soul screens by touch against a test server, once through drawing, collecting,
 * wearing, upgrading and selling, and once along the tutorial's arrows. In both runs a wire client
 * first creates the character and arranges its record, then goes out of scope before the touch
 * client logs in under the same name. The steps form a chain, since the souls drawn early are the
 * ones worn and sold later, so the run waits for the record or a toast to show a change before it
 * builds on it.
 */
#include <gmock/gmock.h>

#include "client/starsoul/WainCells.h"
#include "players/Newcomer.h"
#include "rules/LearnSkillLogic.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

TEST(StarSouls, AreDrawnCollectedWornAdvancedAndSold) {
  test::TestServer server;
  {
    test::WireClient creator(server, "xing");
    creator.arrange([](server::Player& player) {
      player.set("level", 30);
      player.set("gold", 300000);
      player.set("wainEnergy", 5000);
      player.set("b_pet", "1", Value::object({{"id", "1"}, {"level", 5}}));
      // Built after the level is set, so that the skill list is worked out from a record already
      // at level 30.
      player.set("b_battlePet", "1", Value::object({{"id", "1"}}));
      // So that no prompt offers a skill of the new level over the screens.
      const LearnSkillLogic skills(test::sampleContent().templates, player.record());
      for (const SkillSlot& slot : skills.getSkillList(player.record().get("job"))) {
        if (!Row::isNull(slot.skillId)) {
          player.set("b_skill", slot.skillId, Value::object({{"id", slot.skillId}, {"level", 1}}));
        }
      }
    });
  }
  test::Gamer gamer(server);
  gamer.logIn("xing", "secret");
  gamer.waitForTown();
  // Asks the gamer for the record at every call, so a condition that is polled sees the latest
  // state.
  const auto& record = [&]() -> const PlayerRecord& { return gamer.player(); };
  const auto tapAnchor = [&](const std::string& name, const Id& slot = "") {
    gamer.tap(*gamer.core().anchors.find(name, slot));
    gamer.wait(0.4);
  };
  // Looks among the nodes shown at the moment, so the same slot number means the hero's soul on
  // one page and the pet's on the other. FAIL leaves just this lambda: the failure is recorded,
  // but the caller goes on to its next tap.
  const auto tapWorn = [&](int slot) {
    for (Node* node : gamer.shownNodes()) {
      auto* cell = dynamic_cast<WainOnCell*>(node);
      if (cell && cell->slot() == slot) return gamer.tap(*cell), gamer.wait(0.4);
    }
    FAIL() << "no worn soul in slot " << slot;
  };
  const auto tempSouls = [&] { return record().get("b_wainTemp").size(); };

  gamer.tapImage("res/ui/main/control1.png");
  gamer.wait(1);
  gamer.tapImage("res/ui/main/wain.png");
  gamer.wait(0.4);
  for (int tier = 1; tier <= 3; ++tier) {
    tapAnchor("WainGetPanel.WainBtn" + std::to_string(tier));
    // Waiting for the count to reach the tier keeps the draws apart: one soul after the first tap,
    // two after the second, three after the third.
    ASSERT_TRUE(gamer.waitUntil([&] { return tempSouls() == size_t(tier); })) << tier;
  }
  EXPECT_EQ(record().number("gold"), 300000 - 6000 - 8000 - 12000);

  gamer.tapText("一键占星");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.shows("临时背包满"); }));
  const double goldLeft = record().number("gold");
  gamer.wait(1);
  // Three souls came from the single draws, so the draw in one go adds nine. The second's wait
  // before this gives a draw that failed to stop the time to spend more gold.
  EXPECT_EQ(tempSouls(), 12);
  EXPECT_EQ(record().number("gold"), goldLeft) << "the draw has stopped";

  ASSERT_TRUE(gamer.waitUntil([&] { return !gamer.shows("临时背包满"); }))
      << "the toast takes touches";
  gamer.tapText("一键拾取");
  ASSERT_TRUE(gamer.waitUntil([&] { return record().get("b_wainBag").size() == 12; }));
  EXPECT_EQ(tempSouls(), 0);

  tapAnchor("WainGetPanel.topBtn");
  tapAnchor("WainPanel.wainContainer", "1");
  gamer.tapText("镶嵌");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.shows("装备成功"); }));
  tapWorn(1);
  gamer.tapText("升级");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.shows("升级成功，"); }));
  EXPECT_EQ(record().get("b_wain", 1)["level"], 2);
  EXPECT_TRUE(gamer.shows("Lv. 2")) << "the tooltip stays, with the new level";
  gamer.tapImage(skin("close3"));

  // The drag turns to the pet's page, so the next soul lands in b_petWain instead of b_wain.
  gamer.drag({400, 330}, {100, 330});
  gamer.wait(0.4);
  tapAnchor("WainPanel.wainContainer", "2");
  gamer.tapText("镶嵌");
  ASSERT_TRUE(gamer.waitUntil([&] { return !record().get("b_petWain", 1).isNull(); }));
  tapWorn(1);
  gamer.tapText("升级");
  ASSERT_TRUE(gamer.waitUntil([&] { return record().get("b_petWain", 1)["level"] == 2; }));
  EXPECT_TRUE(gamer.shows("Lv. 2"));
  gamer.tapImage(skin("close3"));

  // Read after both upgrades, so that the sale alone lies between the two readings.
  const double energy = record().number("wainEnergy");
  gamer.tapText("一键出售");
  ASSERT_TRUE(gamer.waitUntil([&] { return record().get("b_wainBag").size() == 0; }));
  EXPECT_GT(record().number("wainEnergy"), energy);

  // The server's own record, compared field by field with the client's copy, to show that the two
  // still agree after all the changes.
  const PlayerRecord& stored = server.world().getPlayerByName("xing")->record();
  for (const char* field :
       {"b_wain", "b_petWain", "b_wainBag", "b_wainTemp", "wainEnergy", "gold"}) {
    EXPECT_EQ(record().get(field), stored.get(field)) << field;
  }
}

// The draw screen's two lines, by the arrows alone: the first draw whenever it is first opened,
// then putting the soul on while the story's last quest is under way.
TEST(StarSouls, TheTutorialLeadsFromADrawToASoulWorn) {
  test::TestServer server;
  {
    test::WireClient creator(server, "xing");
    creator.arrange([](server::Player& player) {
      player.set("level", 30);
      player.set("gold", 300000);
      const LearnSkillLogic skills(test::sampleContent().templates, player.record());
      for (const SkillSlot& slot : skills.getSkillList(player.record().get("job"))) {
        if (!Row::isNull(slot.skillId)) {
          player.set("b_skill", slot.skillId, Value::object({{"id", slot.skillId}, {"level", 1}}));
        }
      }
    });
  }
  test::Newcomer player(server);
  player.lesson = "starsouls";
  player.logIn("xing", "secret");
  player.waitForTown();
  player.answerPrompts();
  player.closeAll();

  player.openFromMenu("wain");
  ASSERT_TRUE(player.followLine("wain", 4));
  EXPECT_EQ(player.player().get("b_wainBag").size(), 1);
  EXPECT_FALSE(player.core().screens.isOpen("WainGetPanel"));
  // The second line must not be marked as done yet, or the quest arranged below could not start
  // it.
  EXPECT_TRUE(player.player().get("b_guide", "wainOn").isNull());

  // The quest is set before the screen is opened again, so that opening it finds the second line's
  // condition met.
  player.arrange([](server::Player& record) {
    record.set("b_quest", "main", Value::object({{"questID", "18"}}));
  });
  player.openFromMenu("wain");
  ASSERT_TRUE(player.followLine("wainOn", 4));
  EXPECT_EQ(player.player().get("b_wain").size(), 1);
  EXPECT_TRUE(player.player().get("b_wainBag").map().empty());
  // Checked once for both lines together; the captions may come in any order and among others.
  EXPECT_THAT(player.followed, testing::IsSupersetOf({"点击占星", "拾取星魂", "装备星魂",
                                                      "选择星魂", "点击镶嵌", "关闭界面"}));
}

}  // namespace
}  // namespace zumel
