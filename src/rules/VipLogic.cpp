/*
 * Reads allowances and thresholds from two tables, and turns paid diamonds into a level by
 * comparing them with thresholds the caller has fetched beforehand.
 */
#include "rules/VipLogic.h"

#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {

double VipLogic::getLevelValue(const Template& templates, const PlayerRecord& player,
                               const Key& allowance) {
  return getLevelValue(templates, allowance, player.integer("vip"));
}

double VipLogic::getLevelValue(const Template& templates, const Key& allowance, int level) {
  const Row* row = templates.get("VipTable", allowance);
  // The level picks the column, so level 3 reads "vip3".
  return row ? row->number("vip" + std::to_string(level)) : 0;
}

std::optional<double> VipLogic::getValue(const Template& templates, int level) {
  const Row* row = templates.find("Vip", level);
  return row ? std::optional(row->number("value")) : std::nullopt;
}

VipLogic::Thresholds VipLogic::thresholds(const Template& templates) {
  Thresholds all;
  for (int level = 1; level <= topLevel; ++level) all[level - 1] = getValue(templates, level);
  return all;
}

int VipLogic::levelOf(const Thresholds& thresholds, double paid) {
  int reached = 0;
  for (int level = 1; level <= topLevel; ++level) {
    const auto& threshold = thresholds[level - 1];
    // The loop runs on past a missing level: with thresholds of 100 for level 1, none for 2 and
    // 300 for 3, a payment of 350 reaches 3.
    if (threshold && paid >= *threshold) reached = level;
  }
  return reached;
}

bool VipLogic::hasAward(const PlayerRecord& player, int level) {
  // Only a stored 1 counts; an absent entry reads as 0.
  return player.get("b_vip", std::to_string(level)).number() == 1;
}

}  // namespace zumel
