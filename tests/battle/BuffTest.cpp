/*
 * Fights small battles in which rows of buffs and scripts are defined as text, and checks what the
 * buffs do to properties, damage and control. A test begins a battle, gives buffs directly or lets
 * a hit's script add them, and then reads hit points, states or the list of buffs. Properties that
 * a test changes in the shared stats are set before begin, so that the new battle starts with
 * them.
 */
#include "battle/Arena.h"

namespace zumel::battle {
namespace {

class Buffs : public Arena {
 protected:
  // Joins the ids in the order of the list, so that an expectation such as "ba" checks the sorting
  // by priority as well as the members.
  static std::string listed(const BattleObj& obj) {
    std::string ids;
    for (const auto& buff : obj.buffs.list()) ids += buff->row.id;
    return ids;
  }
  // Measures what the foe really loses over a whole slash, after shields, sharing and saves, and
  // not what the blow would nominally deal.
  double damageOfASlash() {
    const double before = hp(foe());
    perform(hero(), "slash");
    return before - hp(foe());
  }
};

TEST_F(Buffs, NewcomersReplaceJoinOrAreRefused) {
  // Columns of the buff "a" that is there first, then the newcomer, then the list expected. The
  // newcomers "b" and "vetoed" have level 2 and share type 9 with "a". Thus "b" drives out an "a"
  // of level 1 with replace=1, but is refused by one of level 2; "vetoed" is refused by its own
  // beforeAdd script, although its level is the higher.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"level=1 replace=1", "b", "b"},  {"level=3 replace=0", "b", "a"},
      {"level=2 replace=0", "b", "ab"}, {"level=2 replace=0", "a", "a"},
      {"level=2 replace=1", "b", "a"},  {"level=2 replace=2", "b", "ab"},
      {"level=2 replace=2", "a", "a"},  {"level=2 replace=3", "a", "aa"},
      {"level=1", "vetoed", "a"},       {"level=2 priority=5", "b", "ba"},
  };
  define(R"(
    BattleScript no func=disableMove
    Buff b type=9 level=2
    Buff vetoed type=9 level=2 beforeAdd=no)");
  for (const auto& [columns, newcomer, expected] : cases) {
    begin(std::string("Buff a type=9 ") + columns);
    give(hero(), "a");
    give(hero(), newcomer);
    EXPECT_EQ(listed(hero()), expected) << columns << " " << newcomer;
  }
}

TEST_F(Buffs, OneOfTwoCopiesStillCounts) {
  begin("Buff a replace=3 stateType=140");
  give(hero(), "a");
  give(hero(), "a");
  // Takes away one copy, not both: the state must hold until the last buff that causes it is gone.
  hero().buffs.removeBuff(design().buff("a"));
  EXPECT_TRUE(hero().hasBuff("a"));
  EXPECT_TRUE(hero().buffs.has(Condition::Dizzy));
  hero().buffs.removeBuff(design().buff("a"));
  EXPECT_FALSE(hero().hasBuff("a"));
  EXPECT_FALSE(hero().buffs.has(Condition::Dizzy));
}

TEST_F(Buffs, ABonusLastsAsLongAsItsBuffAndNeverDoubles) {
  heroRecord.set("skillList", Value::array({"trained"}));
  begin(R"(
    Skill trained passive=1 isBattle=1 buffID2=born
    Buff born addScript=plus
    Buff might addScript=plus removeScript=undo lifeScript=life
    BattleScript plus func=changeProp var1=211 var2=5 var7=110 var8=5000
    BattleScript undo func=reverseAdd
    BattleScript life func=setLifeByProp var1=280)");
  // "born" has already raised the attack from 100 to 105. The first "might" makes it 110 and the
  // second adds nothing. The 5000 hit points cannot lift the hero above his maximum of 1000, yet
  // taking them back stops at 1.
  give(hero(), "might");
  give(hero(), "might");
  EXPECT_EQ(hero().getProp(prop::att), 110);
  EXPECT_EQ(hp(hero()), 1000);
  EXPECT_EQ(runUntil([&] { return !hero().hasBuff("might"); }), 2);
  EXPECT_EQ(hero().getProp(prop::att), 105);
  EXPECT_EQ(hp(hero()), 1) << "the end of a bonus does not kill";
}

TEST_F(Buffs, AnAuraLendsItsOwnersStrengthWithinReach) {
  addPet();
  begin(R"(
    Buff aura time=1 tickScript=near
    Buff lent owner=1 replace=1 addScript=lend removeScript=return
    BattleScript near func=checkBuffByDistance var1=lent var2=1 var3=50 var4=6
    BattleScript lend func=changePropByScript var1=211 var2=share
    BattleScript return func=reverseAddByScript
    BattleScript share func=petPropTrans var1=0.01 var3=0.2)");
  give(object(1), "aura");
  run(3);
  EXPECT_EQ(hero().getProp(prop::att), 130);
  // A single unit further is out of reach: the next frame takes the lent 30 back.
  hero().setX(501);
  run(1);
  EXPECT_EQ(hero().getProp(prop::att), 100);
  EXPECT_EQ(draws(), 4);
}

TEST_F(Buffs, ShieldsAndSavesAreUsedUp) {
  begin(R"(
    Buff s addScript=shield hurtScript=absorb
    Buff v addScript=saves hurtScript=save priority=1
    BattleScript shield func=shieldAdd var1=175
    BattleScript absorb func=checkShield
    BattleScript saves func=antiDeath var1=2
    BattleScript save func=checkAntiDeath)");
  // Given first but listed last, because of its priority, so that the shield absorbs before a save
  // is spent.
  give(foe(), "v");
  give(foe(), "s");
  foe().setProp(prop::hp, 76);
  // The shield of 175 takes 100, then 75, and lets 25 through: 76 becomes 51. The first save cuts
  // the third blow to 50, leaving 1; the second save cuts the fourth to 0 and uses up its buff.
  // The fifth blow takes the last point, and the dead foe bears buff 1, which the test has not
  // given.
  for (const auto& [damage, left] : {std::pair{0, "sv"}, {25, "v"}, {50, "v"}, {0, ""}, {1, "1"}}) {
    EXPECT_EQ(damageOfASlash(), damage);
    EXPECT_EQ(listed(foe()), left);
  }
}

TEST_F(Buffs, AGuardSharesTheDamageUntilItFalls) {
  addFoe(1500);
  begin(R"(
    Buff ward owner=1 addScript=keep hurtScript=share
    BattleScript keep func=setShareRate var1=0.75
    BattleScript share func=sharehp)");
  // The guard stands at 1500, far from the strike, so whatever it loses comes through the ward.
  give(foe(), "ward", &foe(1));
  // At a rate of 0.75 the foe bears 75 and the guard 25, which leaves it 10. Of the second blow
  // the guard can pay only those 10, so the foe bears 90.
  foe(1).setProp(prop::hp, 35);
  EXPECT_EQ(damageOfASlash(), 75);
  EXPECT_EQ(damageOfASlash(), 90);
  EXPECT_TRUE(foe(1).isDead());
}

TEST_F(Buffs, LeechFeedsOnWhatTheDefenceLetsThrough) {
  // Hit points start below the maximum so that healing can show. Half of the blow is 50, and 0.15
  // of that is 7.5, of which 7 are gained.
  stats.set(prop::pleech, 0.15).set(prop::hp, 500);
  begin(R"(
    SubSkill slash hit=100
    Buff thirst hitScript=leech
    Buff armour hurtScript=half
    Buff steady hurtScript=steady
    BattleScript leech func=lifeLeech
    BattleScript half func=defend var1=0.5
    BattleScript steady func=noHarmState)");
  give(hero(), "thirst");
  give(foe(), "armour");
  give(foe(), "steady");
  EXPECT_EQ(damageOfASlash(), 50);
  EXPECT_EQ(hp(hero()), 507);
  EXPECT_EQ(foe().state(), BattleStateConfig::STAND);
}

TEST_F(Buffs, PoisonKillsForItsCasterButIsNoSkillDamage) {
  begin(R"(
    BattleScript flat pre=venom
    Buff venom hitScript=infect
    Buff poison owner=1 time=30 tickScript=dose
    Buff immune life=40 tickHurtScript=none
    BattleScript infect func=addBuff var1=poison var2=1
    BattleScript dose func=poisionScript var2=p var3=0.5
    BattleScript none func=noDamage)");
  give(foe(), "immune");
  perform(hero(), "slash");
  // The poison doses in frames 32 and 62. The immunity lasts 40 frames and so stops the first dose
  // only; the second takes half of the 1000 maximum from the 900 that the slash has left.
  runUntil([&] { return hp(foe()) < 900; });
  EXPECT_EQ(hp(foe()), 400);
  EXPECT_EQ(field->tick(), 62 * 33) << "the first dose met the immunity";
  EXPECT_EQ(runUntil([&] { return judgement.has_value(); }), 30);
  // The doses are missing from the damage reported, though the kill still counts for the caster's
  // team.
  EXPECT_EQ(judgement->damage, -100);
  EXPECT_EQ(field->getLog().pTeamKill(), 1);
}

TEST_F(Buffs, PetrifyingIsResistedOrStopsTheVictimDead) {
  define(R"(
    BattleScript flat pre=gaze
    Buff gaze hitScript=petrify
    Buff stone stateType=101 life=20
    BattleScript petrify func=addStateBuff var1=stone var2=0.5 var3=411)");
  // The third draw is 98.
  for (const auto& [resistance, stoned] : {std::pair{-47, false}, {-48, true}}) {
    stats.set(411, resistance);
    begin();
    perform(hero(), "slash");
    EXPECT_EQ(foe().state() == BattleStateConfig::OUT_OF_CONTROL, stoned);
    EXPECT_EQ(foe().view.pose().frame, stoned ? 1 : 8);
  }
}

TEST_F(Buffs, ConfusionForbidsSkills) {
  begin("Buff chaos life=20 beforeAction=no\nBattleScript no func=beforeChaosAction");
  give(hero(), "chaos");
  // The button is tapped in every frame, so the hero acts as soon as the buff allows it: 20 frames
  // of life, and the skill in the 21st.
  EXPECT_EQ(
      runUntil([&] { return hero().state() != BattleStateConfig::STAND; }, {.tapSkill = "slash"}),
      21);
}

TEST_F(Buffs, AShotGoesToTheCasterIfTheRelationHolds) {
  for (const auto& [relation, side] : {std::pair{4, Side::A}, {3, Side::B}}) {
    begin(fmt::format(R"(
      Buff curse owner=1 addScript=fire
      BattleScript fire func=buffShoot var1=shoot var2={}
      BattleScript shoot func=shootOneScript var3=arrow)",
                      relation));
    // The script fires as the buff is added, without a frame being run, and the shot follows the
    // hero and the foe in the list as object 2. It starts at the foe's place in both cases; the
    // relation decides only whose side it fights for.
    give(foe(), "curse", &hero());
    EXPECT_EQ(object(2).x(), 580);
    EXPECT_EQ(object(2).team(), side);
    EXPECT_EQ(object(2).getOwner().team(), side);
  }
}

}  // namespace
}  // namespace zumel::battle
