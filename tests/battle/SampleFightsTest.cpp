// The sample game's battles, fought to their end by a player of the right level who does little
// more than walk up to the enemies and hold the attack button.
#include <gmock/gmock.h>

#include <set>

#include "base/Random.h"
#include "battle/BattleEmu.h"
#include "battle/field/BattleField.h"
#include "rules/PlayerRecord.h"
#include "support/Fixtures.h"

namespace zumel::battle {
namespace {

constexpr int framesPerSecond = 30;
constexpr int jobs[] = {1, 2, 3};

const Template& templates() { return test::sampleContent().templates; }

// Wears no more than the quests have given by that level, and has neither skills nor pets.
PlayerRecord hero(int job, int level, const Id& id = "1") {
  PlayerRecord player(Value::object({{"id", id}, {"job", job}, {"level", level}}));
  for (const Row* equip : templates().getTemplate("Equip")) {
    // A piece without a job fits everyone.
    if (equip->has("job") && equip->integer("job") != job) continue;
    // The division drops the remainder: level 1 allows colour 0, levels 2 to 5 colour 1, and level
    // 10 colour 3.
    if (templates().get("Item", equip->id())->integer("color") > (level + 2) / 4) continue;
    // Stored by type, so of several fitting pieces the last one in the table is worn.
    player.set("b_equip", equip->text("type"), Value::object({{"id", equip->id()}}));
  }
  return player;
}

// Leaves a single enemy on the other side, whatever the list held. The first enemy of the message
// serves as the pattern and keeps its remaining fields, so the list must have at least one.
Value withFoe(Value data, const Row& foe) {
  Value enemy = data["team"]["2"]["enemies"].at(0);
  enemy.set("id", foe.id()).set("level", foe.number("level")).set("skillList", {});
  return data.set(
      "team",
      Value(data["team"]).set("2", Value(data["team"]["2"]).set("enemies", Value::array({enemy}))));
}

// Runs one battle and keeps its outcome. play() turns the field into a pad state in every frame
// and processes it, and the field answers through the listener methods, which fill in the public
// members. The field calls back into this very object, so it must stay where it was built.
class Fight : private BattleListener {
 public:
  Fight(BattleDesign& design, const Value& data)
      : field_(design, BattleData::read(data, 1, design).value()) {
    field_.start(*this);
  }

  // Until the judgement, or until the time is up.
  void play(const Id& skill, double reach, int maxSeconds) {
    // The limit counts for this call alone, so calls can follow each other within one battle. Once
    // there is a result, a further call does nothing.
    for (int n = 0; !result && n < maxSeconds * framesPerSecond; ++n) {
      field_.doProcess(approachAndHold(skill, reach));
    }
  }
  void playPlainly() {
    const Row& job = *player().data().row;
    // Strikes from as far away as the skill itself reaches.
    play(job.text("skillId"), templates().get("Skill", job.text("skillId"))->number("maxregion"),
         120);
  }

  BattleObj& player() const { return field_.currentPlayer(); }
  // The field's clock runs in milliseconds.
  int seconds() const { return field_.tick() / 1000; }
  // The share of health that is left, 1 being unhurt.
  double health() const { return player().getProp(prop::hp) / player().getProp(prop::hpMax); }
  bool hasOwnProjectiles() const {
    return std::ranges::any_of(field_.getBattleObjList(),
                               [&](const BattleObj* obj) { return obj->owner == &player(); });
  }

  std::optional<BattleResult> result;
  int blowsDealt = 0, blowsTaken = 0;
  std::set<Id> skillsUsed;

 private:
  // Walks towards the nearest enemy in every frame, also when it is within reach. The gap keeps
  // its sign for the direction: an enemy 80 to the left gives -80 and so direction -1. A negative
  // reach can't be met, so no skill is pressed at all.
  PadState approachAndHold(const Id& skill, double reach) const {
    // Kept when there is no enemy, and the hero then walks to the right.
    double gap = field_.width();
    for (const BattleObj* enemy : field_.getObjects(player(), Relation::Enemy)) {
      if (std::abs(enemy->x() - player().x()) < std::abs(gap)) gap = enemy->x() - player().x();
    }
    return {gap < 0 ? -1 : 1, std::abs(gap) <= reach ? std::optional(skill) : std::nullopt};
  }

  void onSkillStarted(const BattleObj&, const SkillRow& skill) override {
    skillsUsed.insert(skill.id);
  }
  void onHit(const BattleObj& target, const HitReport&) override {
    // Goes by the side of the one who is struck, whoever struck. Blows against any companion on
    // side A count as taken too.
    ++(target.team() == Side::A ? blowsTaken : blowsDealt);
  }
  void onJudged(const ExitRecord& record) override { result = record.result; }

