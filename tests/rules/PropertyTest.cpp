/*
 * Checks how attack, property 210, is put together for a character and a pet, and how it turns
 * into power. In these tables it comes to base × (1 + rate) + addition, with 211 as the addition
 * and 212 as the rate. Each source of strength feeds one of these, so its share can be read off
 * the result.
 */
#include <gmock/gmock.h>

#include "rules/HolywarLogic.h"
#include "rules/Party.h"
#include "rules/RideLogic.h"
#include "rules/property/PropertyLogic.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;

Value object(std::initializer_list<Value::Map::value_type> members) {
  return Value::object(members);
}

// Job 1 starts from 100 attack: 10 from the Property row and 90 from PropertyConfig. The sources
// use small distinct values, so that a wrong row or column changes the sum.
struct PropertyTest : testing::Test {
  test::TestTables tables{{
      {"Property", "id,name,value,arg2,arg3\n210,Att,10,211,212\n211,Add,0,0,0\n212,Rate,0,0,0"},
      {"PropertyConfig", "id,Att,note\n1,90,7\n101,20,7"},
      {"PetProperty", "id,Att\n101,3"},
      {"Pet", "id,PropertyConfig,PetProperty\n7,101,101"},
      {"Equip", "id,pro1,value1,grow1\n1,Add,40,2"},
      {"Gem", "id,pro1,level\n2,Add,3"},
      {"Wain", "id,pro1,proRate\n3,Add,1.5"},
      {"PropertyValue", "id,Add\nG3,5\nWain2,8"},
      {"Ride",
       "id,level,exp,p1,v1,p2,v2,p3,v3,p4,v4,p5,v5,p6,v6,p7,v7\n"
       "1,1,100,Add,1,Add,0,Add,0,Add,0,Add,0,Add,0,Add,0\n"
       "2,2,200,Add,4,Add,0,Add,0,Add,0,Add,0,Add,0,Add,2\n3,3,300"},
      {"Holywar", "id,pro2,value2\n1,Add,3\n2,Rate,0.25\n3,Add,1000"},
      {"PetCollect", "id,property,value\n4,Add,9"},
      {"Power", "id,rate\n210,1.232"},
  }};
  const Value sword = object({{"id", 1}, {"level", 0}});
  const Value soul = object({{"id", 3}, {"level", 2}});
};

TEST_F(PropertyTest, AnotherCharactersValuesAreDerivedWithoutTheBaseValues) {
  const auto attack = [&](const Value& raw) {
    return PropertyLogic::getCharProperty(tables, raw).getProp(210);
  };
  // 100 × 1.25 + 40 = 165. The second record has no 210 of its own and gets no 10 from the table
  // either.
  EXPECT_EQ(attack(object({{"210", 100}, {"211", 40}, {"212", 0.25}})), 165);
  EXPECT_EQ(attack(object({{"211", 40}})), 40);
}

// An id that the design data lacks counts as it is, and the log tells who asked for it.
TEST_F(PropertyTest, AnIdWithoutARowCountsRawAndIsTracedToItsCaller) {
  Property set(tables);
  set.setProp(999, 7);
  const test::LogCapture log;
  EXPECT_EQ(set.getProp(999), 7);
  // The log spells the name this way, so the test has to match it as it is.
  EXPECT_TRUE(log.contains("geProp stack traceback:\n\t")) << log.text();
  EXPECT_TRUE(log.contains("\n key 999\n")) << log.text();

  // A fresh capture, since the first already holds the trace of 999.
  const test::LogCapture quiet;
  set.getProp(210);
  EXPECT_FALSE(quiet.contains("geProp")) << "not for an id that has its row";
}

TEST_F(PropertyTest, TheJobsShareIsLoggedAsItCounts) {
  const test::LogCapture log;
  PropertyLogic::getPlayerProperty(tables, PlayerRecord(object({{"job", 1}})));
  EXPECT_TRUE(log.contains("PlayerLogic.initProperty 100\n")) << log.text();
}

TEST_F(PropertyTest, EachSourceAddsItsShareToTheCharacter) {
  const Value gems = object({{"1", object({{"id", 2}})}, {"4", object({{"id", 2}})}});
  const std::tuple<const char*, Value, double> cases[] = {
      {"b_equip", object({{"1", sword}}), 140},
      {"b_equip", object({{"1", Value(sword).set("level", 5).set("gems", gems)}}), 160},
      {"rideExp", 99, 100},
      {"rideExp", 200, 106},
      {"b_train", object({{"211", 40}, {"212", 0.25}}), 165},
      {"b_wain", object({{"99", soul}}), 112},
      {"b_holywar", object({{"1", 0}, {"2", 2}}), 128},
      {"b_petCo", object({{"4", 1}}), 109},
  };
  for (const auto& [field, value, attack] : cases) {
    const PlayerRecord player(object({{"job", 1}, {field, value}}));
    EXPECT_EQ(PropertyLogic::getPlayerProperty(tables, player).getProp(210), attack)
        << field << value;
  }
}

TEST_F(PropertyTest, APetHasItsGrowthItsTrainingAndWhatItsBlockHolds) {
  PlayerRecord player(object({{"id", "me"}, {"job", 1}}));
  const auto attack = [&] {
    return PropertyLogic::getBattlePetProperty(tables, player, 2).getProp(210);
  };
  player.set("b_battlePet", 2, object({{"id", 7}}));
  EXPECT_THAT(PetLogic::generateBattlePetData(player),
              ElementsAre(PartyMember{"me"}, PartyMember{"7", 2}));
  // 10 + 20 from the tables and 3 for one level of growth.
  EXPECT_EQ(attack(), 33);

  player.set("b_pet", 7, object({{"level", 4}}));
  player.set("b_trainp", 7, object({{"211", 6}}));
  // Of the three swords and the two souls one each counts for the pet in slot 2; the others lie
  // outside its block.
  player.set("b_petEquip", object({{"1", sword}, {"59", sword}, {"60", sword}}));
  player.set("b_petWain", object({{"58", soul}, {"59", soul}}));
  // Four levels of growth make 30 + 4 × 3 = 42; then come training, one sword and one soul, 100 in
  // all.
  EXPECT_EQ(attack(), 42 + 6 + 40 + 12);

  // The party's sum is rounded up once: 123.2 + 123.2.
  const Property character = PropertyLogic::getPlayerProperty(tables, player);
  // Rounding each member up by itself would give 248.
  EXPECT_EQ(PowerLogic::getPower(tables, player, character), 247);
  player.set("b_battlePet", 2, {});
  EXPECT_EQ(PowerLogic::getPower(tables, player, character), 124);
}

TEST(Growth, TheMountStopsAtItsLastLevelAndStarsComeInTiers) {
  EXPECT_EQ(RideLogic::getLevel(test::sampleContent().templates, 1e9), RideLogic::maxLevel);

  const auto stars =
      HolywarLogic::generateDataList(PlayerRecord(object({{"b_holywar", object({{"4", 23}})}})), 4);
  // 23 fits two full tiers of ten and three stars of the third, so the first three are lit.
  EXPECT_EQ(stars[9].tier, 3);
  EXPECT_TRUE(stars[2].lit);
  EXPECT_FALSE(stars[3].lit);
}

}  // namespace
}  // namespace zumel
