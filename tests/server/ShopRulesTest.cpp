#include <gmock/gmock.h>

#include "net/rpc/Shop.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;

struct ShopRulesTest : testing::Test {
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

TEST_F(ShopRulesTest, EachShopChargesItsOwnCurrencyOnceTheGoodsFit) {
  hold({{"money", 15}, {"gold", 500}, {"wainMoney", 299}});
  client.call(RPC::exchange, "953");
  EXPECT_EQ(held("money"), 5);
  EXPECT_EQ(client.record().get("b_bag", 1)["id"], "953");
  EXPECT_EQ(client.call(RPC::exchange, 953), refusal("7"));
  EXPECT_EQ(client.call(RPC::exchange, "2001"), refusal("408")) << "points, not diamonds";
  client.call(RPC::exchange, "202");
  EXPECT_EQ(held("gold"), 100);
  EXPECT_EQ(client.call(RPC::exchange, "202"), refusal("6"));
  client.call(RPC::exchange, "111");
  EXPECT_NE(client.resultCode(), 0) << "sold nowhere";
  EXPECT_EQ(held("gold"), 100);

  hold({{"gold", 9000}}, 0);
  EXPECT_EQ(client.call(RPC::exchange, "202"), refusal("50"));
  EXPECT_EQ(held("gold"), 9000) << "nothing is charged for what does not fit";
}

TEST_F(ShopRulesTest, TheMysteryShopDealsSixOffersAndSellsEachOnce) {
  ASSERT_EQ(mystery().size(), 6u) << "dealt at the first login";
  const Id first = mystery()["item1"].text();
  const Row& offer = *server.world().host.content.templates.find("Mystery", first);
  hold({{"money", 1000}, {"gold", 100000}});

  client.call(RPC::exchangeMystery, 1);
  EXPECT_FALSE(mystery().has("item1"));
  EXPECT_EQ(held(offer.text("moneyType")),
            (offer.text("moneyType") == "gold" ? 100000 : 1000) - offer.number("value"));
  EXPECT_EQ(client.record().get("b_bag", 1)["num"], std::max(offer.integer("num"), 1));
  for (const int sold : {1, 7}) {
    client.call(RPC::exchangeMystery, sold);
    EXPECT_NE(client.resultCode(), 0) << sold;
  }

  hold({{"money", 60}});
  client.call(RPC::refreshMystery);
  EXPECT_EQ(held("money"), 10);
  EXPECT_EQ(mystery().size(), 6u);
  EXPECT_EQ(client.call(RPC::refreshMystery), refusal("7"));
}

TEST_F(ShopRulesTest, TheMysteryOffersAreDealtAnewAfterMidnight) {
  client.arrange([](Player& player) { player.set("b_mystery", Value::object()); });
  server.clock().advance(24 * 3600);
  client.pumpUntil([&] { return mystery().size() == 6; });
}

}  // namespace
}  // namespace zumel
