/*
 * Buys from the ordinary shops and the mystery shop over the wire and checks price, currency, bag
 * room and what is left afterwards. Tests prepare the player's purse and bag with one helper, send
 * a request, then read the server's record of that player. Many steps build on the purchases
 * before them, so their order matters.
 */
#include <gmock/gmock.h>

#include "net/rpc/Shop.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;

struct ShopRulesTest : testing::Test {
  // Starts from an empty bag, so the next goods land in slot 1. The given fields are set last and
  // can override the bag defaults, and the messages caused here are dropped so that they do not
  // mix with a later answer.
  void hold(const Value::Map& fields, int bagRoom = 10) {
    client.arrange([&](Player& player) {
      player.set("bag_max", bagRoom);
      player.set("b_bag", Value::object());
      for (const auto& [field, value] : fields) player.set(field, value);
    });
    client.takeMessages();
  }
  double held(std::string_view field) const { return client.record().number(field); }
  const Value& mystery() const { return client.record().get("b_mystery"); }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

// The price held exactly buys, and one short of it does not; the last room in the bag is room.
TEST_F(ShopRulesTest, EachShopChargesItsOwnCurrencyOnceTheGoodsFit) {
  hold({{"money", 10}, {"gold", 400}, {"wainMoney", 299}}, 2);
  client.call(RPC::exchange, "953");
  EXPECT_EQ(held("money"), 0);
  EXPECT_EQ(client.record().get("b_bag", 1)["id"], "953");
  EXPECT_EQ(client.call(RPC::exchange, 953), refusal("7"));
  EXPECT_EQ(client.call(RPC::exchange, "2001"), refusal("408")) << "points, not diamonds";
  // Raises the points alone. Calling hold here would empty the bag and widen it to 10 again.
  client.arrange([](Player& player) { player.set("wainMoney", 300); });
  client.call(RPC::exchange, "2001");
  EXPECT_EQ(held("wainMoney"), 0);
  client.call(RPC::exchange, "202");
  EXPECT_EQ(held("gold"), 0);
  EXPECT_EQ(client.call(RPC::exchange, "202"), refusal("6"));
  client.call(RPC::exchange, "111");
  EXPECT_NE(client.resultCode(), 0) << "sold nowhere";
  EXPECT_EQ(held("gold"), 0);

  hold({{"gold", 9000}}, 0);
  // The gold is far more than the 400 that this item costs, so only the lack of room can cause the
  // refusal.
  EXPECT_EQ(client.call(RPC::exchange, "202"), refusal("50"));
  EXPECT_EQ(held("gold"), 9000) << "nothing is charged for what does not fit";
}

TEST_F(ShopRulesTest, TheMysteryShopDealsSixOffersAndSellsEachOnce) {
  ASSERT_EQ(mystery().size(), 6u) << "dealt at the first login";
  const Id first = mystery()["item1"].text();
  // Price and currency are read from the template of whichever offer was dealt, so the test does
  // not depend on the deal.
  const Row& offer = *server.world().host.content.templates.find("Mystery", first);
  const std::string currency = offer.text("moneyType");
  hold({{currency, offer.number("value") - 1}});
  EXPECT_EQ(client.call(RPC::exchangeMystery, 1), refusal(currency == "gold" ? "6" : "7"))
      << "one short";
  EXPECT_TRUE(mystery().has("item1"));
  hold({{currency, offer.number("value")}});

  client.call(RPC::exchangeMystery, 1);
  EXPECT_FALSE(mystery().has("item1"));
  EXPECT_EQ(held(currency), 0);
  // An offer whose template gives a num of 0 still delivers one piece.
  EXPECT_EQ(client.record().get("b_bag", 1)["num"], std::max(offer.integer("num"), 1));
  // Offer 1 has just been sold and 7 lies beyond the six that are dealt.
  for (const int sold : {1, 7}) {
    client.call(RPC::exchangeMystery, sold);
    EXPECT_NE(client.resultCode(), 0) << sold;
  }

  // Pays for exactly one refresh, which also fills the place of the offer sold above. The second
  // refresh finds no money.
  hold({{"money", 50}});
  client.call(RPC::refreshMystery);
  EXPECT_EQ(held("money"), 0);
  EXPECT_EQ(mystery().size(), 6u);
  EXPECT_EQ(client.call(RPC::refreshMystery), refusal("7"));
}

TEST_F(ShopRulesTest, TheMysteryOffersAreDealtAnewAfterMidnight) {
  // Emptied by hand, so six offers can only come from a new deal. A full day's advance crosses a
  // midnight whatever the starting hour, and no request is sent: the server deals by itself while
  // it is pumped.
  client.arrange([](Player& player) { player.set("b_mystery", Value::object()); });
  server.clock().advance(24 * 3600);
  client.pumpUntil([&] { return mystery().size() == 6; });
}

}  // namespace
}  // namespace zumel
