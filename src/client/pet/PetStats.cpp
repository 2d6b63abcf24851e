/*
 * Collects a pet's own bonuses in a Property and reads the stats from it in the order of petStats.
 * Both public functions go through ownValues, which keeps the fractions and leaves the rounding to
 * them.
 */
#include "client/pet/PetStats.h"

#include <cmath>

#include "rules/property/Bonuses.h"

namespace zumel {
namespace {

using Values = std::array<double, petStats.size()>;

Values ownValues(const Template& templates, const Key& petId, int level) {
  Property own(templates);
  own.add(bonus::ofPet(templates, petId, level));
  Values values{};
  for (size_t i = 0; i < petStats.size(); ++i) values[i] = own.getProp(Key(petStats[i].property));
  return values;
}

}  // namespace

Values petStatValues(const Template& templates, const Key& petId, int level) {
  Values values = ownValues(templates, petId, level);
  for (double& value : values) value = std::floor(value);
  return values;
}

std::array<PetStatRise, petStats.size()> petStatRise(const Template& templates, const Key& petId,
                                                     int level) {
  const Values before = ownValues(templates, petId, level - 1);
  const Values after = ownValues(templates, petId, level);
  std::array<PetStatRise, petStats.size()> rise{};
  for (size_t i = 0; i < petStats.size(); ++i) {
    // The gain is taken before rounding: from 10.5 to 12.0 it is 1.5 and shows as 1, whereas
    // rounded values would differ by 2.
    rise[i] = {std::floor(before[i]), std::floor(after[i] - before[i])};
  }
  return rise;
}

}  // namespace zumel
