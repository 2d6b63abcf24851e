/*
 * Turns template rows and elements of the player record into lists of property id and amount. The
 * small helpers look up rows and resolve property names to ids, and the rules for pets, rides,
 * star souls and constellations combine them. A list may name a property twice; the amounts add up
 * when Property::add applies it.
 */
#include "rules/property/Bonuses.h"

#include "base/Log.h"
#include "base/NumberText.h"
#include "data/Template.h"
#include "rules/RideLogic.h"

namespace zumel::bonus {

// The two must be different vectors, since inserting a vector's own range into itself is not
// allowed.
void append(Bonuses& bonuses, const Bonuses& more) {
  bonuses.insert(bonuses.end(), more.begin(), more.end());
}

// An unknown name is logged here, because the caller expects a property; columnsOf skips such
// names silently.
Bonuses named(const Template& templates, const std::string& name, double amount) {
  if (const Row* property = Property::getTemplate(templates, name))
    return {{property->id(), amount}};
  logMissing("property", name);
  return {};
}

Bonuses columnsOf(const Template& templates, const Row* row, double factor) {
  Bonuses bonuses;
  if (!row) return bonuses;
  for (const auto& [name, text] : row->columns()) {
    if (const Row* property = Property::getTemplate(templates, name)) {
      bonuses.push_back({property->id(), row->number(name) * factor});
    }
  }
  return bonuses;
}

// The item's "pro1" serves twice: as the property's name and as the column to read in the grade's
// row. An amount of 40 with factor 1.5 gives 60.
Bonuses graded(const Template& templates, const Row& item, const Id& grade, double factor) {
  const Row* amounts = templates.get("PropertyValue", grade);
  const std::string& name = item.text("pro1");
  return amounts ? named(templates, name, amounts->number(name) * factor) : Bonuses{};
}

const Row* rowOf(const Template& templates, std::string_view table, const Value& item) {
  return item.isNull() ? nullptr : templates.get(table, item["id"]);
}

Bonuses ofPet(const Template& templates, const Key& petId, int level) {
  const Row* pet = templates.get("Pet", petId);
  if (!pet) return {};
  // The pet's row names its linked rows in columns called after the tables they are in.
  const auto linked = [&](const char* table) { return templates.get(table, pet->text(table)); };
  Bonuses bonuses = columnsOf(templates, linked("PropertyConfig"));
  // Growth is multiplied by the level: 3 per level adds 30 at level 10, on top of the first row's
  // amounts.
  append(bonuses, columnsOf(templates, linked("PetProperty"), level));
  return bonuses;
}

Bonuses ofRide(const Template& templates, const Value& rideExp) {
  Bonuses bonuses;
  const Row* row = templates.find("Ride", RideLogic::getLevel(templates, rideExp.number()));
  for (int pair = 1; row && pair <= RideLogic::bonusPairs; ++pair) {
    const std::string number = std::to_string(pair);
    append(bonuses, named(templates, row->text("p" + number), row->number("v" + number)));
  }
  return bonuses;
}

Bonuses ofStarSoul(const Template& templates, const Value& soul) {
  const Row* row = rowOf(templates, "Wain", soul);
  if (!row) return {};
  // A soul at level 3 reads the grade "Wain3", and the row's own rate scales that amount.
  return graded(templates, *row, "Wain" + soul["level"].text(), row->number("proRate"));
}

Bonuses ofConstellation(const Template& templates, const Key& track, int level) {
  Bonuses bonuses;
  // Track 2 at level 3 collects "pro2" and "value2" from rows 1, 2 and 3. The first missing row
  // ends the sum, and level 0 gives nothing.
  for (int lit = 1; lit <= level; ++lit) {
    const Row* row = templates.get("Holywar", lit);
    if (!row) break;
    append(bonuses,
           named(templates, row->text("pro" + track.id()), row->number("value" + track.id())));
  }
  return bonuses;
}

std::string describe(const Template& templates, const Bonuses& bonuses) {
  std::string text;
  for (const auto& [property, amount] : bonuses) {
    const Row* row = templates.get("Property", property);
    if (row) text += (text.empty() ? "" : " ") + row->text("dsp") + '+' + numberText(amount);
  }
  return text;
}

}  // namespace zumel::bonus