  BattleField field_;
};

class SampleFights : public testing::Test {
 protected:
  Value battleData(const std::vector<PlayerRecord>& players, const Id& enemyList) {
    // More than one player makes it a duel.
    RawBattleFieldData request{.isPVP = players.size() > 1, .enemyList = enemyList};
    for (const PlayerRecord& player : players) request.charList.push_back(player.id());
    // Ids are places in the vector counted from 1, so players must be numbered "1", "2" in order.
    // Another id makes at() throw.
    const auto find = [&](const Id& id) { return &players.at(std::stoi(id) - 1); };
    return BattleEmu(test::sampleContent(), random).getBattleFieldData(1, request, find).value();
  }

  BattleDesign design{test::sampleContent()};
  Random random{1};
};

TEST_F(SampleFights, EveryEnemyStrikesAnIdlePlayerAndFallsToABusyOne) {
  for (const Row* foe : templates().getTemplate("Enemy")) {
    SCOPED_TRACE(foe->id());
    EXPECT_THAT(foe->integer("aiTime"), testing::AllOf(testing::Ge(5), testing::Le(10)));
    Fight fight(design, withFoe(battleData({hero(1, foe->integer("level"))}, "test"), *foe));
    fight.play("", 300, 8);
    EXPECT_GT(fight.blowsTaken, 0);
    // Goes on with the same battle, so the hero starts with the health that the idle seconds have
    // left.
    fight.playPlainly();
    EXPECT_EQ(fight.result, BattleResult::Win);
  }
}

TEST_F(SampleFights, EveryDungeonIsWonWithinAMinuteButNotForFree) {
  for (const Row* dungeon : templates().getTemplate("Dungeon")) {
    for (const int job : jobs) {
      SCOPED_TRACE(fmt::format("dungeon {}, job {}", dungeon->id(), job));
      const PlayerRecord player = hero(job, dungeon->integer("level"));
      Fight fight(design, battleData({player}, dungeon->text("enemyList")));
      fight.playPlainly();
      EXPECT_EQ(fight.result, BattleResult::Win);
      EXPECT_LE(fight.seconds(), 60);
      // Some health must be missing at the end, so a dungeon whose enemies do no harm fails here.
      EXPECT_LT(fight.health(), 1);
    }
  }
}

TEST_F(SampleFights, EverySkillOfEveryJobHitsAndCleansUpAfterItself) {
  const Row& dummy = *templates().get("Enemy", 9006);
  for (const int job : jobs) {
    const Row& row = *templates().get("BattleClass", job);
    std::vector<Id> skills = {row.text("forward"), row.text("dazhao1")};
    for (int i = 1; i <= 12; ++i) skills.push_back(row.text(fmt::format("s{}", i)));
    for (const Id& skill : skills) {
      SCOPED_TRACE(skill);
      Value data = withFoe(battleData({hero(job, 5)}, "test"), dummy);
      Value team = data["team"], own = team["1"]["charList"].at(0);
      // `team` and `own` are separate values, so the change has to be put back from the inside
      // out: the skill into the hero, the hero into the team, the team into the data.
      own.set("skillList", Value(own["skillList"]).push(skill));
      team.set("1", Value::object({{"charList", Value::array({own})}}));
      Fight fight(design, data.set("team", team));
      fight.player().setProp(611, 0);  // Nothing staggers or launches it.
      fight.player().setProp(621, 0);
      // Pressing begins 20 inside the furthest distance, so the blow is not tried at the very
      // edge.
      fight.play(skill, templates().get("Skill", skill)->number("maxregion") - 20, 4);
      // Time without the skill, in which its last projectiles can fly out and vanish before they
      // are looked for.
      fight.play("", 1000, 3);
      EXPECT_GT(fight.blowsDealt, 0);
      EXPECT_FALSE(fight.hasOwnProjectiles());
    }
  }
}

TEST_F(SampleFights, PetsFightForAnIdleMasterAndUseTheirOwnSkill) {
  for (const Row* pet : templates().getTemplate("Pet")) {
    PlayerRecord player = hero(1, 4);
    const Value entry = Value::object({{"id", pet->id()}, {"level", 4}});
    player.set("b_pet", pet->id(), entry);
    // The pet is entered twice, as one that is owned and as the one in the first battle place.
    player.set("b_battlePet", 1, entry);
    Fight fight(design, battleData({player}, "3"));
    fight.play("", 100, 40);
    EXPECT_GT(fight.blowsDealt, 0) << pet->id();
    // Skills are noted for all figures of the fight, so others turn up in the set as well.
    EXPECT_THAT(fight.skillsUsed, testing::Contains(pet->text("aSkill1")));
  }
}

TEST_F(SampleFights, TheComputerCanPlayBothSidesOfADuel) {
  for (const int job : jobs) {
    Fight fight(design, battleData({hero(1, 10), hero(job, 10, "2")}, "").set("controlType", "3"));
    // The reach of -1 keeps the skill unpressed. Either side may win, as long as there is a
    // judgement in time.
    fight.play("", -1, 90);
    EXPECT_TRUE(fight.result) << job;
  }
}

}  // namespace
}  // namespace zumel::battle
