#include <gmock/gmock.h>

#include "battle/field/BattleField.h"
#include "client/fight/BattleScene.h"
#include "client/pet/PetListCell.h"
#include "client/pet/PopupPet.h"
#include "clients/Fighter.h"
#include "engine/Text.h"
#include "players/Newcomer.h"
#include "rules/Party.h"
#include "ui/Button.h"

namespace zumel {
namespace {

constexpr const char* slime = "4";

TEST(Pets, AHiredPetIsRaisedFightsInItsSlotAndRestsAgain) {
  test::TestServer server;
  test::WireClient(server, "ming");  // Creates the character, and leaves.
  test::Gamer gamer(server);
  test::Fighter fighter(gamer);
  gamer.logIn("ming", "secret");
  gamer.waitForTown();
  for (const auto& panel : std::vector(gamer.core().panels.openList())) {
    gamer.core().panels.removeChild(*panel.get());  // Whatever greets a new character.
  }
  gamer.arrange([](server::Player& player) {
    player.set("b_pet", Value::object());
    player.set("b_battlePet", Value::object());
    player.set("petMoney", 1000);
    player.set("level", 2);  // Which brings the pets into the menus.
  });
  // The new skill's prompt comes last, and shows before those of the new functions.
  for (int prompt = 0; prompt < 5; ++prompt) {
    gamer.wait(0.6);
    for (const char* back : {"res/ui/guide/guideBack.png", "res/ui/guide/skill.png"}) {
      if (gamer.findImage(back)) gamer.tapImage(back);
    }
  }
  const auto card = [&]() -> PetListCell& {
    for (Node* node : gamer.shownNodes()) {
      auto* cell = dynamic_cast<PetListCell*>(node);
      if (cell && cell->petId() == slime) return *cell;
    }
    throw std::runtime_error("no card of the slime");
  };
  const auto tapCardButton = [&] {
    for (Node* node : gamer.shownNodes()) {
      auto* button = dynamic_cast<Button*>(node);
      for (Node* up = node; button && up; up = up->parent()) {
        if (up == &card()) return gamer.tap(*button);
      }
    }
  };
  const auto openRoster = [&] {
    if (gamer.findImage("res/ui/main/control1.png")) gamer.tapImage("res/ui/main/control1.png");
    gamer.wait(1);
    gamer.tapImage("res/ui/main/pet.png");
  };
  const auto slot2 = [&] { return gamer.player().get("b_battlePet", 2)["id"].text(); };

  openRoster();
  gamer.wait(0.4);
  tapCardButton();
  ASSERT_TRUE(gamer.waitUntil([&] { return PetLogic::hasPet(gamer.player(), slime); }));
  tapCardButton();
  ASSERT_TRUE(gamer.waitUntil([&] { return PetLogic::getLevel(gamer.player(), slime) == 2; }));
  EXPECT_EQ(gamer.player().number("petMoney"), 1000 - 100 - 40);

  gamer.wait(2.2);  // The level-up popup has gone.
  gamer.tap(card());
  gamer.wait(0.4);
  gamer.tapImage("res/ui/pet/a2.png");
  ASSERT_TRUE(gamer.waitUntil([&] { return slot2() == slime; }));
  gamer.tapImage("res/ui/common/close3.png");
  gamer.wait(0.4);
  gamer.tapImage("res/ui/common/close1.png");
  gamer.wait(0.4);

  gamer.open("DungeonPanel", 1);
  gamer.tapText("进入副本");
  ASSERT_TRUE(fighter.begin());
  const auto& objects = fighter.scene()->field().getBattleObjList();
  EXPECT_TRUE(std::ranges::any_of(objects, [](const battle::BattleObj* obj) {
    return obj->group() == battle::Group::Pet && obj->data().id == slime;
  }));
  const double gold = gamer.player().number("gold");
  ASSERT_TRUE(fighter.fight());
  ASSERT_TRUE(fighter.leave());
  EXPECT_GT(gamer.player().number("gold"), gold) << "won";

  openRoster();
  gamer.wait(0.4);
  gamer.tap(card());
  gamer.wait(0.4);
  gamer.tapImage("res/ui/pet/c.png");
  ASSERT_TRUE(gamer.waitUntil([&] { return slot2().empty(); }));
  gamer.tapImage("res/ui/common/close3.png");
  gamer.wait(0.4);
  gamer.tapImage("res/ui/common/close1.png");
  gamer.wait(0.4);

  // The advanced draw is free once a day, and costs 100 diamonds after that.
  gamer.arrange([](server::Player& player) { player.set("money", 500); });
  gamer.tapImage("res/ui/main/summon.png");
  gamer.wait(0.4);
  const auto draw = [&] {
    Node& button = *gamer.core().anchors.find("PetExchangePanel.item2.exchangeBtn");
    gamer.tap(button);
    ASSERT_TRUE(gamer.waitUntil([&] { return gamer.find<PopupPet>(); }));
    gamer.wait(0.6);
    // The card's pill tells the level of the pet as the player now has it.
    const Node* card = gamer.find<PopupPet>();
    const auto onCard = [&](const Node& node) {
      for (const Node* up = &node; up; up = up->parent()) {
        if (up == card) return true;
      }
      return false;
    };
    EXPECT_TRUE(std::ranges::any_of(gamer.shownNodes(), [&](const Node* node) {
      const auto* text = dynamic_cast<const Text*>(node);
      return text && onCard(*text) && text->text().starts_with("Lv");
    }));
    gamer.saveGallery("PopupPet");
    gamer.tapImage("res/ui/charSelect/back2.png");
    ASSERT_TRUE(gamer.waitUntil([&] { return !gamer.find<PopupPet>(); }));
  };
  draw();
  EXPECT_EQ(gamer.player().get("b_petExchange")["advanced"], 0);
  EXPECT_EQ(gamer.player().number("money"), 500);
  draw();
  EXPECT_EQ(gamer.player().number("money"), 400);

  // The first set of the first type asks for the knight, the ranger and the slime at level 5.
  gamer.arrange([](server::Player& player) {
    for (const char* petId : {"1", "2", slime}) {
      player.set("b_pet", petId, Value::object({{"id", petId}, {"level", 5}}));
    }
  });
  gamer.tapText("佣兵团");
  gamer.wait(0.4);
  gamer.tapText("佣兵收集");
  gamer.wait(0.4);
  gamer.tapImage("res/ui/pet/get.png");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().get("b_petCo").has("1"); }));
  EXPECT_FALSE(gamer.findImage("res/ui/pet/get.png"));
}

