/*
 * Runs actions and scheduler entries through the driver's wait() and step(), and checks their end
 * values, how often they fire and what becomes of them when nodes leave the stage halfway.
 */
#include <gmock/gmock.h>

#include "engine/Scheduler.h"
#include "harness/Driver.h"

namespace zumel {
namespace {

struct ActionTest : testing::Test, test::Driver {
  Group& node = stage().add<Group>();
};

TEST_F(ActionTest, EndsOnTimeAndExactlyOnItsValues) {
  bool called = false;
  node.at(0.1, 0.2).run(
      sequence({parallel({moveTo(0.31, {0.7, 1e6}, bounceOut()), scaleTo(0.1, 0.3, easeOut(0.3))}),
                parallel({rotateTo(0.19, -20), fadeTo(0.19, 0.1)}), call([&] { called = true; })}));

  // Each parallel lasts as long as its longest part, 0.31 + 0.19 = 0.5 in all, so one step earlier
  // the call is still due.
  wait(0.5 - Scheduler::step);
  EXPECT_FALSE(called);
  step();
  EXPECT_TRUE(called);
  EXPECT_FALSE(node.hasActions());
  EXPECT_EQ(std::tuple(node.position(), node.scaleX(), node.rotation(), node.opacity()),
            std::tuple(Point(0.7, 1e6), 0.3, -20, 0.1));
}

TEST_F(ActionTest, RepeatsWithoutDriftUntilStopped) {
  int rounds = 0;
  const auto id = node.run(forever(sequence({delay(0.025), call([&] { ++rounds; })})));
  wait(1);
  node.stopAction(id);
  wait(1);
  // 1 / 0.025 = 40: what one round overshoots counts toward the next.
  EXPECT_EQ(rounds, 40);
}

TEST_F(ActionTest, WaitsOffTheStageUnlessCleanedUp) {
  const auto parent = node.shared_from_this();
  Group& child = node.add<Group>();
  child.run(moveBy(1, {60, 0}));
  wait(0.25);

  // Off the stage the move stands still: 0.25 before and 0.25 after make half of 60, however long
  // the wait between.
  node.removeFromParent(Node::Cleanup::No);
  wait(5);
  stage().addChild(parent);
  wait(0.25);
  EXPECT_NEAR(child.position().x, 30, 1e-9);

  node.removeFromParent();
  stage().addChild(parent);
  wait(1);
  EXPECT_NEAR(child.position().x, 30, 1e-9);
}

TEST_F(ActionTest, MayDestroyItsOwnNodeAndOthersThatAreActing) {
  // The first call destroys the node that holds both groups, its own group included, while the
  // second group's call is still due in the same step.
  node.add<Group>().run(sequence({call([&] { node.removeFromParent(); }), moveBy(1, {1, 1})}));
  node.add<Group>().run(call([] { FAIL() << "ran after its removal"; }));
  step();
  EXPECT_EQ(engine().nodeCount(), 1);
}

TEST_F(ActionTest, SchedulerEntriesFireOnWholeStepsWithNoCarry) {
  int repeated = 0, once = 0;
  const auto every = engine().scheduler().every(0.02, [&] { ++repeated; });
  const auto after = engine().scheduler().after(1, [&] { ++once; });
  wait(1);
  // An interval of 0.02 is rounded up to whole steps, which makes 30 firings in a second; carrying
  // the remainder over would make 50.
  EXPECT_EQ(std::pair(repeated, once), std::pair(30, 1));
  wait(1);
  EXPECT_EQ(once, 1);
}

}  // namespace
}  // namespace zumel
