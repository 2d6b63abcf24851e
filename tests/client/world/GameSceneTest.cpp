/*
 * Checks the town scene as a whole: map layers, camera, walking by touch, touches on people and
 * panels, and the change from one map to another. Touches are given in window coordinates and
 * requests carry map coordinates, so the camera's offset stands between the two. It is updated as
 * frames run, which is why a test that places the player runs a step before it taps or looks.
 */
#include "Town.h"
#include "client/core/Layers.h"
#include "client/world/MapService.h"
#include "client/world/MultiLayerMap.h"
#include "engine/Texture.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using test::character;
using test::destination;
using testing::ElementsAre;

using GameSceneTest = test::Town;

TEST(MultiLayerMap, ListsTilesUpToTheFirstGapAndSkipsAnUnreadableLayer) {
  const test::TempDir folder;
  const test::LogCapture log;
  // The tiles are out of order and one is nested, yet 0 and 1 are listed in order. Index 2 is
  // missing, so 3 is left out.
  folder.write("m/1/config.xml",
               R"(<config><tile index="1"/><g><tile index="0"/></g><tile index="3"/></config>)");
  // A broken layer is logged and skipped, and the layer after it is still listed.
  folder.write("m/2/config.xml", "<config");
  folder.write("m/3/config.xml", R"(<config><tile index="0"/></config>)");

  EXPECT_THAT(MapService::getMultiLayerResList(FileLookup(folder.path()), "m", 3),
              ElementsAre("m/1/0.png", "m/1/1.png", "m/3/0.png"));
  EXPECT_TRUE(log.contains("m/2/config.xml"));
}

TEST_F(GameSceneTest, TheCameraFollowsWithinTheMap) {
  const Layers& layers = client.core().layers;
  // The camera puts the player at (480, 320): 480 − 1000 = −520 and 320 − 420 = −100. In the other
  // two cases that point would show space beyond the map, so the offset stops at 0 or −1040.
  for (const auto& [player, camera] : {std::pair<Point, Point>{{100, 320}, {0, 0}},
                                       {{1000, 420}, {-520, -100}},
                                       {{1990, 70}, {-1040, 0}}}) {
    own().place(player);
    client.step();
    EXPECT_EQ(layers.chars().position(), camera);
    EXPECT_EQ(layers.shadow().position(), camera);
    EXPECT_EQ(client.find<MultiLayerMap>()->parent()->position(), camera) << "the map item layer";
  }
}

TEST_F(GameSceneTest, ATouchWalksIntoTheBandAndTellsTheServerOnce) {
  int orders = 0;
  const Subscription counting = world().scene.walkOrdered.connect([&] { ++orders; });
  own().place({460, 100});
  // Both touches lie above the walkable band and are lowered to y 118. The destination is then the
  // same, so one request goes out although two walks were ordered.
  client.tap({390, 400});
  client.tap({390, 450});
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["move", 390, 118])"));
  EXPECT_EQ(orders, 2);
  EXPECT_EQ(own().action(), "run");

  client.wait(0.25);
  EXPECT_EQ(own().position(), Point(390, 118));
  EXPECT_EQ(own().action(), "stand");
  EXPECT_TRUE(own().getFlipX());

  own().place({1000, 150});
  // Lets the camera move to −520 first, so window x 150 becomes 670 on the map. The y of 5 is
  // raised to the band's lower edge, 50.
  client.step();
  client.tap({150, 5});
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["move", 670, 50])"));
}

TEST_F(GameSceneTest, ATouchOnACharacterRunsItsScriptInsteadOfWalking) {
  const NPC& elder = *world().npcs.get("101");
  const Size size = elder.getCurrentSize();
  // The top right corner still belongs to the figure, while one unit further right no longer does.
  const Point corner = elder.position() + Point{size.width / 2, size.height};
  EXPECT_FALSE(world().npcs.findTouched(corner + Point{1, 0}));

  client.tap(corner);
  EXPECT_TRUE(client.core().screens.isOpen("NpcPanel"));
  EXPECT_EQ(own().action(), "stand");
}

