/*
 * Checks the figures in the town: other players who come, move and leave, the own avatar, the
 * people with quest markers, and the names over all of them. Server messages are delivered to the
 * client, then frames are run, and the result is read from the character layer, the node and timer
 * counts and the shown texts. Id 1 is the own player in the shared town, and several tests send
 * messages with that id to show that they leave the avatar alone. Batches of moves are worked off
 * over several frames, so the length of each wait belongs to what is tested.
 */
#include <algorithm>
#include <set>

#include "Town.h"
#include "base/Log.h"
#include "client/core/Layers.h"
#include "client/guide/GuideArrow.h"
#include "client/hud/MainUI.h"
#include "client/world/SceneText.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/Clearance.h"
#include "ui/FigureSprite.h"

namespace zumel {
namespace {

using test::character;
using testing::Contains;

struct Characters : test::Town {
  // With the ids from 2 on. Gives a move for each of them and for the own player.
  Value addCrowd(int count) {
    // Ids run from 1 to count + 1, so the own player's record is sent along with the crowd's. The
    // moves lead far to the right, which keeps figures walking while they are counted.
    Value records, moves;
    for (int id = 1; id <= count + 1; ++id) {
      records.push(character(id));
      moves.set(id, Value::object({{"x", 1990}, {"y", 100}}));
    }
    client.receive("onCharData", records);
    return moves;
  }

  // Looks at the direct children of the layer that are players. Quest givers are left out, but the
  // own avatar is counted when the condition holds for it.
  int count(const std::function<bool(const Player&)>& holds) const {
    return std::ranges::count_if(layer.children(), [&](const auto& node) {
      const auto* avatar = dynamic_cast<const Player*>(node.get());
      return avatar && holds(*avatar);
    });
  }

