// Who fights on which side, and each side's running combo. Projectiles are on no side's list.
#pragma once

#include <array>
#include <span>

#include "battle/log/BattleFieldLog.h"

namespace zumel::battle {

class BattleObj;

// A side's hits on the other side make one combo for as long as they follow each other closely.
// No timer closes a combo: the pause is noticed when the side strikes again.
class BattleTeamData {
 public:
  BattleTeamData(Side side, BattleFieldLog& log) : side_(side), log_(log) {}

  // The record may still change afterwards, and counts with its final values.
  void hit(std::shared_ptr<const HitData> record);
  int maxHits() const { return hits_; }

  // Writes the running combo, if there is one, to the log.
  void record();
  // And starts afresh.
  void close();

 private:
  Side side_;
  BattleFieldLog& log_;
  int hits_ = 0;
  std::vector<std::shared_ptr<const HitData>> list_;
};

class BattleTeam {
 public:
  explicit BattleTeam(BattleFieldLog& log) : combos_{{{Side::A, log}, {Side::B, log}}} {}

  void add(BattleObj& obj);
  void removeObj(BattleObj& obj);

  // In the order in which they were added, the dead too.
  std::span<BattleObj* const> getBattleObjList() const { return list_; }
  std::span<BattleObj* const> getBattleObjList(Side side) const { return sides_[place(side)]; }
  bool isWipedOut(Side side) const;

  BattleTeamData& getTeamPData(Side side) { return combos_[place(side)]; }

 private:
  static size_t place(Side side) { return side == Side::A ? 0 : 1; }

  std::vector<BattleObj*> list_;
  std::array<std::vector<BattleObj*>, 2> sides_;
  std::array<BattleTeamData, 2> combos_;
};

}  // namespace zumel::battle
