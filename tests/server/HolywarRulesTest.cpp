/*
 * Checks the lighting of stars on the five tracks of b_holywar: a success raises the track's
 * number by one and takes the price, while a refused or ignored request leaves both alone. The
 * points and level are set directly before the calls.
 */
#include <gmock/gmock.h>

#include "net/rpc/Constellation.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using test::refusal;
using testing::IsEmpty;

struct HolywarRules : testing::Test {
  void set(const char* field, const Value& value) {
    client.arrange([&](server::Player& player) { player.set(field, value); });
    client.takeMessages();
  }
  int track(int number) { return client.record().get("b_holywar", number).integer(); }

  test::TestServer server;
  test::WireClient client{server, "ming"};
};

// Row 1 of "Holywar" asks for level 1 and 150 战魂 on track 2; row 2 for level 2 and 340.
TEST_F(HolywarRules, AStarNeedsItsPriceAndItsLevel) {
  EXPECT_EQ(client.call(RPC::light, "2"), refusal("11"));
  set("holyMoney", 149);
  EXPECT_EQ(client.call(RPC::light, "2"), refusal("11")) << "one short";
  set("holyMoney", 150);
  client.call(RPC::light, "2");
  EXPECT_EQ(track(2), 1);
  EXPECT_EQ(client.record().number("holyMoney"), 0);
  set("holyMoney", 850);
  // 850 covers the 340 of row 2, so the level of 2 that it asks for is what fails.
  EXPECT_EQ(client.call(RPC::light, "2"), refusal("12")) << "a character of level 1";
  EXPECT_EQ(track(2), 1);

  for (const char* noTrack : {"0", "6", "x"}) {
    EXPECT_THAT(client.call(RPC::light, noTrack), IsEmpty()) << noTrack;
  }
  set("level", 99);
  set("b_holywar", Value().set(1, 50).set(2, 1).set(3, 0).set(4, 0).set(5, 0));
  // Even level 99 does not help on a track at 50, and nothing is charged.
  EXPECT_EQ(client.call(RPC::light, "1"), refusal("12")) << "past the last row";
  EXPECT_EQ(client.record().number("holyMoney"), 850);
}

}  // namespace
}  // namespace zumel
