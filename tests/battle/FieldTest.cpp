/*
 * Checks the field as a whole: random numbers, the timing of commands, the reading of a battle
 * message, the frame loop, the judgement and the log. Most tests change the message or the rows
 * first, begin a battle, and then alternate commands with frames of 33 milliseconds. Client and
 * server both have a part in the ending: the client's judgement is reported through the listener,
 * and the server's answer ends the battle, whichever comes first.
 */
#include "battle/Arena.h"
#include "battle/field/BattleProcess.h"

namespace zumel::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Field = Arena;

TEST(SimpleRandom, ReadsItsTableRoundFromTheSeed) {
  // The seed is a place in a table of 100 numbers and is taken round it at both ends. Seed 96
  // reads to the end and goes on with the first number, 103 starts at the third place, 0 at the
  // last, and -1 at the one before that.
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 2, 98, 97, 96, 6, 7, 8, 92}},
                                                    {96, {5, 4, 3, 99, 100, 1}},
                                                    {103, {98}},
                                                    {0, {100}},
                                                    {-1, {99}}};
  for (const auto& [seed, numbers] : cases) {
    SimpleRandom random(seed);
    for (const int number : numbers) EXPECT_EQ(random.getNumber(), number) << seed;
  }
}

TEST(CommandManager, GathersInputIntoEverySecondFrame) {
  using enum CommandConfig;
  const CommandPtr right = Command::make(RUN, 1), left = Command::make(RUN, -1);
  const CommandPtr action = Command::make(ACTION);
  // The commands given at 33 and at 66, and the one that is taken for both. An action beats a run
  // whichever came first; of two runs the earlier stays.
  const std::array<CommandPtr, 3> cases[] = {
      {right, action, action}, {action, right, action}, {right, left, right}};
  for (const auto& [at33, at66, taken] : cases) {
    CommandManager commands;
    commands.addCommand(33, at33);
    commands.addCommand(66, at66);
    for (int tick = 66; tick < 1000; tick += 33) {
      // One command comes out, three frames after the second input, and every other frame gets
      // null.
      EXPECT_EQ(commands.getCommand(tick, true), tick == 165 ? taken : nullptr) << tick;
    }
  }
}

TEST_F(Field, SetsUpItsObjectsInOrder) {
  addPet();
  addFoe(5000, "boss");
  addFoe(100, "boss");
  // Entry 0 is the foe that the arena starts with, so this is the boss placed at 5000.
  foes[1].set("level", 10);
  begin(R"(
    Enemy boss cid=2 ai=Foe type=5 view=2 data=3
    Creature 2 res=foe HpMax=50 Att=5 k1=210 grow1=3 k3=111 grow3=9)");

  EXPECT_EQ(hero().index, 1);
  EXPECT_EQ(object(1).master, &hero());
  // Of two bosses the later one is the field's.
  EXPECT_EQ(field->getBoss(), &object(4));
  // Places outside the field are moved to its nearest edge: 5000 to 2000 and 100 to 400.
  EXPECT_EQ(object(3).x(), 2000);
  EXPECT_EQ(object(4).x(), 400);
  // The creature's 5 and a growth of 3 for each of 10 levels. Its third growth, of hit points, is
  // not applied, because there is no second.
  EXPECT_EQ(object(3).getProp(prop::att), 35);
  EXPECT_EQ(hp(object(3)), 50) << "growth ends at the first empty step";
  EXPECT_EQ(hp(object(2)), 1000) << "the server's properties overrule the creature's";

  hero().target = &object(3);
  // Object 2 is an enemy as well, but while it bears buff 1 the relation leaves it out.
  give(object(2), "1");
  EXPECT_THAT(field->getObjects(hero(), Relation::Enemy), ElementsAre(&object(3), &object(4)));
  EXPECT_THAT(field->getObjects(hero(), Relation::AllyExceptSelf), ElementsAre(&object(1)));
  EXPECT_THAT(field->getObjects(object(1), Relation::MasterTarget), ElementsAre(&object(3)));
  EXPECT_THAT(field->getObjects(hero(), Relation::Master), IsEmpty());
}

