/*
 * Sends mount-training requests through a wire client to a test server and checks what each kind
 * costs, what it adds to the ride experience and when it is refused. The fixture changes the
 * player directly on the server and then discards the messages this causes, so the answer to the
 * next call holds what that request alone brought about.
 */
#include <gmock/gmock.h>

#include "net/rpc/Mount.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using test::refusal;
using testing::IsEmpty;

struct RideRules : testing::Test {
  void set(const char* field, const Value& value) {
    client.arrange([&](server::Player& player) { player.set(field, value); });
    client.takeMessages();
  }
  double exp() { return client.record().number("rideExp"); }

  test::TestServer server;
  test::WireClient client{server, "ming"};
};

TEST_F(RideRules, PlainTrainingsCostGoldAndRunOutAtTheVipAllowance) {
  EXPECT_EQ(client.call(RPC::trainRide, "1"), refusal("6"));
  set("gold", 150000);  // three trainings exactly
  double before = 0;
  for (int training = 1; training <= 3; ++training) {
    const Value::List answer = client.call(RPC::trainRide, "1");
    ASSERT_FALSE(answer.empty());
    const double gained = exp() - before;
    // The gain is measured against the total after the previous training, so each round is judged
    // alone: 20, or 40 with a crit.
    EXPECT_TRUE(gained == 20 || gained == 40) << "a crit counts double";
    EXPECT_EQ(answer.back(), Value::array({"onRideTrain", gained})) << "after the record";
    before = exp();
  }
  EXPECT_EQ(client.record().number("rideNum"), 3);
  EXPECT_EQ(client.record().number("gold"), 0);
  set("gold", 50000);
  // The gold would pay for a fourth training, so the empty answer and the untouched 50000 show
  // that the day's count stops it.
  EXPECT_THAT(client.call(RPC::trainRide, "1"), IsEmpty()) << "three a day at VIP 0";
  EXPECT_EQ(client.record().number("gold"), 50000);
}

TEST_F(RideRules, DiamondTrainingsHaveNoAllowanceButStopAtTheTop) {
  EXPECT_EQ(client.call(RPC::trainRide, "3"), refusal("7"));
  set("money", 550);  // both exactly
  client.call(RPC::trainRide, "3");
  client.call(RPC::trainRide, "2");
  EXPECT_EQ(client.record().number("money"), 0);
  set("money", 50);
  EXPECT_GE(exp(), 550);
  EXPECT_THAT(client.call(RPC::trainRide, "4"), IsEmpty());

  set("rideExp", 94500);
  // The 50 set earlier must still be there afterwards: a training refused at the top takes no
  // money.
  EXPECT_EQ(client.call(RPC::trainRide, "2"), refusal("420"));
  EXPECT_EQ(client.record().number("money"), 50);
}

}  // namespace
}  // namespace zumel
