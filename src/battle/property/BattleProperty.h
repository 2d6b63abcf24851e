// Every number that a fight reads or changes about one object, by the ids of the table "Property".
// What was never set is 0.
#pragma once

#include <map>
#include <span>

#include "battle/design/Prop.h"
#include "battle/design/PropertyTable.h"

namespace zumel {
class Row;
}

namespace zumel::battle {

class BattleProperty {
 public:
  explicit BattleProperty(const PropertyTable& table)
      : table_(&table), values_(table.rows().size()) {}

  // The value that counts, with its percentage and its flat bonus.
  double getProp(int id) const;
  // The raw value.
  double innerProp(int id) const;
  void setProp(int id, double value) { raw(id) = value; }
  void updateProp(int id, double delta) { raw(id) += delta; }
  // All raw values, in the order of the table.
  std::span<const double> values() const { return values_; }
  const PropertyTable& table() const { return *table_; }

  // Within 0 and the maximum. Gives the change that was made.
  double changeHP(double delta);

  void initCreatureProperty(const Row& creature, double level);
  // A set with today's bonuses baked in and its pools full.
  BattleProperty getBattleProperty() const;

 private:
  double& raw(int id);

  const PropertyTable* table_;
  std::vector<double> values_;
  std::map<int, double> rowless_;
};

}  // namespace zumel::battle