TEST_F(Field, ControlTypeSaysWhoHasAnAI) {
  // The control type, then whether the player's own hero has an AI, then whether the rival has
  // one.
  const std::tuple<Value, bool, bool> cases[] = {
      {{}, false, false}, {"1", false, true}, {"2", false, false}, {"3", true, true}};
  for (const auto& [control, own, other] : cases) {
    Value data = message().set("controlType", control);
    // The rival is a copy of the hero with another aid, so only whose hero it is can make the
    // difference.
    const Value rivals = Value::array({Value(heroRecord).set("aid", 8)});
    data.set("team", Value(data["team"]).set(2, Value::object({{"charList", rivals}})));
    const auto objects = BattleData::read(data, "7", design()).value().objects;
    EXPECT_EQ(objects[0].ai.has_value(), own) << control;
    EXPECT_EQ(objects[1].ai.has_value(), other) << control;
  }
}

TEST_F(Field, RefusesDataThatCannotBeFought) {
  // Puts the given enemies on side 2 of a message that is otherwise sound, so that a refusal can
  // come only from them.
  const auto against = [&](const Value::List& enemies) {
    const Value side = Value::object({{"enemies", enemies}});
    return message().set("team", Value(message()["team"]).set(2, side));
  };
  Value countless;
  for (int id = 1; id <= 5000; ++id) countless.set(id, 1);
  // The two ways to have no opponents, a null side and an empty list of enemies, give the same
  // reason. The lists of 5000 are far over what the reader accepts.
  const std::pair<Value, const char*> cases[] = {
      {message().set("bfTempID", 9), "BattleField has no row 9"},
      {against({Value(foes[0]).set("id", "ghost")}), "Enemy has no row ghost"},
      {message().set("team", Value(message()["team"]).set(2, {})), "a side is absent"},
      {against({}), "a side is absent"},
      {against(Value::List(5000, foes[0])), "too many fighters"},
      {against({Value(foes[0]).set("skillList", Value::List(5000, "slash"))}), "too many skills"},
      {message().set("propList", Value::object({{"1", countless}})), "too many properties"},
  };
  for (const auto& [data, reason] : cases) {
    // A fresh capture for each case, so that a reason logged for an earlier one cannot satisfy the
    // check.
    const test::LogCapture log;
    EXPECT_FALSE(BattleData::read(data, 7, design())) << reason;
    EXPECT_TRUE(log.contains(reason)) << reason;
  }
  // The message itself is sound; it is refused because the reader's player is not in it.
  EXPECT_FALSE(BattleData::read(message(), "someone else", design()));
}

TEST_F(Field, AGateHoldsEveryFrameButTheFirst) {
  begin();
  bool held = true;
  BattleProcess process(*field, [&] { return held; });
  process.start();
  std::vector<int> ticks;
  for (int step = 0; step < 5; ++step) {
    // The gate is held in steps 0 to 3 and opens for the last. The clock still reaches 33 in step
    // 1, as the first frame ignores the gate, then stands until step 4 brings it to 66.
    held = step < 4;
    process.step({});
    ticks.push_back(field->tick());
  }
  EXPECT_THAT(ticks, ElementsAre(0, 33, 33, 33, 66));
}