// The tutorial's three pet lines, each by the arrow alone: the first draw whenever the draw screen
// first opens, which leads on to the roster and into battle, and the roster as the mine's quest
// comes.
TEST(Pets, TheTutorialLeadsFromAFreeDrawToABattleSlotAndALevelUp) {
  test::TestServer server;
  test::Newcomer player(server);
  player.lesson = "pets";
  player.signUp(1);
  player.closeAll();
  const auto holdQuest = [&](const char* quest) {
    player.arrange([&](server::Player& record) {
      record.set("b_quest", "main", Value::object({{"questID", quest}}));
    });
  };
  player.arrange([](server::Player& record) {
    record.set("level", 2);  // The pets and their draw are in the menus.
    record.set("petMoney", 1000);
  });
  holdQuest("1");
  player.answerPrompts();
  player.closeAll();
  const auto done = [&](const char* line) {
    return player.player().get("b_guide", line)["index"].integer();
  };
  player.openFromMenu("summon");
  ASSERT_TRUE(player.followLine("petEx", 3));
  ASSERT_EQ(player.player().get("b_pet").size(), 1);
  const Id pet = player.player().get("b_pet").map().begin()->first;
  // The draw's last arrow points at the roster, whose first opening sends the drawn pet into
  // battle, whatever the quest.
  ASSERT_TRUE(player.followLine("pet", 4));
  EXPECT_EQ(player.player().get("b_battlePet", 1)["id"].text(), pet);
  EXPECT_FALSE(player.core().screens.isOpen("PetListPanel"));
  EXPECT_EQ(done("petUp"), 0);

  holdQuest("6");
  player.openFromMenu("pet");
  ASSERT_TRUE(player.followLine("petUp", 3));
  EXPECT_EQ(PetLogic::getLevel(player.player(), pet), 2);
  EXPECT_THAT(player.followed,
              testing::IsSupersetOf({"免费召唤", "关闭界面", "选择佣兵", "点击出战", "升级佣兵"}));
}

}  // namespace
}  // namespace zumel
