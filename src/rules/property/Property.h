// A party member's attributes outside of battle: raw values by the ids of the table "Property".
#pragma once

#include <vector>

#include "base/Id.h"

namespace zumel {

class Row;
class Template;

struct Bonus {
  Id property;
  double amount = 0;
};

using Bonuses = std::vector<Bonus>;

class Property {
 public:
  // Starts with every property's base value.
  explicit Property(const Template& templates);

  // Design data names properties by their `name`. Null for a name that is no property's.
  static const Row* getTemplate(const Template& templates, std::string_view name);

  // The raw value; 0 when there is none.
  double innerProp(const Key& id) const;
  // The value that counts: raw x (1 + the row's `arg3` property) + its `arg2` property.
  double getProp(const Key& id) const;
  const IdMap<double>& values() const { return values_; }

  // In place of all that it holds, the base values included.
  void setProperty(IdMap<double> values) { values_ = std::move(values); }
  void setProp(const Key& id, double value) { values_[id.id()] = value; }
  void updateProp(const Key& id, double amount) { values_[id.id()] += amount; }
  void add(const Bonuses& bonuses);
  void remove(const Bonuses& bonuses);

 private:
  const Template* templates_;
  IdMap<double> values_;
};

}  // namespace zumel
