/*
 * Stages small battles to check when skills may start, what they cost, whom they hit and what
 * their scripts do. Figures and stats are set first, then begin() lays the given columns over the
 * rows that are already there, and then use(), perform() and run() drive the frames. The field's
 * reports arrive as text in `events`, where figures bear their number counted from 1, one more
 * than the position that object() takes. check() and exec() go around the frame loop and call the
 * skill logic or a script directly.
 */
#include "battle/Arena.h"
#include "battle/field/FormulaScript.h"
#include "battle/field/SkillLogic.h"
#include "battle/field/SkillScript.h"

namespace zumel::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Skills : public Arena {
 protected:
  // The skill that would start, or "".
  Id check(const Id& skill) {
    const CommandPtr command = Command::action(design().skill(skill));
    // The check has effects: it pays the cost of the skill, and it may put another skill into the
    // command. So the id is read from the command afterwards and can differ from the one asked
    // for.
    return SkillLogic::checkAction(hero(), *command) ? command->skill->id : "";
  }
  // Runs a script at once, without any skill or animation around it.
  void exec(BattleObj& source, const Id& script) {
    SkillScript::execWithBuff(source, design().script(script));
  }
};

TEST_F(Skills, WaitForTheirCooldown) {
  begin("Skill slash cd=10 span1=0");
  use(hero(), "slash");
  EXPECT_EQ(runUntil([&] { return !check("slash").empty(); }), 10);
  // A frame lasts 33 milliseconds, so 10 frames make 330.
  EXPECT_THAT(events, ElementsAre("cooldown slash 330"));
}

TEST_F(Skills, ArePaidForOrChangeNothing) {
  begin(R"(
    BattleScript thirty func=costScript var1=140 var2=-30
    BattleScript tenth func=costScript var1=140 var3=1 var4=131 var5=-0.1
    Skill slash costFunction=thirty
    Skill arrow costFunction=tenth
    Skill drink costFunction=tenth
    Skill bomb costFunction=tenth itemCost=5)");
  const std::tuple<Id, double, double> cases[] = {{"slash", 30, 0},
                                                  {"slash", 0.1, 0.1},
                                                  {"arrow", 50, 40},
                                                  {"drink", 50, 50},
                                                  {"bomb", 50, 50}};
  for (const auto& [skill, before, after] : cases) {
    hero().setProp(prop::ep, before);
    // A skill is refused exactly when the energy is left as it was, so none may start unpaid or
    // take payment without starting. A cost of 30 is met by 30 exactly, but not by 0.1.
    EXPECT_EQ(check(skill).empty(), before == after) << skill;
    EXPECT_EQ(hero().getProp(prop::ep), after) << skill;
  }
}

TEST_F(Skills, KeepToTheirRuleAboutTheAir) {
  begin("Skill dive air=1\nSkill either air=2 airskill=dive");
  const auto all = [&] { return std::vector{check("slash"), check("dive"), check("either")}; };
  // On the ground the skill without `air` and the one with air=2 may start. In the air the first
  // is refused, and "either" gives way to its airskill "dive".
  EXPECT_THAT(all(), ElementsAre("slash", "", "either"));
  hero().doCommand(Command::make(CommandConfig::JUMP));
  EXPECT_THAT(all(), ElementsAre("", "dive", "dive"));
}

TEST_F(Skills, ReachWhatTheyOverlapInTheirLane) {
  // Placed around the limits of the reach. 619 is hit and 620 is not, and below a lane distance of
  // 40 is hit and 41 is not, so figures 4 and 6 are missing from the events.
  for (const double x : {619.0, 620.0, 560.0, 540.0}) addFoe(x);
  begin("Skill slash front=1");
  foe(3).setPz(40);
  foe(4).setPz(41);
  perform(hero(), "slash");
  EXPECT_THAT(events, ElementsAre("hit 5 100", "hit 2 100", "hit 3 100"));
}

TEST_F(Skills, HitWithinTheSpansLimits) {
  addFoe(590);
  // The columns of one case stay in force for the next. With maxFrameHit=2 the chain of 3 from
  // before still holds: two blows in frame 3, the third in frame 4. With maxHits=3 the first foe
  // takes two blows and the second the one that is left. The last case therefore sets the earlier
  // columns again.
  const std::pair<const char*, const char*> cases[] = {
      {"maxChain=0", ""},
      {"maxChain=3", "3:2x100 3:3x100 4:2x100 4:3x100 5:2x100 5:3x100 "},
      {"maxFrameHit=2", "3:2x200 3:3x200 4:2x100 4:3x100 "},
      {"maxHits=3", "3:2x200 3:3x100 "},
      {"maxHits=0 maxFrameHit=1 maxChain=2 edit=1", "3:2x100 3:3x100 5:2x100 5:3x100 "},
  };
  for (const auto& [columns, expected] : cases) {
    begin(std::string("SubSkill slash ") + columns);
    use(hero(), "slash");
    std::string hits;
    for (int frame = 1; frame < 10; ++frame) {
      run(1);
      // Emptying the list in every frame ties each event to its frame.
      for (const std::string& event : std::exchange(events, {})) {
        // For "hit 2 100" this takes the 2 at position 4 and the 100 from position 6 on, which
        // works for numbers of one digit.
        hits += fmt::format("{}:{}x{} ", frame, event[4], event.substr(6));
      }
    }
    EXPECT_EQ(hits, expected) << columns;
  }
}