  // The base class is built before this member, so the client already exists when the layer is
  // taken from it.
  const Node& layer = client.core().layers.chars();
};

TEST_F(Characters, ComeWalkLevelAndLeaveWithoutGhosts) {
  // Taken before anyone comes, to be compared with the count after the leave.
  const size_t nodes = client.engine().nodeCount();
  client.receive("onCharEnter", character(2));
  // The same id arrives by both messages, and one figure must result.
  client.receive("onCharData", Value::array({character(2, 400, 200)}));
  client.step();
  EXPECT_THAT(client.texts(), Contains("LV.2 路人").Times(1));

  const Player& other = *world().chars.get("2");
  // A figure higher up the screen is drawn behind: at y 200 it is below the own player in order,
  // and after walking to y 100 it is the last child, drawn on top.
  EXPECT_LT(other.zOrder(), own().zOrder());
  client.receive("onCharMove", 2, 400, 100);
  client.receive("onLevelUp", 2, 9);
  client.wait(0.5);
  EXPECT_EQ(layer.children().back().get(), &other);
  EXPECT_TRUE(client.shows("LV.9 路人"));
  EXPECT_THAT(client.takeRequests(), testing::IsEmpty());

  client.receive("onCharLeave", 2);
  // A move for someone who has left must not bring him back. The reference taken above is no
  // longer valid here.
  client.receive("onCharMove", 2, 0, 0);
  EXPECT_EQ(client.engine().nodeCount(), nodes);
}

TEST_F(Characters, MessagesWithTheOwnIdLeaveTheOwnPlayerAlone) {
  client.receive("onCharEnter", character(1));
  client.receive("onCharLeave", 1);
  client.step();
  // The records built by the helper carry the name 路人, so the own name still standing shows that
  // the record was not applied.
  EXPECT_TRUE(client.shows("LV.1 阿岚"));
  EXPECT_FALSE(client.shows("路人"));
}

TEST_F(Characters, NoMoreThanFiftyAreShownAndTheOwnIsAmongThem) {
  addCrowd(60);
  client.step();
  EXPECT_EQ(count(&Node::shown), 49);

  test::ScriptedClient last;
  // With 999 the own id is higher than all of the crowd's 1 to 60, so the avatar cannot owe its
  // place to a low id. 49 strangers and the avatar make 50.
  last.enterScene(Value::object({{"id", 999}}));
  for (int id = 1; id <= 60; ++id) last.receive("onCharEnter", character(id));
  last.step();
  EXPECT_THAT(last.texts(), Contains(testing::EndsWith("路人")).Times(49));
  EXPECT_TRUE(last.world().scene.avatar().shown());
}

TEST_F(Characters, ABatchOfMovesIsSpreadOverFramesAndEndsAtTheViewLimit) {
  client.wait(0.2);  // The lists of the login have reported their pages.
  // Counted once the timers of the login are done. The same number at the end shows that the timer
  // spreading the moves has been removed.
  const size_t timers = client.engine().scheduler().size();
  // The argument is evaluated first, so the crowd stands on the layer before its moves arrive.
  client.receive("m", addCrowd(80));
  client.wait(0.1);
  // Few walk after a tenth of a second, and the number then grows to 51 and stops, though moves
  // were sent for 81 ids.
  EXPECT_EQ(count(&Node::hasActions), 3);
  client.wait(2);
  EXPECT_EQ(count(&Node::hasActions), 51);
  EXPECT_FALSE(own().hasActions());
  EXPECT_EQ(client.engine().scheduler().size(), timers);
}

TEST_F(Characters, ANewBatchDropsTheRestOfTheOld) {
  client.receive("m", addCrowd(10));
  client.wait(0.1);
  client.receive("m", Value::object());
  client.wait(1);
  // The three that had set off keep walking, while the seven or so still waiting never start.
  EXPECT_EQ(count(&Node::hasActions), 3);
}

TEST_F(Characters, TheOwnAvatarFollowsLevelAndWeapon) {
  // Turned before the weapon changes, so a new look that lost the direction would be noticed at
  // the end.
  own().setFlipX(true);
  client.push("level", 12);
  client.push("b_equip", 1, Value::object({{"id", 112}}));

  EXPECT_TRUE(client.shows("LV.12 阿岚"));
  EXPECT_TRUE(client.findImage("res/battle/c/1/w/2/stand_w.png"));
  // The picture of the former weapon must be released, while the body's, which is still in use,
  // stays loaded.
  EXPECT_FALSE(client.engine().textures().contains("res/battle/c/1/w/1/stand_w.png"));
  EXPECT_TRUE(client.engine().textures().contains("res/battle/c/1/stand.png"));
  EXPECT_TRUE(own().getFlipX());
}

TEST_F(Characters, AnUnknownActionChangesNothing) {
  EXPECT_FALSE(own().play("dance"));
  // An action already playing is refused as well, unless the second argument forces it to start
  // anew.
  EXPECT_FALSE(own().play("stand"));
  EXPECT_TRUE(own().play("stand", true));
}

// A figure that stands shows every other frame of its loop, one that runs every frame; either
// loop takes its frames' whole length to come round.
TEST_F(Characters, AStandingFigureShowsEveryOtherFrameAndARunningOneEvery) {
  const auto framesOfOneLoop = [&](const std::string& action) {
    own().play(action);
    client.step();
    const FigureSprite* body = nullptr;
    for (Node* node : client.shownNodes(own())) {
      // The first figure sprite found is taken as the body; later ones are other parts.
      if (auto* part = dynamic_cast<FigureSprite*>(node); part && !body) body = part;
    }
    // Both returns must have the same type, as the lambda's result is deduced from them. The zero
    // count makes the assertions below stop the test.
    if (!body) return std::pair<int, std::set<std::pair<double, double>>>{0, {}};
    std::set<std::pair<double, double>> shown;
    // One step is a sixtieth of a second, so this is the number of steps in one loop.
    const int steps = static_cast<int>(body->frameCount() * FigureSprite::frameSeconds * 60);
    for (int step = 0; step < steps; ++step) {
      const Rect& rect = body->frame().rect;
      // A frame is told apart by its corner in the texture, and the set keeps it once however many
      // steps it lasts.
      shown.insert({rect.x, rect.y});
      client.step();
    }
    return std::pair{body->frameCount(), shown};
  };
  const auto [standing, stood] = framesOfOneLoop("stand");
  // With very few frames, half of them and all of them would hardly differ.
  ASSERT_GT(standing, 3);
  // Rounds up, since the first frame is shown: five frames give 0, 2 and 4, which is three.
  EXPECT_EQ(static_cast<int>(stood.size()), (standing + 1) / 2);
  const auto [running, ran] = framesOfOneLoop("run");
  ASSERT_GT(running, 3);
  EXPECT_EQ(static_cast<int>(ran.size()), running);
}

TEST_F(Characters, MarkersFollowTheQuests) {
  // Of the elder and the smith: q1 ready, q2 under way, q3 on offer, q4 not yet.
  const auto markers = [&] {
    std::string names;
    for (const char* id : {"101", "102"}) {
      // Two characters for a person without a marker, like the names of the pictures, so the
      // joined text always splits in the middle.
      std::string name = "--";
      for (const auto& child : world().npcs.get(id)->children()) {
        const auto* marker = dynamic_cast<Sprite*>(child.get());
        if (marker && marker->image().find("mission") != std::string::npos) {
          EXPECT_EQ(marker, world().npcs.get(id)->currentSprite());
          name = std::filesystem::path(marker->image()).stem();
        }
      }
      names += name;
    }
    return names;
  };
  const auto quest = [](int index) {
    return Value::object({{"questID", std::to_string(index)}, {"index", index}});
  };
  const auto handIn = [&](int index) {
    // The log is written before the current quest is cleared, so when the clearing arrives the
    // quest already counts as handed in.
    client.push("b_questLog", "main", quest(index));
    client.push("b_quest", "main", {});
  };
  std::vector<Id> stories;
  // Declared after the list it writes to, so it is destroyed first and cannot write to a list that
  // is gone.
  const Subscription noting =
      world().npcLogic.questUpdated.connect([&](const Id& story) { stories.push_back(story); });

  EXPECT_EQ(markers(), "q3--");
  {
    // The marker, the state's number and the character.
    std::vector<std::string> refreshed;
    const LogRedirect log([&](std::string_view line) {
      if (line.find("NPC:refresh") != std::string_view::npos) refreshed.emplace_back(line);
    });
    client.push("b_quest", "main", quest(1));
    EXPECT_THAT(refreshed, Contains(testing::HasSubstr("NPC:refresh res/ui/mission/q2.png 1 101")));
    EXPECT_THAT(refreshed, Contains(testing::HasSubstr("NPC:refresh res/ui/mission/q1.png 4 102")));
  }
  // Quest 1 is under way for the elder, while the smith is the one who takes it back.
  EXPECT_EQ(markers(), "q2q1");
  handIn(1);
  EXPECT_EQ(markers(), "--q3");
  client.push("b_quest", "main", quest(2));
  EXPECT_EQ(markers(), "--q2");
  EXPECT_EQ(world().npcLogic.getNpcPanelData("102").size(), 1);
  handIn(2);
  EXPECT_EQ(markers(), "--q4");
  // Quest 3 was announced but not yet open; reaching level 2 is enough to put it on offer.
  client.push("level", 2);
  EXPECT_EQ(markers(), "--q3");
  // Seven pushes were made but four stories noted, one of them empty, so not every push is
  // reported.
  EXPECT_THAT(stories, testing::ElementsAre("10", "11", "", "21"));
}

// Handing in the last quest of the main line opens the smith's own line, which waits for it: his
// marker and his list must say so at once, though he neither gave nor takes back that quest.
TEST(Markers, APersonWhoseLineWaitsForAHandedInQuestOffersItAtOnce) {
  test::ScriptedClient client;
  const auto quest = [](int index) {
    return Value::object({{"questID", std::to_string(index)}, {"index", index}});
  };
  client.enterScene(Value::object({{"level", 15},
                                   {"b_questLog", Value::object({{"main", quest(17)}})},
                                   {"b_quest", Value::object({{"main", quest(18)}})}}));
  NpcLogic& npcs = client.world().npcLogic;
  EXPECT_EQ(npcs.getNpcQuestStatus("102"), std::nullopt);

  client.push("b_questLog", "main", quest(18));
  client.push("b_quest", "main", {});
  EXPECT_EQ(npcs.getNpcQuestStatus("102"), QuestConfig::State::Acceptable);
  // Stops the test here, because the next line reads through the pointer.
  ASSERT_NE(client.world().npcs.get("102")->currentSprite(), nullptr);
  EXPECT_EQ(client.world().npcs.get("102")->currentSprite()->image(), "res/ui/mission/q3.png");
}

// Names and markers stand where they were put over their figures, whatever lies around them: a
// button of the main screen, the tutorial's arrow, another's name, the window's edge.
TEST(Names, StandOverTheirFiguresWhereverTheyAre) {
  test::ScriptedClient client;
  client.enterScene(Value::object({{"level", 1}, {"b_guide", Value::object()}}));
  // Opens the menu and shows the arrow so that there are things in the way before any figure
  // arrives.
  client.find<MainUI>()->mainMenuToy.open();
  client.core().events.dispatch("GuideArrowShow", {1});
  client.wait(0.3);
  const double width = client.core().engine.winSize().width;
  const Node* rank = client.findImage("res/ui/main/rank01.png");
  const auto* arrow = client.find<GuideArrow>();
  ASSERT_TRUE(rank && arrow);
  const Point below = Point{0, -60};
  // Takes the centre of the button from stage to layer coordinates and goes 60 down, which brings
  // the name over that figure close to the button.
  const Point underRank = client.core().layers.chars().toLocal(stageBounds(*rank).center()) + below;
  const Point underArrow =
      client.core().layers.chars().toLocal(stageBounds(*arrow).center()) + below;
  // Figures 4 and 5 stand 10 apart, so their names overlap, and 6 stands 5 from the right edge, so
  // its name reaches past it.
  client.receive("onCharData",
                 Value::array({character(2, underRank.x, underRank.y),
                               character(3, underArrow.x, underArrow.y), character(4, 600, 100),
                               character(5, 610, 100), character(6, width - 5, 100)}));
  client.wait(0.5);
  client.saveGallery("SceneText-overTheirFigures");

  for (const char* id : {"2", "3", "4", "5", "6"}) {
    const Player& figure = *client.world().chars.get(id);
    const Node* name = nullptr;
    for (const auto& child : figure.children()) {
      if (dynamic_cast<const SceneText*>(child.get())) name = child.get();
    }
    ASSERT_TRUE(name) << id;
    EXPECT_TRUE(name->shown()) << id;
    // The exact place is compared, so a name pushed aside by even a little fails.
    EXPECT_EQ(name->position(), figure.overhead(10)) << id;
  }
  // The smith's name, and the marker above it, under the arrow or not.
  const NPC& smith = *client.world().npcs.get("102");
  for (const auto& child : smith.children()) {
    if (dynamic_cast<const SceneText*>(child.get())) {
      EXPECT_EQ(child->position(), smith.overhead(10));
    }
  }
  for (const auto state : {QuestConfig::State::Acceptable, QuestConfig::State::Submitable}) {
    // The smith was reached through a pointer that allows changes, and just the reference here is
    // const, so the cast is valid.
    const_cast<NPC&>(smith).refresh(state);
    ASSERT_TRUE(smith.currentSprite());
    // As a child of the smith the marker is placed in his coordinates, 40 above his name.
    EXPECT_EQ(smith.currentSprite()->parent(), &smith);
    EXPECT_EQ(smith.currentSprite()->position(), smith.overhead(50));
  }
}

}  // namespace
}  // namespace zumel
