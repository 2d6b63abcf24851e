/*
 * Runs the unions' modules on a real server, once for each storage backend. Ann founds the unions,
 * while Bo is the outsider whose requests show what is refused without one. Changes go through
 * `run`, which hands back the module's own answer, and the effects are then read from the records,
 * the union manager or the world. Gold is set to the exact price or just below it, so that a
 * charge that is off by one shows.
 */
#include <gmock/gmock.h>

#include "server/standin/LevelRules.h"
#include "server/union/Union.h"
#include "server/union/UnionBuff.h"
#include "server/union/UnionManager.h"
#include "server/union/UnionQuest.h"
#include "server/union/UnionShop.h"
#include "server/world/Refusal.h"
#include "servers/TestServer.h"

namespace zumel::server {
namespace {

using test::WireClient;

struct UnionTest : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
    ann.arrange([](Player& player) { player.set("gold", 1000); });
  }

  template <class T>
  T& module() {
    // Looked up in the present world on each call, so that a test can ask again after a restart
    // instead of using a reference into the world before it.
    return server.world().host.modules.get<T>();
  }
  // Runs as a request would, and gives what it answers.
  bool run(WireClient& client, const std::function<bool(Player&)>& change) {
    bool result = false;
    client.arrange([&](Player& player) { result = change(player); });
    return result;
  }

