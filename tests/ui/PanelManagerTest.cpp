/*
 * Checks the stack of open panels: which one a touch finds, and what closing and reopening does to
 * running actions. Both tests reuse the fixture's card, which its shared pointer keeps alive while
 * it is closed.
 */
#include "ui/PanelManager.h"

#include <gtest/gtest.h>

#include "harness/Driver.h"

namespace zumel {
namespace {

struct Card : StackedPanel {
  explicit Card(Engine& engine) : StackedPanel(engine) { setTouchFrame({100, 100}); }
};

struct PanelManagerTest : testing::Test {
  test::Driver driver;
  PanelManager panels{driver.stage()};
  const std::shared_ptr<Card> first = driver.stage().make<Card>();
};

TEST_F(PanelManagerTest, ThePanelOpenedLastIsOnTop) {
  const auto second = driver.stage().make<Card>();
  panels.addChild(*first);
  panels.addChild(*second);
  EXPECT_EQ(panels.hasTouchList({50, 50}), second.get());

  panels.removeChild(*first);
  panels.addChild(*first);
  EXPECT_EQ(panels.hasTouchList({50, 50}), first.get());
  EXPECT_EQ(panels.openList().size(), 2);
}

TEST_F(PanelManagerTest, ClosingStopsOrSuspendsActionsAndThePopInStartsAfresh) {
  for (const auto cleanup : {Node::Cleanup::Yes, Node::Cleanup::No}) {
    panels.addChild(*first);
    Node& mover = first->add<Group>();
    mover.run(moveTo(0.5, {100, 0}));
    driver.wait(0.2);
    panels.removeChild(*first, cleanup);
    driver.wait(1);
    // After 0.2 of 0.5 seconds the mover is near 40, and it must stay there while the card is
    // closed. Once reopened, it reaches 100 only if its action was suspended and not dropped.
    EXPECT_LT(mover.position().x, 50);

    panels.addChild(*first);
    driver.wait(0.15);
    EXPECT_NEAR(first->scaleX(), 0.6, 0.05);
    driver.wait(0.5);
    EXPECT_EQ(first->scaleX(), 1);
    EXPECT_EQ(mover.position().x == 100, cleanup == Node::Cleanup::No);
  }
}

}  // namespace
}  // namespace zumel
