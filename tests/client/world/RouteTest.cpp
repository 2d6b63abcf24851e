/*
 * Queues routes of walks and notes and advances virtual time to see which notes get written. Each
 * note appends its letter to `done`, so that one string records which steps ran and in what order.
 */
#include "Town.h"

namespace zumel {
namespace {

struct Route : test::Town {
  RouteStep walk(double x) { return RouteAction(world().scene, {x, 100}); }
  RouteStep note(char letter) {
    return FunctionAction([this, letter] { done += letter; });
  }
  void follow(std::initializer_list<RouteStep> steps) {
    for (const RouteStep& step : steps) world().actions.addAction(step);
    world().actions.runAction();
  }

  std::string done;
};

TEST_F(Route, RunsItsStepsInOrderAndALaterRouteWaits) {
  follow({walk(400), note('a'), note('b'), walk(625), walk(400), note('c')});
  follow({note('d')});
  EXPECT_EQ(done, "ab");

  // The walks to 625 and back cover 450 in all, and the route is expected to end between 0.9 and
  // 1.1 seconds.
  client.wait(0.9);
  EXPECT_EQ(done, "ab");
  client.wait(0.2);
  EXPECT_EQ(done, "abcd");
  EXPECT_EQ(client.takeRequests().size(), 2);
  EXPECT_FALSE(world().actions.busy());
}

TEST_F(Route, ATapElsewhereDropsTheRest) {
  follow({walk(900), note('a')});
  client.wait(0.1);
  client.tap({300, 160});
  client.wait(3);
  follow({note('b')});
  EXPECT_EQ(done, "b");
}

TEST_F(Route, AWalkToWhereThePlayerIsHeadingAlreadyDropsTheRest) {
  client.tap({800, 100});
  follow({walk(800), note('a')});
  client.wait(3);
  EXPECT_EQ(done, "");
  EXPECT_EQ(own().position(), Point(800, 100));
}

TEST_F(Route, GoesOnAfterAChangeOfMapOnlyIfThatEndsOnTheRightOne) {
  for (const char* reached : {"1", "2"}) {
    const Travel travel = [&](const Id&, const auto& report) { report(reached); };
    // With "1" reported the map is not the wanted "2", so the note '1' is dropped; with "2" the
    // note '2' is written.
    follow({ChangeMapAction(travel, "2"), note(*reached)});
  }
  EXPECT_EQ(done, "2");
}

}  // namespace
}  // namespace zumel