  // Members are built before SetUp gets to skip the test, so the server needs a backend that can
  // start here even if the parameter's cannot.
  test::TestServer server{availableOr(GetParam())};
  // Declared after the server, so that the clients are destroyed before it.
  WireClient ann{server, "Ann"}, bo{server, "Bo"};
};
INSTANTIATE_TEST_SUITE_P(, UnionTest,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(UnionTest, ANameIsFreeAndFitsInTwentyOneBytesAndTheUnionCostsOneHundredGold) {
  auto& unions = module<Union>();
  const std::string seven = "七个字的名字啊";  // 21 bytes.
  // In turn: 22 bytes, no bytes, a character cut off after two of its three bytes, and a byte that
  // UTF-8 never uses.
  for (const std::string& name :
       {seven + "a", std::string(), std::string("\xe4\xb8"), std::string("bad\xff")}) {
    EXPECT_FALSE(run(ann, [&](Player& p) { return unions.create(p, name); })) << name;
  }
  bo.arrange([](Player& player) { player.set("gold", 99); });
  EXPECT_FALSE(run(bo, [&](Player& p) { return unions.create(p, "穷人"); }));

  ann.arrange([](Player& player) { player.set("gold", 100); });  // the price exactly
  EXPECT_TRUE(run(ann, [&](Player& p) { return unions.create(p, seven); }));
  EXPECT_EQ(ann.record().get("gold"), 0);
  EXPECT_EQ(ann.record().get("b_union")["name"], seven);
  EXPECT_FALSE(run(ann, [&](Player& p) { return unions.create(p, "第二个"); })) << "has one";
  bo.arrange([](Player& player) { player.set("gold", 500); });
  EXPECT_FALSE(run(bo, [&](Player& p) { return unions.create(p, seven); })) << "taken";
  EXPECT_EQ(bo.record().get("gold"), 500);

  // The union is already created when the request is refused, so the refusal has to undo it: the
  // name must not stay registered.
  EXPECT_THROW(bo.arrange([&](Player& p) {
    unions.create(p, "撤销");
    require(false);
  }),
               Refusal);
  EXPECT_FALSE(module<UnionManager>().getIDByName("撤销"));

  // From here on the union can only come from storage. Ann joins again because the world is asked
  // for her player below.
  server.restart();
  const WireClient back(server, "Ann");
  EXPECT_EQ(module<UnionManager>().getIDByName(seven), std::optional<Id>("1"));
  EXPECT_TRUE(Union::hasUnion(*server.world().getPlayerById(back.record().id())));
}

TEST_P(UnionTest, TheShopTakesThePriceOncePerPurchase) {
  auto& shop = module<UnionShop>();
  EXPECT_FALSE(run(ann, [&](Player& p) { return shop.buy(p, "9001", 5); })) << "no union";
  ASSERT_TRUE(run(ann, [&](Player& p) { return module<Union>().create(p, "商会"); }));

  // Five for 100 gold means 20 apiece: the charge is the price times the count, taken once.
  ann.arrange([](Player& player) { player.set("gold", 100); });  // five at the price exactly
  EXPECT_TRUE(run(ann, [&](Player& p) { return shop.buy(p, "9001", 5); }));
  EXPECT_EQ(ann.record().get("gold"), 0);
  EXPECT_EQ(ann.record().get("b_bag", 1), Value::object({{"id", "903"}, {"num", 5}}));
  // The gold is filled up before each attempt, so a refusal that still took something would show.
  // A count of zero is refused as well and is not a free purchase.
  for (const auto& [row, count] : {std::pair{"9002", 1}, {"nothing", 1}, {"9001", 0}}) {
    ann.arrange([](Player& player) { player.set("gold", 300); });
    EXPECT_FALSE(run(ann, [&](Player& p) { return shop.buy(p, row, count); })) << row;
    EXPECT_EQ(ann.record().get("gold"), 300);
  }
  // Buying five at once makes one entry, and the refused purchases leave none.
  EXPECT_EQ(module<UnionManager>().innerGet("1", {"b_shopLog"}).size(), 1);
}

TEST_P(UnionTest, MembersFollowTheirUnion) {
  auto& unions = module<Union>();
  ASSERT_TRUE(run(ann, [&](Player& p) { return unions.create(p, "冰与火"); }));
  EXPECT_FALSE(run(bo, [&](Player& p) { return unions.addIceCrystal(p, 5); }));
  EXPECT_TRUE(run(ann, [&](Player& p) { return unions.addIceCrystal(p, 5); }));
  EXPECT_TRUE(run(ann, [&](Player& p) { return unions.addFireCystal(p, 2); }));
  EXPECT_EQ(unions.get("1", {"iceCrystal"}), 5);
  // The ranking pairs a union's id with the fire crystals given to it, here the 2 from above.
  EXPECT_EQ(module<UnionManager>().rank(UnionManager::Rank::GUILD_FIRE),
            (std::vector<std::pair<Id, double>>{{"1", 2}}));

  // The union keeps its own note of a member's level, which has to follow the record. Comparing
  // the two spares the test from knowing how far the experience leads.
  ann.arrange([&](Player& p) { module<LevelRules>().gainExp(p, 1e6); });
  EXPECT_EQ(unions.getPlayer(*server.world().getPlayerById(ann.record().id()), {"level"}),
            ann.record().level());

  // The value comes before the path it is stored under. UnionQuest reads these same paths, so the
  // two modules have to agree on them.
  EXPECT_TRUE(run(ann, [&](Player& p) { return unions.set(p, 3, {"questTotal"}); }));
  EXPECT_TRUE(run(ann, [&](Player& p) { return unions.set(p, 2, {"b_questTech", "q1"}); }));
  const Player& member = *server.world().getPlayerById(ann.record().id());
  EXPECT_EQ(module<UnionQuest>().getDailyNum(member), 3);
  EXPECT_EQ(module<UnionQuest>().getSpecNum(member, "q1"), 2);
  // Bo has no union, and gets zero rather than an error.
  EXPECT_EQ(module<UnionQuest>().getSpecNum(*server.world().getPlayerById(bo.record().id()), "q1"),
            0);

  ann.arrange([&](Player& p) { module<UnionBuff>().setSpec(p, "111", 50); });
  std::map<std::string, double> props;
  // Needs only the record's data, not a player in the world, and hands each property to the
  // callback.
  UnionBuff::updateProp(ann.record().data(),
                        [&](const std::string& name, double value) { props[name] = value; });
  EXPECT_EQ(props, (std::map<std::string, double>{{"111", 50}}));
  // With 0 and an empty path the buffs go too, and the whole field leaves the record instead of
  // staying behind empty.
  ann.arrange([&](Player& p) { unions.setPlayerData(p, 0, {}); });
  EXPECT_FALSE(ann.record().data().has("b_unionBuff"));
}

}  // namespace
}  // namespace zumel::server
