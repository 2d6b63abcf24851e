/*
 * Turns a count of idle frames into energy, written straight to the property set it is given.
 */
#include "battle/property/EnergyRecovery.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "battle/property/BattleProperty.h"

namespace zumel::battle {
namespace {

constexpr int restFrames = 30;

}  // namespace

void EnergyRecovery::step(BattleProperty& property, bool idle) {
  epCount_ = idle ? epCount_ + 1 : 0;
  // The first 29 idle frames give nothing, and they pause a running trickle without using up its
  // frames.
  if (idle && epCount_ < restFrames) return;

  const double max = property.getProp(prop::epMax), rate = property.getProp(prop::epRecover);
  const auto gain = [&](double amount) {
    const double energy = property.getProp(prop::ep);
    if (energy < max) property.setProp(prop::ep, std::min(max, energy + amount));
  };
  if (epCount_ == restFrames) {
    gain(rate * property.getProp(prop::epRecParam));
    // If 60 is missing after the burst and the rate is 7, the trickle lasts 9 frames.
    epFrame_ = rate > 0 ? toInt(std::ceil((max - property.getProp(prop::ep)) / rate)) : 0;
  } else if (epFrame_ > 0) {
    gain(rate);
    --epFrame_;
  }
}

}  // namespace zumel::battle
