// The two small dialogs of the mount screen: the rules of training, and the mount's service, which
// cannot be bought yet. Only one of them is open at a time.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class Sprite;

class RideRulePanel : public Panel {
 public:
  explicit RideRulePanel(Core& core);

 private:
  void reset(const Value&) override { core().screens.close("RideBuffPanel"); }
};

class RideBuffPanel : public Panel {
 public:
  static constexpr const char* MONEY = "100";

  explicit RideBuffPanel(Core& core);

 private:
  void reset(const Value& = {}) override;
  void addRideBuff() const;

  Sprite* picture_;
};

}  // namespace zumel
