/*
 * Checks the main screen: the portrait's figures, the folding menu, the row of unlocked entries,
 * and the handlers that open screens and raise tutorial steps. Each test enters a scene with the
 * fields it needs, and enter returns the main screen made for it. From there a test pushes
 * records, taps anchored nodes or calls a handler by name, then reads texts, places and open
 * panels. The menus move over time, so places are read after a short wait. The last test checks
 * nothing and only saves pictures.
 */
#include "client/hud/MainUI.h"

#include <gmock/gmock.h>

#include "client/core/Panel.h"
#include "clients/TestClient.h"
#include "data/Content.h"
#include "engine/Sprite.h"
#include "ui/Clearance.h"
#include "ui/MenuItemForGuide.h"
#include "ui/NumberLabel.h"

namespace zumel {
namespace {

struct MainUITest : testing::Test {
  // Entering again on the same client is allowed, and the loops below do so. They take the result
  // anew each time instead of keeping a reference to the earlier screen.
  MainUI& enter(const Value& fields) {
    client.enterScene(fields);
    return *client.find<MainUI>();
  }

  // The full bar is 70 wide, so a width of 35 gives 0.5.
  double expShare() const { return client.findImage("res/ui/portrait/exp.png")->width() / 70; }

  test::ScriptedClient client;
};

TEST_F(MainUITest, ThePortraitFollowsTheRecord) {
  enter(Value::object({{"exp", 50}, {"gold", 123456}, {"money", 99999}, {"vigor", 60}}));
  // Gold of 123456 is shortened to 12万, the rest cut off, while 99999 stands in full.
  EXPECT_THAT(client.texts(), testing::IsSupersetOf({"12万", "99999", "60/100"}));
  EXPECT_DOUBLE_EQ(expShare(), 0.5);

  client.push("vip", 2);
  client.push("vigor", 0);
  client.push("money", 100'000'000);
  // The new VIP level raises the vigor limit from 100 to 120, and the number at zero is still
  // written out.
  EXPECT_THAT(client.texts(), testing::IsSupersetOf({"0/120", "1亿"}));
  EXPECT_EQ(client.find<NumberLabel>()->text(), "2") << "the VIP digits, drawn over the power";

  client.push("exp", 100);
  client.push("level", 2);
  // Experience is a running total that a new level doesn't reset: 100 is just where level 2
  // begins, so its bar is empty.
  EXPECT_EQ(expShare(), 0);
}

TEST_F(MainUITest, ATapOnThePortraitWalksNobody) {
  enter(Value::object());
  const Rect plate = stageBounds(*client.findImage("res/ui/portrait/back.png"));
  client.takeRequests();
  // A quarter of the width off the centre is still on the plate, which must keep the touch from
  // the map below it.
  client.tap(plate.center() + Point{plate.width / 4, 0});
  EXPECT_THAT(client.takeRequests(), testing::IsEmpty());
  // The same kind of tap outside the plate does walk. Without this, the check above would also
  // pass if taps never reached the map.
  client.tap({plate.center().x, plate.y - 60});
  EXPECT_THAT(client.takeRequests(), testing::Contains(testing::StartsWith(R"(["move")")));
}

TEST_F(MainUITest, TheSevenDayButtonIsThereForSevenDays) {
  for (const int day : {7, 8}) {
    enter(Value::object({{"sevenCount", day}}));
    // Day 7 is the last with the button, day 8 the first without it.
    EXPECT_EQ(client.core().anchors.find("MainUI.sevenBtn") != nullptr, day == 7);
  }
}

TEST_F(MainUITest, TheMainMenuUnfoldsCallsHandlersAndSurvivesAQuickRefold) {
  MainMenuToy& menu = enter({}).mainMenuToy;
  int taps = 0;
  client.core().menuHandlers.add("openCharPanel", [&] { ++taps; });
  Node& character = *client.core().anchors.find("MainMenuToy.1");
  EXPECT_FALSE(character.shown());

  // Three taps, each before the menu has come to rest: unfold, fold, unfold. The odd number leaves
  // it open, and the entry must end at its exact place in spite of the broken-off moves.
  for (int i = 0; i < 3; ++i) {
    client.tap(menu.position());
    client.wait(0.1);
  }
  client.wait(0.3);
  // The entry's position is relative to the menu, placeOf counts from the menu's parent, hence the
  // sum.
  EXPECT_EQ(menu.position() + character.position(), menu.placeOf(1));
  EXPECT_EQ(client.findImage("res/ui/main/rank01.png")->parent()->position(), Point(0, 255));
  client.tap(character);
  EXPECT_EQ(taps, 1);

  client.tap(menu.position());
  client.wait(0.3);
  EXPECT_FALSE(character.shown());
}

// The chat button lies under the whole main screen, the unfolded menu's last place among it.
TEST_F(MainUITest, AFullMenuTakesTheTouchesOverTheChatButton) {
  MainMenuToy& menu =
      enter(Value::object(
                {{"level", 30}, {"b_questLog", Value().set("main", Value().set("index", 30))}}))
          .mainMenuToy;
  int taps = 0;
  client.core().menuHandlers.add("openCharPanel", [&] { ++taps; });
  menu.open();
  client.wait(0.5);
  client.tap(*client.core().anchors.find("MainMenuToy.1"));
  EXPECT_EQ(taps, 1);
  // The touch belongs to the entry alone; it must not go on to the button below.
  EXPECT_FALSE(client.core().screens.isOpen("ChatPanel"));
}

TEST_F(MainUITest, EntriesThatUnlockTogetherFindTheirPlacesOnce) {
  // One id comes twice in either list, and the order differs, yet the row must end the same: two
  // entries, 13 nearest the start and 14 another 85 further left.
  for (const auto& arrivals : {std::array{13, 14, 13}, {14, 13, 14}}) {
    MenuRow& row = enter({}).newsMenu2;
    EXPECT_EQ(row.leftmost(), nullptr);
    for (const int id : arrivals) row.insert(id);
    client.wait(0.3);
    EXPECT_EQ(row.children().size(), 2);
    EXPECT_EQ(row.item(13)->position(), Point(-85, 0));
    EXPECT_EQ(row.item(14)->position(), Point(-170, 0));
  }
}

TEST_F(MainUITest, EntriesRaiseTheirTutorialStepsAfterOpeningTheirScreens) {
  enter(Value::object({{"level", 30}}));
  const std::pair<const char*, std::vector<std::string>> entries[] = {
      {"openPetListPanel", {"18", "39"}},
      {"openStarPanel", {"58"}},
      {"openSkillPanel", {"10"}},
      {"openWainGetPanel", {"74", "78"}},
      {"openStrengthenPanel", {"29", "48", "64"}},
      {"openCharPanel", {"87"}},
      {"openRidePanel", {"42"}},
      {"openUltiResPanel", {"22"}},
      {"openPet", {"15"}},
      {"openActivity", {"61", "70", "83", "53"}},
      {"openApple", {"36"}},
      {"openHero", {"33"}},
      {"openDevil", {"45"}},
  };
  std::vector<std::string> raised;
  // Collects the steps in the order they are raised. The comparison below minds that order, and 53
  // really comes after 83 for openActivity.
  const Subscription listening = client.core().events.add(
      "GuideArrowShow", [&](const Event& step) { raised.push_back(step.value.text()); });
  for (const auto& [handler, steps] : entries) {
    SCOPED_TRACE(handler);
    raised.clear();
    client.core().menuHandlers.call(handler);
    EXPECT_EQ(raised, steps);
    EXPECT_THAT(client.core().panels.openList(), testing::Not(testing::IsEmpty()));
    // Loops over a copy, because closing a panel changes the open list. Closing them all also
    // keeps an earlier panel from answering for the next handler's.
    for (const auto& open : std::vector(client.core().panels.openList())) {
      if (auto* panel = dynamic_cast<Panel*>(open.get())) panel->close();
    }
  }
}

TEST_F(MainUITest, Gallery) {
  MainUI& ui = enter(Value::object({{"level", 15},
                                    {"gold", 268400},
                                    {"money", 1280},
                                    {"vigor", 86},
                                    {"vip", 3},
                                    {"b_questLog", Value().set("main", Value().set("index", 17))},
                                    {"sevenCount", 2}}));
  const Template::Rows& levels = client.core().content.templates.getTemplate("MaxValue");
  // Midway between two neighbouring rows of total experience; index 14 is the fifteenth row.
  client.push("exp", (levels[14]->number("playerExp") + levels[15]->number("playerExp")) / 2);
  ui.mainMenuToy.open();
  ui.mainMenuToy.item(1)->showMark(true);
  ui.newsMenu2.item(13)->showNum(3);
  ui.newsMenu2.item(13)->shine();
  client.wait(0.5);
  client.saveGallery("MainUI");

  client.receive("worldMsg", "pet1", Value::array({"青岚听雨", "钻石招募", 3}));
  client.receive("notice", "今晚八点，赤岩峡谷的掉落翻倍！");
  client.wait(3);
  client.saveGallery("WorldMessage");
  client.wait(5);
  client.saveGallery("NoticeMessage");

  client.core().events.dispatch("PropChange");
  // The counter hides after two seconds, so the picture is taken before that. The longer wait
  // after it clears the layer for the quest label.
  client.wait(1.7);
  client.saveGallery("PopupPower");
  client.wait(3);
  client.push("b_quest", "main", Value::object({{"questID", "1"}}));
  client.wait(0.5);
  client.saveGallery("LabelEffect");
}

}  // namespace
}  // namespace zumel
