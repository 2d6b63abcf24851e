/*
 * Stores raw property values and derives the effective ones from them. A property with a table row
 * lives in that row's slot, any other id in the rowless_ map. getProp adds the bonuses on reading,
 * so the raw value stays free of them.
 */
#include "battle/property/BattleProperty.h"

#include "base/Log.h"
#include "base/NumberText.h"
#include "base/StringUtil.h"
#include "battle/BattleCopy.h"
#include "data/Row.h"

namespace zumel::battle {
namespace {

constexpr int maxGrowthSteps = 8;

}  // namespace

double& BattleProperty::raw(int id) {
  const PropertyRow* row = table_->find(id);
  return row ? values_[row->slot] : rowless_[id];
}

double BattleProperty::innerProp(int id) const {
  if (const PropertyRow* row = table_->find(id)) return values_[row->slot];
  const auto found = rowless_.find(id);
  return found == rowless_.end() ? 0 : found->second;
}

double BattleProperty::getProp(int id) const {
  const PropertyRow* row = table_->find(id);
  if (!row) [[unlikely]] {
    logMissing("property", std::to_string(id));
    return innerProp(id);
  }
  double value = values_[row->slot];
  // Bonuses are read raw, so they get no bonuses of their own. A value of 200 with 0.1 and a flat
  // 15 gives 200 * 1.1 + 15 = 235.
  if (row->percentage) value *= 1 + innerProp(row->percentage);
  if (row->flat) value += innerProp(row->flat);
  return value;
}

double BattleProperty::changeHP(double delta) {
  const double hp = getProp(prop::hp), max = getProp(prop::hpMax);
  if (hp + delta < 0 || hp + delta > max) {
    // Returns the change that really took place: at 30 hit points, a delta of -50 sets 0 and
    // returns -30.
    const double bound = hp + delta < 0 ? 0 : max;
    setProp(prop::hp, bound);
    return bound - hp;
  }
  updateProp(prop::hp, delta);
  return delta;
}

void BattleProperty::initCreatureProperty(const Row& creature, double level) {
  for (const PropertyRow& row : table_->rows()) {
    if (const auto value = parseNumber(creature.text(row.name))) setProp(row.id, *value);
  }
  for (int step = 1; step <= maxGrowthSteps; ++step) {
    const int id = creature.integer(numbered("k", step));
    // The first step without an id ends the growth, so later steps are not read. At level 10, a
    // growth of 2.5 adds 25 to the base value set above.
    if (id == 0) break;
    updateProp(id, level * creature.number(numbered("grow", step)));
  }
}

BattleProperty BattleProperty::getBattleProperty() const {
  BattleProperty copy(*table_);
  // Reads effective values and stores them as the copy's raw ones.
  makeBattleCopy([&](int id) { return getProp(id); },
                 [&](int id, double value) { copy.setProp(id, value); });
  return copy;
}

}  // namespace zumel::battle
