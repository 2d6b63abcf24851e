/*
 * Keeps raw values by property id and derives the counted value only on request, so bonuses can be
 * added and removed in any order. The set stores a pointer to the templates, which must outlive
 * it.
 */
#include "rules/property/Property.h"

#include "base/Log.h"
#include "base/StackTrace.h"
#include "data/Template.h"

namespace zumel {

Property::Property(const Template& templates) : templates_(&templates) {
  for (const Row* row : templates.getTemplate("Property")) setProp(row->id(), row->number("value"));
}

const Row* Property::getTemplate(const Template& templates, std::string_view name) {
  for (const Row* row : templates.getTemplate("Property")) {
    if (row->text("name") == name) return row;
  }
  return nullptr;
}

double Property::innerProp(const Key& id) const {
  const auto found = values_.find(id.id());
  return found == values_.end() ? 0 : found->second;
}

double Property::getProp(const Key& id) const {
  const Row* row = templates_->get("Property", id);
  if (!row) {
    // A caller asks for what the design data does not know: say who.
    logPrint("geProp", stackTraceText());
    logPrint("key", id.id());
  }
  const auto linked = [&](std::string_view column) {
    return row && row->has(column) ? innerProp(row->text(column)) : 0;
  };
  // Raw 100 with a linked rate of 0.2 and a linked amount of 15 counts as 100 x 1.2 + 15 = 135.
  // The links read raw values, so they never chain. Without a row the raw value is returned
  // unchanged.
  return innerProp(id) * (1 + linked("arg3")) + linked("arg2");
}

void Property::add(const Bonuses& bonuses) {
  for (const Bonus& bonus : bonuses) updateProp(bonus.property, bonus.amount);
}

// Takes back an earlier add of the same list; the entries stay in the map even at 0.
void Property::remove(const Bonuses& bonuses) {
  for (const Bonus& bonus : bonuses) updateProp(bonus.property, -bonus.amount);
}

}  // namespace zumel
