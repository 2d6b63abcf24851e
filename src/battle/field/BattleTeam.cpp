/*
 * Keeps the lists of fighters and adds up each side's combo. Hit records are collected until a
 * late hit or a call to close() ends the combo, and only then are their damage and elements summed
 * for the log.
 */
#include "battle/field/BattleTeam.h"

#include "battle/field/BattleObj.h"

namespace zumel::battle {

void BattleTeamData::hit(std::shared_ptr<const HitData> record) {
  // The pause is measured from the latest hit, and one of exactly HIT_INTERVAL still continues the
  // combo. The old combo is closed first, so that this hit opens the new one.
  if (!list_.empty() && record->time - list_.back()->time > BattleConfig::HIT_INTERVAL) close();
  hits_ += record->hits;
  list_.push_back(std::move(record));
}

// Leaves the combo running, so a second call logs it again.
void BattleTeamData::record() {
  if (list_.empty()) return;
  ComboRecord combo{.num = hits_};
  for (const auto& hit : list_) {
    for (const HitData::Entry& entry : hit->propList) {
      if (entry.key != prop::hp) continue;
      combo.damage += entry.value;
      if (const auto element = ComboRecord::fieldOf(entry.type)) combo.*element += entry.value;
    }
  }
  log_.logTeam(side_, combo);
}

void BattleTeamData::close() {
  record();
  hits_ = 0;
  list_.clear();
}

void BattleTeam::add(BattleObj& obj) {
  list_.push_back(&obj);
  sides_[place(obj.team())].push_back(&obj);
}

void BattleTeam::removeObj(BattleObj& obj) {
  std::erase(list_, &obj);
  std::erase(sides_[place(obj.team())], &obj);
}

bool BattleTeam::isWipedOut(Side side) const {
  // A side with nobody on it counts as wiped out, since all_of is true for an empty list.
  return std::ranges::all_of(getBattleObjList(side), &BattleObj::isDead);
}

}  // namespace zumel::battle
