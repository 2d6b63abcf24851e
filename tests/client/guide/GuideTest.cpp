/*
 * Plays the tutorial through a scripted client: raises steps or taps the way to them, then checks
 * what the arrow points at and which requests went out. The arrow is a child of its target, so
 * pointedAt() is compared with an anchor. Since takeRequests() also empties the list, tests call
 * it just before the act that they are about. Helpers in the middle measure the arrow's box
 * against the buttons, slots and stars around it. The Prompts tests cover the pop-ups for new
 * functions, equipment and skills, whose taps send requests and may raise a step in turn.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "client/core/Layers.h"
#include "client/core/Panel.h"
#include "client/guide/GuideArrow.h"
#include "client/guide/GuideClient.h"
#include "client/guide/GuideLogic.h"
#include "client/hud/MainMenuToy.h"
#include "client/hud/MainUI.h"
#include "client/pet/PetListCell.h"
#include "data/Content.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scancode.h"
#include "engine/Sdl.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "support/Fixtures.h"
#include "ui/CellContainer.h"
#include "ui/Clearance.h"
#include "ui/PanelManager.h"

namespace zumel {
namespace {

using test::GuideClient;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const Value onWeaponQuest =
    Value::object({{"b_quest", Value().set("main", GuideClient::quest(8))}});

TEST(Guide, EveryStepOfTheSampleGameFindsItsTarget) {
  // An item's tooltip and a grid's cell need something to show, so each of the three bags gets one
  // item. The taps below then bring up the nodes that steps point at.
  GuideClient client(Value::object({{"b_questLog", Value().set("main", Value().set("index", 18))},
                                    {"bag_max", 16},
                                    {"b_bag", Value().set(1, GuideClient::item("113"))},
                                    {"gem_max", 16},
                                    {"b_gem", Value().set(1, GuideClient::item("1011"))},
                                    {"level", 30},
                                    {"b_wainBag", Value().set(1, GuideClient::item("2001"))}}));
  // The result is dropped: find() is called here for its effect on the screens that the rest of
  // the test does not open.
  for (const std::string& screen : client.core().screens.names())
    client.core().screens.find(screen);
  client.open("CharPanel");
  client.tapImage("res/icon/item/sword3.png");  // A tooltip is built when it first shows.
  client.core().screens.close("CharPanel");
  client.core().scripts.exec("Panel:open(gem)", {client.player()});
  client.wait(0.4);
  client.tapImage("res/icon/item/ruby.png");
  // The list is read anew on each pass because every removal changes it; the loop ends once no
  // panel is left.
  while (!client.core().panels.openList().empty()) {
    client.core().panels.removeChild(*client.core().panels.openList().back().get());
  }
  client.open("CharPanel");
  client.tapText("神拳");
  client.wait(0.4);
  // The second key picks one cell of the container, as a Guide row can point at a single cell.
  client.tap(*client.core().anchors.find("WainPanel.wainContainer", "1"));
  client.wait(0.4);
  const Template& templates = client.core().content.templates;

  // Without this check an empty table would let the loop below pass with nothing looked at.
  ASSERT_THAT(templates.getTemplate("Guide"), Not(IsEmpty()));
  for (const Row* step : templates.getTemplate("Guide")) {
    EXPECT_TRUE(GuideLogic::findTarget(client.core().anchors, *step)) << "Guide " << step->id();
  }
}

// An arrow that points up or down, as at the quest button, turned its label on its head.
TEST(Guide, EveryArrowsLabelReadsUpright) {
  GuideClient client;
  for (const Row* step : client.core().content.templates.getTemplate("Guide")) {
    SCOPED_TRACE("Guide " + step->id());
    // Put on the stage directly, without raising the step, so a row needs neither its quest nor
    // its target here.
    auto& arrow = client.stage().add<GuideArrow>(*step, Point{480, 320});
    const Label* label = nullptr;
    // Looks at the arrow's direct children and keeps the last label among them.
    for (const auto& child : arrow.children()) {
      if (const auto* text = dynamic_cast<const Label*>(child.get())) label = text;
    }
    ASSERT_TRUE(label);
    // A label that is neither turned nor sheared has b and c at 0. Half a turn leaves them at 0
    // too and makes a and d -1, so the signs have to be checked as well.
    const Transform onStage = label->toStage();
    EXPECT_NEAR(onStage.b, 0, 1e-9);
    EXPECT_NEAR(onStage.c, 0, 1e-9);
    EXPECT_GT(onStage.a, 0);
    EXPECT_GT(onStage.d, 0) << "upside down";
    // Picks the arrows that stand steep, beyond about 64 degrees: at 90 the sine is 1, while at 60
    // it is 0.87 and the row is passed over. There the text has to run in a column, taller than it
    // is wide.
    if (std::abs(std::sin(step->number("rotate") * std::numbers::pi / 180)) > 0.9) {
      EXPECT_GT(label->size().height, label->size().width) << "down the shaft";
    }
    // Removed before the next row, so that one arrow at a time is on the stage.
    arrow.removeFromParent();
  }
}

// Turned once more with the arrow, the text stays as it comes where that leaves it readable.
TEST(Guide, AnArrowsLabelTurnsBackOnlyWhereItWouldStandOnItsHead) {
  GuideClient client;
  // The label normally ends at twice the arrow's angle: 45 gives 90, 135 gives 270 and 180 gives a
  // full 360. Twice 60 is 120 and twice 90 is 180, which would both turn the text over, so those
  // two expect 0.
  struct Case {
    const char* rotate;
    double onScreen;  // The label's turn on the stage, clockwise.
  } cases[] = {{"0", 0}, {"180", 360}, {"45", 90}, {"135", 270}, {"60", 0}, {"90", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("rotate ") + c.rotate);
    // A row made by hand: the table of the sample game need not hold these angles.
    const Row step({{"id", "1"}, {"label", "任务"}, {"rotate", c.rotate}});
    auto& arrow = client.stage().add<GuideArrow>(step, Point{480, 320});
    const Label* label = nullptr;
    for (const auto& child : arrow.children()) {
      if (const auto* text = dynamic_cast<const Label*>(child.get())) label = text;
    }
    ASSERT_TRUE(label);
    // For 45 the label's turn is 90 degrees, so a is 0 and b is -1. A pure turn is settled by a
    // and b, which is why c and d are not compared. A turn of 360 gives the same numbers as 0.
    const double turn = c.onScreen * std::numbers::pi / 180;
    const Transform onStage = label->toStage();
    // Clockwise on a stage whose y runs up.
    EXPECT_NEAR(onStage.a, std::cos(turn), 1e-9);
    EXPECT_NEAR(onStage.b, -std::sin(turn), 1e-9);
    arrow.removeFromParent();
  }
}

TEST(Guide, AReturningCharacterIsNotWelcomed) { EXPECT_FALSE(GuideClient().findText("立即领取")); }

TEST(Guide, OnlyAStepThatIsDueMovesTheArrowAndIsReported) {
  GuideClient client;
  client.raise(1);
  // Kept to compare addresses later: the ignored steps must leave this very node, not put a new
  // one in its place.
  const Node* arrow = client.find<GuideArrow>();
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["guide", "1"])"));

  // Index 2 in the record makes steps 1 and 2 done. Step 82 belongs to the weapon lesson under
  // quest 8, which this client does not have.
  client.push("b_guide", "start", Value().set("index", "2"));
  for (const int doneOrForeignOrUnknown : {1, 2, 82, 999}) client.raise(doneOrForeignOrUnknown);
  EXPECT_EQ(client.find<GuideArrow>(), arrow);
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

TEST(Guide, AStepWithoutATargetLeavesNoArrowToBlockTheHints) {
  GuideClient client(onWeaponQuest);
  // Gives the failing step an arrow to take away. Its request is dropped, so that whatever is
  // found below comes from step 67.
  client.raise(1);
  client.takeRequests();
  // Step 67 points at a button in the equipment tooltip. With no such node the old arrow goes, no
  // new one comes and the step is not reported.
  client.raise(67);  // Its tooltip has never been shown.
  EXPECT_FALSE(client.pointedAt());
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  client.open("DungeonPanel", "1");
  // The first hint finds no arrow and sets its own at the raid button; the second finds that one
  // and leaves it. Had step 67 left an arrow behind, neither would have shown. Hints send nothing
  // to the server.
  client.core().events.dispatch("RaidArrowShow");
  client.core().events.dispatch("DungeonArrowShow");
  EXPECT_EQ(client.pointedAt(), client.anchor("DungeonPanel.raidBtn")) << "a hint replaces none";
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

TEST(Guide, TheRosterPointsOnlyAtABattleButtonThatShows) {
  // Pet 2 has a record and so counts as hired; pet 1 has none.
  GuideClient client(Value::object({{"b_quest", Value().set("main", GuideClient::quest(4))},
                                    {"b_pet", Value().set("2", Value().set("level", 1))}}));
  client.raise(1);
  client.takeRequests();
  client.open("PetListPanel");
  client.takeRequests();
  // Returns a reference, and gtest's ASSERT macros work only in functions that return void. A
  // missing card therefore ends the test by an exception.
  const auto card = [&](const char* pet) -> PetListCell& {
    for (Node* node : client.shownNodes()) {
      auto* cell = dynamic_cast<PetListCell*>(node);
      if (cell && cell->petId() == pet) return *cell;
    }
    throw std::runtime_error("no card");
  };
  card("1").onTap();  // Not hired: its detail has no battle button.
  // Compared with the button instead of null, since an arrow elsewhere would be no fault here.
  EXPECT_NE(client.pointedAt(), client.anchor("PetInfoPanel.button1"));
  EXPECT_THAT(client.takeRequests(), Not(Contains(R"(["guide", "19"])")));
  client.core().screens.close("PetInfoPanel");

  card("2").onTap();
  EXPECT_EQ(client.pointedAt(), client.anchor("PetInfoPanel.button1"));
  // The arrow's parent may be a hidden node, so pointing at the button does not yet prove that it
  // shows.
  EXPECT_TRUE(client.anchor("PetInfoPanel.button1")->visible());
  EXPECT_THAT(client.takeRequests(), Contains(R"(["guide", "19"])"));
}

// Drawn pets wait in the roster: closing the draw screen points at it, and its first opening leads
// a drawn pet into battle, whatever the quest.
TEST(Guide, AFirstDrawLeadsToTheRosterAndADrawnPetIntoBattle) {
  // Quest 5 instead of the roster test's quest 4, to show that the way into battle does not hang
  // on that quest.
  GuideClient client(Value::object({{"level", 3},
                                    {"b_quest", Value().set("main", GuideClient::quest(5))},
                                    {"b_pet", Value().set("2", Value().set("level", 1))}}));
  // The entry pointed at lies in this menu, so it is unfolded first. The cast to a reference
  // throws if the anchor is of another type.
  dynamic_cast<MainMenuToy&>(*client.anchor("MainMenuToy")).open();
  client.wait(0.5);
  client.raise(17);  // As the draw screen closes.
  EXPECT_EQ(client.pointedAt(), client.anchor("MainMenuToy.5"));
  // The tap does two things: it opens the roster and raises step 18, whose request is looked for
  // below.
  client.tap(*client.anchor("MainMenuToy.5"));
  client.wait(0.5);
  ASSERT_TRUE(client.core().screens.isOpen("PetListPanel"));
  EXPECT_THAT(client.takeRequests(), Contains(R"(["guide", "18"])"));
  PetListCell* drawn = nullptr;
  for (Node* node : client.shownNodes()) {
    auto* cell = dynamic_cast<PetListCell*>(node);
    if (cell && cell->petId() == "2") drawn = cell;
  }
  ASSERT_TRUE(drawn);
  drawn->onTap();
  EXPECT_EQ(client.pointedAt(), client.anchor("PetInfoPanel.button1"));
}

TEST(Guide, AnActivityCardLeadsInOnlyWhenItIsTheLessonsOwn) {
  GuideClient client(Value::object({{"b_quest", Value().set("main", GuideClient::quest(17))}}));
  client.open("ActivityPanel");
  client.takeRequests();
  // The requests are read right after this tap, so step 84 found later can come only from the
  // second card.
  client.tapImage("res/icon/activity/answer.png");  // Not the bounty that the lesson is about.
  EXPECT_NE(client.pointedAt(), client.anchor("ActivityPanel.enterButton"));
  EXPECT_THAT(client.takeRequests(), Not(Contains(R"(["guide", "84"])")));

  client.tapImage("res/icon/activity/bh.png");
  EXPECT_EQ(client.pointedAt(), client.anchor("ActivityPanel.enterButton"));
  EXPECT_THAT(client.takeRequests(), Contains(R"(["guide", "84"])"));
}

TEST(Guide, TheHintReturnsThreeSecondsAfterABeginnersFirstStepAndAfterABattle) {
  GuideClient client(Value::object({{"level", 30}}));
  client.raise(1);
  // Five taps half a second apart make 2.5 seconds since the first, and the 0.6 after them 3.1.
  // Only 1.1 seconds have then passed since the last tap, so the later taps must not start the
  // count again.
  for (int tap = 0; tap < 5; ++tap) {
    client.tap(Point{300, 120});
    client.wait(0.5);
    EXPECT_FALSE(client.pointedAt());
  }
  client.wait(0.6);
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));

  // From level 31 on, a tap elsewhere no longer takes the arrow away: it is there at once, with no
  // wait.
  client.push("level", 31);
  client.tap(Point{300, 120});
  EXPECT_TRUE(client.pointedAt()) << "no longer a beginner";

  // The event takes the arrow down. Leaving the battle must then bring it back without any time
  // passing.
  client.core().events.dispatch("GuideArrowHide");
  client.core().layers.enterBattle();
  client.core().layers.exitBattle();
  EXPECT_TRUE(client.pointedAt());
}

// The arrow is a child of what it points at, and stays there whatever screen opens over it.
TEST(Guide, TheArrowStaysWithItsTargetWhileAScreenIsOpen) {
  GuideClient client(Value::object({{"level", 3}}));
  client.raise(1);
  ASSERT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
  // Opened after the arrow is up, and the same parent is expected both while the screen covers it
  // and after it closes.
  client.open("VipPanel");
  client.wait(0.5);
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
  client.saveGallery("GuideArrow-withAScreenOpen");
  client.core().screens.close("VipPanel");
  client.wait(0.5);
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
}

// One situation of the table below: level and quest are what the character enters with, step is
// the Guide row to raise. The later members have defaults, so a case names them only as far as it
// needs them.
struct ArrowCase {
  const char* name;
  int level, quest, step;
  const char* screen = nullptr;  // The arrow stands in it.
  const char* item = nullptr;  // In the bag, and tapped on the screen: the arrow is in its tooltip.
  bool unfolded = false;       // The main menu stands open.
};

// The boxes of the slots of a grid under `root`, but for the one that holds `except`.
void collectCells(const Node& root, const Node* except, std::vector<Rect>& cells) {
  for (const auto& child : root.children()) {
    // A slot that is taken is not searched further. The excluded slot goes to the other branch:
    // its own box is left out, but slots nested in it would still count.
    if (dynamic_cast<const SlotCell*>(child.get()) && child.get() != except) {
      cells.push_back(stageBounds(*child));
    } else {
      collectCells(*child, except, cells);
    }
  }
}

// The smallest box around both. For {0, 0, 10, 10} and {5, -5, 10, 10} the left is 0, the bottom
// -5, the width 15 - 0 and the height 10 + 5, which gives {0, -5, 15, 15}. An empty box still
// counts with its corner, so callers must leave it out themselves.
Rect unite(const Rect& a, const Rect& b) {
  const double left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - bottom};
}

// What the arrow covers on the stage from one end of its bob to the other.
Rect coveredOverABob(GuideClient& client, const GuideArrow& arrow) {
  Rect box = stageBounds(arrow);
  // Moves the whole client on by 18 steps, not just the arrow. Anything that depends on the
  // arrow's starting place has to be checked before the call.
  for (int step = 0; step < 18; ++step) {
    client.step();
    box = unite(box, stageBounds(arrow));
  }
  return box;
}

// Whether a ray from the middle of what the arrow covers, the way that it points, meets its target.
bool pointsAtItsTarget(const GuideArrow& arrow, const Rect& box) {
  // Rotation is clockwise while y runs up, hence the minus on the sine below: a rotation of 90
  // gives the direction (0, -1), straight down.
  const double angle = arrow.rotation() * std::numbers::pi / 180;
  const Node& parent = *arrow.parent();
  // The parent's own box is the target. A parent without a width, which merely groups others, is
  // measured by its children instead.
  Rect target = parent.toStage().bounds(Rect({}, parent.size()));
  for (const auto& child : parent.children()) {
    const Rect part = stageBounds(*child);
    // The first test ends every pass when the parent has a size of its own. The arrow is a child
    // too and must be left out: its own box would make any direction a hit.
    if (parent.size().width > 0 || child.get() == &arrow || part.empty()) continue;
    target = target.empty() ? part : unite(target, part);
  }
  // Walks ahead one unit at a time from the middle of the box, and a target 250 units off or more
  // counts as missed. The walk begins at 0, so an arrow that lies over its target passes at once.
  for (double ahead = 0; ahead < 250; ahead += 1) {
    const Point point = box.center() + Point{std::cos(angle), -std::sin(angle)} * ahead;
    if (target.contains(point)) return true;
  }
  return false;
}

// Each arrow stands at its row's place, turned as its row says, and the rows of the sample game
// put it where it hides nothing to be tapped beside its target: the buttons beside the quest
// button, the top rows' neighbours, the tabs beside a tab, what stands left of a close button, the
// other cells of a grid and the stars that a training lights.
TEST(Guide, EachArrowStandsAtItsRowsPlaceClearOfWhatStandsBesideItsTarget) {
  // The order is name, level, quest, step, screen, item, unfolded. The button in a row, for
  // example, enters at level 30 with quest 8, opens the character sheet, taps item 113 in the bag
  // and raises step 67 in its tooltip. A nullptr stands in where only the menu has to be unfolded.
  const std::vector<ArrowCase> cases{
      {"quest button, first day", 1, 1, 1},
      {"quest button, full menus", 15, 1, 1},
      {"quest button over the unfolded menu", 15, 1, 1, nullptr, nullptr, true},
      {"daily quests in the top row", 15, 13, 53},
      {"hero dungeons in the second row", 15, 9, 35},
      {"a tab with a free side", 30, 16, 64, "EquipPanel"},
      {"the middle tab", 30, 15, 48, "EquipPanel"},
      {"a close button under a top bar", 30, 1, 27, "UltiPanel"},
      {"a button on a ring of others", 30, 1, 22, "UltiResPanel"},
      {"a button in a row", 30, 8, 67, "CharPanel", "113"},
      {"a skill in the grid", 2, 4, 10, "SkillPanel"},
      {"the mount's training under its stars", 30, 1, 42, "RidePanel"},
      {"the mount's close button under its top bar", 30, 1, 43, "RidePanel"},
      {"strengthening in the unfolded menu", 30, 10, 63, nullptr, nullptr, true},
      {"the first free draw of a pet", 30, 1, 15, "PetExchangePanel"},
  };
  for (const ArrowCase& each : cases) {
    SCOPED_TRACE(each.name);
    Value fields = Value::object(
        {{"level", each.level}, {"b_quest", Value().set("main", GuideClient::quest(each.quest))}});
    if (each.item)
      fields.set("bag_max", 16).set("b_bag", Value().set(1, GuideClient::item(each.item)));
    // A new client for each case, so no arrow, screen or record of the last one is left.
    GuideClient client(fields);
    if (each.screen) client.open(each.screen);
    if (each.unfolded) client.find<MainUI>()->mainMenuToy.open();
    client.wait(0.6);
    if (each.item) {
      // The picture's name is looked up in the item's row, as the table gives just the id.
      const Row* item = client.core().content.templates.get("Item", each.item);
      client.tapImage("res/icon/item/" + item->text("icon") + ".png");
      client.wait(0.4);
    }
    client.raise(each.step);
    const auto* arrow = client.find<GuideArrow>();
    ASSERT_TRUE(arrow);
    const Row& row = *client.core().content.templates.get("Guide", std::to_string(each.step));
    // Compared before the client takes another step, because the bobbing moves the arrow off its
    // place.
    EXPECT_EQ(arrow->position(), Point(row.number("x"), row.number("y")));
    EXPECT_EQ(arrow->rotation(), row.number("rotate"));

    // Climbs from the target to the panel that holds it, or to the main view. This keeps the
    // buttons of other screens out of the check. The target has to lie under one of the two, as
    // the loop has no other end.
    const Node* within = arrow->parent();
    while (within != client.core().mainView.get() && !dynamic_cast<const StackedPanel*>(within)) {
      within = within->parent();
    }
    // Covers the whole bob: an arrow that stands clear at rest could still swing over a neighbour.
    const Rect box = coveredOverABob(client, *arrow);
    // Between the portrait and the summon button there is no room for an arrow: it passes over
    // the portrait's corner, where nothing is to be tapped.
    const Node* portrait = client.findImage("res/ui/portrait/back.png");
    // An empty box in all cases but step 53, so the exception below applies to the portrait alone.
    const Rect plate = portrait && each.step == 53 ? stageBounds(*portrait->parent()) : Rect{};
    for (const Rect& button : tappables(*within, arrow->parent()).all()) {
      // The shared part is kept for the message, which gives its size beside the button's centre.
      const Rect cut = box.intersection(button);
      EXPECT_TRUE(cut.empty() || button == plate) << button.center().x << ", " << button.center().y
                                                  << ": " << cut.width << "x" << cut.height;
    }
    std::vector<Rect> cells;
    // Only the skill grid is searched for slots; for other steps the list stays empty and the loop
    // below does nothing.
    if (each.step == 10) collectCells(*within, arrow->parent(), cells);
    for (const Rect& cell : cells) {
      EXPECT_FALSE(overlaps(box, cell))
          << "a skill at " << cell.center().x << ", " << cell.center().y;
    }
    for (const Node* node : client.shownNodes(*within)) {
      const auto* star = dynamic_cast<const Sprite*>(node);
      // Stars are told by the path of their picture and checked apart from the buttons.
      if (star && star->image().find("/star0") != std::string::npos) {
        EXPECT_FALSE(overlaps(box, stageBounds(*star))) << "a star at " << stageBounds(*star).x;
      }
    }
    // It is the middle of the covered box that has to be on the screen; an edge may reach beyond
    // it.
    EXPECT_TRUE(Rect({}, client.engine().winSize()).contains(box.center()));
    EXPECT_TRUE(pointsAtItsTarget(*arrow, box));
    // The pictures are saved after the bob has been measured, so they show the arrow some steps
    // on, not at its row's place.
    if (each.step == 1 && each.level == 15 && !each.unfolded) {
      client.saveGallery("GuideArrow-clearOfButtons");
    }
    if (each.unfolded) client.saveGallery("GuideArrow-overTheUnfoldedMenu");
    if (each.step == 27) client.saveGallery("GuideArrow-besideCloseButton");
    if (each.step == 64) client.saveGallery("GuideArrow-besideTabs");
    if (each.step == 10) client.saveGallery("GuideArrow-inSkillGrid");
    if (each.step == 42) client.saveGallery("GuideArrow-besideTheStars");
  }
}

// The buttons that go on to a lesson's next step take away only an arrow of their own, which the
// tutorial never gives them: with that step done, the arrow on screen stays.
TEST(Guide, AButtonThatRaisesADoneStepLeavesTheArrowWhereItIs) {
  struct Case {
    const char* tapped;
    const char* screen;  // Opened first; the character sheet by quest 14's trace.
    const char* line;    // Whose next step is done.
    // Set for a target that is one cell of a container; the anchor is then looked up with both
    // keys.
    const char* cell = nullptr;
  };
  for (const auto& [tapped, screen, line, cell] :
       {Case{"SkillPanel.advanceBtn", "SkillPanel", "skill"},
        Case{"UltiPanel.cellContainer", "UltiPanel", "ulti", "1"},
        Case{"UltiPanel.advanceBtn", "UltiPanel", "ulti"},
        Case{"UltiResPanel.btn1", "UltiResPanel", "ulti"},
        Case{"UltiResPanel.ultiBtn", "UltiResPanel", "ulti"},
        Case{"TrainPanel.trainBtn", nullptr, "train"}}) {
    SCOPED_TRACE(tapped);
    GuideClient client(
        Value::object({{"b_quest", Value().set("main", GuideClient::quest(14))}, {"level", 11}}));
    // Index 9 puts the line beyond the step that the button would raise, so the tap has nothing
    // due to show.
    client.push("b_guide", line, Value().set("index", 9));
    if (screen) {
      client.open(screen);
    } else {
      // Quest 14's trace leads to the training in the character sheet, which is why this case
      // needs no screen name.
      client.tap(*client.anchor("QuestTrace.questButton"));
    }
    client.wait(0.6);
    // Raised after the screen has opened, so the arrow is known to be at the quest button when the
    // tap comes.
    client.raise(1);
    ASSERT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
    // One anchor is found by name alone, the other by its container and cell.
    client.tap(*(cell ? client.core().anchors.find(tapped, cell) : client.anchor(tapped)));
    client.wait(0.3);
    EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
  }
}

// Through the window's own events, as a player clicks and types: the fields of the screens that the
// main screen opens take the keyboard and keep it while the quest button's arrow waits beneath.
TEST(Guide, TextFieldsTakeTheKeyboardWhileTheQuestArrowIsUp) {
  // The first tuple sets the type for the list. Each case gives three pictures in the order they
  // are clicked: a menu's, an entry's and a text field's box.
  for (const auto& [menu, icon, box] :
       {std::tuple{"res/ui/main/control1.png", "res/ui/main/guild.png", "res/ui/guild/nameBox.png"},
        {"res/ui/main/control2.png", "res/ui/chat/icon.png", "res/ui/chat/border2.png"}}) {
    SCOPED_TRACE(icon);
    GuideClient client(Value::object({{"level", 3}, {"guild", ""}}));
    client.raise(1);
    ASSERT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
    const auto click = [&](const char* picture) {
      const Node* node = client.findImage(picture);
      // Inside a lambda a failed ASSERT leaves just the lambda and the test goes on; the check for
      // a focused field at the end still fails it.
      ASSERT_TRUE(node) << picture;
      // From the node's middle to the stage, then to the window, since SDL reports the mouse in
      // window coordinates.
      const Point at =
          client.engine().display().stageToWindow()(node->toStage()(node->size().center()));
      // Press and release are polled one by one with a step after each, so they arrive in
      // different frames as a real click's would.
      for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{
            .button = {.type = type, .button = SDL_BUTTON_LEFT, .x = int(at.x), .y = int(at.y)}};
        SDL_PushEvent(&event);
        client.engine().pollInput();
        client.step();
      }
      client.wait(0.5);
    };
    // Clicked only where its picture is found, so a case also works when the entry needs no
    // unfolding.
    if (client.findImage(menu)) click(menu);
    click(icon);
    click(box);
    SDL_Event typed{.text = {.type = SDL_TEXTINPUT}};
    // The event holds its text in a fixed array, which has ample room for two letters and the
    // closing zero.
    std::strcpy(typed.text.text, "ab");
    SDL_PushEvent(&typed);
    client.engine().pollInput();
    client.wait(4);  // The arrow's hint comes back meanwhile.
    // SDL_PushEvent copies the event, so the same one can be sent again. "abab" at the end needs
    // both halves in one field: a focus lost during the wait would leave "ab".
    SDL_PushEvent(&typed);
    client.engine().pollInput();
    const TextField* field = nullptr;
    for (Node* node : client.shownNodes()) {
      if (auto* shown = dynamic_cast<TextField*>(node); shown && shown->focused()) field = shown;
    }
    ASSERT_TRUE(field) << "no field has the keyboard";
    EXPECT_EQ(field->text(), "abab");
  }
}

TEST(Guide, TheBagArrowStandsAtTheBestWeaponAndBobs) {
  GuideClient client(onWeaponQuest);
  client.open("CharPanel");
  client.raise(88);
  // The place is relative to the character sheet, the arrow's parent. With no weapon in the bag it
  // stands at one place of its own.
  EXPECT_EQ(client.find<GuideArrow>()->position(), Point(255, 257)) << "no weapon";

  // Item 113 in slot 6 has to win over 111 in slot 2, and 404 in slot 1 must not draw the arrow.
  // The weapon lesson finds slot 3 near (165, 167); slot 6 is one column back and one row down at
  // a pitch of 90, which gives (75, 77).
  client.push("b_bag", Value::object({{"1", client.item("404")},
                                      {"2", client.item("111")},
                                      {"6", client.item("113")}}));
  // The step can be raised a second time because no push to b_guide has marked it as done. The
  // arrow is placed anew from the bag as it is now.
  client.raise(88);
  EXPECT_EQ(client.find<GuideArrow>()->position(), Point(75, 77));
  client.wait(0.3);
  // The bob has carried it 20 to the right after 0.3 seconds, from 75 to 95.
  EXPECT_NEAR(client.find<GuideArrow>()->position().x, 95, 1.5);
}

// Quest 7 has given a better weapon than the one worn.
TEST(Guide, TheWeaponLessonLeadsFromThePickerToPuttingTheNewWeaponOn) {
  // The worn 111 is in equipment slot 1 and the better 113 in the bag's slot 3, so the arrow has
  // to find slot 3.
  GuideClient client(Value::object({{"b_quest", Value().set("main", GuideClient::quest(8))},
                                    {"level", 6},
                                    {"bag_max", 16},
                                    {"b_bag", Value().set(3, GuideClient::item("113"))},
                                    {"b_equip", Value().set(1, GuideClient::item("111"))}}));
  // Goes through the menu's handler, which brings up the picker first; opening CharPanel directly
  // would skip the lesson's first step.
  client.core().menuHandlers.call("openCharPanel");
  client.wait(0.4);
  ASSERT_EQ(client.pointedAt(), client.core().anchors.find("CharSelectPanel.cellContainer", "1"));
  client.tap(*client.pointedAt());
  client.wait(0.4);
  // The parent is the whole sheet, not a slot. That is why the two checks below look at the
  // position to tell which slot is meant.
  ASSERT_EQ(client.pointedAt(), client.anchor("CharPanel"));
  EXPECT_EQ(client.find<GuideArrow>()->position().y, 167) << "at the bag's third slot";
  EXPECT_NEAR(client.find<GuideArrow>()->position().x, 165, 20) << "bobbing";
  client.tapImage("res/icon/item/sword3.png");
  client.wait(0.4);
  ASSERT_EQ(client.pointedAt(), client.anchor("EquipTooltip.btn1"));
  EXPECT_TRUE(client.findText("点击装备"));
  client.tap(*client.pointedAt());
  // With the weapon put on, closing the sheet ends the lesson, and step 82 points back at the
  // quest button.
  client.core().screens.close("CharPanel");
  client.wait(0.4);
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
  // Order is not checked and other requests may be among them. The "3" of equipOn is the bag slot,
  // not the item's id.
  EXPECT_THAT(
      client.takeRequests(),
      testing::IsSupersetOf({R"(["guide", "87"])", R"(["guide", "88"])", R"(["guide", "67"])",
                             R"(["equipOn", "3"])", R"(["guide", "82"])"}));
}

TEST(Guide, QuestFourteensTraceOpensTheTrainingUntilTheCharacterHasTrained) {
  GuideClient client(
      Value::object({{"b_quest", Value().set("main", GuideClient::quest(14))}, {"level", 11}}));
  client.tap(*client.anchor("QuestTrace.questButton"));
  client.wait(0.4);
  ASSERT_TRUE(client.core().screens.isOpen("CharPanel"));
  EXPECT_EQ(client.pointedAt(), client.anchor("TrainPanel.trainBtn"));

  client.core().screens.close("CharPanel");
  // A saved training value is what tells the trace that the character has trained. The same tap
  // then leads on instead of opening the sheet.
  client.push("b_train", Value::object({{"211", 4.5}}));
  client.tap(*client.anchor("QuestTrace.questButton"));
  client.wait(0.4);
  EXPECT_FALSE(client.core().screens.isOpen("CharPanel")) << "on the way to hand the quest in";
}

TEST(Prompts, EachFunctionOfANewLevelHasItsOwnPrompt) {
  GuideClient client(
      Value::object({{"b_skill", Value().set(1101, Value().set("level", 1))}, {"level", 0}}));
  client.push("level", 1);
  // The two entries come in this order, one prompt each: the second shows once the first has been
  // tapped away.
  for (const char* entry : {"MainMenuToy.21", "MainMenuToy.1"}) {
    client.wait(0.6);
    // The entry is added when the prompt has flown to the menu, not when the level is reached.
    // Hence this check before the tap and the opposite one after the wait.
    EXPECT_FALSE(client.anchor(entry));
    client.tapImage("res/ui/guide/guideBack.png");
    // The flag falls with the tap itself, before the flight is over and although a second prompt
    // is still to come.
    EXPECT_FALSE(client.core().prompts.newFunction);
    client.wait(0.6);
    EXPECT_TRUE(client.anchor(entry));
  }
  EXPECT_FALSE(client.find<GuideArrow>()) << "the last going points at nothing by itself";
}

TEST(Prompts, ThoseThatComeTogetherStackAtTheMiddleTheNewestOnTop) {
  GuideClient client(
      Value::object({{"b_skill", Value().set(1101, Value().set("level", 1))}, {"level", 1}}));
  // Lists the backs of the prompts from the lowest to the topmost and leaves out the headline's
  // picture. It also expects each back at the middle of the stage, so it is to be called while
  // none is on its way there.
  const auto shown = [&] {
    std::vector<std::string> backs;
    for (const Node* node : client.shownNodes()) {
      const auto* sprite = dynamic_cast<const Sprite*>(node);
      if (sprite && sprite->image().starts_with("res/ui/guide/") &&
          sprite->image() != "res/ui/guide/guideText.png") {
        backs.push_back(sprite->image());
        EXPECT_EQ(stageBounds(*sprite).center(), Point(480, 320)) << sprite->image();
      }
    }
    return backs;
  };
  const std::string function = "res/ui/guide/guideBack.png", skill = "res/ui/guide/skill.png";
  // One level brings three functions and a skill at once.
  client.push("level", 2);
  client.wait(0.6);
  client.saveGallery("Prompt-stacked");
  client.wait(1.5);  // The headlines have dropped to their places.
  client.saveGallery("Prompt-stacked-settled");
  EXPECT_THAT(shown(), ElementsAre(function, function, function, skill)) << "in drawing order";

  // All four lie over the same point, so a tap there reaches the topmost, the skill.
  client.tap({480, 320});
  EXPECT_THAT(shown(), ElementsAre(function, function, function)) << "the newest takes the tap";
  client.saveGallery("Prompt-newFunction");
  EXPECT_FALSE(client.core().prompts.newSkill);
  EXPECT_TRUE(client.core().prompts.newFunction);
  client.tap({480, 320});
  EXPECT_FALSE(client.core().prompts.newFunction) << "one flag for the kind, with two more up";
  // The tap before the loop has left two. Each pass counts first, while the prompt just tapped may
  // still be flying: its back is already gone from the list. The wait then comes before the next
  // tap.
  for (int left = 2; left > 0; --left) {
    EXPECT_EQ(std::ranges::count(shown(), function), left);
    client.wait(0.6);
    client.tap({480, 320});
  }
  client.wait(0.6);
  EXPECT_THAT(shown(), IsEmpty());
  EXPECT_FALSE(client.core().prompts.any());
}

// At a desktop the welcome and the new functions' prompts, which ask only to go on, go on by a key.
TEST(Prompts, TheWelcomeAndEachNewFunctionGoOnByAKeyOneAtATime) {
  GuideClient client(
      Value::object({{"b_skill", Value().set(1101, Value().set("level", 1))}, {"level", 0}}));
  // Down and up both come before the step, so a key let go within one frame still has to count.
  const auto press = [&](Scancode key) {
    client.engine().keyChanged(key, true);
    client.engine().keyChanged(key, false);
    client.step();
  };
  client.open("WelcomePanel");
  client.open("VipPanel");
  // The key must not reach the welcome while VipPanel lies over it. After that closes, the next
  // key does.
  press(Scancode::J);
  EXPECT_TRUE(client.core().screens.isOpen("WelcomePanel")) << "under another screen";
  client.core().screens.close("VipPanel");
  press(Scancode::Enter);
  EXPECT_FALSE(client.core().screens.isOpen("WelcomePanel"));
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));

  client.push("level", 1);
  for (const char* entry : {"MainMenuToy.21", "MainMenuToy.1"}) {
    client.wait(0.6);
    EXPECT_FALSE(client.anchor(entry));
    // One key takes one prompt: the second entry is still missing when its own pass begins.
    press(Scancode::Space);
    EXPECT_FALSE(client.core().prompts.newFunction);
    client.wait(0.6);
    EXPECT_TRUE(client.anchor(entry));
  }
  client.open("WelcomePanel");
  // Closed from outside instead of by a key. The key pressed afterwards must find nothing of it to
  // act on.
  client.core().screens.close("WelcomePanel");
  press(Scancode::Space);
  EXPECT_FALSE(client.core().screens.isOpen("WelcomePanel"));
}

TEST(Prompts, ANewFunctionFliesIntoItsMenuAndIsPointedAt) {
  GuideClient client;
  client.push("b_quest", "main", client.quest(13));
  client.wait(3);
  client.saveGallery("PopupGuide");
  EXPECT_TRUE(client.core().prompts.newFunction);

  // Empty until the step is raised. The comparison with true below therefore fails in two cases:
  // when the step never came, and when the prompt was still on its layer at that moment.
  std::optional<bool> promptLeft;
  // Declared after client and promptLeft and so destroyed before them, which its listener refers
  // to.
  const Subscription step = client.core().events.add(
      EventConfig::GuideArrowShow,
      [&](const Event&) { promptLeft = client.core().layers.pop().children().empty(); });
  client.tapImage("res/ui/guide/guideBack.png");
  EXPECT_FALSE(client.core().prompts.newFunction);
  // The flag is down at once, but the entry waits for the flight to end.
  EXPECT_FALSE(client.anchor("NewsMenu.22"));
  client.wait(0.6);
  ASSERT_TRUE(client.anchor("NewsMenu.22"));
  EXPECT_EQ(client.pointedAt(), client.anchor("NewsMenu.22"));
  EXPECT_EQ(promptLeft, true) << "the prompt has gone when its step is raised";
}

// Quest 8 opens the ultimate, whose prompt then points at the character sheet; quest 14 opens
// training, which lives in the sheet: its prompt flies into the sheet's entry and adds none.
TEST(Prompts, AQuestPromptsOnceHoldsTheTraceBackAndLeadsToItsOwnItemOrTheParents) {
  GuideClient client;
  client.takeRequests();
  client.push("b_quest", "main", client.quest(8));
  // The same quest again with some progress: this must bring no second prompt, and one tap below
  // is enough to clear the screen.
  client.push("b_quest", "main", client.quest(8).set("count", 1));
  client.wait(0.6);
  // While the prompt is up the quest's trace sends nothing, not even for its own step.
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  client.tapImage("res/ui/guide/guideBack.png");
  client.wait(0.6);
  EXPECT_FALSE(client.findImage("res/ui/guide/guideBack.png"));
  EXPECT_TRUE(client.anchor("MainMenuToy.20"));
  EXPECT_EQ(client.pointedAt(), client.anchor("MainMenuToy.1")) << "the menu has unfolded";

  GuideClient later;
  later.push("b_quest", "main", later.quest(14));
  later.wait(0.6);
  // The icon on the prompt is what flies. Once it has landed in the menu it is gone, and entry 23
  // has not been made.
  ASSERT_TRUE(later.findImage("res/ui/main/train.png"));
  later.tapImage("res/ui/guide/guideBack.png");
  later.wait(1.5);
  EXPECT_FALSE(later.findImage("res/ui/main/train.png")) << "it has landed";
  EXPECT_FALSE(later.anchor("MainMenuToy.23"));
}

// A prompt shows what has opened: one with the icon of an entry that is there from the start would
// announce what the player has had all along.
TEST(Prompts, NoneAnnouncesAnEntryThatIsThereFromTheStart) {
  // Works on the tables alone, without a client: it is the content that has to keep this rule.
  const Template& templates = test::sampleContent().templates;
  std::set<std::string> fromTheStart;
  for (const Row* entry : templates.getTemplate("Menu")) {
    // An entry that waits for no quest and for no level above 1 is there for a new character.
    if (!entry->has("quest") && entry->integer("level") <= 1) {
      // Icons are compared, not ids, because the icon is what the player sees: a different entry
      // with the same picture would mislead as much.
      fromTheStart.insert(entry->text("icon"));
    }
  }
  for (const Row* quest : templates.getTemplate("Quest")) {
    if (!quest->has("menuId")) continue;
    const Row* entry = templates.get("Menu", quest->text("menuId"));
    // A menuId without a row in Menu ends the test here, before the null entry is read.
    ASSERT_TRUE(entry) << "quest " << quest->id();
    EXPECT_FALSE(fromTheStart.contains(entry->text("icon")))
        << "quest " << quest->id() << " announces " << entry->text("icon");
  }
}

TEST(Prompts, OnlyNewEquipmentForAnEmptySlotIsOffered) {
  GuideClient client(Value::object({{"b_equip", Value().set(4, GuideClient::item("401"))}}));
  // None of these may bring an offer: a whole bag at once, 402 while slot 4 wears 401, item 901,
  // an emptied slot, and a move inside the bag that gives slot 5 an item the player already had.
  client.push("b_bag", Value().set(1, client.item("111")));
  client.push("b_bag", 2, client.item("402"));
  client.push("b_bag", 3, client.item("901"));
  client.push("b_bag", 3, {});
  client.receive("swap", "bag", "1", "bag", "5");
  EXPECT_FALSE(client.core().prompts.newEquip);

  client.push("b_bag", 6, client.item("112"));
  client.push("b_bag", 7, client.item("113"));
  client.wait(3);
  client.saveGallery("PopupEquip");
  client.takeRequests();
  client.tapImage("res/ui/guide/equip.png");
  // The flag falls with the first tap even though the other offer is still up and takes the
  // second.
  EXPECT_FALSE(client.core().prompts.newEquip);
  client.tapImage("res/ui/guide/equip.png");
  // The newest offer lies on top, so slot 7 is put on before slot 6. The requests name bag slots.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["equipOn", "7"])", R"(["equipOn", "6"])"));
  EXPECT_EQ(client.pointedAt(), client.anchor("QuestTrace.questButton"));
}

// Only a tap takes an offer away. Once its item has left the bag's slot, the slot would put on
// whatever holds it now.
TEST(Prompts, AnOfferWhoseItemHasBeenWornSoldOrMovedIsTappedAwayUnsent) {
  GuideClient client;
  // Each function captures the client by reference and runs later, once the offer is up.
  const std::vector<std::pair<const char*, std::function<void()>>> ends{
      {"worn from the bag", [&] { client.receive("swap", "bag", "6", "equip", "1"); }},
      {"sold", [&] { client.push("b_bag", 6, {}); }},
      {"moved", [&] { client.receive("swap", "bag", "6", "bag", "9"); }},
  };
  for (const auto& [name, end] : ends) {
    // The first round leaves the item worn. Without this the slot would be taken, and the later
    // rounds would get no offer.
    client.push("b_equip", Value::object());
    client.push("b_bag", 6, client.item("112"));
    client.wait(1);
    end();
    client.wait(1);
    client.takeRequests();
    // Still up a second after its item has gone: the offer does not vanish by itself, and its flag
    // stays set with it.
    ASSERT_TRUE(client.findImage("res/ui/guide/equip.png")) << name;
    EXPECT_TRUE(client.core().prompts.newEquip) << name;
    client.tapImage("res/ui/guide/equip.png");
    // Other requests may follow the tap, but none to equip, since slot 6 no longer holds the item
    // that was offered.
    EXPECT_THAT(client.takeRequests(), Not(Contains(testing::HasSubstr("equipOn")))) << name;
    EXPECT_FALSE(client.findImage("res/ui/guide/equip.png")) << name;
  }
}

TEST(Prompts, ASecondPromptForASkillBuysNoSecondLevel) {
  GuideClient client(
      Value::object({{"b_skill", Value().set(1101, Value().set("level", 1))}, {"level", 2}}));
  EXPECT_TRUE(client.core().prompts.newSkill) << "on entering the scene";
  // Brings a second prompt for the same skill while the first from entering the scene is still
  // open.
  client.push("level", 3);
  client.wait(3);
  client.saveGallery("PopupSkill");
  client.takeRequests();

  client.tapImage("res/ui/guide/skill.png");
  // One tap buys the level, loads skill 1102, reports step 2 and starts a walk, in that order. The
  // walk's target is left open.
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["advanceSkill", 2])", R"(["loadSkill", "1102"])", R"(["guide", "2"])",
                          testing::StartsWith(R"(["move")")));
  // The record now knows the skill, so the second prompt's tap must send neither advanceSkill nor
  // loadSkill, and simply takes the prompt away.
  client.push("b_skill", 1102, Value().set("level", 1));
  client.tapImage("res/ui/guide/skill.png");
  EXPECT_THAT(client.takeRequests(), Not(Contains(testing::HasSubstr("Skill"))));
  EXPECT_FALSE(client.findImage("res/ui/guide/skill.png"));
}

TEST(Prompts, TwoQuickTapsBeforeTheRecordKnowsTheSkillBuyOneLevel) {
  GuideClient client(
      Value::object({{"b_skill", Value().set(1101, Value().set("level", 1))}, {"level", 2}}));
  client.push("level", 3);
  client.wait(3);
  client.takeRequests();
  // No push comes between the two taps, so the record still lacks the skill at the second. The
  // client itself has to remember that it has asked.
  client.tapImage("res/ui/guide/skill.png");
  client.tapImage("res/ui/guide/skill.png");
  EXPECT_EQ(std::ranges::count(client.takeRequests(), std::string(R"(["advanceSkill", 2])")), 1);

  client.push("level", 4);  // The server has refused: the next level offers the skill again.
  client.wait(3);
  // The walk that the first tap began has opened a dialogue since: the offer stands over it.
  ASSERT_TRUE(client.core().screens.isOpen("NpcPanel"));
  client.tapImage("res/ui/guide/skill.png");
  // The list was emptied by the earlier check, so this counts the new offer alone. The purchase
  // must not stay blocked by the first request.
  EXPECT_EQ(std::ranges::count(client.takeRequests(), std::string(R"(["advanceSkill", 2])")), 1);
}

}  // namespace
}  // namespace zumel
