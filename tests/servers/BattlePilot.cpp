/*
 * Fights a whole battle without a client, by feeding the field one pad state per frame until a
 * judgement comes. Each frame looks anew at the enemies and the cooldowns, so the pilot keeps no
 * state of its own. The listener catches the exit record, which ends the loop and becomes the
 * result.
 */
#include "servers/BattlePilot.h"

#include <stdexcept>

#include "battle/design/BattleDesign.h"
#include "battle/field/BattleField.h"
#include "data/Row.h"
#include "support/Fixtures.h"

namespace zumel::test {
namespace {

using namespace battle;

constexpr int maxFrames = 5 * 60 * 30;

// The value stays null until the battle is judged, and the loop below relies on that.
struct Report : BattleListener {
  void onJudged(const ExitRecord& record) override { value = record.toValue(); }
  Value value;
};

// A skill that is ready and reaches, or else the attack once it reaches.
PadState approachAndStrike(BattleField& field, const Id& attack) {
  BattleObj& player = field.currentPlayer();
  // Signed: a negative gap means that the enemy is to the left. Without enemies it stays at the
  // field's width, and the player walks right.
  double gap = field.width();
  for (const BattleObj* enemy : field.getObjects(player, Relation::Enemy)) {
    if (std::abs(enemy->x() - player.x()) < std::abs(gap)) gap = enemy->x() - player.x();
  }
  const auto reaches = [&](const SkillRow* skill) {
    return skill && std::abs(gap) <= skill->maxregion;
  };
  PadState pad{gap < 0 ? -1 : 1};
  // The first skill in the list that is ready and reaches wins, so the list's order sets the
  // priority.
  for (const Id& id : player.data().skillList) {
    const SkillRow* skill = field.design().skill(id);
    if (reaches(skill) && player.cooldowns.canExecSkill(*skill, field.tick())) {
      pad.tapSkill = id;
      return pad;
    }
  }
  if (reaches(field.design().skill(attack))) pad.tapSkill = attack;
  return pad;
}

}  // namespace

Value foughtReport(const Value& data, const Id& playerId) {
  // Built on the first call and shared by later ones.
  static BattleDesign design(sampleContent());
  BattleField field(design, BattleData::read(data, playerId, design).value());
  Report report;
  field.start(report);
  const Id attack = field.currentPlayer().data().row->text("skillId");
  for (int frame = 0; frame < maxFrames && report.value.isNull(); ++frame) {
    field.doProcess(approachAndStrike(field, attack));
  }
  if (report.value.isNull()) throw std::runtime_error("the battle was not judged in time");
  return report.value;
}

}  // namespace zumel::test
