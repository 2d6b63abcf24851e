/*
 * Drives the constellation panel and its two list cells through a scripted client, with the test
 * standing in for the server. The fixture enters a scene with five track records, opens the panel
 * and drops the requests sent so far. The tests then push records, tap pictures or captions, and
 * read back star states, texts, colours and outgoing requests. A track's level holds both tier and
 * stars: 9 is tier 1 with nine stars lit, 49 is tier 5 with nine. Nothing answers a request, so a
 * new level arrives by push.
 */
#include <gmock/gmock.h>

#include "client/holywar/HolywarCells.h"
#include "client/holywar/HolywarPanel.h"
#include "client/holywar/StarItem.h"
#include "clients/TestClient.h"
#include "engine/Text.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows 10 and 11 of "Holywar" ask for 2800 and 3850 战魂, and character levels 10 and 11.
struct Constellations : testing::Test {
  // The five levels sit at the edges: 9 is one short of a full tier, 10 starts the next, 0 is
  // untouched, 49 is one short of the end and 50 is complete. The 240 战魂 are far below the 2800
  // that track 1 asks for.
  Constellations() {
    const Value tracks = Value().set(1, 9).set(2, 10).set(3, 0).set(4, 49).set(5, 50);
    client.enterScene(Value::object({{"level", 10}, {"holyMoney", 240}, {"b_holywar", tracks}}));
    client.open("HolywarPanel");
    // Drops what entering and opening have sent, so that later calls list just what a tap caused.
    client.takeRequests();
  }

  HolywarPanel& panel() { return client.core().screens.get<HolywarPanel>(); }
  // Stars count from 1. A state is 0 for a dark star and otherwise the tier that it is lit in, so
  // level 49 reads as nine 5s and a 0.
  std::vector<int> states() {
    std::vector<int> states;
    for (int star = 1; star <= 10; ++star) states.push_back(panel().star(star).state());
    return states;
  }
  // The panel must be open, since its toggles are found by anchor name and the result is
  // dereferenced at once.
  void showTrack(int track) {
    client.tap(*client.core().anchors.find("HolywarPanel.toggle" + std::to_string(track)));
  }
  // The value of the line with this caption, and whether it is red.
  std::string valueOf(const char* caption) {
    const Text* value = client.findBeside<Text>(caption);
    // A missing line gives a text that names the caption, so the failed comparison tells which one
    // was not found.
    return value ? value->text() : "no line " + std::string(caption);
  }
  bool red(const char* caption) {
    const Text* value = client.findBeside<Text>(caption);
    // A missing line also counts as not red, which is why the tests check valueOf for the same
    // caption.
    return value && value->color() == Color{255, 0, 0};
  }

  test::ScriptedClient client;
};

TEST_F(Constellations, ATrackShowsItsTierItsLitStarsAndWhatTheNextLevelAsks) {
  client.saveGallery("HolywarPanel");
  EXPECT_THAT(states(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 0));
  // It is the last lit star that twinkles, not the next one to be lit.
  EXPECT_TRUE(panel().star(9).twinkling());
  EXPECT_FALSE(panel().star(10).twinkling());
  EXPECT_EQ(valueOf("等级需求"), "10");
  EXPECT_FALSE(red("等级需求"));
  EXPECT_EQ(valueOf("激活效果"), "生命+20");
  EXPECT_EQ(valueOf("消耗战魂"), "2800");
  EXPECT_TRUE(red("消耗战魂"));
  EXPECT_EQ(valueOf("生命"), "+180") << "nine levels of 20";
  EXPECT_THAT(client.texts(), testing::IsSupersetOf({"等级需求", "激活效果", "消耗战魂", "生命"}))
      << "captions stand bare";

  showTrack(2);
  // Level 10 has filled tier 1, so the panel counts on from zero stars of tier 2 instead of
  // showing ten lit ones.
  EXPECT_THAT(states(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0)) << "a new tier, all dark";
  EXPECT_EQ(valueOf("等级需求"), "11");
  EXPECT_TRUE(red("等级需求"));
  EXPECT_EQ(valueOf("消耗战魂"), "3850");
  showTrack(4);
  EXPECT_THAT(states(), ElementsAre(5, 5, 5, 5, 5, 5, 5, 5, 5, 0));
  showTrack(5);
  EXPECT_THAT(states(), ElementsAre(5, 5, 5, 5, 5, 5, 5, 5, 5, 5));
  EXPECT_TRUE(client.findText("已升至最高等级"));
  // No row follows level 50, so two of the values read 无.
  EXPECT_EQ(std::ranges::count(client.texts(), std::string("无")), 2);
  client.saveGallery("HolywarPanel-complete");

  client.core().screens.close("HolywarPanel");
  client.open("HolywarPanel");
  EXPECT_EQ(panel().currentPage(), 1);
}