TEST_F(Skills, RollToHitAndThenForACritical) {
  // The draws are 1, 2, 98, 97, 96, 6 and 7, against chances of 40 and 2.
  stats.set(prop::hit, 0).set(prop::crit, 200).set(prop::ice, 20.2);
  addFoe(590);
  begin("SubSkill slash maxChain=3 hitEffect=spark");
  // A blow that lands draws a second time for the critical, a miss does not. So 1 hits and 2 makes
  // it critical, while 98, 97 and 96 are three misses.
  perform(hero(), "slash");
  EXPECT_THAT(events, ElementsAre("crit 2 181", "res/battle/i/spark at 0,0", "miss 3", "miss 2",
                                  "miss 3", "hit 2 121", "res/battle/i/spark at 0,0", "hit 3 121",
                                  "res/battle/i/spark at -5,0"));
  // A blow of 100 and 20.2 of ice make 120.2, and one and a half times that is 180.3. The events
  // show them rounded up, as 121 and 181, but health loses the exact amounts.
  EXPECT_DOUBLE_EQ(hp(foe()), 1000 - 180.3 - 120.2);
}

TEST_F(Skills, DamageFollowsTheFormula) {
  begin(R"(
    BattleScript plain var2=1 var3=1 var5=1 var9=0.1
    BattleScript half var2=0.5 var3=1 var5=1
    Skill grown grow=0.1 levelScript=level
    Skill spell type=1)");
  // Sets attack and defence anew for each call, while all other properties and buffs stay from one
  // check to the next.
  const auto damage = [&](const Id& skill, const Id& row, double attack, double defence) {
    hero().setProp(prop::att, attack);
    foe().setProp(prop::def, defence);
    const SkillRow& used = *design().skill(skill);
    const ScriptRow& script = *design().script(row);
    return used.magical ? FormulaScript::getHpMagDamage(hero(), foe(), used, script)
                        : FormulaScript::getHpPhyDamage(hero(), foe(), used, script);
  };
  EXPECT_NEAR(damage("slash", "plain", 1000, 500), 1000, 1e-9);
  EXPECT_NEAR(damage("slash", "plain", 1000, -7), 1400, 1e-9);
  EXPECT_NEAR(damage("slash", "plain", -50, 100), 0.21188, 1e-5);
  EXPECT_NEAR(damage("grown", "half", 1000, 500), 512.72727, 1e-5);
  EXPECT_NEAR(damage("spell", "plain", 1000, 500), 1.4, 1e-9);

  give(foe(), "2");
  give(foe(), "3");
  foe().setProp(prop::beBeatHurt, 9);
  foe().setProp(prop::beFlyHurtBonus, 0.2);
  EXPECT_NEAR(damage("slash", "plain", 1000, 500), 1300, 1e-9);
  // Compared exactly, because adding an amount and taking it away again could leave a rounding
  // error behind.
  EXPECT_EQ(foe().getProp(prop::beFlyHurtBonus), 0.2) << "restored to the bit";

  hero().setProp(prop::fire, 100);
  foe().setProp(prop::fireResist, 12000);
  // Even a resistance of 12000 lets a part of the fire through.
  EXPECT_DOUBLE_EQ(FormulaScript::getHpElementDamage(hero(), foe(), *design().script("half"),
                                                     prop::fire, prop::fireResist),
                   25 * 1.2);
}

TEST_F(Skills, GaugesFillAndDecayAfterASecondsPeace) {
  begin("SubSkill slash hit=60 fly=10");
  use(hero(), "slash");
  runUntil([&] { return !events.empty(); });
  // 31 frames are 1023 milliseconds, the first moment past a full second.
  EXPECT_EQ(runUntil([&] { return foe().getProp(prop::hurtBreak) < 60; }), 31);
  run(15);
  // The gauge falls by 1 in each frame: 59 when the wait above ends, and 44 after 15 more. The
  // other gauge had just 10 and stops at 0.
  EXPECT_EQ(foe().getProp(prop::hurtBreak), 44);
  EXPECT_EQ(foe().getProp(prop::hitFlyBreak), 0);
  use(hero(), "slash");
  run(3);
  EXPECT_TRUE(foe().hasBuff("2"));
  // The second blow brings 44 to 104, which is enough for the stagger, and the gauge starts again
  // from nothing.
  EXPECT_EQ(foe().getProp(prop::hurtBreak), 0);
}