// Whatever button is held is an action: one with an empty slot's "" or a skill without a row is
// refused, so that the hero stands whatever the stick says. The server reads the same inputs, but
// none that a pad of the hero's cannot make.
TEST_F(Field, AButtonWithoutASkillIsAnActionThatTheHeroRefuses) {
  begin("Skill kick res=attack");
  const test::LogCapture log;  // The unknown skill is logged as missing.
  // A centred stick gives the hero's facing, which a refused action never turns: the second input
  // is the same as the first, and the fourth the same as the rest.
  for (const PadState& pad : {PadState{1, ""}, {0, ""}, {-1, "unknown"}, {0, ""}}) run(1, pad);
  // Long enough for the delayed commands to be taken, and still without a new entry in the inputs,
  // as nothing in them changes.
  run(12, {1, ""});
  EXPECT_EQ(hero().x(), 500) << "no run for a button that is held";
  EXPECT_TRUE(log.contains("bad 1"));
  // An entry holds the tick, the kind of command, the direction and the skill. It is written only
  // on a change, which is why the frame at 66 is missing.
  EXPECT_EQ(toValue(field->inputs()),
            Value::array({Value::array({33, 3, 1, ""}), Value::array({99, 3, -1, "unknown"}),
                          Value::array({132, 3, 1, ""})}));

  const auto reads = [&](const Value& entry) {
    // A valid entry goes first, so the answer depends on the second. "unknown" is on the pad
    // without having a row, while "kick" has a row without being on the pad: each fails one check
    // alone.
    return bool(readInputs(Value::array({Value::array({33, 3, 1, ""}), entry}),
                           design().templates(), {"slash", "unknown"}, 1000));
  };
  EXPECT_TRUE(reads(Value::array({66, 3, 0, "slash"})));
  EXPECT_FALSE(reads(Value::array({66, 3, 0, "kick"}))) << "not on the hero's pad";
  EXPECT_FALSE(reads(Value::array({66, 3, 0, "unknown"}))) << "no such skill";
  EXPECT_FALSE(reads(Value::array({66, 0, 0, "slash"}))) << "a skill beside a stand";
  EXPECT_FALSE(reads(Value::array({66, 6, 0, ""}))) << "no pad makes that kind";
}

// After the result the field still moves its clock, reads the pad and runs its first object.
TEST_F(Field, IsJudgedOnceAndRunsOnAfterTheServersAnswer) {
  begin("Buff linger");
  foe().setProp(prop::hp, 30);
  // Taken before the death, because the hit points are read through it after the removal. The
  // object must therefore outlive its place in the battle.
  const BattleObj& victim = foe();
  use(hero(), "slash");
  runUntil([&] { return judgement.has_value(); });
  // The damage is that of the whole blow, 100, although the foe had only 30 left.
  EXPECT_EQ(judgement->toValue(),
            Value::object({{"result", 1},
                           {"bfInstID", 42},
                           {"bfTempID", "1"},
                           {"damage", -100},
                           {"inputs", Value::array({Value::array({33, 0, 0, ""}),
                                                    Value::array({99, 0, 0, ""})})}}));

  // The victim runs later in the frame of its death, which is thus the first of its 99.
  EXPECT_EQ(runUntil([&] { return events.back() == "removed 2"; }), 98);
  EXPECT_EQ(hp(victim), 0);

  give(hero(), "linger");
  // The server contradicts the client's win, and its answer is the one that stands: the listener
  // hears "ended 2".
  field->serverExit(BattleResult::Lose);
  const int ended = field->tick() + 33;
  run(1);
  const int lived = hero().buffs.list().back()->life;
  run(9, {.dir = 1});
  EXPECT_EQ(hero().buffs.list().back()->life, lived) << "buffs tick only while the battle runs";
  EXPECT_THAT(events, ElementsAre("hit 2 100", "removed 2", "ended 2"));
  EXPECT_FALSE(field->isStart());
  EXPECT_EQ(field->tick(), ended + 9 * 33);
  EXPECT_GT(hero().x(), 500) << "the hero has run on its stick's commands";
  EXPECT_EQ(field->getLog().pBattleTime(), 3 * 33);
}

