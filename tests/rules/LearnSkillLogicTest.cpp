/*
 * Checks how a class's skills and a player's record combine into slots, prices, damage and the
 * active ultimate. The tests change the player after the logic has been built on it, and expect
 * the next call to follow.
 */
#include "rules/LearnSkillLogic.h"

#include <gmock/gmock.h>

#include "rules/PlayerRecord.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;

// Class 1 has skill 11 from level 1, skill 12 from level 3 and ultimate 21. The member order
// matters: skills is built from tables and player, so it comes last.
struct LearnSkillLogicTest : testing::Test {
  void learn(std::string_view container, const char* id, int level) {
    player.set(container, id, Value::object({{"level", level}}));
  }

  test::TestTables tables{{
      {"BattleClass", "id,s1,l1,s2,l2,dazhao1,dazhao2\n1,11,1,12,3,21,0"},
      {"Skill", "id,str,span1,span3,bullet\n11,1,1,2,12|13\n12,2,1,0,11\n13,1,2,0,0"},
      {"SubSkill", "id,valueFunction,maxChain\n1,1,1\n2,2,4"},
      {"BattleScript", "id,var3\n1,1.5\n2,0.25"},
      {"SkillStrengthen", "id,str1,str2\n1,10,15\n2,20,30\n3,30,45"},
  }};
  PlayerRecord player{Value::object({{"job", 1}, {"level", 3}})};
  LearnSkillLogic skills{tables, player};
};

TEST_F(LearnSkillLogicTest, LoadedSlotsFollowTheClassSkills) {
  learn("b_skill", "12", 2);
  // The first active slot is empty, the second holds a class skill, and the third names one that
  // the class lacks, which comes out empty too.
  player.set("b_activeSkill", Value::object({{"skill1", ""}, {"skill2", 12}, {"skill3", "99"}}));
  const auto slots = skills.generateSkillDataList();
  ASSERT_EQ(slots.size(), 15);
  EXPECT_EQ(slots[0], (SkillSlot{"11", 1}));
  // The three active slots follow twelve class slots. Skill 12 appears with its opening level 3
  // and its learned level 2.
  EXPECT_THAT(std::span(slots).subspan(12),
              ElementsAre(SkillSlot{}, SkillSlot{"12", 3, 2}, SkillSlot{}));
}

TEST_F(LearnSkillLogicTest, AdvancingTakesLevelAndPointsAndTheBadgeOnePointMore) {
  const struct {
    int playerLevel, skillLevel, points;
    bool advance, badge;
  } cases[] = {
      {3, 0, 15, true, false},  {2, 0, 99, false, false}, {3, 1, 29, false, false},
      {3, 1, 30, true, false},  {3, 1, 31, true, true},   {3, 3, 99, false, false},
      {9, 3, 99, false, false},  // No price for a fourth level.
  };
  for (const auto& [playerLevel, skillLevel, points, advance, badge] : cases) {
    SCOPED_TRACE(Value::array({playerLevel, skillLevel, points}));
    player.set("level", playerLevel);
    player.set("skillMoney", points);
    // The cases share one player and nothing unlearns a skill, so those with level 0 must come
    // first.
    if (skillLevel > 0) learn("b_skill", "12", skillLevel);
    EXPECT_EQ(skills.canAdvance(skills.generateSkillDataList()[1]), advance);
    EXPECT_EQ(skills.hasSkillCanAdvance(), badge);
  }
}

TEST_F(LearnSkillLogicTest, DamageFollowsProjectilesOneLevelDeep) {
  // Skill 11 itself gives 1.5 × 1 + 0.25 × 4 = 2.5, and its projectiles 12 and 13 add 1.5 and 0.25
  // × 4 = 1. Skill 12 names 11 as its own projectile, so following further would run in a circle.
  EXPECT_EQ(skills.getHurtParam(11), 2.5 + 1.5 + 1);
}

TEST_F(LearnSkillLogicTest, OnlyAnActiveSlotThatHoldsAnUltimateGivesOne) {
  learn("b_ulti", "21", 2);
  EXPECT_EQ(skills.getUltiId(), std::nullopt);
  player.set("activeUlti", 1);
  EXPECT_EQ(skills.getUltiId(), "21");
  // The class has 0 as its second ultimate, so this slot is active but empty.
  player.set("activeUlti", 2);
  EXPECT_EQ(skills.getUltiId(), std::nullopt);
  EXPECT_THAT(skills.generateUltiDataList(),
              ElementsAre(UltiSlot{"21", 2}, UltiSlot{"", {}, true}, UltiSlot{}, UltiSlot{}));
}

}  // namespace
}  // namespace zumel
