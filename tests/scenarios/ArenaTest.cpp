/*
 * Plays two clients against one server that also holds resting characters: they look at the
 * ranking boards, then one fights the other's character for a place on the ladder. Each client
 * takes in the server's pushes only while it is stepped itself, so both are given turns before
 * anything is checked.
 */
#include <gmock/gmock.h>

#include "clients/Fighter.h"
#include "engine/Text.h"
#include "players/Gamer.h"
#include "server/standin/LadderRules.h"

namespace zumel {
namespace {

// Two newcomers find themselves on the boards among the resting characters, and one climbs the
// ladder past the other.
TEST(Arena, TwoPlayersMeetOnTheBoardsAndTheLadder) {
  test::TestServer server{
      [](server::Server::Options& options) { options.restingCharacters = true; }};
  test::Gamer ann(server), bo(server);
  ann.join("ann");
  bo.game().host().random.unit();  // Or both would be offered the same name.
  bo.join("bo");
  const std::string annName = ann.player().text("name"), boName = bo.player().text("name");
  const auto bothWait = [&] {
    // Ann gets a second turn, to take in what the server sent her during Bo's.
    for (test::Gamer* gamer : {&ann, &bo, &ann}) gamer->wait(0.2);
  };

  ann.tapImage("res/ui/main/control1.png");
  ann.wait(0.5);
  ann.tapImage("res/ui/main/rank01.png");
  bothWait();
  EXPECT_TRUE(ann.shows("石破天") && ann.shows("战斗力"));
  ann.tapText("等级排行");
  bothWait();
  EXPECT_TRUE(ann.shows(annName) && ann.shows(boName)) << "ten places, ten characters";

  bo.arrange([](server::Player& player) { player.set("level", 30); });
  bo.open("LadderPanel");
  bothWait();
  ASSERT_TRUE(bo.findText(annName));
  EXPECT_TRUE(bo.shows("今日挑战次数"));
  const Node* card = bo.findText(annName)->parent();
  // The name is only a label on the card, so the tap goes to a point in the card's own
  // coordinates, converted to those of the stage.
  bo.tap(card->toStage()({0, -115}));
  test::Fighter fighter(bo);
  ASSERT_TRUE(fighter.play());
  bothWait();

  // Opened afresh, so that the panel shows the places as they are after the fight.
  bo.core().screens.close("LadderPanel");
  bo.open("LadderPanel");
  bothWait();
  const auto& ladder = server.world().host.modules.get<server::LadderRules>();
  EXPECT_EQ(ladder.placeOf(bo.player().id()), 9) << "the place that was won";
  EXPECT_EQ(ladder.placeOf(ann.player().id()), 10);
  const auto* place = bo.findBeside<Text>("排  名:");
  ASSERT_TRUE(place);
  EXPECT_EQ(place->text(), "9");
  EXPECT_EQ(bo.player().number("ladderNum"), 4);
}

}  // namespace
}  // namespace zumel