TEST_F(Constellations, OnlyThePriceIsCheckedBeforeLighting) {
  // Track 1 is shown, and 240 is short of 2800, so the tap asks a question instead of sending a
  // request.
  client.tapImage("res/ui/star/btnText.png");
  EXPECT_TRUE(client.shows("战魂不足，前往获取战魂?"));
  client.saveGallery("HolywarPanel-short");
  client.tapText("取消");
  EXPECT_TRUE(client.core().screens.isOpen("HolywarPanel"));
  client.tapImage("res/ui/star/btnText.png");
  client.tapText("确定");
  EXPECT_FALSE(client.core().screens.isOpen("HolywarPanel"));
  EXPECT_TRUE(client.core().screens.isOpen("LadderPanel")) << "where 战魂 is earned";
  client.core().screens.close("LadderPanel");
  client.open("HolywarPanel");
  client.takeRequests();
  showTrack(5);
  client.tapImage("res/ui/star/btnText.png");
  // A complete track has nothing left to light: no request goes out.
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  showTrack(2);
  // One short of the 3850 that track 2 asks for. The list of requests below holds a single entry,
  // so this tap must not have sent one.
  client.push("holyMoney", 3849);
  client.tapImage("res/ui/star/btnText.png");
  client.tapText("取消");
  client.push("holyMoney", 3850);
  client.tapImage("res/ui/star/btnText.png");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["light", "2"])"))
      << "the level that it asks for is the server's to check";
}

TEST_F(Constellations, ALitStarOfAnyTrackIsAnnouncedWhileTheShownOneStays) {
  client.push("b_holywar", 3, 1);
  EXPECT_TRUE(client.shows("点亮成功，防御+2"));
  EXPECT_THAT(states(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 0));
  // The tenth star completes the tier, so the shown track turns dark at once, while the sum goes
  // on to ten levels of 20.
  client.push("b_holywar", 1, 10);
  EXPECT_THAT(states(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(valueOf("生命"), "+200");

  client.push("b_holywar", 1, 0);  // Taken back, which has no row to announce.
  EXPECT_EQ(valueOf("生命"), "+0");
}

TEST_F(Constellations, LinesJoinTheStarsAVerticalOneIncluded) {
  for (const Node* node : client.shownNodes()) {
    const auto* line = dynamic_cast<const Sprite*>(node);
    if (!line || line->image() != "res/ui/common/split3.png") continue;
    // Checks that the lines have a real length, in whatever direction they run.
    EXPECT_GT(line->width(), 20);
  }
  const Point five = panel().star(5).position(), six = panel().star(6).position();
  ASSERT_EQ(five.x, six.x) << "the sample's first track has one";
  // The lines come before the stars, in the order of the stars that they join.
  const auto* line = static_cast<const Sprite*>(panel().star(5).parent()->children()[4].get());
  // Children count from 0, so index 4 is the fifth line, from star 5 to star 6. A line's length is
  // its width before rotation; at 90 degrees it must equal the vertical distance of the two stars.
  EXPECT_EQ(std::abs(line->rotation()), 90);
  EXPECT_EQ(line->width(), std::abs(six.y - five.y));
}

TEST_F(Constellations, ListRowsShowATracksStarsOrWhatItAdds) {
  Node& stage = *client.core().mainView;
  const auto stars = client.core().cells.get<int>("ConstellationCell");
  EXPECT_EQ(stars.size, (Size{440, 520}));
  // The registry creates cells by name as plain nodes. The cast relies on "ConstellationCell"
  // being registered for just this type.
  auto& map = static_cast<ConstellationCell&>(stage.addChild(stars.create(stage)));
  stars.update(map, 4);
  EXPECT_EQ(map.map().star(9).state(), 5);
  EXPECT_EQ(map.map().star(10).state(), 0);
  client.push("b_holywar", 4, 50);
  EXPECT_EQ(map.map().star(10).state(), 5) << "it follows the record";

  const auto summary = client.core().cells.get<int>("HolywarScrollCell");
  EXPECT_EQ(summary.size, (Size{422, 512}));
  auto& card = stage.addChild(summary.create(stage));
  summary.update(static_cast<ScrollCell&>(card), 1);
  EXPECT_THAT(client.texts(), testing::IsSupersetOf({"Lv9", "+180"}));
  EXPECT_TRUE(client.findImage("res/ui/holywar/btn1.png"));
  map.removeFromParent();
  card.removeFromParent();
}

}  // namespace
}  // namespace zumel
