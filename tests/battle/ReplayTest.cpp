// Whole fights, with everything about them hashed in every frame.
#include <bit>

#include "base/Random.h"
#include "battle/Arena.h"
#include "battle/BattleEmu.h"
#include "battle/ai/TreeXml.h"
#include "rules/PlayerRecord.h"

namespace zumel::battle {
namespace {

// Stops a fight that finds no judgement, so that it fails the check on isEnd() instead of running
// forever.
constexpr int maxFrames = 20000;

// Folds the state of a field, frame after frame, into one number. The order of mixing counts, so
// the same objects listed in another order give another hash.
class StateHash {
 public:
  void add(BattleField& field) {
    // The number is drawn from a temporary generator, so that hashing does not use up a draw of
    // the fight itself.
    mix(SimpleRandom(field.random()).getNumber());
    for (const BattleObj* obj : field.getBattleObjList()) {
      mix(obj->index, obj->x(), obj->y, obj->pz(), obj->dir(), obj->freeze, obj->state(),
          obj->view.frame(), obj->target ? obj->target->index : 0);
      for (const char letter : obj->view.act()) mix(letter);
      for (const double value : obj->property.values()) mix(value);
      for (const auto& buff : obj->buffs.list())
        mix(buff->life, buff->tempLife, buff->caster.index);
    }
  }

  uint64_t value() const { return hash_; }

 private:
  // Mixes the bits of each number as a double, not its rounded value. A difference in the last bit
  // is enough to change the result, and even 0.0 and -0.0 differ.
  void mix(auto... numbers) {
    for (const double number : {static_cast<double>(numbers)...}) {
      hash_ = std::rotl((hash_ ^ std::bit_cast<uint64_t>(number)) * 0x9e3779b97f4a7c15, 29);
    }
  }

  uint64_t hash_ = 0;
};

// To the judgement, with a hero who makes for the first foe and strikes.
uint64_t fight(BattleField& field, const Id& skill) {
  StateHash hash;
  for (int frame = 0; frame < maxFrames && !field.isEnd(); ++frame) {
    BattleObj& hero = field.currentPlayer();
    // at() throws on an empty list, so there must be an enemy in it for as long as the battle has
    // not ended.
    const double x = field.getObjects(hero, Relation::Enemy).at(0)->x();
    PadState pad{getDirection(x, hero.x())};
    // The direction stays pressed while striking. Only the skill depends on the distance: at 99 it
    // is tapped, at 100 it is not.
    if (std::abs(x - hero.x()) < 100) pad.tapSkill = skill;
    field.doProcess(pad);
    hash.add(field);
  }
  EXPECT_TRUE(field.isEnd());
  return hash.value();
}

using Replay = Arena;

// The number must be the same in every kind of build. It changes only when the rules do.
TEST_F(Replay, AFightIsTheSameBitForBit) {
  setTree(xml::sequence(attackWith("slash") + attackWith("volley")));
  stats.set(prop::hit, 37).set(prop::dodge, 61).set(prop::crit, 2500).set(prop::def, 33.3);
  stats.set(prop::fire, 7.7).set(prop::fireResist, 900).set(prop::beFlyHurt, 1.15);
  addPet();
  addFoe(900);
  addFoe(1300);
  define(R"(
    BattleScript flat var3=0.37 var4=1 var5=1.1 var9=0.1 pre=venom
    Buff venom hitScript=infect
    Buff poison owner=1 life=45 time=7 tickScript=dose
    BattleScript infect func=addBuff var1=poison var2=0.3
    BattleScript dose func=poisionScript var2=p var3=0.003
    SubSkill slash maxChain=2 hitstop=2 hit=35 vx1=-3.3 ax1=0.7 fly=15 vx=-4.1 vy=-11.3 ax=0.1
    BattlePath line cls=Toss var1=23.1 var2=-0.3 var3=-4.7 var4=1.3
    BattleScript shoot func=shootOneScript var1=20 var2=-30 var3=arrow var4=33 var5=17
    Skill volley res=run before=2 after=2 actionFunction=shoot minregion=50 maxregion=300)");
  // Each call begins a new battle, so the seed has to be in place before begin().
  const auto hashWithSeed = [&](int seed) {
    extras.set("seed", seed);
    begin();
    return fight(*field, "slash");
  };
  EXPECT_EQ(hashWithSeed(17), 4020313603202021700u);
  // Shows that the seed reaches the hash at all. A hash that missed the random part of the fight
  // could pass the check above.
  EXPECT_NE(hashWithSeed(18), hashWithSeed(17));
}

TEST(SampleReplay, EveryWaveIsFoughtTheSameWayTwice) {
  const Content& content = test::sampleContent();
  // Serves all the waves, while `fresh` below is made anew for each. Equal hashes mean that
  // nothing an earlier fight left in the design changes a later one.
  BattleDesign shared(content);
  Random random(1);
  int fights = 0;
  for (const Row* wave : content.templates.getTemplate("EnemyList")) {
    SCOPED_TRACE("wave " + wave->id());
    // Jobs go round with the waves: 1, 2, 3, 1 and so on.
    const int job = 1 + fights++ % 3;
    PlayerRecord player(Value::object({{"id", 7}, {"job", job}, {"level", 15}}));
    player.set("b_battlePet", 1, Value::object({{"id", job}}));
    // The id after the job's own, with 3 leading back to 1, so the two pets differ.
    player.set("b_battlePet", 2, Value::object({{"id", 1 + job % 3}}));
    // Made once and read by both fights, because the random generator behind it moves on with use
    // and a second message could differ.
    const Value message = BattleEmu(content, random)
                              .getBattleFieldData(1, {.charList = {"7"}, .enemyList = wave->id()},
                                                  [&](const Id&) { return &player; })
                              .value();

    const auto hashWith = [&](BattleDesign& design) {
      BattleListener nobody;
      BattleField field(design, BattleData::read(message, 7, design).value());
      field.start(nobody);
      return fight(field, field.currentPlayer().data().row->text("skillId"));
    };
    BattleDesign fresh(content);
    EXPECT_EQ(hashWith(shared), hashWith(fresh));
  }
}

}  // namespace
}  // namespace zumel::battle
