/*
 * Sends a new character into the first dungeon and checks the end of the fight on the screen and
 * in the record. The fixture creates the character over a bare connection, then logs in as a
 * player would, and each test enters by touch and differs in how it fights: by touch, by keys, or
 * not at all.
 */
#include <gmock/gmock.h>

#include "client/fight/BattleScene.h"
#include "clients/Fighter.h"
#include "players/Gamer.h"

namespace zumel {
namespace {

// The parameter is the job that the character is created with.
class Fight : public testing::TestWithParam<int> {
 protected:
  Fight() {
    test::WireClient(server, "ming", GetParam());  // Creates the character, and leaves.
    gamer.logIn("ming", "secret");
    gamer.waitForTown();
  }

  void enter(int dungeon) {
    gamer.open("DungeonPanel", dungeon);
    gamer.tapText("进入副本");
    ASSERT_TRUE(fighter.begin());
  }

  // The order of these three matters: the gamer connects to the server while it is being built,
  // and the fighter plays through the gamer.
  test::TestServer server;
  test::Gamer gamer{server};
  test::Fighter fighter{gamer};
};

TEST_P(Fight, ANewCharacterWinsTheFirstDungeonAndIsRewarded) {
  const double gold = gamer.player().number("gold");
  enter(1);
  ASSERT_TRUE(fighter.fight());
  EXPECT_TRUE(gamer.findImage("res/ui/battle/wp.png"));
  ASSERT_TRUE(fighter.leave());

  EXPECT_EQ(gamer.player().number("gold"), gold + 100);
  EXPECT_EQ(gamer.player().get("b_dungeon", 1)["index"], 1);
  EXPECT_FALSE(gamer.core().screens.isOpen("DungeonPanel"));
}

// Arrows or letters move, and letters strike: nothing of the fight itself is touched.
TEST_P(Fight, ANewCharacterWinsTheFirstDungeonByKeysAlone) {
  // A second fighter on the same client, which differs only in its hands. The fixture's own one
  // just begins the fight.
  test::Fighter atKeyboard{gamer, test::Fighter::Hands::Keys};
  enter(1);
  ASSERT_TRUE(atKeyboard.fight());
  EXPECT_TRUE(gamer.findImage("res/ui/battle/wp.png")) << "won";
  ASSERT_TRUE(atKeyboard.leave());
  EXPECT_EQ(gamer.player().get("b_dungeon", 1)["index"], 1);
}

TEST_P(Fight, ACharacterWhoOnlyStandsThereLosesAndGainsNothing) {
  const double gold = gamer.player().number("gold");
  enter(1);
  // The limit is raised because slimes need a while to wear down a character who does not resist.
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.shows("点击屏幕继续"); }, 300));
  EXPECT_TRUE(gamer.findImage("res/ui/battle/fail.png"));
  gamer.saveGallery("BattleDungeonPanel-lost");
  ASSERT_TRUE(fighter.leave());

  EXPECT_EQ(gamer.player().number("gold"), gold);
  // A lost dungeon leaves no entry at all, where a won one has index 1.
  EXPECT_TRUE(gamer.player().get("b_dungeon", 1).isNull());
}

INSTANTIATE_TEST_SUITE_P(Jobs, Fight, testing::Values(1, 3));

}  // namespace
}  // namespace zumel
