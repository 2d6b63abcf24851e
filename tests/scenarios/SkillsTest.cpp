// Skills, an ultimate paid for by the seven elements, the mount and a star, by touch against the
// real server, and what of them the next fight brings.
#include <gmock/gmock.h>

#include "client/skill/SkillPanel.h"
#include "clients/Fighter.h"
#include "players/Gamer.h"

namespace zumel {
namespace {

struct Skills : testing::Test {
  Skills() {
    test::WireClient(server, "ming");  // Creates the character, and leaves.
    gamer.logIn("ming", "secret");
    gamer.waitForTown();
    Value skills;
    for (int skill = 1101; skill <= 1108; ++skill) skills.set(skill, Value().set("level", 1));
    gamer.arrange([&](server::Player& player) {
      player.set("b_skill", skills);  // So that the new level offers none.
      // The ultimate comes with the story's eighth quest.
      player.set("b_questLog", "main", Value::object({{"index", 8}}));
      for (const auto& [field, value] :
           std::initializer_list<std::pair<const char*, double>>{{"level", 15},
                                                                 {"skillMoney", 1000},
                                                                 {"money", 5000},
                                                                 {"gold", 60000},
                                                                 {"holyMoney", 1000}}) {
        player.set(field, value);
      }
    });
    gamer.logInAgain("ming");  // The menu has all that the level and the story open.
  }

  void openFromMenu(const std::string& icon) { gamer.openFromMenu(icon); }
  void closeScreen(const std::string& screen) { gamer.closeScreen(screen); }
  [[nodiscard]] bool until(const std::function<bool()>& condition) {
    return gamer.waitUntil(condition, 10);
  }
  const Value& record(std::string_view field) { return gamer.player().get(field); }

  test::TestServer server;
  test::Gamer gamer{server};
  test::Fighter fighter{gamer};
};

TEST_F(Skills, AreAdvancedLoadedAndPaidForAndTheNextFightHasThem) {
  openFromMenu("skill");
  gamer.tap(*gamer.core().screens.get<SkillPanel>().cells().getCell(2));
  gamer.tapText("升级");
  ASSERT_TRUE(until([&] { return record("b_skill")["1102"]["level"] == 2; }));
  EXPECT_TRUE(gamer.shows("升级成功"));
  gamer.tapText("装上");
  ASSERT_TRUE(until([&] { return gamer.findText("卸下"); }));
  closeScreen("SkillPanel");

  openFromMenu("ulti");
  const auto tapAnchor = [&](const char* name) { gamer.tap(*gamer.core().anchors.find(name)); };
  tapAnchor("UltiResPanel.btn1");  // The tutorial's arrow says the same on its own label.
  ASSERT_TRUE(until([&] { return record("dragonNum") == 4; }));
  gamer.wait(3.2);  // The roll lands.
  for (int element = 1; element <= 7; ++element) {
    const std::string unlit = "res/ui/ulti/" + std::to_string(element) + "_2.png";
    if (gamer.findImage(unlit)) gamer.tapImage(unlit);
    gamer.wait(0.3);
  }
  ASSERT_TRUE(until([&] { return record("b_dragon").size() == 7; }));
  const double beforeMiracle = record("dragonMoney").number();
  gamer.tapText("发动奇迹");
  ASSERT_TRUE(until([&] { return record("dragonMoney") == beforeMiracle + 100; }));
  gamer.wait(3);
  tapAnchor("UltiResPanel.ultiBtn");
  gamer.wait(0.5);
  gamer.tapText("升级");
  ASSERT_TRUE(until([&] { return record("b_ulti")["1201"]["level"] == 1; }));
  EXPECT_EQ(record("activeUlti"), 1) << "the first ultimate becomes the active one";
  closeScreen("UltiPanel");

  openFromMenu("ride");
  gamer.tapText("普通培养");
  ASSERT_TRUE(until([&] { return record("rideExp").number() > 0; }));
  EXPECT_TRUE(gamer.shows("培养成功，经验+"));
  EXPECT_EQ(record("gold"), 10000);
  closeScreen("RidePanel");

  openFromMenu("star");
  gamer.tapImage("res/ui/star/btnText.png");
  ASSERT_TRUE(until([&] { return record("b_holywar")["1"] == 1; }));
  EXPECT_TRUE(gamer.shows("点亮成功，生命+20"));
  closeScreen("HolywarPanel");

  gamer.open("DungeonPanel", 1);
  gamer.tapText("进入副本");
  ASSERT_TRUE(fighter.begin());
  EXPECT_TRUE(gamer.findImage("res/icon/skill/1102.png")) << "the loaded skill is on the pad";
  gamer.touch(Touch::Phase::Began, {895, 350});
  gamer.touch(Touch::Phase::Ended, {895, 350});
  EXPECT_TRUE(gamer.waitUntil([&] { return gamer.findImage("res/ui/ultima/1.png"); }))
      << "the ultimate is cast";
}

}  // namespace
}  // namespace zumel