// What the result panels show then is not the fight's log, which was never closed.
TEST_F(Field, TheServersAnswerBeforeTheJudgementFilesNoLog) {
  begin();
  perform(hero(), "slash");
  field->serverExit(BattleResult::Win);
  EXPECT_TRUE(field->isEnd());
  EXPECT_EQ(field->getLog().pMaxCombo(), 0);
  EXPECT_EQ(field->getLog().pBattleTime(), 0);

  // The client's own exit now comes too late and must bring no judgement.
  field->clientExitBattle(BattleResult::Win);
  run(1);
  EXPECT_FALSE(judgement) << "a battle is closed once";
  EXPECT_EQ(events.back(), "ended 1");
  EXPECT_EQ(field->getLog().pMaxCombo(), 0);
}

TEST_F(Field, IsJudgedWhenScriptsTakeASideAway) {
  using enum BattleResult;
  for (const BattleResult result : {Win, Lose, Draw}) {
    begin("Skill vanish res=stand before=1 after=1 actionFunction=destroy");
    // A win needs only the foe to vanish and a loss only the hero. For a draw both take the
    // command in the same frame, so that neither side outlasts the other.
    if (result != Win) use(hero(), "vanish");
    if (result != Lose) use(foe(), "vanish");
    run(12);
    EXPECT_EQ(judgement.value().result, result);
  }
}

TEST_F(Field, LogsCombosAndDeeds) {
  stats.set(prop::fire, 20);
  begin("Buff 2 side=bad\nSubSkill slash hit=100\nSkill wave res=stand before=1 after=1");
  perform(foe(), "slash");
  run(10);
  // Each blow takes nine frames: 60 frames from hit to hit go on with a combo, and 61 do not.
  for (const int pause : {51, 52, 0}) {
    perform(hero(), "slash");
    run(pause);
  }
  perform(hero(), "wave");
  // One point is left so that the next blow kills. It is still logged in full: four blows of 100
  // and 20 of fire make 480.
  foe().setProp(prop::hp, 1);
  use(hero(), "slash");
  runUntil([&] { return judgement.has_value(); });

  const DungeonLog& log = field->getLog();
  std::vector<int> combos;
  for (const ComboRecord& combo : log.get("42")->getTeam(Side::A)) combos.push_back(combo.num);
  EXPECT_THAT(combos, ElementsAre(2, 2, 2)) << "the last is logged twice";
  EXPECT_EQ(log.pTotalDamage(), -480);
  EXPECT_EQ(log.pMaxSkillDamage(), -120);
  // A combo of two: 2 * 120 in all, and 2 * 20 of fire alone.
  EXPECT_EQ(log.pMaxDamage(), -240);
  EXPECT_EQ(log.pElementDamage(DamageType::Fire), -120);
  EXPECT_EQ(log.pElementComboDamage(DamageType::Fire), -40);
  EXPECT_EQ(log.pHurt(), 2 * (1 - 120 - 20));

  using enum DungeonLog::Selector;
  const BuffKind bad{design().templates(), "side", "bad"};
  EXPECT_EQ(log.pTeamKill(), 1);
  EXPECT_EQ(log.pTeamEnemyKill("1"), 1);
  EXPECT_EQ(log.pTeamDeadNum() + log.pDeadNum("7"), 0);
  EXPECT_EQ(log.pSkill("slash"), 5);
  // The wave strikes nobody, so its single use has no hit to match.
  EXPECT_EQ(log.pSkill("wave") - log.pSkillHitNum("wave"), 1);
  EXPECT_EQ(log.eSkillHit("1", "slash", Total), 1);
  EXPECT_EQ(log.eSkill("1", "slash", Max), 0);
  EXPECT_EQ(log.pBuff("2"), 1);
  EXPECT_EQ(log.pBuffType(bad), 1);
  // The foe has had the buff from the three blows that it survived, the player from the one that
  // he took.
  EXPECT_EQ(log.eBuffType("1", bad), 3);
  EXPECT_EQ(log.eBuffTypeAll(bad), 3);
  EXPECT_EQ(log.eKillTime("1", Avg), field->tick());
  // Where nobody was killed there is no time at all, rather than a zero.
  EXPECT_EQ(log.eKillTime("2", Min), std::nullopt);
}

}  // namespace
}  // namespace zumel::battle
