/*
 * Tests the collection of pet sets: which rows a tab lists, which members are grey, when a set can
 * be claimed, and how the screen hands over to the detail and the roster. The login gives pets 1
 * and 2 at level 5 and pet 4 at level 4, which leaves set 1 one level short. The tests then push
 * pets and claims and read the rows again. Rows and their parts are looked up anew for each check,
 * so no pointer has to survive a redraw.
 */
#include <gmock/gmock.h>

#include "client/pet/PetCollectPanel.h"
#include "client/pet/PetListPanel.h"
#include "clients/TestClient.h"
#include "engine/MenuItem.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

using testing::ElementsAre;

Value pet(const char* id, int level) { return Value::object({{"id", id}, {"level", level}}); }

struct PetCollectTest : testing::Test {
  PetCollectTest() {
    client.enterScene(Value::object(
        {{"b_pet", Value::object({{"1", pet("1", 5)}, {"2", pet("2", 5)}, {"4", pet("4", 4)}})}}));
    client.open("PetCollectPanel");
    client.takeRequests();
  }
  // The rows in sight, from the top down.
  std::vector<PetCollectCell*> rows() {
    std::vector<PetCollectCell*> found;
    for (Node* node : client.shownNodes()) {
      // Cells without a set are left out, so callers may use set() without a check.
      if (auto* row = dynamic_cast<PetCollectCell*>(node); row && row->set()) found.push_back(row);
    }
    // Stage y grows upwards, so descending y gives the order from the top.
    std::ranges::sort(found, std::greater{}, [](Node* row) { return row->toStage()({0, 0}).y; });
    return found;
  }
  std::vector<Id> shownSets() {
    std::vector<Id> ids;
    for (PetCollectCell* row : rows()) ids.push_back(row->set()->id());
    return ids;
  }
  PetCollectCell& row(const char* setId) {
    for (PetCollectCell* row : rows()) {
      if (row->set()->id() == setId) return *row;
    }
    throw std::runtime_error("no such row");
  }
  // Walks up from each shown T and keeps it when the walk meets parent. The walk starts at the
  // node itself, so a parent that is a T would be found as well.
  template <class T>
  std::vector<T*> within(Node& parent) {
    std::vector<T*> found;
    for (Node* node : client.shownNodes()) {
      for (Node* up = node; dynamic_cast<T*>(node) && up; up = up->parent()) {
        if (up == &parent) found.push_back(dynamic_cast<T*>(node));
      }
    }
    return found;
  }
  // One flag for each member, in the order of the shown nodes; true means that the pet does not
  // qualify.
  std::vector<bool> greyed(const char* setId) {
    std::vector<bool> grey;
    for (PetCoCell* member : within<PetCoCell>(row(setId))) grey.push_back(!member->qualifies());
    return grey;
  }

  test::ScriptedClient client;
};

TEST_F(PetCollectTest, ASetIsClaimedOnceEveryPetHasReachedItsLevel) {
  client.saveGallery("PetCollectPanel");
  EXPECT_THAT(shownSets(), ElementsAre("4", "3", "2", "1")) << "the first at the bottom";
  EXPECT_THAT(greyed("1"), ElementsAre(false, false, true));
  EXPECT_TRUE(within<MenuItem>(row("1")).empty());

  // At level 4 this pet was the grey one; level 5 completes the set and brings its button.
  client.push("b_pet", "4", pet("4", 5));
  EXPECT_THAT(greyed("1"), ElementsAre(false, false, false));
  ASSERT_EQ(within<MenuItem>(row("1")).size(), 1u);
  client.tap(*within<MenuItem>(row("1")).front());
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getPetCo", "1"])"));

  // The set is still complete here, so it is the claim mark alone that removes the button. The
  // drop to level 4 afterwards must not bring it back.
  client.push("b_petCo", "1", 1);
  EXPECT_TRUE(within<MenuItem>(row("1")).empty());
  client.push("b_pet", "4", pet("4", 4));
  EXPECT_TRUE(within<MenuItem>(row("1")).empty()) << "claimed, yet not complete any more";
}

TEST_F(PetCollectTest, TabsChooseTheTypeAndAPetOpensItsDetail) {
  client.tapText("英雄图鉴");
  EXPECT_THAT(shownSets(), ElementsAre("6", "5"));
  client.tap(*within<PetCoCell>(row("5")).front());
  client.wait(0.4);
  EXPECT_TRUE(client.core().screens.isOpen("PetInfoPanel"));
  EXPECT_TRUE(client.shows("骷髅剑士"));
  // Closes the detail without its own button. The roster was not opened in this test, and its
  // touches must be on all the same.
  client.core().screens.close("PetInfoPanel");
  EXPECT_FALSE(client.core().screens.get<PetListPanel>().touchIsOff());

  client.core().screens.get<PetCollectPanel>().back();
  EXPECT_TRUE(client.core().screens.isOpen("PetListPanel"));
  client.open("PetCollectPanel");
  EXPECT_THAT(shownSets(), ElementsAre("6", "5")) << "the type stays chosen";
}

// The detail of a member stands over the collection; the roster that the back button brings must
// not open beneath it with its touches still off.
TEST_F(PetCollectTest, GoingBackFromAPetsDetailLeavesARosterThatTakesTouches) {
  client.tap(*within<PetCoCell>(row("1")).front());
  client.wait(0.4);
  ASSERT_TRUE(client.core().screens.isOpen("PetInfoPanel"));
  client.tapImage(skin("back1"));
  client.wait(0.4);
  ASSERT_TRUE(client.core().screens.isOpen("PetListPanel"));
  EXPECT_FALSE(client.core().screens.isOpen("PetInfoPanel"));
  EXPECT_FALSE(client.core().screens.get<PetListPanel>().touchIsOff());
}

}  // namespace
}  // namespace zumel
