// The end of an arena battle: three figures of the fight, and a button to leave.
#pragma once

#include <functional>

#include "base/Subscription.h"
#include "engine/Node.h"

namespace zumel {

struct BattleSummary {
  int milliseconds = 0;
  int maxCombo = 0;
  double maxSkillDamage = 0;  // Negative, as all damage is.
};

class BattleLadderPanel : public NodeOf<BattleLadderPanel> {
 protected:
  // Drops in from above the screen. The button, or once it has come down a key that goes on, calls
  // `leave`.
  BattleLadderPanel(Engine& engine, const char* picture, const BattleSummary& summary,
                    std::function<void()> leave);

 private:
  Subscription key_;
};

class BattleWinPanel : public BattleLadderPanel {
 public:
  BattleWinPanel(Engine& engine, const BattleSummary& summary, std::function<void()> leave)
      : BattleLadderPanel(engine, "res/others/win.png", summary, std::move(leave)) {}
};

class BattleLosePanel : public BattleLadderPanel {
 public:
  BattleLosePanel(Engine& engine, const BattleSummary& summary, std::function<void()> leave)
      : BattleLadderPanel(engine, "res/others/lose.png", summary, std::move(leave)) {}
};

}  // namespace zumel
