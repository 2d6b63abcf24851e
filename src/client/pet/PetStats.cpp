#include "client/pet/PetStats.h"

#include <cmath>

#include "rules/property/Bonuses.h"

namespace zumel {

std::array<double, petStats.size()> petStatValues(const Template& templates, const Key& petId,
                                                  int level) {
  Property own(templates);
  own.add(bonus::ofPet(templates, petId, level));
  std::array<double, petStats.size()> values{};
  for (size_t i = 0; i < petStats.size(); ++i) {
    values[i] = std::floor(own.getProp(Key(petStats[i].property)));
  }
  return values;
}

}  // namespace zumel
