// The world boss: one boss that every player fights in its window, its hit points, the ten who
// have hurt it most, and the gold that the server has credited for the player to claim.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class ActivityLogic;
class Button;
class Label;
class ProgressBar;
class Sprite;
class WorldBossLogic;

class BossRulePanel : public Panel {
 public:
  explicit BossRulePanel(Core& core);
};

class BossPanel : public Panel {
 public:
  BossPanel(Core& core, const ActivityLogic& activities, const WorldBossLogic& worldBoss);

  // The status: the ranking by place, the own entry, whether the boss is dead, and its hit points.
  void onBossRank(const Value::List& ranking, const Value& own, int dead, double current,
                  double maximum);

  static constexpr const char* activityId = "activity14";
  static constexpr int places = 10;

 private:
  void reset(const Value& = {}) override;
  void showEnd();
  void enter() const;
  void get();
  void boxShake();

  const ActivityLogic& activities_;
  const WorldBossLogic& worldBoss_;
  int isDead_ = 0;
  std::optional<double> claimed_;  // What the last press asked for, until it has been paid.
  ProgressBar* bar_;
  Label *barLabel_, *own_;
  std::vector<Label*> lines_, rewards_;
  Sprite* end_;
  Button* box_;
};

}  // namespace zumel