TEST_F(Skills, HealTheirSideUpToTheMaximum) {
  addPet();
  begin(R"(
    BattleScript flat func=healScript
    SubSkill slash maxChain=2
    Skill slash useHitRect=0 targetType=3)");
  hero().setProp(prop::hp, 995);
  object(1).setProp(prop::hp, 500);
  perform(hero(), "slash");
  // Two heals of 10 reach each of them. The companion goes from 500 to 520, but the hero stops at
  // 1000 instead of 1015.
  EXPECT_EQ(hp(hero()), 1000);
  EXPECT_EQ(hp(object(1)), 520);
}

TEST_F(Skills, AProjectileFliesHitsForItsOwnerAndIsSpent) {
  // Leaves the arrow some way to fly before it hits.
  foes[0].set("posx", 720);
  begin(R"(
    BattleScript shoot func=shootOneScript var1=20 var2=-40 var3=arrow var4=100
    SubSkill slash maxHits=1)");
  exec(hero(), "shoot");
  const BattleObj& arrow = object(2);
  EXPECT_EQ(draws(), 2);
  EXPECT_EQ(arrow.view.pose().x, 500 + 20 - 49);
  EXPECT_EQ(arrow.view.pose().y, 460);

  // The blow will kill, so the owner's kill count can be checked along with the damage. The log
  // counts the full 100, not the 1 that was left to lose.
  foe().setProp(prop::hp, 1);
  run(7);
  EXPECT_THAT(events, ElementsAre("hit 2 100", "removed 3"));
  EXPECT_EQ(field->getLog().pTeamKill(), 1);
  EXPECT_EQ(judgement.value().damage, -100);
}

TEST_F(Skills, ProjectilesCanStartAtTheTarget) {
  begin(R"(
    BattleScript smite func=attackTargetScript var1=arrow
    BattleScript flat func=shootOneScript var1=5 var2=0 var3=dud var4=0
    Skill dud res=spark
    SubSkill slash high=4)");
  use(hero(), "slash");
  run(3);
  // The projectile starts from the foe that was hit, at 580, moved on by var1=5.
  EXPECT_EQ(object(2).x(), 585);
  EXPECT_EQ(object(2).y, 450);

  exec(hero(), "smite");
  // Without a target the script creates nothing: the three are the hero, the foe and the
  // projectile from before.
  EXPECT_EQ(field->getBattleObjList().size(), 3u);
  hero().target = &foe();
  exec(hero(), "smite");
  EXPECT_EQ(object(3).x(), 490);
}

TEST_F(Skills, ScriptsGiveAndTakeBuffs) {
  addPet();
  begin(R"(
    Buff a stateType=101
    Buff b stateType=140 side=2
    BattleScript allies func=addBuffBySide var1=a var2=1 var3=3
    BattleScript target func=addBuffBySide var1=b var2=1 var3=4 var4=1
    BattleScript byType func=removeBuffByType var1=1 var2=101 var4=140
    BattleScript bySide func=removeBuffBySide var1=1 var2=2
    BattleScript wrapped func=changeLine pre=a
    BattleScript lasting func=changeLine pre=b unRemove=1)");
  const auto carriers = [&](const Id& buff) {
    std::string ids;
    for (const BattleObj* obj : field->getBattleObjList())
      ids += obj->hasBuff(buff) ? obj->ID() : "";
    return ids;
  };
  exec(hero(), "allies");
  exec(hero(), "target");
  // The draw comes before the look for a target. Leaving it out when there is none would shift all
  // later random numbers of the fight.
  EXPECT_EQ(draws(), 2) << "a roll is made even without a target";
  hero().target = &foe();
  exec(hero(), "target");
  exec(hero(), "lasting");
  // Figure 1 is the hero, 2 the pet and 3 the foe. The hero has b because unRemove=1 leaves the
  // script's `pre` buff in place after the run.
  EXPECT_EQ(carriers("a") + "/" + carriers("b"), "12/13");

  exec(hero(), "byType");
  exec(foe(), "bySide");
  exec(object(1), "wrapped");
  EXPECT_EQ(carriers("a") + "/" + carriers("b"), "/1");
}

TEST_F(Skills, FaultyDataIsReportedAndDoesNoHarm) {
  // Must exist before begin(), so that faults found while the rows are read are caught as well.
  const test::LogCapture log;
  begin(R"(
    BattleScript loop func=changePropByScript var1=120 var2=loop
    BattleScript echo func=shootOneScript var3=echo
    Skill echo res=spark beforeFunction=echo
    BattleScript flat func=unheardOf pre=nothing
    BattlePath line cls=Zigzag
    Skill slash beforeFunction=loop actionFunction=echo afterFunction=flat endFunction=gone
    Skill slash path=line)");
  // Both "loop" and "echo" lead back to themselves, one script calling itself and one projectile
  // firing the next. The test can end only if such chains are cut off.
  perform(hero(), "slash");
  run(10, {.tapSkill = "unknown"});
  EXPECT_THAT(events, IsEmpty());
  for (const char* name : {"loop", "echo", "unheardOf", "nothing", "Zigzag", "gone", "unknown"}) {
    EXPECT_TRUE(log.contains(name)) << name;
  }
}

}  // namespace
}  // namespace zumel::battle
