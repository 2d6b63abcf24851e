#include <algorithm>

#include "Town.h"
#include "client/core/Layers.h"
#include "client/hud/MainUI.h"
#include "client/world/SceneText.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/Clearance.h"

namespace zumel {
namespace {

using test::character;
using testing::Contains;

struct Characters : test::Town {
  // With the ids from 2 on. Gives a move for each of them and for the own player.
  Value addCrowd(int count) {
    Value records, moves;
    for (int id = 1; id <= count + 1; ++id) {
      records.push(character(id));
      moves.set(id, Value::object({{"x", 1990}, {"y", 100}}));
    }
    client.receive("onCharData", records);
    return moves;
  }

  int count(const std::function<bool(const Player&)>& holds) const {
    return std::ranges::count_if(layer.children(), [&](const auto& node) {
      const auto* avatar = dynamic_cast<const Player*>(node.get());
      return avatar && holds(*avatar);
    });
  }

  const Node& layer = client.core().layers.chars();
};

TEST_F(Characters, ComeWalkLevelAndLeaveWithoutGhosts) {
  const size_t nodes = client.engine().nodeCount();
  client.receive("onCharEnter", character(2));
  client.receive("onCharData", Value::array({character(2, 400, 200)}));
  client.step();
  EXPECT_THAT(client.texts(), Contains("LV.2 路人").Times(1));

  const Player& other = *world().chars.get("2");
  EXPECT_LT(other.zOrder(), own().zOrder());
  client.receive("onCharMove", 2, 400, 100);
  client.receive("onLevelUp", 2, 9);
  client.wait(0.5);
  EXPECT_EQ(layer.children().back().get(), &other);
  EXPECT_TRUE(client.shows("LV.9 路人"));
  EXPECT_THAT(client.takeRequests(), testing::IsEmpty());

  client.receive("onCharLeave", 2);
  client.receive("onCharMove", 2, 0, 0);
  EXPECT_EQ(client.engine().nodeCount(), nodes);
}

TEST_F(Characters, MessagesWithTheOwnIdLeaveTheOwnPlayerAlone) {
  client.receive("onCharEnter", character(1));
  client.receive("onCharLeave", 1);
  client.step();
  EXPECT_TRUE(client.shows("LV.1 阿岚"));
  EXPECT_FALSE(client.shows("路人"));
}

TEST_F(Characters, NoMoreThanFiftyAreShownAndTheOwnIsAmongThem) {
  addCrowd(60);
  client.step();
  EXPECT_EQ(count(&Node::shown), 49);

  test::ScriptedClient last;
  last.enterScene(Value::object({{"id", 999}}));
  for (int id = 1; id <= 60; ++id) last.receive("onCharEnter", character(id));
  last.step();
  EXPECT_THAT(last.texts(), Contains(testing::EndsWith("路人")).Times(49));
  EXPECT_TRUE(last.world().scene.avatar().shown());
}

TEST_F(Characters, ABatchOfMovesIsSpreadOverFramesAndEndsAtTheViewLimit) {
  client.wait(0.2);  // The lists of the login have reported their pages.
  const size_t timers = client.engine().scheduler().size();
  client.receive("m", addCrowd(80));
  client.wait(0.1);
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
  EXPECT_EQ(count(&Node::hasActions), 3);
}

TEST_F(Characters, TheOwnAvatarFollowsLevelAndWeapon) {
  own().setFlipX(true);
  client.push("level", 12);
  client.push("b_equip", 1, Value::object({{"id", 112}}));

  EXPECT_TRUE(client.shows("LV.12 阿岚"));
  EXPECT_TRUE(client.findImage("res/battle/c/1/w/2/stand_w.png"));
  EXPECT_FALSE(client.engine().textures().contains("res/battle/c/1/w/1/stand_w.png"));
  EXPECT_TRUE(client.engine().textures().contains("res/battle/c/1/stand.png"));
  EXPECT_TRUE(own().getFlipX());
}

TEST_F(Characters, AnUnknownActionChangesNothing) {
  EXPECT_FALSE(own().play("dance"));
  EXPECT_FALSE(own().play("stand"));
  EXPECT_TRUE(own().play("stand", true));
}

TEST_F(Characters, MarkersFollowTheQuests) {
  // Of the elder and the smith: q1 ready, q2 under way, q3 on offer, q4 not yet.
  const auto markers = [&] {
    std::string names;
    for (const char* id : {"101", "102"}) {
      std::string name = "--";
      // It stands with the name over the figure.
      for (const auto& over : world().npcs.get(id)->children()) {
        for (const auto& child : over->children()) {
          const auto* marker = dynamic_cast<Sprite*>(child.get());
          if (marker && marker->image().find("mission") != std::string::npos)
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
    client.push("b_questLog", "main", quest(index));
    client.push("b_quest", "main", {});
  };
  std::vector<Id> stories;
  const Subscription noting =
      world().npcLogic.questUpdated.connect([&](const Id& story) { stories.push_back(story); });

  EXPECT_EQ(markers(), "q3--");
  client.push("b_quest", "main", quest(1));
  EXPECT_EQ(markers(), "q2q1");
  handIn(1);
  EXPECT_EQ(markers(), "--q3");
  client.push("b_quest", "main", quest(2));
  EXPECT_EQ(markers(), "--q2");
  EXPECT_EQ(world().npcLogic.getNpcPanelData("102").size(), 1);
  handIn(2);
  EXPECT_EQ(markers(), "--q4");
  client.push("level", 2);
  EXPECT_EQ(markers(), "--q3");
  EXPECT_THAT(stories, testing::ElementsAre("10", "11", "", "21"));
}

// A name under a button of the main screen could not be read, and would seem to be the button's.
TEST(Names, StandClearOfTheMainScreensButtons) {
  test::ScriptedClient client;
  client.enterScene(Value::object({{"level", 15}}));
  client.find<MainUI>()->mainMenuToy.open();
  client.receive("onCharData", Value::array({character(2, 300, 100)}));
  client.wait(0.5);
  const auto tagOf = [&](const char* id) -> const Node& {
    for (const auto& child : client.world().chars.get(id)->children()) {
      if (dynamic_cast<const SceneText*>(child.get())) return *child;
    }
    throw std::logic_error("no name");
  };
  const Point overhead = stageBounds(tagOf("2")).center() - Point{300, 100};

  // Others whose names would stand right on the rank button and on a button of the top rows.
  std::vector<Value> under;
  for (const Node* button :
       {client.findImage("res/ui/main/rank01.png"), client.core().anchors.find("NewsMenu2.25")}) {
    ASSERT_TRUE(button);
    const Point foot = stageBounds(*button).center() - overhead;
    under.push_back(character(3 + static_cast<int>(under.size()), foot.x, foot.y));
  }
  client.receive("onCharData", Value::array({under[0], under[1]}));
  client.wait(0.3);
  client.saveGallery("SceneText-clearOfButtons");

  const auto buttons = tappables(*client.core().mainView).all();
  for (const char* id : {"2", "3", "4"}) {
    const Rect tag = stageBounds(tagOf(id));
    EXPECT_TRUE(std::ranges::none_of(buttons, [&](const Rect& box) { return overlaps(tag, box); }))
        << id;
  }
  EXPECT_EQ(stageBounds(tagOf("2")).center(), (Point{300, 100} + overhead)) << "clear already";
}

// As the town scrolls, those who stand at its left end pass behind the main screen's left column.
// A name below the buttons would stand on its figure's body, and one far aside would seem
// another's.
TEST(Names, BehindTheLeftColumnStayOverTheirFiguresOrWait) {
  test::ScriptedClient client;
  client.enterScene(Value::object({{"level", 15}}));
  client.receive("onCharData", Value::array({character(2, 500, 100)}));
  client.wait(0.5);
  const auto tagOf = [&](const char* id) -> const Node& {
    for (const auto& child : client.world().chars.get(id)->children()) {
      if (dynamic_cast<const SceneText*>(child.get())) return *child;
    }
    throw std::logic_error("no name");
  };
  const Point overhead = client.world().chars.get("2")->overhead(10);
  // The column's middle row, and the right edge of the column there.
  const auto buttons = tappables(*client.core().mainView).all();
  Rect row;
  for (const Rect& box : buttons) {
    if (box.x + box.width < 220 && box.contains({box.center().x, 385})) {
      row = row.empty()
                ? box
                : Rect(std::min(row.x, box.x), box.y,
                       std::max(row.x + row.width, box.x + box.width) - std::min(row.x, box.x),
                       box.height);
    }
  }
  ASSERT_FALSE(row.empty());
  const auto at = [&](int id, Point name) {
    const Point foot = name - overhead;
    return character(id, foot.x, foot.y);
  };
  // Deep behind the column, and at its edge with half the name on it.
  const Point edge{row.x + row.width, row.center().y};
  client.receive("onCharData", Value::array({at(3, row.center()), at(4, edge)}));
  client.wait(0.3);
  client.saveGallery("SceneText-besideTheLeftColumn");

  EXPECT_FALSE(tagOf("3").shown());
  const Node& tag = tagOf("4");
  ASSERT_TRUE(tag.shown());
  const Rect box = stageBounds(tag);
  EXPECT_TRUE(std::ranges::none_of(buttons, [&](const Rect& b) { return overlaps(box, b); }));
  const Player& figure = *client.world().chars.get("4");
  const double middle = figure.position().x, quarter = figure.getCurrentSize().width / 4;
  EXPECT_TRUE(box.x <= middle + quarter && box.x + box.width >= middle - quarter) << box.x;
  EXPECT_GE(box.center().y, edge.y - 0.5) << "not on its body";
}

// Two standing close, or one at the window's edge, would show half a name or two names in one.
TEST(Names, StandApartFromEachOtherAndWithinTheWindow) {
  test::ScriptedClient client;
  client.enterScene(Value::object({{"level", 1}}));
  const double width = client.core().engine.winSize().width;
  client.receive("onCharData", Value::array({character(2, 600, 100), character(3, 610, 100),
                                             character(4, width - 5, 100)}));
  client.wait(0.5);
  const auto tagOf = [&](const char* id) {
    for (const auto& child : client.world().chars.get(id)->children()) {
      if (dynamic_cast<const SceneText*>(child.get())) return stageBounds(*child);
    }
    throw std::logic_error("no name");
  };
  client.saveGallery("SceneText-apartAndWithin");
  EXPECT_FALSE(overlaps(tagOf("2"), tagOf("3")));
  const Rect edge = tagOf("4");
  EXPECT_LE(edge.x + edge.width, width);
  EXPECT_GT(edge.x, width / 2) << "still over its figure";
}

}  // namespace
}  // namespace zumel
