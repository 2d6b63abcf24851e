/*
 * Works out where a shot starts and turns it into a battle object that performs the skill. Callers
 * may shift the position between scattered and fire, as nothing is created until then.
 */
#include "battle/field/Projectile.h"

#include "battle/field/BattleField.h"

namespace zumel::battle {

Shot Shot::scattered(BattleObj& source, const ScriptRow& row) {
  // With an offset of 80, a spread of 20 and a draw of 75, the result is 80 + 25 * 20 / 100 = 85.
  const auto scatter = [&](int offset, int spread) {
    return row.var(offset).number + (source.random() - 50) * row.var(spread).number / 100;
  };
  // The draw for x comes first; swapping the two would change the outcome of a replay.
  const double dx = scatter(1, 4), dy = scatter(2, 5);
  return {.source = source,
          .skill = source.field().design().skill(row.var(3).text),
          .x = source.x() + source.dir() * dx,
          .y = source.y + dy,
          .pz = source.pz(),
          .target = source.target};
}

void Shot::fire() const {
  if (!skill) return;
  BattleField& field = source.field();
  BattleObj& owner = credited->getOwner();
  BattleObj& projectile = field.makeObject({.group = Group::Item,
                                            .team = credited->team(),
                                            .posx = x,
                                            .posy = y,
                                            .dir = source.dir(),
                                            .viewScale = owner.data().viewScale,
                                            .dataScale = owner.data().dataScale,
                                            .resRoot = BattleConfig::getItemRoot(),
                                            .act = skill->res},
                                           source.property.getBattleProperty());
  projectile.owner = &owner;
  projectile.target = target;
  projectile.setPz(pz);
  projectile.doCommand(Command::action(skill, source.dir()));
  // Comes last, so the object joins the field with its owner, target, depth and command already
  // set.
  field.addObject(projectile);
}

}  // namespace zumel::battle