TEST_F(GameSceneTest, APanelThatStopsMapTouchesShieldsWhatLiesUnderItsFrame) {
  struct Shield : StackedPanel {
    Shield(Engine& engine, MapTouches touches) : StackedPanel(engine) {
      setPosition({720, 150});
      setTouchFrame({100, 100}, touches);
    }
  };
  for (const auto touches : {StackedPanel::MapTouches::Stop, StackedPanel::MapTouches::Pass}) {
    const auto shield = client.stage().make<Shield>(touches);
    client.core().panels.addChild(*shield);
    client.tap({720, 150});
    // One line for both cases: a panel that stops touches leaves the queue empty, and one that
    // passes them lets the walk request out.
    EXPECT_EQ(client.takeRequests().empty(), touches == StackedPanel::MapTouches::Stop);
    client.core().panels.removeChild(*shield);
  }
}

TEST_F(GameSceneTest, CharactersFarFromTheCameraLeaveTheLayer) {
  const NPC& healer = *world().npcs.get("103");
  // The limit of 530 itself still counts as near. Going back to 531 shows that a figure brought in
  // is taken out again.
  for (const auto& [distance, shown] : {std::pair{531, false}, {530, true}, {531, false}}) {
    own().place({healer.position().x - distance, 150});
    client.step();
    // The shadows must come and go with their figures, hence the equal counts.
    EXPECT_EQ(healer.shown(), shown) << distance;
    EXPECT_EQ(client.core().layers.shadow().children().size(),
              client.core().layers.chars().children().size());
  }
}

TEST_F(GameSceneTest, AChangeOfMapSwapsSceneryPeopleAndMusic) {
  client.receive("onCharData", Value::array({character(12, 720, 110)}));
  client.wait(1);
  client.saveGallery("GameScene");

  // Starts a walk on the old map, which must not carry on after the change: the player ends
  // exactly at the new place.
  client.tap({800, 180});
  client.receive("onChangeScene", destination("2", 440, 100));
  // The others are gone as soon as the message is handled, before the new map has loaded.
  EXPECT_EQ(world().chars.size(), 1);
  client.waitForTown();

  EXPECT_EQ(own().position(), Point(440, 100));
  EXPECT_TRUE(client.shows("守备队长"));
  EXPECT_FALSE(client.shows("村长"));
  EXPECT_FALSE(client.engine().textures().contains("res/scene/village/1/0.png"));
  EXPECT_EQ(client.engine().audio().music(), "res/audio/music/fortress.mp3");
  client.saveGallery("GameScene.fortress");
}

TEST(SceneEntry, ALargeWindowShowsMoreOfTheTown) {
  test::ScriptedClient client({.window = {1920, 1080}, .platform = {}});
  client.enterScene();
  EXPECT_TRUE(client.shows("猎人"));
  client.saveGallery("GameScene.large");
}

TEST(SceneEntry, AChangeOfMapWaitsForTheFirstLoad) {
  test::ScriptedClient client;
  // Leaves the first load unfinished, so the messages below arrive in the middle of it.
  client.beginSceneEntry();
  client.receive("onCharEnter", character(2));
  // Divides the arrivals: player 2 came for the old map and is dropped, player 3 belongs to the
  // new one and is kept until it is ready.
  client.receive("onChangeScene", destination("2", 500, 100));
  client.receive("onCharEnter", character(3));
  client.waitForTown();

  EXPECT_TRUE(client.core().mainView->shown());
  EXPECT_TRUE(client.shows("守备队长"));
  EXPECT_FALSE(client.shows("LV.2 路人"));
  EXPECT_TRUE(client.shows("LV.3 路人"));
}

TEST_F(GameSceneTest, AnUnknownMapOrFigureIsLeftOut) {
  const test::LogCapture log;
  // Without a scene the message is ignored, and the player's data keeps the old one.
  client.receive("onChangeScene", Value::object({{"x", 1}}));
  EXPECT_EQ(client.player().text("scene"), "1");

  client.receive("onChangeScene", destination("99", 300, 100));
  client.waitForTown();
  // Of three entries, one has a job without a figure and one is not a record. The third is still
  // added, which with the own player makes two.
  client.receive("onCharData", Value::array({character(2).set("job", "../9"), 5, character(3)}));
  client.tap({700, 200});
  client.wait(1);

  EXPECT_EQ(world().chars.size(), 2);
  // The player walked to x 700 and the camera followed by 220, which leaves him at 480 in the
  // window. On a map without data the y of 200 is not lowered to a band.
  EXPECT_EQ(own().toStage()({}), Point(480, 200));
}

}  // namespace
}  // namespace zumel
